#pragma once
// The eases by the names templates give them.

#include <optional>
#include <string>

#include "engine/ui/Tween.h"

namespace engine {

// The ease a template names by its enumerator ("InOutSine"); none for any other text.
std::optional<Ease> EaseNamed(const std::string& name);

}  // namespace engine
