// The sale dialogs as a player meets them while their sales run: the double league points sale
// with five hours and twenty minutes to go, opened from the league's status widget; the voice
// rooms' 30 % more points for three hours; the combined sale while the pets' storage gathers
// twice as fast (the sandbox's pets module) for another hour and forty minutes.
#include <any>
#include <ctime>
#include <memory>
#include <string>

#include "app/Game.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "engine/loop/Scene.h"
#include "net/backend/ServerTime.h"
#include "net/records/SalesConfigRecords.h"
#include "progress/pets/PetsController.h"
#include "sandbox/OptionsWorld.h"
#include "sandbox/PetsRoutes.h"
#include "dialogs/shop/CombinedSalesX2Dialog.h"
#include "dialogs/shop/OfferDialogs.h"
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

GameConfig* SampleConfig() {
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : engine::SceneObject::Create("Boot")->MakeComponent<GameConfig>();
  if (!config->sales) config->sales = std::make_shared<Config::SalesConfig>();
  return config;
}

// The options' sale and the sales controller's finish on the device clock, as a ping brings them.
std::shared_ptr<Game> RunningSpeakersRoomSale() {
  auto game = std::make_shared<Game>();
  SampleConfig()->sales->speakersRoomPercentSale = std::make_shared<Config::PercentSaleEvent>(3 * 3600, 30);
  game->salesController->saleSpeakersRoomPercentController.finishTime = static_cast<int64_t>(std::time(nullptr)) + 3 * 3600;
  return game;
}

std::shared_ptr<Game> RunningCombinedSale() {
  auto game = std::make_shared<Game>();
  SampleConfig();
  sandbox::PetsWorld pets = sandbox::PetsWorld::Default(sandbox::OptionsWorldSpec{}.serverTime);
  pets.module["isRegularX2Enabled"] = true;
  // The storage sale's end is in server seconds.
  pets.module["petStorage"]["leaguePointsXnFinishTime"] = static_cast<long long>(Network::ServerTime::time()) + 3600 + 40 * 60;
  auto& registry = Config::ModulesConfig::instance();
  registry.Setup();
  registry.UpdateModules({{"pets", true, {pets.module.dump()}}});
  game->petsController->petsSaleNxService().isSalesNxActive = true;
  return game;
}

}  // namespace

VORL_GALLERY_RECORD(SalePercentDialog, "default", RunningSpeakersRoomSale)
VORL_GALLERY_RECORD(CombinedSalesX2Dialog, "default", RunningCombinedSale)
VORL_GALLERY_RECORD(SalesX2Dialog, "running", RunningX2LeagueSale)
VORL_GALLERY_SAMPLE(SalesX2Dialog, "running", [] { return std::any(std::string("fromLeagueStatusWidget")); })

}  // namespace Vorl::FeatureDialogs
