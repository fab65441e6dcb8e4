// Push events of relations, weddings, rewards, kicks, bans, the room, room music, the
// double-points sales and shakes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/utils/log/Logg.h"
#include "net/records/PushEventTestSupport.h"
#include "net/records/RelationsEventsRecords.h"
#include "net/records/RoomEventsRecords.h"
#include "support/TestSupport.h"

using namespace Vorl;
using namespace Vorl::Network::Events;
using eventtest::ReadEvent;
using eventtest::Row;

namespace {

// A row holds a name, the incoming text and the text expected when the record is written back.
// Where the two differ in content, the row pins more than a round trip: RoomChanged comes without
// isVoice and is written with false, and the second ChatNew row sends its line under message, a
// key that is not read, so chatMessage goes out as null.
TEST(RelationsRoomEventsRecords, ReadAndWriteBackUnderTheirWireKeys) {
  eventtest::RunRows({
      Row<RelationProgressChanged>(
          "nested states",
          R"({"userId":4,"fromState":{"level":1,"currentPoints":9,"maxPoints":10},
              "toState":{"level":2,"currentPoints":0,"maxPoints":20},"lastActionTitle":"gift","isMessagingStarted":true})",
          R"({"userId":4,"fromState":{"level":1,"currentPoints":9,"maxPoints":10},
              "toState":{"level":2,"currentPoints":0,"maxPoints":20},"lastActionTitle":"gift","isMessagingStarted":true})"),
      Row<RelationNewLevelPopup>(
          "popup type and product by number",
          R"({"profile":{"userId":2},"level":3,"title":"T","type":20,"productType":43,"rewardSubId":7})",
          R"({"profile":{"userId":2},"level":3,"title":"T","type":20,"productType":43,"rewardSubId":7})"),
      Row<RelationsSummaryProgress>("courtships",
                                    R"({"courtships":[{"profile":{"userId":1},"level":2,"progressType":20}]})",
                                    R"({"courtships":[{"profile":{"userId":1},"level":2,"progressType":20}]})"),
      Row<RelationshipWeddingStateChanged>("wedding state as a plain number", R"({"state":105})", R"({"state":105})"),
      Row<PackBonusRewards>("coins and gift pairs", R"({"coins":500,"gifts":[{"count":2,"giftId":14}]})",
                            R"({"coins":500,"gifts":[{"count":2,"giftId":14}]})"),
      Row<PrizesReceived>("prize lists",
                          R"({"goods":[{"id":"3","type":"frames"}],"products":[],"gifts":[{"count":1,"giftId":2}]})",
                          R"({"goods":[{"id":"3","type":"frames"}],"products":[],"gifts":[{"count":1,"giftId":2}]})"),
      Row<KickKicked>("golden kick", R"({"senderId":1,"receiverId":2,"roomId":3,"isGoldenKick":true})",
                      R"({"senderId":1,"receiverId":2,"roomId":3,"isGoldenKick":true})"),
      Row<RoomChanged>("all four constructor members", R"({"roomId":5,"roomPlayType":2,"fromQueue":true})",
                       R"({"roomId":5,"fromQueue":true,"isVoice":false,"roomPlayType":2})"),
      Row<RoomAnswered>("answer",
                        R"({"answer":1,"answerBefore":2,"fromUserId":1,"receiverId":2,"senderId":1,"toUserId":2,
                            "roomId":8,"roundId":"r1","timeoutAnswered":2.5})",
                        R"({"answer":1,"answerBefore":2,"fromUserId":1,"receiverId":2,"senderId":1,"toUserId":2,
                            "roomId":8,"roundId":"r1","timeoutAnswered":2.5})"),
      Row<RoomUpdateLeaguePoints>("renamed tour points", R"({"roomId":1,"points":30,"tour_points":12,"userId":9})",
                                  R"({"roomId":1,"points":30,"tour_points":12,"userId":9})"),
      Row<ChatNew>("chat line under its own key, kept whole", R"({"chatMessage":{"id":"m1","text":"hi"},"roomId":3})",
                   R"({"chatMessage":{"id":"m1","text":"hi"},"roomId":3})"),
      Row<ChatNew>("the member name is not the key", R"({"message":{"id":"m1"},"roomId":3})",
                   R"({"chatMessage":null,"roomId":3})"),
      Row<RoomChatQuiz>("quiz step", R"({"type":3,"titleText":"Q","reward":{"id":1,"count":5},"winner":{"userId":6}})",
                        R"({"type":3,"titleText":"Q","reward":{"id":1,"count":5},"winner":{"userId":6}})"),
      Row<RoomMusicVideoPlay>("video data", R"({"roomId":2,"videoData":{"videoId":"abc"}})",
                              R"({"roomId":2,"videoData":{"videoId":"abc"}})"),
      Row<SaleX2Activate>("clan sale by name", R"({"points_type":"clan","finish_time":1700000000})",
                          R"({"points_type":"clan","finish_time":1700000000})"),
      Row<SaleX2Activate>("contest sale by name", R"({"points_type":"event"})", R"({"points_type":"event"})"),
      Row<SaleX2Activate>("league sale by name", R"({"points_type":"league"})", R"({"points_type":"league"})"),
      Row<ShakeReceived>("shake", R"({"sender":{"userId":3},"isWard":true})", R"({"sender":{"userId":3},"isWard":true})"),
  });
}

