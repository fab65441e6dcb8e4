#pragma once
// The server's online check of a seated player, and the dialog that later explains why the
// player was taken out of a room.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"
#include "net/records/RoomStateRecords.h"
#include "ui/framework/UserPresence.h"

namespace Vorl {

namespace Network {
class BackendConnection;
}

// Parameters of the inactivity dialog.
struct UserInactivityDialogShowParameters {
  // True for the yes button; false for the no button and when the countdown ends.
  std::function<void(bool)> onPressed;
  int showDuration = 10;
  bool isButtonsReversed = false;
};

class UserPresenceController final : public UI::IUserPresence {
 public:
  // What the controller asks of the screens; filled by the composition root.
  struct Ui {
    std::function<std::string()> currentScreenName;
    std::function<void(const UserInactivityDialogShowParameters&)> showUserInactivityDialog;
    std::function<void(const RoomInfoParameters&)> showWhyLeaveRoomInfoDialog;
    // The current room's id, 0 when there is none.
    std::function<int()> roomId;
  };

  void SetupDependencies(Network::BackendConnection* backendConnection) { _backendConnection = backendConnection; }
  void SetUi(Ui ui) { _ui = std::move(ui); }

  void Initialize() { Clear(); }
  void Clear();
  void TryShowUserInactivityDialog();
  void SendOnlineCheck(bool isOnline, bool isForce);
  void SetupEnableRoomDialog(bool roomStateIsVoiceRoom, RoomPlayTypeEnum roomStateRoomPlayType);
  void CheckShowWhyLeaveRoomDialog() override;
  bool IsAllowScreen() const;

  bool isOnlineCheckButtonsReversed() const { return _isOnlineCheckButtonsReversed; }
  bool isNeedShowWhyLeaveRoomDialog() const { return _isNeedShowWhyLeaveRoomDialog; }

 private:
  engine::Routine SendOnlineCheckRoutine(Merovint::Utils::ProgressStatePtr state, bool isOnline, bool isForce);

  Network::BackendConnection* _backendConnection = nullptr;
  bool _isOnlineCheckButtonsReversed = false;
  bool _isNeedShowWhyLeaveRoomDialog = false;
  std::optional<RoomInfoParameters> _roomInfoParameters;
  Ui _ui;
  std::shared_ptr<char> _life = std::make_shared<char>(0);
};

}  // namespace Vorl
