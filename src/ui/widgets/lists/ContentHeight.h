#pragma once
// How tall a list whose rows all have one template's height wants to be, from the list's own
// settings (its row spacing and top and bottom margins).
namespace engine {
class SceneObject;
class VirtualList;
}  // namespace engine

namespace Vorl::Widgets {

struct ListInsets {
  float spacing = 0;
  float top = 0;
  float bottom = 0;
};

ListInsets InsetsOf(const engine::VirtualList* list);
// The template part `name` of the list's object (made once, kept inactive); none when absent.
engine::SceneObject* ListItemTemplate(engine::SceneObject* owner, const char* name);

}  // namespace Vorl::Widgets
