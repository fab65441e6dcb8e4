/*
 * Runs sample JSON for the ratings, rewards, reward track and win streak records through the
 * round-trip helper, then checks two behaviours that it does not show: how a status number becomes
 * an enum value, and what clearing an event popup leaves behind. The tests build their own records
 * and share nothing.
 */
#include <gtest/gtest.h>

#include "net/records/RatingRecords.h"
#include "data/config/ConfigRecordTestSupport.h"

using namespace Vorl::Config;
using configtest::ExpectRoundTrip;
using configtest::Read;

namespace {

TEST(RatingRecords, RecordsReadAndWriteEveryKey) {
  ExpectRoundTrip<RatingsConfig>(R"({"topsByType":[{"type":2,"topsByInterval":[{"interval":1,
      "users":[{"profile":null,"place":1,"points":50,"medal":null}],"meUser":null}]}]})", "ratings");
  ExpectRoundTrip<RewardsConfig>(R"({"eventContest":{"title":"t","id":1,"place":2,"prizes":null},
      "ratings":{"rewardsByType":[{"type":1,"ratingsRewardByInterval":[{"interval":2,"place":3,"medal":null}]}]}})",
                                 "rewards");
  ExpectRoundTrip<RewardTrackConfig>(R"({"questsConfig":{"quests":null,"questGroups":[],"isDailyQuests":true},
      "eventList":[{"isEnabled":true,"type":3,"finishTimestamp":4102444800,"prizes":null,"targetProductId":57,
        "hasReward":true,"eventPopup":{"closeDelay":5,"isShowRequired":true}}]})", "reward track");
  ExpectRoundTrip<RewardTrackContextStickerRush>(R"({"collectionId":4,"totalReward":{"count":3,"id":1}})", "sticker rush");
  ExpectRoundTrip<RewardTrackLevelData>(R"({"level":2,"points":100,"prizes":null,"status":1})", "track level");
  ExpectRoundTrip<WinStreakConfig>(R"({"endTime":5,"status":4,"previousTour":{"status":3,"playersCount":10,
      "reward":{"mainRewards":[{"count":1,"id":1}],"currentRewards":[]}}})", "win streak");
}

TEST(RatingRecords, StatusesAndClearedPopups) {
  // The number 4 must map to reward, while a missing key gives none, so an empty record never
  // looks like a streak with something to collect.
  EXPECT_EQ(Read<WinStreakConfig>(R"({"status":4})").status, WinStreakStatus::reward);
  EXPECT_EQ(Read<WinStreakConfig>("{}").status, WinStreakStatus::none);
  auto event = Read<RewardTrackEventConfig>(R"({"eventPopup":{"closeDelay":5,"isShowRequired":true}})");
  // Clear resets the popup in place and the event keeps its object, which is why the fields can
  // still be read afterwards: closeDelay goes from 5 to 0.
  event.eventPopup->Clear();
  EXPECT_FALSE(event.eventPopup->isShowRequired);
  EXPECT_EQ(event.eventPopup->closeDelay, 0);
}

}  // namespace
