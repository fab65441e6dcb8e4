#pragma once
// Conversations locked behind a payment and their notices. Only what the composition root hands it so far.

namespace Vorl {

class DialogLockedController;
class InGameNotificationController;
class PlayerStats;
class RoomState;

class DialogLockedService {
 public:
  void SetupDependencies(DialogLockedController* dialogLockedController,
                         InGameNotificationController* inGameNotificationController, RoomState* roomState,
                         PlayerStats* playerStats) {
    _dialogLockedController = dialogLockedController;
    _inGameNotificationController = inGameNotificationController;
    _roomState = roomState;
    _playerStats = playerStats;
  }
  DialogLockedController* dialogLockedController() const { return _dialogLockedController; }
  InGameNotificationController* inGameNotificationController() const { return _inGameNotificationController; }
  RoomState* roomState() const { return _roomState; }
  PlayerStats* playerStats() const { return _playerStats; }

 private:
  DialogLockedController* _dialogLockedController = nullptr;
  InGameNotificationController* _inGameNotificationController = nullptr;
  RoomState* _roomState = nullptr;
  PlayerStats* _playerStats = nullptr;
};

}  // namespace Vorl
