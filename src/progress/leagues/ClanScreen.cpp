#include "progress/leagues/ClanScreen.h"

#include "ui/framework/Gallery.h"

namespace Vorl {

VORL_SCREEN_RESOURCE(ClanScreen, "ClanScreen", ClanScreenView)
VORL_GALLERY_SAMPLE(ClanScreen, "default", [] { return std::any(); })

}  // namespace Vorl
