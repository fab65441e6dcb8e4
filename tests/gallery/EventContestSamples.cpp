// Gallery records of the event contest's dialogs: a box event that runs for three more days
// (two boxes, a collector half full, the daily tasks and the double points on), and its single
// offer's packs and the helix event's multiple offer, priced by a store stand-in.
#include <memory>
#include <string>

#include "app/Game.h"
#include "data/config/ModulesConfig.h"
#include "dialogs/progress/EventContestDialog.h"
#include "dialogs/progress/EventContestDialogs.h"
#include "dialogs/progress/EventContestOfferDialogs.h"
#include "dialogs/progress/EventContestStartedDialog.h"
#include "gallery/GalleryRecords.h"
#include "gallery/GalleryStore.h"
#include "net/backend/ServerTime.h"
#include "progress/events/EventContestController.h"
#include "progress/events/EventContestOffersController.h"

namespace Vorl::FeatureDialogs {
namespace {

// The times are taken from the server clock at each call, so the event is always running: it ends
// in 259200 seconds and the double points in 3600. The balance of 120 covers the box at 50 but not
// the one at 150, which puts both cases in one picture. The collector holds 6 pieces of 10.
std::string BoxEvent() {
  const std::string end = std::to_string(Network::ServerTime::time() + 3 * 86400);
  const std::string x2 = std::to_string(Network::ServerTime::time() + 3600);
  return R"({"name":"Winter contest","descriptionText":"Open boxes for pieces of the snow star","hintText":"Collect snowflakes",
      "type":7,"endTime":)" + end + R"(,"x2EndTime":)" + x2 + R"(,"isDailyQuestActive":true,
      "currency":{"id":63,"count":120},
      "eventBoxes":[{"type":1,"cost":{"id":63,"count":50}},{"type":2,"cost":{"id":63,"count":150}}],
      "pieceCollectors":[{"type":1,"amount":6,"maxAmount":10,"effects":{"room_enter_effect":[{"effectId":7,"duration":86400}]}}]})";
}

// The event lives in the shared module registry, not in the returned Game. The gallery resets that
// registry before each picture and calls this afterwards, so the maker has to fill it anew each
// time.
std::shared_ptr<Game> BoxEventRecord() {
  auto game = std::make_shared<Game>();
  Config::ModulesConfig::instance().Setup();
  Config::ModulesConfig::instance().UpdateModules({{"event_contest", true, {BoxEvent()}}});
  return game;
}