// The text "clan" reads as ClanLeague, while the enumerator's own spelling is refused and yields
// no event instead of falling back to a default kind.
TEST(RelationsRoomEventsRecords, SaleKindNamesAreTheWireTexts) {
  auto sale = ReadEvent<SaleX2Activate>(R"({"points_type":"clan"})");
  ASSERT_TRUE(sale);
  EXPECT_EQ(sale->type, SaleX2Activate::Type::ClanLeague);
  std::string error;
  EXPECT_FALSE(ReadEvent<SaleX2Activate>(R"({"points_type":"ClanLeague"})", &error));
}

// Ids of a round start may arrive as numbers or as decimal text; both are read.
TEST(RelationsRoomEventsRecords, RoomStartedReadsIdsGivenAsText) {
  struct Case {
    const char* name;
    const char* data;
  };
  // 18446744073709551615 is the largest unsigned 64-bit value; it would not survive a signed
  // 64-bit integer or a double. vorles keeps its keys as text, while increaseChanceFactor turns
  // "1234" into the number 1234, so the two maps are looked up differently below.
  const Case cases[] = {
      {"numbers",
       R"({"fromUserId":1234,"roomId":77,"roundId":"r","vorles":{"1234":5,"18446744073709551615":1},
           "increaseChanceFactor":{"1234":2}})"},
      {"text",
       R"({"fromUserId":"1234","roomId":"77","roundId":"r","vorles":{"1234":"5","18446744073709551615":"1"},
           "increaseChanceFactor":{"1234":"2"}})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    auto started = ReadEvent<RoomStarted>(c.data, &error);
    ASSERT_TRUE(started) << error;
    EXPECT_EQ(started->fromUserId, 1234u);
    EXPECT_EQ(started->roomId, 77);
    EXPECT_EQ(started->vorles.at("1234"), 5u);
    EXPECT_EQ(started->vorles.at("18446744073709551615"), 1u);
    EXPECT_EQ(started->increaseChanceFactor.at(1234u), 2);
  }
  std::string error;
  // A key of a number-keyed map that is no number refuses the whole event, unlike the product keys
  // of an entering player, where just the entry is dropped.
  EXPECT_FALSE(ReadEvent<RoomStarted>(R"({"increaseChanceFactor":{"abc":2}})", &error));
  // Leading digits are not enough: "12ab" must not be read as 12. The error has to name the field,
  // and the input before this one has no fromUserId, so the check is about this read.
  EXPECT_FALSE(ReadEvent<RoomStarted>(R"({"fromUserId":"12ab"})", &error));
  EXPECT_NE(error.find("fromUserId"), std::string::npos) << error;
}

