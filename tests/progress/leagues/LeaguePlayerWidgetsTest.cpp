// The player rows of the leagues and tops as the prefabs draw them: place medals and colours, the
// first league where everybody past the minimum wins, hidden rivals, the own line's place and
// cup, the top row's chest, and the league-pass slot's names.
#include <gtest/gtest.h>

#include "data/config/GameConfig.h"
#include "net/records/LeagueRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/LeaguesClansRecords.h"
#include "progress/leagues/LeaguePlacesGroup.h"
#include "progress/leagues/LeaguePlayerWidgets.h"
#include "progress/leagues/ContestScreenWidgets.h"
#include "progress/leagues/LeagueUserModel.h"
#include "sandbox/Sandbox.h"
#include "engine/loop/Engine.h"
#include "engine/loop/ThreadPool.h"
#include "data/player/ContestStats.h"
#include "data/player/SocialStores.h"
#include "support/PrefabTestSupport.h"
#include "support/TestSupport.h"

namespace {

using namespace Vorl;

// The parse result is dereferenced unchecked, so pass only well-formed colour literals.
engine::Color Html(const char* text) { return *engine::Color::ParseHtml(text); }

// User 42 is the player, and any other id is a rival. All five leagues share a minimum of 10 and a
// goal of 100, so a case's points can be judged without looking up its league.
class LeaguePlayerWidgetsTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    holder = engine::SceneObject::Create("Boot");
    stats = holder->MakeComponent<PlayerStats>();
    stats->profile().userId = 42;
    stats->profile().firstName = "Me";
    config = holder->MakeComponent<GameConfig>();
    GameConfigDependencies dependencies;
    dependencies.playerStats = stats;
    config->SetupDependencies(dependencies);
    // Leagues are added in id order, so league N sits at index N - 1. The progress test relies on
    // this when it edits leaguesConfig[1] to change league 2.
    for (uint32_t id = 1; id <= 5; ++id) {
      LeagueConfig league;
      league.leagueId = id;
      league.name = id == 3 ? "Golden Bottle" : "League " + std::to_string(id);
      league.minPoints = 10;
      league.winPoints = 100;
      league.isWinPointsProgress = true;
      config->leaguesConfig.push_back(league);
    }
  }
  template <class T>
  T* Make(const std::string& prefab) { return vorltest::MakeFromPrefab<T>(prefab); }
  static std::shared_ptr<ShortProfile> Player(uint64_t id, const char* name) {
    auto user = std::make_shared<ShortProfile>();
    user->userId = id;
    user->firstName = name;
    return user;
  }
  // A null component counts as not shown, so callers need no check of their own.
  static bool Active(engine::Component* c) { return c && c->sceneObject()->isActiveInTree(); }
  engine::SceneObject* holder = nullptr;
  PlayerStats* stats = nullptr;
  GameConfig* config = nullptr;
};

