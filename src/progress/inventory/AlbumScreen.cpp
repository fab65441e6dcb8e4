#include "progress/inventory/AlbumScreen.h"

#include "ui/framework/Gallery.h"

namespace Vorl {

VORL_SCREEN_RESOURCE(AlbumScreen, "AlbumScreen", AlbumScreenView)
VORL_GALLERY_SAMPLE(AlbumScreen, "default", [] { return std::any(); })

}  // namespace Vorl
