// The lobby profile panel's looks: the season-pass widget's state from the season and the ending
// periods, the super-VIP button's countdown or sale, and the wheel's spins line.
#include <gtest/gtest.h>

#include "games/voice_rooms/VoiceGameLobbyProfileStates.h"
#include "net/records/SeasonPassRecords.h"

namespace voice_lobby_profile_test {
namespace {

struct PassCase {
  const char* name;
  uint64_t endTime;
  bool hasReward;
  bool premium;
  int32_t levelId;
  Vorl::VpWidgetState expected;
};

TEST(VoiceGameLobbyProfileStates, PassWidgetStateByEndRewardAndLevel) {
  const uint64_t now = 1'000'000;
  // Near below 600 s, blinking below 60 s; the last level is 30.
  const PassCase cases[] = {
      {"far end", now + 5000, false, true, 3, Vorl::VpWidgetState::standard},
      {"near end", now + 300, false, true, 3, Vorl::VpWidgetState::warningTimer},
      {"very near end", now + 30, false, true, 3, Vorl::VpWidgetState::warningTimerBlink},
      {"end now", now, false, true, 3, Vorl::VpWidgetState::standard},
      {"past end", now - 10, false, true, 3, Vorl::VpWidgetState::standard},
      {"reward over a near end", now + 30, true, true, 3, Vorl::VpWidgetState::reward},
      {"reward after the end", now - 10, true, false, 3, Vorl::VpWidgetState::reward},
      {"last level, not premium, reward waiting", now + 30, true, false, 30, Vorl::VpWidgetState::buyPremium},
      {"past the last level, not premium", now + 5000, false, false, 31, Vorl::VpWidgetState::buyPremium},
      {"last level, premium", now + 300, false, true, 30, Vorl::VpWidgetState::warningTimer},
  };
  Vorl::Config::VorlPassFinishInfo finish;
  finish.interfaceChangedPeriod = 600;
  finish.metaTimerBlinkPeriod = 60;
  for (const PassCase& c : cases) {
    Vorl::Config::VorlPassSeasonInfo season;
    season.endTime = c.endTime;
    season.hasReward = c.hasReward;
    season.premium = c.premium;
    season.levelId = c.levelId;
    season.lastLevel = 30;
    EXPECT_EQ(Vorl::VoiceLobbyPassStateFor(season, finish, now), c.expected) << c.name;
  }
}

TEST(VoiceGameLobbyProfileStates, SuperVipCountdownOnlyWhileItRuns) {
  auto running = Vorl::VoiceLobbySuperVipLookFor(true, 1100, 1000, true);
  EXPECT_TRUE(running.countdown);
  EXPECT_EQ(running.secondsLeft, 100);
  EXPECT_FALSE(running.saleSticker);
  EXPECT_FALSE(running.description);
  // The flag still set after the finish time: the sale or the description, no countdown.
  auto lapsed = Vorl::VoiceLobbySuperVipLookFor(true, 900, 1000, true);
  EXPECT_FALSE(lapsed.countdown);
  EXPECT_TRUE(lapsed.saleSticker);
  EXPECT_FALSE(lapsed.description);
  auto none = Vorl::VoiceLobbySuperVipLookFor(false, 5000, 1000, false);
  EXPECT_FALSE(none.countdown);
  EXPECT_FALSE(none.saleSticker);
  EXPECT_TRUE(none.description);
}

TEST(VoiceGameLobbyProfileStates, WheelTextIsShortAmountAndWord) {
  EXPECT_EQ(Vorl::VoiceLobbyWheelText(7, "spins"), "7 spins");
  EXPECT_EQ(Vorl::VoiceLobbyWheelText(0, "spins"), "0 spins");
  EXPECT_NE(Vorl::VoiceLobbyWheelText(1500, "spins"), "1500 spins");
}

}  // namespace
}  // namespace voice_lobby_profile_test
