// Gallery samples of the forcing offers' dialog: the running offer with its countdown, and the
// last showing after its end.
#include <ctime>
#include <memory>
#include <string>

#include "app/Game.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "dialogs/shop/ForcingOffersDialog.h"
#include "engine/loop/Scene.h"
#include "gallery/GalleryRecords.h"
#include "gallery/WidgetShowcase.h"
#include "shop/offers/MagicalVorlPack.h"
#include "shop/offers/NiceOfferItemView.h"
#include "shop/offers/OffersController.h"
#include "ui/framework/Gallery.h"


namespace Vorl::FeatureDialogs {
namespace {

// The packs of the pictures: 1000, 5000 and 12000 coins at 20, 35 and 50 percent off, until
// `endTime` (unix seconds).
void ForcingSampleOffers(int64_t endTime) {
  auto* holder = engine::SceneObject::Create("Boot");
  holder->MakeComponent<GameConfig>();
  const std::string offers = R"([{"sku":"forcing_1000","product":{"id":1,"count":1000},"discount":20},
      {"sku":"forcing_5000","product":{"id":1,"count":5000},"discount":35},
      {"sku":"forcing_12000","product":{"id":1,"count":12000},"discount":50}])";
  Config::ModulesConfig::instance().Setup();
  Config::ModulesConfig::instance().UpdateModules(
      {{"forcing_offers", true, {R"({"end_time":)" + std::to_string(endTime) + R"(,"show_delay":0,"last_show":false,"offers":)" + offers + "}"}}});
}

std::weak_ptr<Game> forcingRunningRecord;

// The record of the running offer: its offers registry counts the offer down.
std::shared_ptr<Game> ForcingRunningRecord() {
  auto game = std::make_shared<Game>();
  forcingRunningRecord = game;
  return game;
}

}  // namespace

// The offer runs for another two hours and a half.
VORL_GALLERY_SAMPLE(ForcingOffersDialog, "running", [] {
  ForcingSampleOffers(static_cast<int64_t>(std::time(nullptr)) + 9000);
  if (auto game = forcingRunningRecord.lock()) {
    auto* offers = engine::SceneObject::Create("Offers")->MakeComponent<Offers::OffersController>();
    game->offersController = offers;
    offers->Initialize();
  }
  return std::any(std::string("fromOffersBlock"));
})
VORL_GALLERY_RECORD(ForcingOffersDialog, "running", ForcingRunningRecord)

// Shown once more after the offer's end: the last-chance line instead of the countdown.
VORL_GALLERY_SAMPLE(ForcingOffersDialog, "last_chance", [] {
  ForcingSampleOffers(static_cast<int64_t>(std::time(nullptr)) - 60);
  return std::any(std::string("fromAutoTimerEnd"));
})

}  // namespace Vorl::FeatureDialogs

namespace Vorl::UI::GallerySamples {
namespace {

// A pack of the double-action sale before the store has priced it.
WidgetSample MagicalVorlPackSample() {
  return {"Double-action sale pack", {"Widgets/hdpi/MagicalVorlPack"}, [](const std::vector<engine::SceneObject*>& made) {
            if (auto* pack = made[0]->FindComponent<Offers::MagicalVorlPack>()) pack->Initialize({"magic_vorl_500", 500, 1, 250});
          }};
}

}  // namespace

VORL_WIDGET_SAMPLE("MagicalVorlPack", MagicalVorlPackSample())

}  // namespace Vorl::UI::GallerySamples

namespace Vorl::UI::GallerySamples {
namespace {

// A gold-rush pack's products before the store has priced the pack.
WidgetSample NiceOfferItemSample() {
  return {"Nice offer pack", {"Widgets/hdpi/NiceOfferItemView"}, [](const std::vector<engine::SceneObject*>& made) {
            auto* item = made[0]->FindComponent<Offers::NiceOfferItemView>();
            if (!item) return;
            std::vector<Config::NiceProduct> products(2);
            products[0].count = 3000;
            products[0].prevCount = 1500;
            products[0].productId = ProductType::Coins;
            products[1].count = 5;
            products[1].prevCount = 2;
            products[1].productId = ProductType::Chance;
            item->InitProducts(products);
          }};
}

}  // namespace

VORL_WIDGET_SAMPLE("NiceOfferItemView", NiceOfferItemSample())

}  // namespace Vorl::UI::GallerySamples
