// Gallery samples of the offer dialogs: the forcing offers running and at their last showing, a
// nice offer, the double-action sale and a value offer, each priced by a store stand-in.
#include <ctime>
#include <memory>
#include <string>

#include "app/Game.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "net/records/NiceOfferRecords.h"
#include "net/records/SalesConfigRecords.h"
#include "dialogs/shop/ForcingOffersDialog.h"
#include "dialogs/shop/MagicalVorlDialog.h"
#include "dialogs/shop/NiceOffersDialog.h"
#include "dialogs/shop/OffersBlockDialog.h"
#include "dialogs/shop/ValueOffersDialog.h"
#include "engine/loop/Scene.h"
#include "gallery/GalleryRecords.h"
#include "gallery/GalleryStore.h"
#include "gallery/WidgetShowcase.h"
#include "net/backend/ServerTime.h"
#include "platform/PlatformStore.h"
#include "shop/offers/MagicalVorlPack.h"
#include "shop/offers/NiceOfferItemView.h"
#include "shop/offers/NiceOffersController.h"
#include "shop/offers/OffersController.h"
#include "shop/offers/SalesController.h"
#include "shop/payments/MobilePayments.h"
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

// The store sells the offer's three packs, as it does on a player's phone.
std::shared_ptr<Game> ForcingStoreRecord() {
  Payments::PurchasingSkus skus;
  skus.skuIds = {"forcing_1000", "forcing_5000", "forcing_12000"};
  return UI::GallerySamples::StoreRecord(
      {{"forcing_1000", 0.99, "1000", ""}, {"forcing_5000", 3.99, "5000", ""}, {"forcing_12000", 7.99, "12000", ""}}, skus);
}

