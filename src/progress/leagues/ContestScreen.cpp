#include "progress/leagues/ContestScreen.h"

#include "ui/framework/Gallery.h"

namespace Vorl {

VORL_SCREEN_RESOURCE(ContestScreen, "ContestScreen", ContestScreenView)
VORL_GALLERY_SAMPLE(ContestScreen, "default", [] { return std::any(); })

}  // namespace Vorl