// A progress event half way: 120 points of a track to 300 (the first reward taken), one task
// done and one to do.
std::shared_ptr<Game> ProgressEventRecord() {
  auto game = std::make_shared<Game>();
  const std::string end = std::to_string(Network::ServerTime::time() + 3 * 86400);
  Config::ModulesConfig::instance().Setup();
  // With 120 points the three rewards show three states: the one at 50 is reached and taken, the
  // one at 100 is reached but not taken, and the one at 300 is still ahead. Task 901 is complete
  // at 3 of 3 with its prize uncollected, and task 902 stands at 0 of 2.
  Config::ModulesConfig::instance().UpdateModules({{"event_contest", true,
                                                    {R"({"name":"Winter contest","type":6,"isProgressiveQuest":true,"isDailyQuestActive":true,
      "endTime":)" + end + R"(,"currency":{"id":63,"count":120},
      "progressReward":{"rewards":[
        {"id":1,"needPoints":50,"isReceived":true,"type":1,"prizes":{"products":[{"id":1,"count":50}]}},
        {"id":2,"needPoints":100,"isReceived":false,"type":1,"prizes":{"products":[{"id":1,"count":100}]}},
        {"id":3,"needPoints":300,"isReceived":false,"type":2,"prizes":{"products":[{"id":1,"count":300}]}}]},
      "tasks_data":[
        {"id":901,"reward_collected":false,"total_stages":3,"completed_stages":3,"description":"Play 3 rounds","target_ui":"lobby",
         "prize":{"products":[{"id":1,"count":40}]}},
        {"id":902,"reward_collected":false,"total_stages":2,"completed_stages":0,"description":"Send 2 gifts","target_ui":"lobby",
         "prize":{"products":[{"id":1,"count":60}]}}]})"}}});
  // The controller builds the event's task list from the module, as at a player's options load.
  if (game->eventContestController) game->eventContestController->Initialize();
  return game;
}

// Each pack's sku is written three times: in skuIds, in the store's priced products and in the
// module's packs. They have to agree, since the sku is what ties a pack to its price.
std::shared_ptr<Game> SingleOfferRecord() {
  Payments::PurchasingSkus skus;
  skus.skuIds = {"event_pack_1", "event_pack_2"};
  auto game = UI::GallerySamples::StoreRecord({{"event_pack_1", 2.99, "Snowflakes", ""}, {"event_pack_2", 9.99, "Snowflakes big", ""}}, skus);
  Config::ModulesConfig::instance().Setup();
  // The box event goes in together with its offer, in a single update. The packs sell product 63,
  // the currency that event counts, so the two modules belong together.
  Config::ModulesConfig::instance().UpdateModules(
      {{"event_contest", true, {BoxEvent()}},
       {"event_contest_single_offer", true,
        {R"({"title":"Snowflake packs","widgetTitle":"Snowflakes","widgetDescription":"More for the contest",
            "packs":[{"sku":"event_pack_1","discountMultiplier":2,"products":[{"id":63,"count":100}]},
                     {"sku":"event_pack_2","discountMultiplier":1.5,"products":[{"id":63,"count":400},{"id":1,"count":500}]}]})"}}});
  // The offers controller gets a plain pointer to the contest controller of the same Game, which
  // owns both. The dependencies go in before Initialize, and both calls come after the modules are
  // filled.
  if (game->eventContestOffersController) game->eventContestOffersController->SetupDependencies(nullptr, nullptr, game->eventContestController.get());
  if (game->eventContestOffersController) game->eventContestOffersController->Initialize(nullptr);
  return game;
}

// Unlike the single offer, this record registers the offer's module alone, with no contest running
// beside it. The three skus again have to match between the id list, the store products and
// offersList.
std::shared_ptr<Game> MultipleOfferRecord() {
  Payments::PurchasingSkus skus;
  skus.skuIds = {"helix_pack_1", "helix_pack_2", "helix_pack_3"};
  auto game = UI::GallerySamples::StoreRecord(
      {{"helix_pack_1", 0.99, "Tries", ""}, {"helix_pack_2", 2.99, "Tries big", ""}, {"helix_pack_3", 4.99, "Tries huge", ""}}, skus);
  Config::ModulesConfig::instance().Setup();
  Config::ModulesConfig::instance().UpdateModules(
      {{"event_contest_multiple_offer", true,
        {R"({"title":"Helix tries","description":"More tries for the tower",
            "offersList":[{"sku":"helix_pack_1","title":"Handful","discountMultiplier":1.5,"products":[{"id":64,"count":3}]},
                          {"sku":"helix_pack_2","title":"Bag","discountMultiplier":1.25,"products":[{"id":64,"count":10},{"id":63,"count":100}]},
                          {"sku":"helix_pack_3","title":"Chest","discountMultiplier":2,"products":[{"id":64,"count":25},{"id":1,"count":1000}]}]})"}}});
  // The same order as for the single offer: modules, then dependencies, then Initialize.
  if (game->eventContestOffersController) game->eventContestOffersController->SetupDependencies(nullptr, nullptr, game->eventContestController.get());
  if (game->eventContestOffersController) game->eventContestOffersController->Initialize(nullptr);
  return game;
}

}  // namespace

// The maker runs once per picture, so the two dialogs that share BoxEventRecord still get a Game
// each, with end times counted from their own start.
VORL_GALLERY_RECORD(EventContestRewardProgressDialog, "default", ProgressEventRecord)
VORL_GALLERY_RECORD(EventContestMultipleOfferDialog, "default", MultipleOfferRecord)
VORL_GALLERY_RECORD(EventContestDialog, "default", BoxEventRecord)
VORL_GALLERY_RECORD(EventContestStartedDialog, "default", BoxEventRecord)
VORL_GALLERY_RECORD(EventContestSingleOfferDialog, "default", SingleOfferRecord)

}  // namespace Vorl::FeatureDialogs
