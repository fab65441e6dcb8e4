// Gallery samples of the clan screens and the contest: the player's own clan with members whose
// names a hostile player could pick, and a running contest with its subgroups.
#include <ctime>
#include <string>

#include "core/mapping/RecordReader.h"
#include "data/player/ContestStats.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "core/utils/text/DateUtils.h"
#include "engine/loop/Scene.h"
#include "net/records/LeaguesClansRecords.h"
#include "data/config/GameConfig.h"
#include "net/records/LeagueRecords.h"
#include "progress/leagues/ClanLeagueScreen.h"
#include "progress/leagues/ClanScreen.h"
#include "progress/leagues/ClanSearchScreen.h"
#include "progress/leagues/ContestScreen.h"
#include "progress/leagues/RatingsScreen.h"
#include "gallery/GalleryRecords.h"
#include "gallery/WidgetShowcase.h"
#include "app/Game.h"
#include "core/reactive/CoroutinesHost.h"
#include "progress/leagues/ClansService.h"
#include "ui/framework/Spinners.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/UIManager.h"

namespace Vorl::UI::GallerySamples {
namespace {

// The id 11 and the owner 4242 are the clan and user ids that OwnClan gives the player through
// Player(11), so the player appears here as a member and the owner; change them together.
// users_count matches the four users listed. Tags, {0} and :coins: stand in the texts so the
// picture shows what the screen makes of them.
constexpr const char* kClan = R"({"id": 11, "name": "Night <i>Owls</i>", "description": "We play every night. {0} no bots :coins:",
 "icon": 3, "users_count": 4, "points": 152.5, "is_closed": false, "owner_id": 4242,
 "users": [{"userId": 4242, "firstName": "Mira", "clan_self_points": 40},
           {"userId": 1102, "firstName": "<b>Bold</b>", "clan_self_points": 55},
           {"userId": 1103, "firstName": "{0}{1}", "clan_self_points": 12},
           {"userId": 1104, "firstName": "Ada", "clan_self_points": 30}]})";

// Several samples ignore the returned pointer and call this for its effect alone: the component
// stays on the "Boot" object in the scene. The id 4242 comes back in the contest's third place,
// the own rating row and the clan's owner, so those all speak of this player. Samples whose player
// belongs to no clan pass 0.
PlayerStats* Player(int32_t clanId) {
  auto* holder = engine::SceneObject::Create("Boot");
  auto* player = holder->MakeComponent<PlayerStats>();
  player->profile().userId = 4242;
  player->profile().firstName = "Mira";
  player->profile().clanId = clanId;
  return player;
}

// The record the own-clan picture is shown with; its clans service answers the screen's request.
std::weak_ptr<Game> ownClanRecord;

// The gallery calls a record's maker before the sample's parameter function, so ownClanRecord is
// already set when OwnClan starts the delivery. The weak pointer leaves ownership with the
// gallery: a strong one here would keep the Game alive after its picture.
std::shared_ptr<Game> OwnClanRecord() {
  auto game = std::make_shared<Game>();
  ownClanRecord = game;
  return game;
}

// The clan record arrives as the service hands it on, once the screen has asked and shows its
// spinner.
engine::Routine DeliverClan(std::shared_ptr<ClanData> clan) {
  // With no spinner in the scene the first test is false and the wait goes on. The 0.99 holds the
  // answer back until the spinner has all but faded in; a spinner still at 0.5 does not count.
  auto asked = [] {
    auto* spinner = engine::Scene::FindFirstOfType<LoadingSpinner>();
    return spinner && spinner->alpha() > 0.99f;
  };
  // The coroutine is suspended here over many frames, long after OwnClan has returned. Taking clan
  // as a shared_ptr by value keeps the record alive in the coroutine's frame; a reference could
  // dangle.
  co_await engine::WaitUntil(asked);
  // lock() gives null once the gallery has dropped the record, and the coroutine then ends without
  // telling anyone.
  if (auto game = ownClanRecord.lock()) game->clansService->onClanInfoReceived.Invoke(clan);
}

// One ClanData object serves twice: the player state holds it, and the delivery hands the same
// pointer to the screen's listeners, so both see the same members.
std::any OwnClan() {
  PlayerStats* player = Player(11);
  auto clan = std::make_shared<ClanData>();
  std::string error;
  Records::ReadJson(kClan, *clan, error);
  player->clan = clan;
  // The parameter is built before the gallery asks for the screen, so the delivery starts first
  // and has to wait for the spinner rather than invoke at once.
  Merovint::Utils::CoroutinesHost::StartCoroutine(DeliverClan(clan));
  return std::any();
}

