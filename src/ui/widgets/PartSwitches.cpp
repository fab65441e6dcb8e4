/*
 * Null-tolerant helpers that let a view switch or bind optional parts without checking each one
 * first.
 */
#include "ui/widgets/PartSwitches.h"

#include "engine/loop/Scene.h"
#include "engine/ui/UiControls.h"

namespace Vorl::Widgets {

void SetShown(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetShown(engine::Component* part, bool shown) {
  if (part) part->sceneObject()->SetActive(shown);
}

void BindClick(engine::Button* button, std::function<void()> action) {
  // An empty function is not added either.
  if (button && action) button->onClick.AddListener(std::move(action));
}

}  // namespace Vorl::Widgets
