// How the clan league's groups are drawn: which get a "must earn" separator, which are skipped,
// the cup each moves to, whether places hide, and the prizes of each level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progress/leagues/ClanLeagueScreen.h"

namespace vorltest::progress {
namespace {

using namespace Vorl;
using CupType = ClanLeagueGroupPlan::CupType;

// Only the sign of changing and the points against the league's limit matter to the plan. In the
// cases below, 1 gives the next cup, -1 the previous one, and 0 no cup unless the clan leads the
// first group below the top league. An id of 0 makes a clan without its card.
Clan WithPoints(float points, int32_t changing = 0, int32_t id = 1) {
  Clan clan;
  clan.clanInfo.id = id;
  clan.clanInfo.points = points;
  clan.changing = changing;
  return clan;
}

// The order of the clans counts: the first one leads the group, and its points and changing decide
// how the whole group is drawn.
ClanLeagueGroup Group(int32_t subgroupId, std::vector<Clan> clans) {
  ClanLeagueGroup group;
  group.subgroupId = subgroupId;
  group.clans = std::move(clans);
  return group;
}

// The ids run from 1 to count, so the league whose id equals count is the top one. Every league
// has the same limit of 100 and prizeLevels blank prizes. With two levels, subgroups 1 and 2 have
// prizes and subgroup 3 has none.
ClanLeagueConfig Leagues(uint32_t count, size_t prizeLevels) {
  ClanLeagueConfig config;
  for (uint32_t id = 1; id <= count; ++id) {
    ClanLeague league;
    league.leagueId = id;
    league.limit = 100;
    league.prizes.resize(prizeLevels);
    config.leagues.push_back(league);
  }
  return config;
}


// Rows are matched to the planned groups by position, not by subgroup id. In the first case the
// empty group 2 is skipped, so plan[1] is subgroup 3.
TEST(ClanLeagueGroupsTest, GroupsTakeSeparatorsCupsHiddenPlacesAndPrizesByTheirLeaders) {
  struct Row {
    bool separator;
    bool lessMin;
    CupType cup;
    bool prizes;
  };
  struct Case {
    const char* name;
    uint32_t leagueId;
    std::vector<ClanLeagueGroup> groups;
    std::vector<Row> rows;
  };
  // The limit is a lower bound that counts as reached. In the third case 50 and 99 are below 100
  // and get separators, while exactly 100 gets none.
  const Case cases[] = {
      {"leaders move up below the top league; empty lower groups are skipped",
       2,
       {Group(1, {WithPoints(300, 0)}), Group(2, {}), Group(3, {WithPoints(150, -1)})},
       {{false, false, CupType::Next, true}, {false, false, CupType::Previous, false}}},
      {"in the top league the leaders' cup follows their first clan",
       3,
       {Group(1, {WithPoints(300, 0)}), Group(2, {WithPoints(200, 1)})},
       {{false, false, CupType::Nothing, true}, {false, false, CupType::Next, true}}},
      {"every group led below the limit gets a separator of its own",
       1,
       {Group(1, {WithPoints(50, 1)}), Group(2, {WithPoints(99, 0)}), Group(3, {WithPoints(100, 0)})},
       {{true, true, CupType::Next, true}, {true, true, CupType::Nothing, true}, {false, false, CupType::Nothing, false}}},
      {"an empty leaders' group still shows, without a cup",
       3,
       {Group(1, {})},
       {{false, true, CupType::Nothing, true}}},
      {"a leader without its card counts as below the limit, with no separator",
       2,
       {Group(1, {WithPoints(500, 0, 0)})},
       {{false, true, CupType::Next, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The plan's prizes point into this config, so it has to live as long as the plan does.
    const ClanLeagueConfig config = Leagues(3, 2);
    int32_t limit = 0;
    std::string error;
    const auto plan = PlanClanLeagueGroups(c.groups, config, c.leagueId, &limit, &error);
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(limit, 100);
    // A wrong size ends the test here, before the loop could read past the end of the rows.
    ASSERT_EQ(plan.size(), c.rows.size());
    for (size_t i = 0; i < plan.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(plan[i].mustEarnSeparator, c.rows[i].separator);
      EXPECT_EQ(plan[i].isLessMinPoints, c.rows[i].lessMin);
      EXPECT_EQ(plan[i].cupType, c.rows[i].cup);
      EXPECT_EQ(plan[i].prizes != nullptr, c.rows[i].prizes);
      // Addresses are compared, as the prizes are all blank and equal by value. Subgroup 1 takes
      // prizes[0] and subgroup 2 takes prizes[1]; subgroup 3 would need prizes[2], which two
      // levels do not have, so its pointer is null.
      if (plan[i].prizes) { EXPECT_EQ(plan[i].prizes, &config.GetLeagueById(c.leagueId)->prizes[plan[i].group->subgroupId - 1]); }
    }
  }
}

// League 7 is not among the ids 1 to 3. The limit's pointer may be null, and the temporary config
// may die with the statement, because an empty plan holds no pointer into it.
TEST(ClanLeagueGroupsTest, ALeagueMissingFromTheOptionsDrawsNoGroups) {
  std::string error;
  const auto plan = PlanClanLeagueGroups({Group(1, {WithPoints(300)})}, Leagues(3, 2), 7, nullptr, &error);
  EXPECT_TRUE(plan.empty());
  EXPECT_EQ(error, "Can't find current league config");
}

}  // namespace
}  // namespace vorltest::progress
