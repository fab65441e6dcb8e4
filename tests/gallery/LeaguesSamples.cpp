// Gallery samples of the league screen: a running tour with the player in the middle level of
// the group (names a hostile player could pick among the rivals), the hall of fame, and the
// placeholder of a player with too few vorls.
#include <string>

#include "core/mapping/RecordReader.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "net/records/LeagueRecords.h"
#include "net/records/PlayerListRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "engine/loop/Scene.h"
#include "net/records/PurchasesLeaguesRecords.h"
#include "progress/leagues/LeaguePlayerWidgets.h"
#include "progress/leagues/LeagueRewardEffect.h"
#include "progress/leagues/PrizeViews.h"
#include "progress/leagues/LeagueBenefits.h"
#include "core/utils/text/DateUtils.h"
#include "progress/leagues/LeagueUserModel.h"
#include "progress/leagues/LeaguesScreen.h"
#include "progress/leagues/LeagueSaleStickers.h"
#include "progress/leagues/LeagueScreenWidgets.h"
#include "data/config/MagicBoxesConfig.h"
#include "progress/inventory/MagicBoxesController.h"
#include "shop/offers/AdsRewardButtons.h"
#include "net/records/OffersRecords.h"
#include "gallery/GalleryLeagues.h"
#include "gallery/WidgetShowcase.h"
#include "ui/framework/Gallery.h"

namespace Vorl::UI::GallerySamples {
namespace {

// A canned server answer, kTour, feeds the league pictures. LeaguesOf creates a player, sets up
// leagues and modules, parses the answer and caches it on the player; the screen samples pass on
// the parameters it returns, while the widget samples call it only for that state and then fill
// their widgets by hand. ConfigureLeagues supplies the league table and the player's own league.
// The answer is not valid JSON until LeaguesOf has replaced each FINISH, and its user 4242 must
// match the profile id set there, since that row is the player's own.
constexpr const char* kTour = R"({
 "group": [
  {"levelPlaceId": 1, "prizes": {"products": [{"productId": 1, "count": 100}]},
   "prizes_for_place": [{"place": 1, "products": [{"productId": 1, "count": 500}, {"productId": 4, "count": 2}]},
                        {"place": 2, "products": [{"productId": 1, "count": 300}]}],
   "list": [{"user": {"userId": 700, "firstName": "<b>Bold</b>"}, "placeId": 1, "extra_points": 900, "is_going_up": true},
            {"user": {"userId": 701, "firstName": "{0}{1}"}, "placeId": 2, "extra_points": 800, "is_going_up": true},
            {"user": {"userId": 702, "firstName": "Lia"}, "placeId": 3, "extra_points": 700, "is_going_up": true}]},
  {"levelPlaceId": 2, "prizes": {"products": [{"productId": 1, "count": 50}]},
   "list": [{"user": {"userId": 710, "firstName": "Ada"}, "placeId": 4, "extra_points": 610, "is_staying_here": true},
            {"user": {"userId": 4242, "firstName": "Mira"}, "placeId": 5, "extra_points": 520, "is_staying_here": true}]},
  {"levelPlaceId": 3, "prizes": {},
   "list": [{"user": {"userId": 720, "firstName": ":coins:"}, "placeId": 6, "extra_points": 300},
            {"user": {"userId": 721, "firstName": "Bo"}, "placeId": 7, "extra_points": 120}]}],
 "leagueBenefits": [{"leagueId": 3, "benefitId": 1}, {"leagueId": 4, "benefitId": 7}, {"leagueId": 5, "benefitId": 2}],
 "hallOfFameTop": {"monthly": {"userList": [{"shortProfile": {"userId": 800, "firstName": "Star"}, "points": 5000, "cupsAmount": 4},
                                            {"shortProfile": {"userId": 801, "firstName": "<i>Nova</i>"}, "points": 4300, "cupsAmount": 3}],
                               "finishTime": FINISH},
                   "tour": {"userList": [], "finishTime": FINISH}}
})";