// The record of the running offer: its offers registry counts the offer down.
std::shared_ptr<Game> ForcingRunningRecord() {
  auto game = ForcingStoreRecord();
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
VORL_GALLERY_RECORD(ForcingOffersDialog, "last_chance", ForcingStoreRecord)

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

// The offer dialogs that sell store packs, pictured with a store stand-in that prices their packs.
namespace Vorl::FeatureDialogs {
namespace {

std::weak_ptr<Game> offerDialogRecord;

GameConfig* OfferSampleConfig() {
  auto* holder = engine::SceneObject::Create("Boot");
  return holder->MakeComponent<GameConfig>();
}

std::shared_ptr<Game> NiceOfferRecord() {
  Payments::PurchasingSkus skus;
  skus.skuIds = {"nice_gold_1", "nice_gold_2"};
  auto game = UI::GallerySamples::StoreRecord({{"nice_gold_1", 1.99, "Gold rush", ""}, {"nice_gold_2", 4.99, "Gold rush big", ""}}, skus);
  offerDialogRecord = game;
  return game;
}

std::shared_ptr<Game> MagicalVorlRecord() {
  Payments::PurchasingSkus skus;
  skus.skuIds = {"magic_vorl_500", "magic_vorl_1500", "magic_vorl_4000"};
  auto game = UI::GallerySamples::StoreRecord({{"magic_vorl_500", 0.99, "500", ""}, {"magic_vorl_1500", 2.99, "1500", ""}, {"magic_vorl_4000", 6.99, "4000", ""}},
                               skus);
  offerDialogRecord = game;
  return game;
}

std::shared_ptr<Game> ValueOfferRecord() {
  Payments::PurchasingSkus skus;
  skus.skuValueOffers = {"value_1", "value_2"};
  auto game = UI::GallerySamples::StoreRecord({{"value_1", 1.99, "Value pack", ""}, {"value_2", 4.99, "Value pack big", ""}}, skus);
  offerDialogRecord = game;
  return game;
}

// The same with a signed-in player of `gender`, whose sex picks the offer's background.
std::shared_ptr<Game> ValueOfferRecordOf(Gender gender) {
  auto game = ValueOfferRecord();
  game->playerStats = engine::SceneObject::Create("Player")->MakeComponent<PlayerStats>();
  game->playerStats->profile().gender = gender;
  return game;
}
std::shared_ptr<Game> ValueOfferMaleRecord() { return ValueOfferRecordOf(Gender::Male); }
std::shared_ptr<Game> ValueOfferFemaleRecord() { return ValueOfferRecordOf(Gender::Female); }

// The module record of an offer of type `id` with `contents` (JSON objects) and two hours left.
void SetValueOfferSample(int id, const std::string& contents) {
  OfferSampleConfig();
  const std::string record = R"({"active_offer":{"id":)" + std::to_string(id) + R"(,"finishTime":)" +
                             std::to_string(Network::ServerTime::time() + 7200) + R"(,"title":"Best deal of the week","content":[)" +
                             contents + "]}}";
  Config::ModulesConfig::instance().Setup();
  Config::ModulesConfig::instance().UpdateModules({{"value_offer", true, {record}}});
}

}  // namespace

// A gold rush of two packs with an hour left.
VORL_GALLERY_SAMPLE(NiceOffersDialog, "gold_rush", [] {
  GameConfig* config = OfferSampleConfig();
  config->niceOffersConfig = std::make_shared<Config::NiceOffersConfig>();
  Config::NiceOffer offer;
  offer.type = Config::NiceOfferType::goldRush;
  offer.description = "Gold rush: more coins for the same price!";
  for (int i = 0; i < 2; ++i) {
    Config::NiceOfferItem item;
    item.sku = i == 0 ? "nice_gold_1" : "nice_gold_2";
    item.priceCoef = 0.5f;
    item.products = {{"", 1000 * (i + 1), 3000 * (i + 1), ProductType::Coins}, {"", 2, 5 + 5 * i, ProductType::Chance}};
    offer.niceOfferItems.push_back(item);
  }
  config->niceOffersConfig->niceOffers = {offer};
  if (auto game = offerDialogRecord.lock()) {
    game->niceOffersController->currentNiceOfferType = Config::NiceOfferType::goldRush;
    game->niceOffersController->Initialize({{Config::NiceOfferType::goldRush, static_cast<int64_t>(std::time(nullptr)) + 3600}});
  }
  return std::any(std::string("fromOffersBlock"));
})
VORL_GALLERY_RECORD(NiceOffersDialog, "gold_rush", NiceOfferRecord)

// A room master of three packs, in the room master's own design, with ten minutes left.
VORL_GALLERY_SAMPLE(NiceOffersDialog, "room_master", [] {
  GameConfig* config = OfferSampleConfig();
  config->niceOffersConfig = std::make_shared<Config::NiceOffersConfig>();
  Config::NiceOffer offer;
  offer.type = Config::NiceOfferType::roomMaster;
  offer.description = "Be the master of the room";
  for (int i = 0; i < 3; ++i) {
    Config::NiceOfferItem item;
    item.sku = i == 0 ? "nice_gold_1" : "nice_gold_2";
    item.priceCoef = 0.5f;
    item.products = {{"", 100 * (i + 1), 300 * (i + 1), ProductType::Coins}};
    offer.niceOfferItems.push_back(item);
  }
  config->niceOffersConfig->niceOffers = {offer};
  if (auto game = offerDialogRecord.lock()) {
    game->niceOffersController->currentNiceOfferType = Config::NiceOfferType::roomMaster;
    game->niceOffersController->Initialize({{Config::NiceOfferType::roomMaster, static_cast<int64_t>(std::time(nullptr)) + 600}});
  }
  return std::any(std::string("fromRoom"));
})
VORL_GALLERY_RECORD(NiceOffersDialog, "room_master", NiceOfferRecord)

// The double-action sale with three packs and a day left.
VORL_GALLERY_SAMPLE(MagicalVorlDialog, "sale", [] {
  GameConfig* config = OfferSampleConfig();
  config->sales = std::make_shared<Config::SalesConfig>();
  auto sale = std::make_shared<Config::MagicVorl>();
  sale->timeDisable = static_cast<int64_t>(std::time(nullptr)) + 86400;
  sale->title = "Double action!";
  sale->description = "Every coin pack gives more today.\\nOnly until the timer ends.";
  sale->packs = {{"magic_vorl_500", 500, 1, 250}, {"magic_vorl_1500", 1500, 2, 1000}, {"magic_vorl_4000", 4000, 3, 4000}};
  config->sales->magicVorl = sale;
  if (auto game = offerDialogRecord.lock()) game->salesController->magicVorl.Initialize();
  return std::any(std::string("fromOffersBlock"));
})
VORL_GALLERY_RECORD(MagicalVorlDialog, "sale", MagicalVorlRecord)

// A value offer of two contents with two hours left, each with its competition bonuses.
VORL_GALLERY_SAMPLE(ValueOffersDialog, "two_contents", [] {
  OfferSampleConfig();
  const std::string record = R"({"active_offer":{"id":1,"finishTime":)" +
                             std::to_string(Network::ServerTime::time() + 7200) +
                             R"(,"title":"Best deal of the week","content":[)"
                             R"({"sku":"value_1","value":"x3","value_as_number":3,"label":"Best value","products":[{"id":1,"count":500},{"id":3,"count":3}],)"
                             R"("special_products":["increased_contests_reward"]},)"
                             R"({"sku":"value_2","value":"x5","value_as_number":5,"label":"Most popular","products":[{"id":1,"count":1500},{"id":3,"count":10}],)"
                             R"("special_products":["contests_points_well","increased_contests_reward"]}]},)"
                             R"("special_products_params":{"reward_increase":{"league_percent":20,"tours_count":3},)"
                             R"("points_well":{"league_points":50,"days":7}}})";
  Config::ModulesConfig::instance().Setup();
  Config::ModulesConfig::instance().UpdateModules({{"value_offer", true, {record}}});
  return std::any(std::string("fromOffersBlock"));
})
VORL_GALLERY_RECORD(ValueOffersDialog, "two_contents", ValueOfferRecord)

// An offer that asks before it is lost: its second pack tells the packs left and gives a frame
// and a hat, which the player wears under it.
VORL_GALLERY_SAMPLE(ValueOffersDialog, "set_and_packs_left", [] {
  OfferSampleConfig();
  const std::string record = R"({"active_offer":{"id":1,"close_action":"confirmation_popup","finishTime":)" +
                             std::to_string(Network::ServerTime::time() + 5400) +
                             R"(,"title":"Value pack","content":[)"
                             R"({"sku":"value_1","value":"x2","label":"Good value","products":[{"id":1,"count":500},{"id":3,"count":2}]},)"
                             R"({"sku":"value_2","value":"x3","label":"Best value","label_n":"3","products":[{"id":1,"count":1500},{"id":3,"count":5}],)"
                             R"("set":[{"id":"1","type":"frames","title":"Golden frame","rarity":2},{"id":"1","type":"hats","title":"Crown","rarity":3}]}]}})";
  Config::ModulesConfig::instance().Setup();
  Config::ModulesConfig::instance().UpdateModules({{"value_offer", true, {record}}});
  return std::any(std::string("fromOffersBlock"));
})
VORL_GALLERY_RECORD(ValueOffersDialog, "set_and_packs_left", ValueOfferRecord)

// A male player's offer in the common design: three contents over the male background.
VORL_GALLERY_SAMPLE(ValueOffersDialog, "male_player", [] {
  SetValueOfferSample(1, R"({"sku":"value_1","value":"x2","label":"Good value","products":[{"id":1,"count":500},{"id":3,"count":2}]},)"
                         R"({"sku":"value_2","value":"x3","label":"Best value","products":[{"id":1,"count":1500},{"id":3,"count":5}]},)"
                         R"({"sku":"value_1","value":"x4","label":"Top value","products":[{"id":1,"count":3000}]})");
  return std::any(std::string("fromOffersBlock"));
})
VORL_GALLERY_RECORD(ValueOffersDialog, "male_player", ValueOfferMaleRecord)

// A female player's additional box: its own design, one wide content over the female background.
VORL_GALLERY_SAMPLE(ValueOffersDialog, "female_player", [] {
  SetValueOfferSample(6, R"({"sku":"value_2","value":"x5","label":"Most popular","products":[{"id":1,"count":1500},{"id":3,"count":10}]})");
  return std::any(std::string("fromOffersBlock"));
})
VORL_GALLERY_RECORD(ValueOffersDialog, "female_player", ValueOfferFemaleRecord)

}  // namespace Vorl::FeatureDialogs

namespace Vorl::FeatureDialogs {
namespace {

std::weak_ptr<Game> offersBlockRecord;

std::shared_ptr<Game> OffersBlockRecord() {
  auto game = std::make_shared<Game>();
  offersBlockRecord = game;
  return game;
}

}  // namespace

// A coins sale with a day left and a gold rush with an hour left.
VORL_GALLERY_SAMPLE(OffersBlockDialog, "running", [] {
  auto* config = engine::SceneObject::Create("Boot")->MakeComponent<GameConfig>();
  config->offersBlockEnabled = true;
  config->sales = std::make_shared<Config::SalesConfig>();
  config->sales->coinsSale = std::make_shared<Config::CoinsSale>();
  config->sales->coinsSale->_finishTime = static_cast<int64_t>(std::time(nullptr)) + 86400;
  if (auto game = offersBlockRecord.lock()) {
    game->niceOffersController->Initialize({{Config::NiceOfferType::goldRush, static_cast<int64_t>(std::time(nullptr)) + 3600}});
    auto* offers = engine::SceneObject::Create("Offers")->MakeComponent<Offers::OffersController>();
    offers->SetupDependencies(game.get(), nullptr);
    game->offersController = offers;
  }
  return std::any(std::string("fromRoom"));
})
VORL_GALLERY_RECORD(OffersBlockDialog, "running", OffersBlockRecord)

}  // namespace Vorl::FeatureDialogs
