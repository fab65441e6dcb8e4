#include "social/profile/ProfileSettingsScreen.h"

#include "ui/framework/Gallery.h"

namespace Vorl {

VORL_SCREEN_RESOURCE(ProfileSettingsScreen, "ProfileSettingsScreen", ProfileSettingsScreenView)
VORL_GALLERY_SAMPLE(ProfileSettingsScreen, "default", [] { return std::any(); })

}  // namespace Vorl