// Builds a new player on each call. The vorles count and the page are all that differ between the
// screen samples: 40 with page 0 gives the tour, 40 with page 1 the hall of fame, and 1 with page
// 0 the placeholder.
std::any LeaguesOf(uint64_t vorles, int page) {
  auto* holder = engine::SceneObject::Create("Boot");
  auto* player = holder->MakeComponent<PlayerStats>();
  Profile& profile = player->profile();
  profile.userId = 4242;
  profile.firstName = "Mira";
  profile.vorlesCount = vorles;
  // League 4 sits inside the six configured leagues, with room both below and above it. The
  // leagues are set up before the tour is cached on the same player.
  vorlgallery::ConfigureLeagues(player, 4);
  auto& registry = Config::ModulesConfig::instance();
  registry.Setup();
  // The benefit types 1, 7 and 2 are the benefitId values that kTour gives to leagues 3, 4 and 5.
  // The inactive one, type 2, thus belongs to league 5, one above the player's league, and it
  // alone carries a reward description.
  registry.UpdateModules({{"hall_of_fame", true, {R"({"usersTop":[]})"}},
                          {"user_benefits", true, {R"({"benefits":[{"type":1,"isActive":true},{"type":7,"isActive":true},{"type":2,"isActive":false,
                            "reward":{"nonPrizeReward":{"description":"A hat for the whole tour"}}}]})"}}});
  Network::LeagueGetAllResponse tour;
  std::string error;
  // The tour and the hall of fame end within days of the gallery's clock, as a running one does.
  std::string text = kTour;
  // Each pass searches from the start and replaces one placeholder; the loop ends because the
  // digits put in never contain the word. 3 * 86400 + 5 * 3600 is 277200 seconds, so both lists
  // end three days and five hours from now.
  for (size_t at; (at = text.find("FINISH")) != std::string::npos;)
    text.replace(at, 6, std::to_string(Utils::DateUtils::TimeNowUnixTimestamp() + 3 * 86400 + 5 * 3600));
  // Must follow the replacement, as a bare FINISH is no JSON value and the text would not parse.
  Records::ReadJson(text, tour, error);
  player->CacheLeagues(tour.group, tour.leagueBenefits, tour.hallOfFameTop, tour.vorlPassPointsReward);
  return std::any(LeaguesScreen::ShowParameters{0, page});
}

// The player rows outside a group: a top's row with its chest, the own line, the league pass and
// a list of rating places.
WidgetSample PlayerWidgets() {
  // Called for its effects only, and its result is dropped. It runs when the sample is described,
  // so the player and the leagues exist before the lambda fills any widget.
  LeaguesOf(40, 0);
  return {"League player widgets",
          {"Widgets/hdpi/Leagues/RatingPlayerSlot", "Widgets/hdpi/Leagues/RatingPlayerSlot",
           "Widgets/hdpi/Leagues/LeaguePlayerItemView", "Widgets/hdpi/Leagues/LeaguePassSlot",
           "Widgets/hdpi/Leagues/PlayersTop"},
          [](const std::vector<engine::SceneObject*>& made) {
            // Every call makes a separate profile holding just an id and a name, so the rows share
            // no user object.
            auto player = [](uint64_t id, const char* name) {
              auto user = std::make_shared<ShortProfile>();
              user->userId = id;
              user->firstName = name;
              return user;
            };
            auto prizes = std::make_shared<RangePrizes>();
            // The lambda picks widgets by position, so the indexes must follow the prefab list
            // above. The rating slot is listed twice because its two forms, a rival's row with
            // prizes and the player's own line, are shown side by side.
            if (auto* top = made[0]->FindComponent<RatingPlayerSlot>())
              top->Initialize(2, player(700, "<b>Bold</b>"), 1, 900, false, true, prizes, nullptr);
            // Place 5 and 520 points repeat the row of user 4242 in kTour, so this line agrees
            // with the tour picture.
            if (auto* own = made[1]->FindComponent<RatingPlayerSlot>()) own->Initialize(player(4242, "Mira"), 5, 520, false, false);
            if (auto* line = made[2]->FindComponent<LeaguePlayerItemView>()) {
              LeagueUserModel model;
              model.place = 2;
              model.extraPoints = 620;
              model.isGoingUp = true;
              model.profile = player(4242, "Mira");
              line->Initialize(model);
            }
            if (auto* pass = made[3]->FindComponent<LeaguePassSlot>()) pass->Initialze(5);
            if (auto* top = made[4]->FindComponent<PlayersTop>())
              top->Initialize({{1, 1200, player(701, "Lena")}, {2, 950, player(702, "Oskar")}, {3, 610, player(703, "Ines")}});
          }};
}