// The row takes its style from the current league, the place, the points and whether the user is
// the player. Each case changes few of these, so a failure points at the rule that broke.
TEST_F(LeaguePlayerWidgetsTest, LeagueRowsShowMedalsColoursThePaperLeagueAndHiddenRivals) {
  const engine::Color prize = Html("#ffd64d"), mine = Html("#ff3d77"), regular = Html("#ffffff");
  struct Case {
    const char* name;
    uint32_t league;
    uint64_t userId;
    int place, points;
    bool hide;
    bool firstIcon;
    engine::Color placeColor;
    const char* shownName;
  };
  // In league 4 place 2 earns the prize colour but not the first-place icon. In league 1 the
  // minimum decides instead: 12 points in place 7 is past 10 and gets both, while 8 points in
  // place 2 gets neither. The hidden rival's colour is never compared, since that branch checks
  // only that the captions are gone.
  const Case cases[] = {
      {"a medal place in a higher league", 4, 7, 2, 50, false, false, prize, "Rival"},
      {"another player's plain place", 4, 7, 7, 50, false, false, regular, "Rival"},
      {"the own plain place", 4, 42, 7, 50, false, false, mine, "Me"},
      {"league 1: past the minimum wins whatever the place", 1, 7, 7, 12, false, true, prize, "Rival"},
      {"league 1: below the minimum no medal even in place 2", 1, 7, 2, 8, false, false, regular, "Rival"},
      {"a hidden rival", 4, 7, 3, 50, true, false, regular, "Name is hidden"},
  };
  for (const auto& c : cases) {
    // Set before the row is initialized, because the league is not among the arguments of
    // Initialize.
    stats->league().leagueId = c.league;
    auto* slot = Make<LeaguePlayerSlot>("Widgets/hdpi/Leagues/LeaguePlayerSlot");
    ASSERT_NE(slot, nullptr);
    // A hidden rival is still passed in under the name "Rival", so "Name is hidden" has to be put
    // there by the row itself.
    slot->Initialize(Player(c.userId, c.userId == 42 ? "Me" : "Rival"), c.place, c.points, c.hide);
    Step();
    EXPECT_EQ(slot->firstPlaceIconShown(), c.firstIcon) << c.name;
    EXPECT_EQ(slot->nameCaption()->text(), c.shownName) << c.name;
    if (c.hide) {
      EXPECT_FALSE(Active(slot->pointsCaption())) << c.name << ": no points";
      EXPECT_FALSE(Active(slot->placeCaption())) << c.name << ": no place";
    } else {
      EXPECT_EQ(slot->placeCaption()->color(), c.placeColor) << c.name;
      EXPECT_EQ(slot->pointsCaption()->text(), std::to_string(c.points)) << c.name;
    }
    // Each case builds a fresh row, and the old one is destroyed and given a frame first, so
    // nothing carries over between cases.
    engine::SceneObject::Destroy(slot->sceneObject());
    Step();
  }
}

TEST_F(LeaguePlayerWidgetsTest, TheOwnLineShowsItsPlaceStyleAndTheCupItHeadsFor) {
  // The expected icons and colours come from the default table, so restyling a medal there does
  // not need a change here. What the test pins down is which entry is chosen.
  const auto places = LeaguePlayerPlaceData::Default();
  struct Case {
    const char* name;
    uint32_t league;
    int place, points;
    bool goingUp;
    bool placeShown;
    std::string icon;
    engine::Color color;
  };
  // Place 7 is shown with 50 points but hidden with 5, which is below the minimum of 10. In league
  // 1, place 9 with 12 points takes the entry of place 1, not that of its own place.
  const Case cases[] = {
      {"place 2 wears silver", 4, 2, 50, true, true, places.GetPlaceInfo(2).placeIcon, places.GetPlaceInfo(2).placeCaptionColor},
      {"place 7 is a plain number", 4, 7, 50, false, true, "", places.GetRegularPlaceInfo().placeCaptionColor},
      {"below the minimum the place is hidden", 4, 7, 5, false, false, "", places.GetRegularPlaceInfo().placeCaptionColor},
      {"league 1 past the minimum shows the winner's medal", 1, 9, 12, true, true, places.GetPlaceInfo(1).placeIcon,
       places.GetPlaceInfo(1).placeCaptionColor},
  };
  for (const auto& c : cases) {
    stats->league().leagueId = c.league;
    auto* view = Make<LeaguePlayerItemView>("Widgets/hdpi/Leagues/LeaguePlayerItemView");
    ASSERT_NE(view, nullptr);
    LeagueUserModel model;
    model.place = c.place;
    model.extraPoints = c.points;
    model.isGoingUp = c.goingUp;
    model.profile = Player(42, "Me");
    view->Initialize(model);
    Step();
    EXPECT_EQ(view->placeShown(), c.placeShown) << c.name;
    // The cup depends on going up alone: it is expected with a medal and absent with a plain
    // number or a hidden place.
    EXPECT_EQ(view->cupShown(), c.goingUp) << c.name;
    EXPECT_EQ(view->pointsCaption()->text(), std::to_string(c.points)) << c.name;
    // A hidden place has no style to compare, so the colour given in that case is not used.
    if (c.placeShown) {
      EXPECT_EQ(Active(view->placeIcon()), !c.icon.empty()) << c.name;
      if (!c.icon.empty()) { EXPECT_EQ(view->placeIcon()->sprite(), c.icon) << c.name; }
      EXPECT_EQ(view->placeCaption()->color(), c.color) << c.name;
    }
    engine::SceneObject::Destroy(view->sceneObject());
    Step();
  }
}

