#include "social/relations/WeddingScreen.h"

#include "ui/framework/Gallery.h"

namespace Vorl {

VORL_SCREEN_RESOURCE(WeddingScreen, "WeddingScreen", WeddingScreenView)
VORL_GALLERY_SAMPLE(WeddingScreen, "default", [] { return std::any(); })

}  // namespace Vorl
