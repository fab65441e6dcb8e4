#include "shop/payments/VipSystemScreen.h"

#include "ui/framework/Gallery.h"

namespace Vorl {

VORL_SCREEN_RESOURCE(VipSystemScreen, "VipSystemScreen", VipSystemScreenView)
VORL_GALLERY_SAMPLE(VipSystemScreen, "default", [] { return std::any(); })

}  // namespace Vorl
