#include "social/profile/GuestsScreen.h"

#include "ui/framework/Gallery.h"

namespace Vorl {

VORL_SCREEN_RESOURCE(GuestsScreen, "GuestsScreen", GuestsScreenView)
VORL_GALLERY_SAMPLE(GuestsScreen, "default", [] { return std::any(); })

}  // namespace Vorl
