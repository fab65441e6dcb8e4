#pragma once
#include <string>
#include <vector>

#include "engine/ui/Prefab.h"

namespace engine {
class RectTransform;
class ScrollPane;
}

namespace Vorl::Widgets {

// Widgets take the references their prefab wires from the parts named like the fields, below
// their own object, unless code set them first.
// The objects on a scroll rect's moving content, in order. A prefab's items inside a scroll area
// are scene children of the area's object (its content item carries no name), a code-made row
// sits under the content object; both count.
std::vector<engine::SceneObject*> ContentChildren(const engine::ScrollPane* scroll);

// The rectangle of the part named `name` below `root`; none when there is no such part.
engine::RectTransform* RectPart(engine::SceneObject* root, const std::string& name);

template <class T>
void BindPart(T*& field, engine::SceneObject* root, const std::string& name) {
  if (field || !root) return;
  engine::TemplateParts(root).BindOptional(field, name);
}

}  // namespace Vorl::Widgets
