/*
 * Holds the two players of the current round and tells the listeners when either of them changes,
 * when a chance is raised and when a match status changes. Ids are turned into players through the
 * room state, and an empty pointer means that the role is free. At the end of a round
 * TryResetAnswers has to run before ResetPlayers, since the latter drops the pointers whose
 * answers the former clears.
 */
#include "room/game/RoomUserEventsContainer.h"

#include "core/utils/log/Logg.h"
#include "room/game/Player.h"
#include "room/game/RoomState.h"

namespace Vorl {

// The new map replaces the old one as a whole, and null just empties it, so that every user falls
// back to the default factor.
void RoomUserEventsContainer::SetIncreaseChanceFactors(const std::map<uint64_t, int32_t>* factors) {
  _increaseChanceFactors.clear();
  if (factors) _increaseChanceFactors = *factors;
}

int RoomUserEventsContainer::GetIncreaseChanceFactor(uint64_t userId) const {
  auto it = _increaseChanceFactors.find(userId);
  return it == _increaseChanceFactors.end() ? DEFAULT_INC_CHANCE_FACTOR : it->second;
}

// An id that finds no player empties the role; this is logged, but the listeners aren't told. The
// comparison is by pointer, so repeating the same player does nothing and keeps their answer.
void RoomUserEventsContainer::CheckSpinningPlayer(uint64_t userId) {
  std::shared_ptr<Player> player = _roomState->FindUserPlayer(userId);
  if (player == _spinningPlayer) return;
  _spinningPlayer = player;
  if (player) {
    player->ResetAnswer();
    _roomUserEvents.ForEach([&](IRoomUserEvents& l) { l.OnSpinningUserChanged(player->position, player); });
  }
  _roomState->LogVerbose("Room: spinning user changed to " + std::to_string(userId));
}

void RoomUserEventsContainer::CheckSpinnedToPlayer(uint64_t userId) {
  std::shared_ptr<Player> player = _roomState->FindUserPlayer(userId);
  if (player == _spinnedToPlayer) return;
  _spinnedToPlayer = player;
  if (player) {
    // The old answer is cleared before the listeners run, so they don't see one left from an
    // earlier round.
    player->ResetAnswer();
    _roomUserEvents.ForEach([&](IRoomUserEvents& l) { l.OnSpinnedToUserChanged(player->position, player); });
  }
  _roomState->LogVerbose("Room: spinned to user changed to " + std::to_string(userId));
}

void RoomUserEventsContainer::OnPlayerIncrementChance(const std::string&, uint64_t senderId, uint64_t, int percent) {
  if (!_roomState->isRoomReady) {
    _roomState->LogVerbose("Room: skipping user increment chance - room isn't ready");
    return;
  }
  std::shared_ptr<Player> player = _roomState->FindUserPlayer(senderId);
  if (!player) {
    Logg::LogError("Room: can't increment chance for user " + std::to_string(senderId) + ": user not found in room");
    return;
  }
  // The player takes a fraction and the listeners take the whole percentage: 25 goes in as 0.25
  // here and is passed on as 25 below.
  player->IncrementChance(static_cast<float>(percent) / 100.0f);
  _roomUserEvents.ForEach([&](IRoomUserEvents& l) { l.OnUserIncrementChance(player->position, percent); });
  _roomState->LogVerbose("Room: player " + std::to_string(senderId) + " incremented chance to " + std::to_string(percent) + "%");
}

void RoomUserEventsContainer::OnUserMatchChanged(uint64_t userId) {
  if (!_roomState->isRoomReady) {
    _roomState->LogVerbose("Room: change match status - room isn't ready");
    return;
  }
  std::shared_ptr<Player> player = _roomState->FindUserPlayer(userId);
  if (!player) {
    Logg::LogError("Room: can't change match status for user " + std::to_string(userId) + ": user not found in room");
    return;
  }
  _roomUserEvents.ForEach([&](IRoomUserEvents& l) { l.OnUserMatchChanged(player->position); });
}

// Either role may be empty. That is only logged, and the other player's answer is still cleared.
void RoomUserEventsContainer::TryResetAnswers() {
  if (_spinningPlayer) _spinningPlayer->ResetAnswer();
  else Logg::Log("Spinnig playerr is null");
  if (_spinnedToPlayer) _spinnedToPlayer->ResetAnswer();
  else Logg::Log("Spinned to playerr is null");
}

void RoomUserEventsContainer::ResetPlayers() {
  _spinningPlayer.reset();
  _spinnedToPlayer.reset();
  mutualVorlAnimationId = 0;
  moveCenterAnimationId = 0;
}

}  // namespace Vorl
