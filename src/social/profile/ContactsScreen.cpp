#include "social/profile/ContactsScreen.h"

#include "ui/framework/Gallery.h"

namespace Vorl {

VORL_SCREEN_RESOURCE(ContactsScreen, "ContactsScreen", ContactsScreenView)
VORL_GALLERY_SAMPLE(ContactsScreen, "default", [] { return std::any(); })

}  // namespace Vorl
