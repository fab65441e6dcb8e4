#include "social/relations/UserSubscriptionsScreen.h"

#include "ui/framework/Gallery.h"

namespace Vorl {

VORL_SCREEN_RESOURCE(UserSubscriptionsScreen, "UserSubscriptionsScreen", UserSubscriptionsScreenView)
VORL_GALLERY_SAMPLE(UserSubscriptionsScreen, "default", [] { return std::any(); })

}  // namespace Vorl
