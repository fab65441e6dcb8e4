#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <cstddef>

#include "core/reactive/Event.h"

namespace Vorl {

class DatingRoutesController;
class PetsController;
namespace Network {
class BackendConnection;
}

class VorlPassController {
 public:
  void SetupDependencies(Network::BackendConnection* backendConnection, DatingRoutesController* datingRoutesController,
                         PetsController* petsController) {
    _backendConnection = backendConnection;
    _datingRoutesController = datingRoutesController;
    _petsController = petsController;
  }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  DatingRoutesController* datingRoutesController() const { return _datingRoutesController; }
  PetsController* petsController() const { return _petsController; }
  void Initialize() {
    Clear();
    ++initializeCount;
    initialized = true;
  }
  void Clear() { initialized = false; }

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  // The player asked the player of that user id for a pass.
  Utils::Event<uint64_t> onRequestedVpByMe;

  // The promo shows from the pass feature's own counters; nothing until it is built.
  void CheckPromoDialog() { ++promoChecks; }
  size_t promoChecks = 0;
  Utils::Event<> onPointsChanged;
  Utils::Event<> onLevelChanged;

  // What the room's season-pass button shows, kept by the season pass.
  bool hasReward = false;
  bool isPremiumSaleEnabled = false;
  bool isLevelsSaleEnabled = false;
  bool roomWarningCount = false;
  bool CheckVorlPassRoomWarningCount() const { return roomWarningCount; }

  // The season's end-is-near dialogs (none until the season-pass feature).
  void CheckVorlPassEndIsNearDialogs() { ++endIsNearChecks; }
  size_t endIsNearChecks = 0;
 private:
  Network::BackendConnection* _backendConnection = nullptr;
  DatingRoutesController* _datingRoutesController = nullptr;
  PetsController* _petsController = nullptr;
};

}  // namespace Vorl
