// The double league points sale with five hours and twenty minutes to go, opened from the
// league's status widget.
#include <any>
#include <ctime>
#include <memory>
#include <string>

#include "app/Game.h"
#include "dialogs/shop/SaleDialog.h"
#include "gallery/GalleryRecords.h"
#include "shop/offers/SalesController.h"
#include "ui/framework/Gallery.h"

namespace Vorl::FeatureDialogs {
namespace {

// The record whose sales controller runs the sale; its finish is on the device clock.
std::shared_ptr<Game> RunningX2LeagueSale() {
  auto game = std::make_shared<Game>();
  game->salesController->x2League.isActive = true;
  game->salesController->x2League.finishTime = static_cast<int64_t>(std::time(nullptr)) + 5 * 3600 + 20 * 60;
  return game;
}

}  // namespace

VORL_GALLERY_RECORD(SalesX2Dialog, "running", RunningX2LeagueSale)
VORL_GALLERY_SAMPLE(SalesX2Dialog, "running", [] { return std::any(std::string("fromLeagueStatusWidget")); })

}  // namespace Vorl::FeatureDialogs
