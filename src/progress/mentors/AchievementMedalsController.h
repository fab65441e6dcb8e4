#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <cstddef>

#include "core/reactive/Event.h"
#include "net/records/MastersRecords.h"

namespace Vorl {

class PlayerStats;
class VipSystemController;
namespace Network {
class BackendConnection;
}

class AchievementMedalsController {
 public:
  void SetupDependencies(PlayerStats* playerStats, Network::BackendConnection* backendConnection,
                         VipSystemController* vipSystemController) {
    _playerStats = playerStats;
    _backendConnection = backendConnection;
    _vipSystemController = vipSystemController;
  }
  PlayerStats* playerStats() const { return _playerStats; }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  VipSystemController* vipSystemController() const { return _vipSystemController; }
  void Initialize() {
    Clear();
    ++initializeCount;
    initialized = true;
  }
  void Clear() { initialized = false; }

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  // A medal was taken or changed: re-published to the medal views.
  void OnMedalUpdated(const Config::AchievementMedal& medal) { onMedalUpdated.Invoke(medal); }
  Utils::Event<Config::AchievementMedal> onMedalUpdated;
  // The medals promo (none until the medals feature).
  void CheckPromoDialog() { ++promoChecks; }
  size_t promoChecks = 0;
  Utils::Event<> onSlotsUpdated;

 private:
  PlayerStats* _playerStats = nullptr;
  Network::BackendConnection* _backendConnection = nullptr;
  VipSystemController* _vipSystemController = nullptr;
};

}  // namespace Vorl
