#pragma once
#include <string>

namespace engine {
class Component;
}

namespace Vorl::Widgets {

// Loads a remote picture onto an image part (fading in); an empty URL leaves the part as it is.
void LoadRemoteImage(engine::Component* image, const std::string& url);

}  // namespace Vorl::Widgets
