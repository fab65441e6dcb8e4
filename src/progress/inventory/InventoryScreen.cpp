#include "progress/inventory/InventoryScreen.h"

#include "ui/framework/Gallery.h"

namespace Vorl {

VORL_SCREEN_RESOURCE(InventoryScreen, "InventoryScreen", InventoryScreenView)
VORL_GALLERY_SAMPLE(InventoryScreen, "default", [] { return std::any(); })

}  // namespace Vorl
