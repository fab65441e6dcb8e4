// How the league screen splits the server's levels into display groups, and the player's own
// position rules the footer reads.
#include <gtest/gtest.h>

#include "data/config/GameConfig.h"
#include "net/records/LeagueRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "engine/loop/Scene.h"
#include "progress/leagues/LeaguePlacesGroup.h"
#include "progress/leagues/RewardReadOnly.h"
#include "progress/leagues/LeagueUserModel.h"
#include "support/TestSupport.h"

namespace {

using namespace Vorl;

// The user id is derived from the place, so place 3 becomes user 1003 and users of different
// places never share an id. The two flags are independent, and both may be false.
LeagueUser LeaguePlacesGroupsUser(int place, bool up, bool staying, int points = 10) {
  LeagueUser user;
  user.placeId = place;
  user.isGoingUp = up;
  user.isStayingHere = staying;
  user.extraPoints = points;
  user.profile = std::make_shared<Profile>();
  user.profile->userId = static_cast<uint64_t>(1000 + place);
  return user;
}

// The products are the same for every place, so only the place field tells one prize from another
// in the checks.
Basic::Prizes PlacePrize(int place) {
  Basic::Prizes prize;
  prize.place = place;
  prize.products.push_back({100, ProductType::Coins});
  return prize;
}

// The places of each display group, in order.
std::vector<std::vector<int>> Places(const std::vector<GroupData>& groups) {
  std::vector<std::vector<int>> out;
  for (const auto& g : groups) {
    // The inner list is added before the players are read, so a group without players still shows
    // up as {}. That keeps one empty group, {{}}, apart from no groups at all.
    out.emplace_back();
    for (const auto& u : g.group.list) out.back().push_back(u.placeId);
  }
  return out;
}

// Each case gives the levels as the server orders them and the places expected in each display
// group. A new group begins when a player's outlook differs from that of the player before, or
// when the player's place has a prize of its own.
TEST(LeaguePlacesGroupsTest, LevelsSplitWhereTheOutlookChangesOrAPlacePrizeBegins) {
  struct Case {
    const char* name;
    std::vector<LeagueSubgroup> levels;
    std::vector<std::vector<int>> expected;
  };
  auto level = [](int levelPlaceId, std::vector<LeagueUser> users, std::vector<int> prizePlaces = {}) {
    LeagueSubgroup l;
    l.levelPlaceId = levelPlaceId;
    l.list = std::move(users);
    for (int p : prizePlaces) l.prizesForPlace.push_back(PlacePrize(p));
    return l;
  };
  // In the first case places 1, 2 and 3 each have a prize and open a group; 4, 5 and 6 have none
  // and share place 3's outlook, so they join it. In the level 2 case place 3 has no flag and
  // place 4 is staying, yet both count as staying and are not split. Of two empty levels, only
  // level 1 yields a group.
  const std::vector<Case> cases = {
      {"place prizes 1 to 3 open groups, the rest join the third",
       {level(1, {LeaguePlacesGroupsUser(1, false, true), LeaguePlacesGroupsUser(2, false, true), LeaguePlacesGroupsUser(3, false, true), LeaguePlacesGroupsUser(4, false, true), LeaguePlacesGroupsUser(5, false, true),
                  LeaguePlacesGroupsUser(6, false, true)},
              {1, 2, 3})},
       {{1}, {2}, {3, 4, 5, 6}}},
      {"going up then staying splits", {level(1, {LeaguePlacesGroupsUser(1, true, false), LeaguePlacesGroupsUser(2, false, false)})}, {{1}, {2}}},
      {"a low level's players without either flag stay together", {level(4, {LeaguePlacesGroupsUser(7, false, false), LeaguePlacesGroupsUser(8, false, false)})},
       {{7, 8}}},
      {"in levels 1 and 2 not going up counts as staying",
       {level(2, {LeaguePlacesGroupsUser(3, false, false), LeaguePlacesGroupsUser(4, false, true)})}, {{3, 4}}},
      {"an empty top level still shows", {level(1, {}, {1}), level(3, {})}, {{}}},
      {"an empty lower level shows nothing", {level(2, {}), level(3, {LeaguePlacesGroupsUser(9, false, false)})}, {{9}}},
  };
  for (const auto& c : cases) EXPECT_EQ(Places(PreprocessGroupsSuperprize(c.levels)), c.expected) << c.name;
}

// The prize has to reach the group by two routes: an empty top level has no player to open the
// group, yet still shows the prize of place 1, while with players it comes from the one in place
// 1.
TEST(LeaguePlacesGroupsTest, AGroupCarriesThePlacePrizeOfThePlayerWhoOpenedIt) {
  LeagueSubgroup top;
  top.levelPlaceId = 1;
  top.prizesForPlace = {PlacePrize(1)};
  const auto empty = PreprocessGroupsSuperprize({top});
  ASSERT_EQ(empty.size(), 1u);
  // Checked with ASSERT because the next line dereferences it.
  ASSERT_TRUE(empty[0].superprize);
  EXPECT_EQ(empty[0].superprize->place, 1);
  // Both players are going up and place 2 has no prize, so they form a single group that keeps
  // place 1's prize.
  top.list = {LeaguePlacesGroupsUser(1, true, false), LeaguePlacesGroupsUser(2, true, false)};
  const auto groups = PreprocessGroupsSuperprize({top});
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].superprize->place, 1);
}