TEST_F(LeaguePlayerWidgetsTest, TheProgressNeverDividesByAMissingGoal) {
  auto* progress = Make<LeaguePlayerProgressView>("Widgets/hdpi/Leagues/LeaguePlayerProgressView");
  ASSERT_NE(progress, nullptr);
  LeagueUserModel model;
  model.extraPoints = 30;
  // League 2's goal is 100, so 30 points fill 0.3 of the bar and leave 70 to go.
  stats->league().leagueId = 2;
  progress->Initialize(model);
  EXPECT_FLOAT_EQ(progress->progressFill(), 0.3f);
  // Looks for the number within the rendered text, so the wording around it may change.
  EXPECT_NE(progress->pointToLeftText()->renderedText().find("70"), std::string::npos);
  // Index 1 is league 2, the current one. With a goal of 0 the fill would be 30 / 0; it has to
  // come out as 0 instead. The view is initialized again to take in the changed goal.
  config->leaguesConfig[1].winPoints = 0;
  progress->Initialize(model);
  EXPECT_FLOAT_EQ(progress->progressFill(), 0.0f);
}

// Initialize has two forms: the short one draws a plain row, and the longer one adds a level, its
// prizes and a chest handler. One slot is reused throughout, so every call must also undo what the
// call before it showed.
TEST_F(LeaguePlayerWidgetsTest, TopRowsShowThePlaceTheOwnMarkAndTheChestOfAPrizePlace) {
  auto* slot = Make<RatingPlayerSlot>("Widgets/hdpi/Leagues/RatingPlayerSlot");
  ASSERT_NE(slot, nullptr);
  // The contest's own row: no medal, the place shown with a dot in the not-first colour.
  slot->Initialize(Player(42, "Me"), 5, 90, false, false);
  EXPECT_FALSE(slot->firstPlaceIconShown());
  EXPECT_EQ(slot->placeCaption()->text(), "5.");
  EXPECT_EQ(slot->placeCaption()->color(), Html("#ffffff"));
  EXPECT_EQ(slot->pointsCaption()->text(), "90");
  // The row is marked as selected because its user id, 42, is that of the profile in the stats.
  // User 7 below gets no mark.
  EXPECT_TRUE(slot->selectShown());
  EXPECT_FALSE(slot->lootBoxShown());

  int pressedLevel = 0;
  std::shared_ptr<ShortProfile> pressedUser;
  auto prizes = std::make_shared<RangePrizes>();
  // The handler stores what it receives in the two locals above, which lets the test check that a
  // press passes on the level and the user of the row.
  auto onChest = [&](int32_t level, std::shared_ptr<RangePrizes>, engine::Button*, std::shared_ptr<ShortProfile> user) {
    pressedLevel = level;
    pressedUser = user;
  };
  struct Case {
    int level;
    bool prizes;
    bool chest;
  };
  // A chest needs prizes and a fitting level: 2 and 3 show it, while level 4 does not even with
  // prizes. The order matters too, as level 4 comes right after a row with a chest and must take
  // it away.
  for (const Case c : {Case{2, true, true}, Case{3, true, true}, Case{4, true, false}, Case{1, false, false}}) {
    slot->Initialize(c.level, Player(7, "Rival"), 1, 500, false, true, c.prizes ? prizes : nullptr, onChest);
    EXPECT_TRUE(slot->firstPlaceIconShown());
    EXPECT_EQ(slot->placeCaption()->color(), Html("#ffd64d"));
    EXPECT_FALSE(slot->selectShown());
    EXPECT_EQ(slot->lootBoxShown(), c.chest) << "level " << c.level;
  }
  // The last round of the loop left the slot at level 1 without prizes, so a row with a chest is
  // set up again before the press.
  slot->Initialize(2, Player(7, "Rival"), 1, 500, false, true, prizes, onChest);
  slot->OnLootBoxPressed();
  EXPECT_EQ(pressedLevel, 2);
  // Stops here if the handler was not called or got no user, as the next line reads the id through
  // the pointer.
  ASSERT_NE(pressedUser, nullptr);
  EXPECT_EQ(pressedUser->userId, 7u);
  // A hidden place shows no number and no medal.
  slot->Initialize(Player(7, "Rival"), 1, 500, true, true);
  EXPECT_FALSE(slot->firstPlaceIconShown());
  EXPECT_FALSE(Active(slot->placeCaption()));
}

