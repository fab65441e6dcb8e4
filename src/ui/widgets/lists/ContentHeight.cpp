/*
 * Reads a list's spacing and margins from its object's template values and finds its row template,
 * preferring a direct child of that name over the owner's template parts.
 */
#include "ui/widgets/lists/ContentHeight.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/ui/Prefab.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiLayout.h"

namespace Vorl::Widgets {

namespace {
float Setting(const engine::SceneObject* object, const char* property) {
  const std::optional<std::string> text = engine::TemplateValue(object, property);
  // A missing setting counts as zero, and so does text that does not start with a number; "12.5"
  // gives 12.5.
  return text ? std::strtof(text->c_str(), nullptr) : 0.0f;
}
}  // namespace

ListInsets InsetsOf(const engine::VirtualList* list) {
  if (!list) return {};
  const engine::SceneObject* object = list->sceneObject();
  return {Setting(object, "spacing"), Setting(object, "topMargin"), Setting(object, "bottomMargin")};
}

engine::SceneObject* ListItemTemplate(engine::SceneObject* owner, const char* name) {
  if (!owner) return nullptr;
  for (engine::SceneObject* child : owner->children())
    if (child->name() == name) return child;
  return engine::TemplateParts(owner).GetTemplate(name);
}

}  // namespace Vorl::Widgets
