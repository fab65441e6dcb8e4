#include "social/messages/DialogsScreen.h"

#include "ui/framework/Gallery.h"

namespace Vorl {

VORL_SCREEN_RESOURCE(DialogsScreen, "DialogsScreen", DialogsScreenView)
VORL_GALLERY_SAMPLE(DialogsScreen, "default", [] { return std::any(); })

}  // namespace Vorl
