#pragma once
// Who spins and whom the bottle chose in the current round, chance increases, and the per-player
// factors of the chance-increase price.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "data/player/RoomListeners.h"

namespace Vorl {

class RoomState;

class RoomUserEventsContainer {
 public:
  static constexpr int DEFAULT_INC_CHANCE_FACTOR = 1;

  explicit RoomUserEventsContainer(RoomState* roomState) : _roomState(roomState) {}

  void AddRoomUserEventsDelegate(IRoomUserEvents* listener) { _roomUserEvents.Add(listener); }
  void RemoveRoomUserEventsDelegate(IRoomUserEvents* listener) { _roomUserEvents.Remove(listener); }

  const std::shared_ptr<Player>& spinningPlayer() const { return _spinningPlayer; }
  const std::shared_ptr<Player>& spinnedToPlayer() const { return _spinnedToPlayer; }
  int mutualVorlAnimationId = 0;
  int moveCenterAnimationId = 0;

  void SetIncreaseChanceFactors(const std::map<uint64_t, int32_t>* factors);
  int GetIncreaseChanceFactor(uint64_t userId) const;

  void CheckSpinningPlayer(uint64_t userId);
  void CheckSpinnedToPlayer(uint64_t userId);

  void OnPlayerIncrementChance(const std::string& roundId, uint64_t senderId, uint64_t fromUserId, int percent);
  void OnUserMatchChanged(uint64_t userId);

  // Round clean-up, also used by the party games' loops.
  void TryResetAnswers();
  void ResetPlayers();

 private:
  RoomState* _roomState;
  std::shared_ptr<Player> _spinningPlayer;
  std::shared_ptr<Player> _spinnedToPlayer;
  ListenerSet<IRoomUserEvents> _roomUserEvents;
  std::map<uint64_t, int32_t> _increaseChanceFactors;
};

}  // namespace Vorl
