#include "progress/pass/VorlPassScreen.h"

#include "ui/framework/Gallery.h"

namespace Vorl {

VORL_SCREEN_RESOURCE(VorlPassScreen, "VorlPassScreen", VorlPassScreenView)
VORL_GALLERY_SAMPLE(VorlPassScreen, "default", [] { return std::any(); })

}  // namespace Vorl
