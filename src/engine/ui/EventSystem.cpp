#include "engine/ui/EventSystem.h"

#include <QQuickItem>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInternal.h"

namespace engine {
namespace {
Weak<SceneObject>& Selected() {
  static Weak<SceneObject> selected;
  return selected;
}
}  // namespace

SceneObject* EventSystem::currentSelectedSceneObject() {
  if (SceneObject* chosen = Selected().get()) return chosen;
  QQuickWindow* window = ui::window();
  // The focused item may be an inner part of a control (a field's text input): its nearest item
  // with a scene object is the selection.
  for (QQuickItem* item = window ? window->activeFocusItem() : nullptr; item; item = item->parentItem())
    if (RectTransform* rect = ui::RectOf(item)) return rect->sceneObject();
  return nullptr;
}

void EventSystem::SetSelectedSceneObject(SceneObject* selected) { Selected() = selected ? selected->weak() : Weak<SceneObject>(); }

}  // namespace engine