// What a place gives: a prize icon with time, level and rarity, coins as a button of the season
// pass's bonus and a premium count in days, the details panel of a contest place, and an effect
// reward in its rarity frame.
WidgetSample PrizeViews() {
  // The prizes below are written by hand; this call only puts the player and configuration in
  // place before the widgets are filled.
  LeaguesOf(40, 0);
  return {"Prize views",
          {"Widgets/hdpi/Leagues/PrizeIcon", "Widgets/hdpi/Leagues/ProductRewardSlotButton",
           "Widgets/hdpi/Leagues/ProductRewardSlotButton", "Widgets/hdpi/Leagues/PrizeDetailsPanel",
           "Widgets/hdpi/Leagues/LeagueRewardEffect"},
          [](const std::vector<engine::SceneObject*>& made) {
            if (auto* effect = made[4]->FindComponent<LeagueRewardEffect>()) {
              EffectItem item;
              item.effectId = 3;
              item.rarity = 3;
              effect->Initialize(item);
            }
            // The end time is 90000 seconds ahead, which is 25 hours, so the icon has just over
            // one day left.
            if (auto* icon = made[0]->FindComponent<PrizeIcon>())
              icon->Initialize("Hat", "", Utils::DateUtils::TimeNowUnixTimestamp() + 90000, 2, 3);
            // The same button prefab is built twice, once for coins and once for premium, so that
            // two kinds of count can be compared in one picture.
            if (auto* coins = made[1]->FindComponent<ProductRewardSlotButton>())
              coins->Initialize(ProductType::Coins, 500, ProductSize::small, nullptr, ProductType::Coins);
            if (auto* premium = made[2]->FindComponent<ProductRewardSlotButton>())
              premium->Initialize(ProductType::Premium, 200000, ProductSize::small, nullptr, ProductType::Coins);
            if (auto* panel = made[3]->FindComponent<PrizeDetailsPanel>()) {
              Basic::Prizes prizes;
              // Here the count comes before the product type, the reverse of the button's
              // Initialize above.
              prizes.products = {{500, ProductType::Coins}, {3, ProductType::Premium}};
              panel->Show(prizes, nullptr);
            }
          }};
}

// The league screen's offers under the tour: the double-points sticker with its countdown, the
// league pass to a higher league and the video with its reward.
WidgetSample ScreenOffers() {
  // Has to come first: it sets up the module registry and creates the game configuration, and the
  // lines below add to both.
  LeaguesOf(40, 0);
  auto& registry = Config::ModulesConfig::instance();
  // The JSON is put together by hand because it holds a moment two hours (7200 seconds) from now,
  // which gives the sticker's countdown something to count.
  registry.UpdateModules({{"pets", true, {"{\"petStorage\":{\"leaguePointsXnFinishTime\":" +
                                           std::to_string(Utils::DateUtils::TimeNowUnixTimestamp() + 7200) + "}}"}}});
  Config::MagicBox pass;
  pass.id = 9;
  pass.leaguePass = std::make_shared<Config::LeaguePass>();
  // Level 6 is the highest league that ConfigureLeagues creates and lies above the player's league
  // 4, so the pass leads upwards.
  pass.leaguePass->level = 6;
  // Replaces the whole box configuration, so the league pass is the only box in it. The pass is
  // filled in beforehand because the vector takes a copy of the box.
  GameConfig::instance()->magicBoxesConfig = std::make_shared<MagicBoxesConfig>(std::vector<Config::MagicBox>{pass});
  return {"League screen offers",
          {"Widgets/hdpi/Leagues/LeagueSaleSticker", "Widgets/hdpi/Leagues/LeagueLeaguepassWidget",
           "Widgets/hdpi/Leagues/AdsRewardLeagueScreenView"},
          [](const std::vector<engine::SceneObject*>& made) {
            if (auto* sticker = made[0]->FindComponent<LeagueStickerProvider>()) sticker->Setup();
            auto* boxes = engine::SceneObject::Create("MagicBoxes")->MakeComponent<MagicBoxesController>();
            // Set before the widget's Init, which is handed this controller, so the pass already
            // counts as available when the widget first reads it.
            boxes->leaguePassAvailable = true;
            if (auto* widget = made[1]->FindComponent<LeagueLeaguepassWidget>()) widget->Init(boxes);
            // The offer's object is switched on by hand before its button is looked up and given a
            // reward of 15 coins.
            made[2]->SetActive(true);
            if (auto* button = made[2]->FindComponentInChildren<AdsRewardButton>(true))
              button->Initialize(AdPoint{"league_screen", ProductType::Coins, 15}, "ostrel_plus_amount_product_title");
          }};
}

