#include "progress/pets/PetsTopScreen.h"

#include "ui/framework/Gallery.h"

namespace Vorl {

VORL_SCREEN_RESOURCE(PetsTopScreen, "PetsTopScreen", PetsTopScreenView)
VORL_GALLERY_SAMPLE(PetsTopScreen, "default", [] { return std::any(); })

}  // namespace Vorl
