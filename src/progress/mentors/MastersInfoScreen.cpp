#include "progress/mentors/MastersInfoScreen.h"

#include "ui/framework/Gallery.h"

namespace Vorl {

VORL_SCREEN_RESOURCE(MastersInfoScreen, "MastersInfoScreen", MastersInfoScreenView)
VORL_GALLERY_SAMPLE(MastersInfoScreen, "default", [] { return std::any(); })

}  // namespace Vorl