TEST_F(LeaguePlayerWidgetsTest, TheLeaguePassSlotPutsEachWordOfALeagueNameOnALine) {
  auto* slot = Make<LeaguePassSlot>("Widgets/hdpi/Leagues/LeaguePassSlot");
  ASSERT_NE(slot, nullptr);
  // The current league comes from the stats, while the argument of the next call names the other
  // league shown in the slot.
  stats->league().leagueId = 2;
  slot->Initialze(3);
  // Each space becomes a line break, so "League 2" takes two lines just like "Golden Bottle".
  EXPECT_EQ(slot->currentLeagueName()->text(), "League\n2");
  EXPECT_EQ(slot->leagueName()->text(), "Golden\nBottle");
  // The options hold leagues 1 to 5. The slot still shows league 3's name at this point, so an
  // unknown id has to clear it rather than leave it.
  slot->Initialze(9);
  EXPECT_EQ(slot->leagueName()->text(), "") << "a league the options do not hold";
}

// The avatar is judged by network traffic: a local sandbox server counts the requests for each
// photo, and a black-listed player's photo must never be asked for.
TEST_F(LeaguePlayerWidgetsTest, LeagueAndContestRowsShowABlackListedPlayersPhotoAsTheUnknownAvatar) {
  sandbox::Sandbox server;
  ASSERT_TRUE(server.Start());
  // Each kind of row is tried with one allowed and one listed player: 7 and 8 for the league, 17
  // and 18 for the contest. The contest uses new ids so that a photo kept from the league rows
  // cannot change its counts.
  stats->blackList().usersIds = {8, 18};
  stats->league().leagueId = 4;
  auto photographed = [&](uint64_t id) {
    auto user = std::make_shared<Profile>();
    user->userId = id;
    user->firstName = "Rival";
    // The id is part of the file name, so every player has a photo address of their own and the
    // server can count them apart.
    user->photo = std::make_shared<UserPhoto>(server.baseUrl() + "content/image/p" + std::to_string(id) + ".png?w=16&h=16");
    return user;
  };
  // Counts by path alone, without the size query that the photo's address carries.
  auto requested = [&](uint64_t id) { return server.RequestCount("content/image/p" + std::to_string(id) + ".png"); };
  auto settle = [&](uint64_t id) {
    // Steps frames until the photo has been requested, letting the pool's threads finish before
    // each look because the fetch may run on them. For a black-listed player the condition never
    // comes true, so the stepping runs to its limit. That wait is what gives a wrong request time
    // to show up before the zero is checked.
    engine::Engine::StepUntil([&] {
      engine::ThreadPool::WaitForIdle(1000);
      return requested(id) > 0;
    }, 120, engine::Engine::kFrameTime, 5);
  };
  // The league row.
  for (uint64_t id : {7u, 8u}) {
    auto* slot = Make<LeaguePlayerSlot>("Widgets/hdpi/Leagues/LeaguePlayerSlot");
    ASSERT_NE(slot, nullptr);
    slot->Initialize(photographed(id), 5, 50, false);
    settle(id);
    // The row is removed only after settle, so it stays alive while its photo is being requested.
    engine::SceneObject::Destroy(slot->sceneObject());
    Step();
  }
  // Exactly one request is expected, so a row that asked for the photo again on a later frame
  // would fail as well.
  EXPECT_EQ(requested(7), 1) << "a league rival's photo";
  EXPECT_EQ(requested(8), 0) << "a black-listed league rival's photo is not fetched";
  // The contest row (other players: a photo once fetched is kept).
  for (uint64_t id : {17u, 18u}) {
    auto* row = Make<ContestPlayerSot>("Widgets/hdpi/Leagues/ContestPlayerSot");
    ASSERT_NE(row, nullptr);
    ContestUser user{photographed(id), 5};
    // The contest row takes a read-only view of the user instead of a bare profile, so the black
    // list has to be honoured on this path separately from the league row.
    row->SetUser(ContestUserReadOnly(user), 5);
    settle(id);
    engine::SceneObject::Destroy(row->sceneObject());
    Step();
  }
  EXPECT_EQ(requested(17), 1) << "a contest rival's photo";
  EXPECT_EQ(requested(18), 0) << "a black-listed contest rival's photo is not fetched";
}

}  // namespace
