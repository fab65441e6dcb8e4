/*
 * Pure functions turn player and configuration values into what the profile shows; the current
 * time is passed in, so the same input gives the same result.
 */
#include "games/voice_rooms/VoiceGameLobbyProfileStates.h"

#include "core/utils/common/Extensions.h"
#include "net/records/SeasonPassRecords.h"

namespace Vorl {

VpWidgetState VoiceLobbyPassStateFor(const Config::VorlPassSeasonInfo& season, const Config::VorlPassFinishInfo& finish, uint64_t now) {
  VpWidgetState state = VpWidgetState::standard;
  const uint64_t end = season.endTime;
  if (season.hasReward) {
    state = VpWidgetState::reward;
  } else if (end > now) {
    // Both times are unsigned, so this is computed only after `end > now` has ruled out wrapping
    // round.
    const uint64_t left = end - now;
    if (left < finish.interfaceChangedPeriod) {
      state = VpWidgetState::warningTimer;
      // Blinking is nested in the warning: with periods of 3600 and 600 seconds, 1800 left gives
      // the plain warning and 300 left the blinking one.
      if (left < finish.metaTimerBlinkPeriod) state = VpWidgetState::warningTimerBlink;
    }
  }
  if (!season.premium && season.levelId >= season.lastLevel) state = VpWidgetState::buyPremium;
  return state;
}

VoiceLobbySuperVipLook VoiceLobbySuperVipLookFor(bool isSuperVip, uint64_t finishTime, uint64_t now, bool saleActive) {
  VoiceLobbySuperVipLook look;
  if (isSuperVip && now < finishTime) {
    look.countdown = true;
    look.secondsLeft = static_cast<int64_t>(finishTime - now);
    return look;
  }
  look.saleSticker = saleActive;
  look.description = !saleActive;
  return look;
}

std::string VoiceLobbyWheelText(int64_t spins, const std::string& spinsWord) {
  return Utils::Extensions::ToStringShort(spins, 0) + " " + spinsWord;
}

}  // namespace Vorl