TEST(RelationsRoomEventsRecords, RelationProgressIsSafeWithoutMaximumPoints) {
  struct Case {
    const char* name;
    int current;
    int max;
    float relative;
    int percent;
  };
  // Percentages are cut, not rounded: 2 of 3 is 66.67 and gives 66, and -1 of 3 is -33.33 and
  // gives -33, where rounding down would give -34. Progress above the maximum is not clamped, so
  // 15 of 10 gives 150. The last row would need a hundred times the largest int, so the percentage
  // stops at that largest int.
  const Case cases[] = {
      {"7 of 10", 7, 10, 0.7f, 70},
      {"2 of 3 truncates", 2, 3, 2.0f / 3.0f, 66},
      {"no maximum", 5, 0, 0.0f, 0},
      {"nothing of nothing", 0, 0, 0.0f, 0},
      {"over the maximum", 15, 10, 1.5f, 150},
      {"negative points truncate toward zero", -1, 3, -1.0f / 3.0f, -33},
      {"beyond what an int holds", std::numeric_limits<int>::max(), 1, static_cast<float>(std::numeric_limits<int>::max()),
       std::numeric_limits<int>::max()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RelationProgressState state{1, c.current, c.max};
    // Plain floating-point division of 0 by 0 gives NaN, and 5 by 0 gives infinity; both rows
    // without a maximum must give 0 instead.
    EXPECT_FALSE(std::isnan(state.GetRelativeProgress()));
    EXPECT_FLOAT_EQ(state.GetRelativeProgress(), c.relative);
    // 0.7f lies slightly below 0.7, so multiplying it by 100 in double precision and truncating
    // would give 69; the first row holds the result at 70.
    EXPECT_EQ(state.GetIntPercentage(), c.percent);
  }
  const auto initial = RelationProgressState::GetInitialState();
  EXPECT_EQ(initial.level, 1);
  EXPECT_EQ(initial.currentPoints, 0);
  EXPECT_EQ(initial.maxPoints, 10);
}

// A rise counts only when the new level is strictly higher and both states are present. A state
// that is left out and one sent as null are both covered; each must give false and not be
// dereferenced.
TEST(RelationsRoomEventsRecords, LevelUpNeedsBothStates) {
  struct Case {
    const char* name;
    const char* data;
    bool levelUp;
  };
  const Case cases[] = {
      {"level rises", R"({"fromState":{"level":1},"toState":{"level":2}})", true},
      {"same level", R"({"fromState":{"level":2},"toState":{"level":2}})", false},
      {"level falls", R"({"fromState":{"level":3},"toState":{"level":2}})", false},
      {"no previous state", R"({"toState":{"level":2}})", false},
      {"no new state", R"({"fromState":{"level":1},"toState":null})", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto changed = ReadEvent<RelationProgressChanged>(c.data);
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->IsLevelUp(), c.levelUp);
  }
}

TEST(RelationsRoomEventsRecords, SummaryByTypeKeepsOrder) {
  auto empty = ReadEvent<RelationsSummaryProgress>(R"({})");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->GetByType(ProgressType::New).empty());

  // Types 10, 20, 10 at levels 1, 2, 3: filtering by New, which is 10, must give levels 1 and 3 in
  // the order they arrived. The type 20 entry is left out, and no entry matches Decreased.
  auto summary = ReadEvent<RelationsSummaryProgress>(
      R"({"courtships":[{"level":1,"progressType":10},{"level":2,"progressType":20},{"level":3,"progressType":10}]})");
  ASSERT_TRUE(summary);
  const auto added = summary->GetByType(ProgressType::New);
  ASSERT_EQ(added.size(), 2u);
  EXPECT_EQ(added[0].level, 1);
  EXPECT_EQ(added[1].level, 3);
  EXPECT_TRUE(summary->GetByType(ProgressType::Decreased).empty());
}

TEST(RelationsRoomEventsRecords, UserEnterHookBuildsTheEnteringProfilesProducts) {
  auto enter = ReadEvent<RoomUserEnter>(
      R"({"position":4,"roomId":2,"decorInfo":{"backgroundId":7,"isBackgroundChanged":true},
          "user":{"userId":5,"products":{"1":300,"43":2}}})");
  ASSERT_TRUE(enter);
  ASSERT_TRUE(enter->user);
  // The wire keys products by number, 1 for Coins and 43 for VorlPassPoints. The test calls no
  // post-read step itself, so the amounts must be ready when ReadEvent returns.
  EXPECT_EQ(enter->user->GetProductsAmount(ProductType::Coins), 300u);
  EXPECT_EQ(enter->user->GetProductsAmount(ProductType::VorlPassPoints), 2u);
  ASSERT_TRUE(enter->decorInfo);
  EXPECT_EQ(enter->decorInfo->backgroundId, 7);

  // With no user the event is still valid, and the step that builds products has nothing to work
  // on, so it must accept an empty user.
  auto withoutUser = ReadEvent<RoomUserEnter>(R"({"position":4,"roomId":2})");
  ASSERT_TRUE(withoutUser);
  EXPECT_FALSE(withoutUser->user);

  // A product key that is no number costs that entry only: the player still enters the room.
  vorltest::LogCapture log;
  auto badKey = ReadEvent<RoomUserEnter>(R"({"user":{"userId":6,"products":{"coins":3,"1":4}}})");
  ASSERT_TRUE(badKey && badKey->user);
  EXPECT_EQ(badKey->user->userId, 6u);
  // The amount is 4 and not 7: the 3 sent under "coins" is not matched to Coins by name.
  EXPECT_EQ(badKey->user->GetProductsAmount(ProductType::Coins), 4u);
  EXPECT_TRUE(log.Contains("[Profile] products: key \"coins\" is not a number, entry skipped"));
}

TEST(RelationsRoomEventsRecords, PackBonusHookLogsTheRawData) {
  // The filters and the capture are set up before the read, because the line is logged during it.
  Vorl::Logg::EnableAllFilters();
  vorltest::LogCapture log;
  auto rewards = ReadEvent<PackBonusRewards>(R"({"coins":5, "gifts":[]})");
  ASSERT_TRUE(rewards);
  // The input has a space after the comma and the expected text has none, so the logged data is
  // the parsed JSON written out again, not the received characters.
  EXPECT_TRUE(log.Contains(R"(pack_bonus.rewards data: {"coins":5,"gifts":[]})")) << ::testing::PrintToString(log.Lines());
}

}  // namespace
