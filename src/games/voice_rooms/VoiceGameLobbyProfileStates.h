#pragma once
// What the voice-game lobby's profile panel shows, worked out from the player's and the config's
// values: the season-pass widget's state, the super-VIP button's look and the wheel's spins text.

#include <cstdint>
#include <string>

namespace Vorl {

namespace Config {
struct VorlPassSeasonInfo;
struct VorlPassFinishInfo;
}  // namespace Config

enum class VpWidgetState { standard = 0, warningTimer = 1, warningTimerBlink = 2, reward = 3, buyPremium = 4 };

// The pass widget's state at `now` (server seconds). A waiting reward wins over the countdown
// states; a non-premium player on the last level sees the premium offer over everything. A past
// end never counts as near.
VpWidgetState VoiceLobbyPassStateFor(const Config::VorlPassSeasonInfo& season, const Config::VorlPassFinishInfo& finish, uint64_t now);

// The super-VIP button: a countdown while the super VIP runs, otherwise the sale sticker when a
// sale is on or the get-VIP description when not.
struct VoiceLobbySuperVipLook {
  bool countdown = false;
  int64_t secondsLeft = 0;
  bool saleSticker = false;
  bool description = false;
};
VoiceLobbySuperVipLook VoiceLobbySuperVipLookFor(bool isSuperVip, uint64_t finishTime, uint64_t now, bool saleActive);

// "12 spins", the amount in short form without decimals.
std::string VoiceLobbyWheelText(int64_t spins, const std::string& spinsWord);

}  // namespace Vorl
