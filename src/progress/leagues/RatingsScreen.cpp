#include "progress/leagues/RatingsScreen.h"

#include "ui/framework/Gallery.h"

namespace Vorl {

VORL_SCREEN_RESOURCE(RatingsScreen, "RatingsScreen", RatingsScreenView)
VORL_GALLERY_SAMPLE(RatingsScreen, "default", [] { return std::any(); })

}  // namespace Vorl
