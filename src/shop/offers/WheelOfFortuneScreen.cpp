#include "shop/offers/WheelOfFortuneScreen.h"

#include "ui/framework/Gallery.h"

namespace Vorl {

VORL_SCREEN_RESOURCE(WheelOfFortuneScreen, "WheelOfFortuneScreen", WheelOfFortuneScreenView)
VORL_GALLERY_SAMPLE(WheelOfFortuneScreen, "default", [] { return std::any(); })

}  // namespace Vorl
