// The other player's profile with the relationship feature on: the courtship block, the defenders
// and the love house show.
#include "app/Game.h"
#include "gallery/GalleryRecords.h"
#include "social/profile/screen/ProfileScreen.h"

namespace Vorl::UI::GallerySamples {

namespace {
std::shared_ptr<Game> ProfileRecord() { return std::make_shared<Game>(); }
}  // namespace

VORL_GALLERY_RECORD(ProfileScreen, "other", ProfileRecord)

}  // namespace Vorl::UI::GallerySamples
