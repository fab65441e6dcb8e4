#pragma once
// Switching a view's optional parts: on or off, and a control bound to its handler for the view's
// whole life. A template may leave any part out; a missing one is skipped.

#include <functional>

namespace engine {
class Button;
class Component;
class SceneObject;
}  // namespace engine

namespace Vorl::Widgets {

void SetShown(engine::SceneObject* object, bool shown);
void SetShown(engine::Component* part, bool shown);
void BindClick(engine::Button* button, std::function<void()> action);

}  // namespace Vorl::Widgets