// The end lies 2 * 86400 + 7 * 3600 = 198000 seconds after now, worked out at each call so that
// the contest is still running whenever the gallery is run. Two places carry rewards and the
// player stands third with 90 points, just below them.
std::any Contest() {
  PlayerStats* player = Player(0);
  // The contest ends within days of the gallery's clock, as a running one does.
  player->contestStats().UpdateFromJson(R"({"contest": {"id": "c1", "name": "Spring cup", "limit": 100, "finish_time": )" +
                                        std::to_string(Utils::DateUtils::TimeNowUnixTimestamp() + 2 * 86400 + 7 * 3600) + R"(,
    "rewards": [{"place": 1, "products": [{"productId": 1, "count": 500}]}, {"place": 2, "products": [{"productId": 1, "count": 300}]}]},
    "users": [{"user": {"userId": 1, "firstName": "<b>Bold</b>", "contest_points": 500}, "place": 1},
              {"user": {"userId": 2, "firstName": "Lia", "contest_points": 300}, "place": 2},
              {"user": {"userId": 4242, "firstName": "Mira", "contest_points": 90}, "place": 3},
              {"user": {"userId": 3, "firstName": "{0}", "contest_points": 50}, "place": 4}]})");
  return std::any();
}

// A coins top: the podium and a row of another player with the amount hidden, and the player's
// own row with it.
WidgetSample RatingsWidgets() {
  Player(0);
  return {"Ratings category",
          {"Widgets/hdpi/Leagues/RatingsCategoryWidget", "Widgets/hdpi/Leagues/RatingsTopPlayerSlot",
           "Widgets/hdpi/Leagues/RatingsTopPlayerSlot"},
          [](const std::vector<engine::SceneObject*>& made) {
            // Init receives the address of this object and the widget stays in the scene after the
            // lambda returns, so the top is static; a local one would leave that address dangling.
            static Config::RatingTopsByType top;
            std::string error;
            Records::ReadJson(R"({"type": 2, "topsByInterval": [{"interval": 0, "users": [
                {"profile": {"userId": 1, "firstName": "<b>Bold</b>"}, "place": 1, "points": 9000},
                {"profile": {"userId": 2, "firstName": "Lia"}, "place": 2, "points": 7200},
                {"profile": {"userId": 3, "firstName": "{0}"}, "place": 3, "points": 5100}]}]})",
                              top, error);
            // The objects in made are used in the order of the prefab paths above: the category
            // first, then the two slots. Reordering the paths means changing these indexes too.
            if (auto* category = made[0]->FindComponent<RatingsCategoryWidget>()) {
              category->Init(&top, nullptr, nullptr, nullptr, true);
              // The tab is picked only after Init has handed the widget its top.
              category->SetInitTab();
            }
            Config::RatingTopUser other;
            other.profile = std::make_shared<ShortProfile>();
            other.profile->userId = 5;
            other.profile->firstName = "Ada";
            other.place = 4;
            other.points = 4800;
            // Both slots get the same flag, so what sets the two rows apart is their data alone:
            // id, name, place and points.
            if (auto* row = made[1]->FindComponent<RatingsTopPlayerSlot>()) row->Initialize(RatingTopUserData(other, true), nullptr);
            Config::RatingTopUser own = other;
            // Copying other also copied its profile pointer. Without a new profile, the id and
            // name written below would land in Ada's record as well.
            own.profile = std::make_shared<ShortProfile>();
            own.profile->userId = 4242;
            own.profile->firstName = "Mira";
            own.place = 57;
            own.points = 77;
            if (auto* row = made[2]->FindComponent<RatingsTopPlayerSlot>()) row->Initialize(RatingTopUserData(own, true), nullptr);
          }};
}

// The clans a search answers (the gallery has no server: the rows are handed to the list), one
// of them closed and one named as a hostile player might name it.
void ShowFoundClans() {
  // This runs once the show has ended, when the screen should be current. With no manager, no
  // current screen or a view of another type, the result is null and the step does nothing.
  auto* view = UIManager::hasInstance() && UIManager::instance()->currentScreen()
                   ? dynamic_cast<ClanSearchScreenView*>(UIManager::instance()->currentScreen()->view())
                   : nullptr;
  if (!view) return;
  struct Found { int32_t id; const char* name; int32_t users; float points; bool closed; };
  const Found found[] = {{21, "Bottle Spinners", 18, 1840, false}, {11, "Night <i>Owls</i>", 16, 1525.5f, false},
                         {34, "Quiet Corner", 12, 960, true}, {47, "{0}{1}", 7, 310, false}, {52, "Late Starters", 3, 40, false}};
  std::vector<std::shared_ptr<ClanSearchElementData>> rows;
  for (const Found& f : found) {
    ShortClanData clan;
    clan.id = f.id;
    clan.name = f.name;
    // The remainder keeps the icon between 1 and 8 for whichever id: 21 gives 1 + 5 = 6, and 47
    // gives 1 + 7 = 8.
    clan.icon = 1 + f.id % 8;
    clan.usersCount = f.users;
    clan.points = f.points;
    clan.isClosed = f.closed;
    rows.push_back(std::make_shared<ClanSearchElementData>(clan));
  }
  // The rows go in first and the loading state is lifted after them, by hand, as no server reply
  // comes to do it.
  view->SetClans(rows);
  view->HideLoading();
}

}  // namespace

