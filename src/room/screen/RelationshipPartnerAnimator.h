#pragma once
// Every so often the seats of players with a relationship partner play their partner badge's
// animation together. The count runs on the persistent routine host, so it goes on across room
// changes while the room screen shows and can be resumed where it stood.

#include <vector>

#include "engine/loop/Routine.h"

namespace Vorl::Room {

class PlayerSlot;

class RelationshipPartnerAnimator {
 public:
  static constexpr float ANIMATION_DELAY = 5.0f;
  static constexpr float TICK = 1.0f;

  ~RelationshipPartnerAnimator();
  // Keeps the seats and the interval in seconds and starts the count afresh, or, resuming, goes
  // on from the seconds left.
  void Initialize(std::vector<PlayerSlot*> playerSlots, int interval, bool isResuming);
  // Stops the count and clears the seats' badges.
  void Clear();

  int currentInterval() const { return _currentInterval; }

 private:
  engine::Routine Loop(bool isResuming);

  std::vector<PlayerSlot*> _playerSlots;
  int _interval = 0;
  int _currentInterval = 0;
  engine::RoutineHandle _loop;
};

}  // namespace Vorl::Room
