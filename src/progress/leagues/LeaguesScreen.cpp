#include "progress/leagues/LeaguesScreen.h"

#include "ui/framework/Gallery.h"

namespace Vorl {

VORL_SCREEN_RESOURCE(LeaguesScreen, "LeaguesScreen", LeaguesScreenView)
VORL_GALLERY_SAMPLE(LeaguesScreen, "default", [] { return std::any(); })

}  // namespace Vorl