// In the registrations below, a record or a follow-up step is found by the type's name and the
// case name together. The case string must be spelt alike in each of them, or the picture is taken
// without its record or step.
VORL_WIDGET_SAMPLE("RatingsWidgets", RatingsWidgets())
// Long enough for the spinner to fade once the clan has come.
VORL_GALLERY_SAMPLE(ClanScreen, "own_clan", [] { return OwnClan(); }, 120)
VORL_GALLERY_RECORD(ClanScreen, "own_clan", OwnClanRecord)
VORL_GALLERY_SAMPLE(ClanSearchScreen, "default", [] { Player(0); return std::any(); }, ::Vorl::UI::kSpinnerSettleFrames)
VORL_GALLERY_THEN(ClanSearchScreen, "default", ShowFoundClans)
VORL_GALLERY_SAMPLE(RatingsScreen, "default", [] { Player(0); return std::any(); })
VORL_GALLERY_SAMPLE(ContestScreen, "running", [] { return Contest(); }, ::Vorl::UI::kSpinnerSettleFrames)

}  // namespace Vorl::UI::GallerySamples

namespace Vorl::UI::GallerySamples {
namespace {

// Member count and icon are derived from the id, so a clan looks the same in each run: id 21 gets
// 5 + 6 = 11 members and icon 6. The count stays within 5 to 19 and the icon within 1 to 8.
Clan GalleryClan(int32_t id, const char* name, int32_t place, int32_t points, int32_t changing) {
  Clan clan;
  clan.place = place;
  clan.changing = changing;
  clan.clanInfo.id = id;
  clan.clanInfo.name = name;
  clan.clanInfo.usersCount = 5 + id % 15;
  clan.clanInfo.points = static_cast<float>(points);
  clan.clanInfo.icon = 1 + id % 8;
  return clan;
}

// The two league pictures share all of this state and differ only in the status passed in. The
// player's clanId 11 is the id of "Night Owls" in second place below, which makes that row the
// player's own clan.
std::any ClanLeagueOf(ClanLeagueStatus status) {
  auto* holder = engine::SceneObject::Create("Boot");
  auto* player = holder->MakeComponent<PlayerStats>();
  player->profile().userId = 4242;
  player->profile().clanId = 11;
  auto* config = holder->MakeComponent<GameConfig>();
  config->clanLeagueConfig = std::make_shared<ClanLeagueConfig>();
  // The ids run from 1 to 4 and must include the player's leagueId, 2, set below.
  for (uint32_t id = 1; id <= 4; ++id) {
    ClanLeague league;
    league.leagueId = id;
    league.name = std::string("Clan league ") + std::to_string(id);
    league.limit = 100;
    for (int level = 0; level < 2; ++level) {
      Basic::Prizes prizes;
      // The first prize is 500 coins and the second 500 - 200 = 300. A third level would give 100
      // and a fourth would pass below zero, which the unsigned count cannot hold.
      prizes.products.push_back({static_cast<uint64_t>(500 - level * 200), ProductType::Coins});
      league.prizes.push_back(prizes);
    }
    config->clanLeagueConfig->leagues.push_back(league);
  }
  config->referenceTime = static_cast<int64_t>(std::time(nullptr));
  // A reference, so the lines below write straight into the player's state; a copy would leave the
  // screen without a league.
  ClanLeagueData& league = player->clanLeague();
  league.leagueId = 2;
  // A length of time, not a moment: 108000 seconds, which is thirty hours.
  league.timeLeft = 3600 * 30;
  league.status = status;
  // Places run on through the subgroups, 1 to 3, 4 to 5 and 6 to 7, while points fall from 900 to
  // 5. The change is 1 for the top two, -1 for the bottom two and 0 between.
  ClanLeagueGroup leaders;
  leaders.subgroupId = 1;
  leaders.clans = {GalleryClan(21, "<b>Bold</b> Club", 1, 900, 1), GalleryClan(11, "Night Owls", 2, 640, 1),
                   GalleryClan(23, "{0}{1}", 3, 410, 0)};
  ClanLeagueGroup middle;
  middle.subgroupId = 2;
  middle.clans = {GalleryClan(31, "Bottle Spinners", 4, 120, 0), GalleryClan(32, "Lark", 5, 101, 0)};
  ClanLeagueGroup low;
  low.subgroupId = 3;
  low.clans = {GalleryClan(41, "Late Starters", 6, 40, -1), GalleryClan(42, "Quiet", 7, 5, -1)};
  league.group = {leaders, middle, low};
  // The any must hold a std::string: a bare literal would be stored as const char*, and a cast to
  // std::string would then fail.
  return std::any(std::string("fromTopWidget"));
}

}  // namespace

VORL_GALLERY_SAMPLE(ClanLeagueScreen, "tour", [] { return ClanLeagueOf(ClanLeagueStatus::active); })
VORL_GALLERY_SAMPLE(ClanLeagueScreen, "waiting_results", [] { return ClanLeagueOf(ClanLeagueStatus::waitingResults); })

}  // namespace Vorl::UI::GallerySamples
