#pragma once
#include <optional>
#include <string>

namespace engine {

class SceneObject;

// A setting the prefab gives an object's item (a property its QML declares, such as a localised
// label's `key`), as text ("true"/"false" for flags); none when the item declares no such property.
std::optional<std::string> TemplateValue(const SceneObject* object, const std::string& property);

}  // namespace engine
