// How the contest screen divides the contest's users into the prize subgroups and the rest.
#include <gtest/gtest.h>

#include "data/player/ContestStats.h"
#include "progress/leagues/ContestScreen.h"
#include "progress/leagues/RatingsScreen.h"
#include "net/records/ShortProfile.h"
#include "net/records/LeaguesClansRecords.h"

namespace {

using namespace Vorl;

// The place of 99 matches no expected group, so a group's place cannot have been copied from its
// user.
ContestUser User(uint64_t points) {
  ContestUser user;
  user.user = std::make_shared<Profile>();
  user.user->contestPoints.Replace(points);
  user.place = 99;
  return user;
}

// Places 1 to 3 go by position in the list, and each takes its user only when the points are above
// the limit. Everyone else lands in place 4. Empty groups are dropped, except place 1, which stays
// even with nobody in it.
TEST(ContestSubgroupsTest, OnlyTheFirstThreeAboveTheLimitTakePrizePlaces) {
  struct Case {
    const char* name;
    std::vector<uint64_t> points;
    uint32_t limit;
    std::vector<std::pair<int32_t, size_t>> expected;  // place, users
  };
  // The third case shows that users are not sorted again: with {100, 200} and a limit of 100, the
  // first user falls to the rest and leaves place 1 empty, while the second still takes place 2.
  const std::vector<Case> cases = {
      {"two leaders, the rest below", {500, 300, 90, 50}, 100, {{1, 1}, {2, 1}, {4, 2}}},
      {"nobody above the limit keeps an empty first place", {50, 40}, 100, {{1, 0}, {4, 2}}},
      {"the limit itself is not above it", {100, 200}, 100, {{1, 0}, {2, 1}, {4, 1}}},
      {"a fourth user above the limit is among the rest", {900, 800, 700, 600}, 100, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
      {"no users", {}, 100, {{1, 0}}},
  };
  for (const auto& c : cases) {
    std::vector<ContestUser> users;
    for (uint64_t p : c.points) users.push_back(User(p));
    const auto groups = DivideIntoSubgroups(users, {}, c.limit);
    // Each group is reduced to its place and its number of users, so one comparison checks the
    // values, the order and the absence of further groups.
    std::vector<std::pair<int32_t, size_t>> got;
    for (const auto& g : groups) got.push_back({g.place, g.users.size()});
    EXPECT_EQ(got, c.expected) << c.name;
  }
}

// The second argument decides whether the points are masked. The mask is not one star per digit:
// 900 has three digits and becomes six stars.
TEST(RatingRowsTest, OtherPlayersCoinsAreHiddenTheOwnAreNot) {
  Config::RatingTopUser other;
  other.points = 900;
  other.profile = std::make_shared<ShortProfile>();
  other.profile->userId = 5;
  EXPECT_EQ(RatingTopUserData(other, true).PointsText(), "******");
  EXPECT_EQ(RatingTopUserData(other, false).PointsText(), "900");
}

}  // namespace

namespace {
// Both answers keep their items as raw JSON text, and ReadItems parses it on demand. Text passes
// through unchanged, so braces and markup in a message or a name are still there for whoever draws
// them.
TEST(ClanListAnswersTest, TheChatAndSearchAnswersReadTheirItems) {
  Vorl::MessageBodyList chat{{R"([{"text":"hi {0}","time":5,"user":{"userId":7,"firstName":"<b>A</b>"},"lang":"en"}])"}};
  const auto messages = Vorl::ReadItems(chat);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "hi {0}");
  ASSERT_TRUE(messages[0].user);
  EXPECT_EQ(messages[0].user->firstName, "<b>A</b>");
  Vorl::ShortClanDataList clans{{R"([{"id":11,"name":"Owls","users_count":4,"points":2.5,"is_closed":true}])"}};
  const auto list = Vorl::ReadItems(clans);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_TRUE(list[0].isClosed);
  EXPECT_EQ(list[0].usersCount, 4);
}
}  // namespace
