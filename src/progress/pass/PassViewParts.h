#pragma once
// What the pass, task and tour views share about their parts: whether one shows, and a bar's
// fill that is defined for any count.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/loop/Scene.h"
#include "engine/ui/UiControls.h"
#include "net/records/ProductType.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/widgets/WidgetParts.h"

namespace engine {
class RectTransform;
}

namespace Vorl::PassViews {

inline bool IsShown(const engine::SceneObject* object) { return object && object->isActive(); }
template <class T>
bool IsShown(const T* part) {
  return part && part->sceneObject()->isActive();
}
template <class T, bool boundInSource>
bool IsShown(const UI::DeclaredPart<T, boundInSource>& part) {
  return IsShown(part.get());
}
inline bool IsShown(const UI::DeclaredButton& button) { return IsShown(button.get()); }

// `done` of `total`, clamped to [0, 1]; 0 when there is no total.
inline float Fill(int64_t done, int64_t total) {
  if (total <= 0) return 0.0f;
  return std::clamp(static_cast<float>(done) / static_cast<float>(total), 0.0f, 1.0f);
}

// The text in lower case, whatever its script.
std::string ToLower(const std::string& text);

// Flies `count` of a product from `from`; `onSequenceCompleted` runs once the pieces have left,
// at once when there is nothing to fly (no animator, or no picture for the product).
void FlyProduct(ProductType type, uint64_t count, engine::RectTransform* from, std::function<void()> onSequenceCompleted);

// Binds the component of a named child once.
template <class T>
void BindComponent(T*& field, engine::SceneObject* root, const char* name) {
  if (field || !root) return;
  if (engine::SceneObject* part = root->FindChild(name)) field = part->FindComponent<T>();
}

}  // namespace Vorl::PassViews