// A benefit's preview: the badge on the player's own avatar and the league it comes from.
WidgetSample BenefitPreviewSample() {
  LeaguesOf(40, 0);
  return {"League benefit preview", {"Widgets/hdpi/Leagues/LeagueBenefitPreview"}, [](const std::vector<engine::SceneObject*>& made) {
            // Asks for the badge of league 5, one above the player's league 4 set by LeaguesOf.
            if (auto* provider = made[0]->FindComponent<LeagueBenefitPreviewProvider>())
              provider->ShowPreview(LeagueBenefitPreviewParameters(nullptr, 5, engine::Rect{}, BenefitType::badge));
          }};
}

}  // namespace

// The widget samples are given by calling their functions, which run LeaguesOf at once. The screen
// samples wrap LeaguesOf in a lambda instead, so their player is created only when the gallery
// asks for the parameters.
VORL_WIDGET_SAMPLE("LeagueBenefitPreview", BenefitPreviewSample())
VORL_WIDGET_SAMPLE("LeaguePlayerWidgets", PlayerWidgets())
VORL_WIDGET_SAMPLE("LeagueScreenOffers", ScreenOffers())
VORL_WIDGET_SAMPLE("PrizeViews", PrizeViews())
VORL_GALLERY_SAMPLE(LeaguesScreen, "tour", [] { return LeaguesOf(40, 0); }, ::Vorl::UI::kSpinnerSettleFrames)
VORL_GALLERY_SAMPLE(LeaguesScreen, "hall_of_fame", [] { return LeaguesOf(40, 1); }, ::Vorl::UI::kSpinnerSettleFrames)
VORL_GALLERY_SAMPLE(LeaguesScreen, "not_enough_vorls", [] { return LeaguesOf(1, 0); }, ::Vorl::UI::kSpinnerSettleFrames)

}  // namespace Vorl::UI::GallerySamples

namespace vorlgallery {

// Gives the player a league table and a current league, and returns the configuration so that a
// caller can change it further. The player must already sit on a scene object, and ownLeague
// should be from 1 to 6 to match an entry in the table.
Vorl::GameConfig* ConfigureLeagues(Vorl::PlayerStats* player, uint32_t ownLeague) {
  using namespace Vorl;
  // The configuration is placed on the player's own scene object, so the two belong to one holder.
  auto* config = player->sceneObject()->MakeComponent<GameConfig>();
  GameConfigDependencies dependencies;
  dependencies.playerStats = player;
  config->SetupDependencies(dependencies);
  // All values follow from the id. League 4, for example, is named "League 4", "league 4" and
  // "L4", with minPoints 400 and winPoints 600. The thresholds rise with the id, which keeps the
  // leagues in order.
  for (uint32_t id = 1; id <= 6; ++id) {
    LeagueConfig league;
    league.leagueId = id;
    league.name = "League " + std::to_string(id);
    league.namePrepositionalCase = "league " + std::to_string(id);
    league.nameShort = "L" + std::to_string(id);
    league.minPoints = static_cast<int32_t>(id) * 100;
    league.winPoints = static_cast<int32_t>(id) * 150;
    league.isWinPointsProgress = true;
    config->leaguesConfig.push_back(league);
  }
  League state;
  state.leagueId = ownLeague;
  // A span of 108000, thirty times 3600, with no clock reading added, unlike the finish times in
  // LeaguesOf.
  state.expire = 3600 * 30;
  state._intStatus = 1;
  // Comes last, once the table holds the league that this state refers to by id.
  player->league().Populate(state);
  return config;
}

}  // namespace vorlgallery
