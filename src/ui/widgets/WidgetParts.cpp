/*
 * Finds a named part's rectangle and gathers a scroll area's items; whatever is absent on the way
 * gives null or an empty list.
 */
#include "ui/widgets/WidgetParts.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace Vorl::Widgets {

engine::RectTransform* RectPart(engine::SceneObject* root, const std::string& name) {
  engine::SceneObject* part = root ? root->FindChild(name) : nullptr;
  return part ? engine::RectTransform::Of(part) : nullptr;
}

std::vector<engine::SceneObject*> ContentChildren(const engine::ScrollPane* scroll) {
  std::vector<engine::SceneObject*> out;
  if (!scroll) return out;
  engine::RectTransform* content = scroll->content();
  engine::SceneObject* contentObject = content ? content->sceneObject() : nullptr;
  // Skips the content object itself and children without a rectangle. The content's own children
  // follow, unfiltered.
  for (engine::SceneObject* child : scroll->sceneObject()->children())
    if (child != contentObject && engine::RectTransform::Of(child)) out.push_back(child);
  if (contentObject)
    for (engine::SceneObject* child : contentObject->children()) out.push_back(child);
  return out;
}

}  // namespace Vorl::Widgets
