#include "ui/widgets/WidgetParts.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace Vorl::Widgets {

std::vector<engine::GameObject*> ContentChildren(const engine::ScrollRect* scroll) {
  std::vector<engine::GameObject*> out;
  if (!scroll) return out;
  engine::RectTransform* content = scroll->content();
  engine::GameObject* contentObject = content ? content->gameObject() : nullptr;
  for (engine::GameObject* child : scroll->gameObject()->children())
    if (child != contentObject && engine::RectTransform::Of(child)) out.push_back(child);
  if (contentObject)
    for (engine::GameObject* child : contentObject->children()) out.push_back(child);
  return out;
}

}  // namespace Vorl::Widgets