// The model under test is created without arguments, so the tests steer it through the stats and
// the config set up here. The stats component is made first because it is handed to the config as
// a dependency.
class LeagueUserModelTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    holder = engine::SceneObject::Create("Boot");
    stats = holder->MakeComponent<PlayerStats>();
    config = holder->MakeComponent<GameConfig>();
    GameConfigDependencies dependencies;
    dependencies.playerStats = stats;
    config->SetupDependencies(dependencies);
  }
  void AddLeague(uint32_t id, int minPoints, int winPoints, bool progress = true) {
    LeagueConfig league;
    league.leagueId = id;
    league.minPoints = minPoints;
    league.winPoints = winPoints;
    league.isWinPointsProgress = progress;
    config->leaguesConfig.push_back(league);
  }
  engine::SceneObject* holder = nullptr;
  PlayerStats* stats = nullptr;
  GameConfig* config = nullptr;
};

TEST_F(LeagueUserModelTest, ThePositionRulesReadTheCurrentLeague) {
  LeagueUserModel model;
  // No league record: nothing is hidden and the next cup is none.
  EXPECT_FALSE(model.isHidePlace());
  EXPECT_TRUE(model.nextLeagueCupUrl().empty());
  AddLeague(1, 0, 0);
  // League 2 is the highest one here, with a minimum of 10 and a goal of 100. League 1 has
  // neither, which covers the zero cases further down.
  AddLeague(2, 10, 100);
  stats->league().leagueId = 2;
  model.extraPoints = 100;
  EXPECT_TRUE(model.isWinPointsProgressActive()) << "at the goal but not going up";
  // The points stay at 100, so this flag alone turns the progress from active to passed.
  model.isGoingUp = true;
  EXPECT_FALSE(model.isWinPointsProgressActive());
  EXPECT_TRUE(model.isWinPointsProgressPassed());
  // One point below league 2's minimum of 10 is enough to hide the place.
  model.extraPoints = 9;
  EXPECT_TRUE(model.isHidePlace());
  // The highest league has no next cup.
  EXPECT_TRUE(model.nextLeagueCupUrl().empty());
  // The same model is used on after the switch, so its answers must follow the league in the stats
  // at the time of the call rather than one remembered earlier.
  stats->league().leagueId = 1;
  model.extraPoints = 0;
  EXPECT_FALSE(model.isHidePlace()) << "0 points against a minimum of 0 is not below it";
  EXPECT_TRUE(model.IsPaperLeague());
  // A league without a goal never divides by it.
  EXPECT_EQ(model.winPointsFraction(), 0.0f);
  // A missing user keeps the position.
  model.place = 7;
  model.UpdateData(nullptr);
  EXPECT_EQ(model.place, 7);
}

}  // namespace

namespace {
TEST(RewardReadOnlyTest, APendingRewardReadsItsLeaguePrizesAndPassingScore) {
  // The reward carries its content as JSON text; the outer braces build the Reward and the inner
  // ones its json member. Read turns that text into typed fields, whatever the order of the keys.
  const Vorl::Reward reward{{R"({"prevLeagueId":3,"lastPlace":2,"prizes":{"products":[{"productId":1,"count":150}]},"isPassingScore":true})"}};
  const auto data = Vorl::RewardReadOnly::Read(reward);
  EXPECT_EQ(data.prevLeagueId, 3);
  EXPECT_EQ(data.lastPlace, 2);
  EXPECT_TRUE(data.isPassingScore);
  // The size must hold before the first product is indexed, so a failure here ends the test.
  ASSERT_EQ(data.prizes.products.size(), 1u);
  EXPECT_EQ(data.prizes.products[0].count, 150u);
}
}  // namespace
