#include "social/relations/LoveHouseScreen.h"

#include "ui/framework/Gallery.h"

namespace Vorl {

VORL_SCREEN_RESOURCE(LoveHouseScreen, "LoveHouseScreen", LoveHouseScreenView)
VORL_GALLERY_SAMPLE(LoveHouseScreen, "default", [] { return std::any(); })

}  // namespace Vorl
