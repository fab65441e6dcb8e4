#include "progress/pets/PetsScreen.h"

#include "ui/framework/Gallery.h"

namespace Vorl {

VORL_SCREEN_RESOURCE(PetsScreen, "PetsScreen", PetsScreenView)
VORL_GALLERY_SAMPLE(PetsScreen, "default", [] { return std::any(); })

}  // namespace Vorl
