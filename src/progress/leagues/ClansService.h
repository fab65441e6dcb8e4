#pragma once
// The player's clan state over the clan requests. Only what the composition root hands it so far.

#include <cstdint>

#include "core/reactive/Event.h"

namespace Vorl {

class ClansController;
class InGameNotificationController;
class PlayerStats;

class ClansService {
 public:
  void SetupDependencies(ClansController* clans, PlayerStats* playerStats,
                         InGameNotificationController* inGameNotificationController) {
    _clans = clans;
    _playerStats = playerStats;
    _inGameNotificationController = inGameNotificationController;
  }
  ClansController* clans() const { return _clans; }
  PlayerStats* playerStats() const { return _playerStats; }
  InGameNotificationController* inGameNotificationController() const { return _inGameNotificationController; }

  // A player left (user id) or joined the player's clan; raised by the clan feature's pushes.
  Utils::Event<int64_t> onUserLeftClan;
  Utils::Event<int64_t> onUserJoinedClan;

 private:
  ClansController* _clans = nullptr;
  PlayerStats* _playerStats = nullptr;
  InGameNotificationController* _inGameNotificationController = nullptr;
};

}  // namespace Vorl
