/*
 * Answers the server's question whether the player is still there, and keeps a request to explain
 * later why they left a room. On an allowed screen the inactivity dialog is shown and its result
 * is sent; elsewhere a forced "not online" goes out at once. The explanation works in two steps:
 * SetupEnableRoomDialog stores the room's details, and CheckShowWhyLeaveRoomDialog shows them
 * once. The screens are reached only through the functions of Ui, most of which are checked before
 * use.
 */
#include "room/game/UserPresenceController.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "core/reactive/CoroutinesHost.h"
#include "data/config/GameConfig.h"
#include "net/records/UserProfileRecords.h"
#include "net/backend/BackendConnection.h"
#include "net/records/RoomRequestsRecords.h"

namespace Vorl {

namespace {
// Used both when there is no presence config and when its type has no duration field.
constexpr int kDefaultOnlineCheckDuration = 10;

std::shared_ptr<Config::UserPresenceConfig> PresenceConfig() {
  return GameConfig::ModuleConfig<Config::UserPresenceConfig>();
}

template <class T>
int DurationOf(const T& config) {
  if constexpr (requires { config.onlineCheckDuration; }) return config.onlineCheckDuration;
  else return kDefaultOnlineCheckDuration;
}
// A config type without a screen list allows no screen, so the check is then answered without a
// dialog.
template <class T>
bool ScreenListed(const T& config, const std::string& screen) {
  if constexpr (requires { config.allowedOnlineCheckScreens; }) {
    const auto& list = config.allowedOnlineCheckScreens;
    return std::find(list.begin(), list.end(), screen) != list.end();
  } else {
    return false;
  }
}
}  // namespace

void UserPresenceController::Clear() {
  _isOnlineCheckButtonsReversed = false;
  _isNeedShowWhyLeaveRoomDialog = false;
  _roomInfoParameters.reset();
}

bool UserPresenceController::IsAllowScreen() const {
  auto config = PresenceConfig();
  if (!config || !_ui.currentScreenName) return false;
  return ScreenListed(*config, _ui.currentScreenName());
}

void UserPresenceController::TryShowUserInactivityDialog() {
  if (!IsAllowScreen() || !_ui.showUserInactivityDialog) {
    SendOnlineCheck(false, true);
    return;
  }
  auto config = PresenceConfig();
  UserInactivityDialogShowParameters p;
  p.showDuration = config ? DurationOf(*config) : kDefaultOnlineCheckDuration;
  p.isButtonsReversed = _isOnlineCheckButtonsReversed;
  // The dialog can outlive this controller. The weak pointer expires together with `_life`, so a
  // late press does nothing instead of using a destroyed object.
  std::weak_ptr<char> life = _life;
  p.onPressed = [this, life](bool answer) {
    if (!life.expired()) SendOnlineCheck(answer, false);
  };
  _ui.showUserInactivityDialog(p);
  // The buttons swap places at each showing: normal first, reversed second, normal third. Clear
  // starts the order again.
  _isOnlineCheckButtonsReversed = !_isOnlineCheckButtonsReversed;
}

// Starts the request and returns without waiting, so the caller doesn't learn the outcome; a
// failure shows up only in the log.
void UserPresenceController::SendOnlineCheck(bool isOnline, bool isForce) {
  Merovint::Utils::CoroutinesHost::StartCoroutine(
      SendOnlineCheckRoutine(std::make_shared<Merovint::Utils::ProgressState>(), isOnline, isForce));
}

engine::Routine UserPresenceController::SendOnlineCheckRoutine(Merovint::Utils::ProgressStatePtr state, bool isOnline,
                                                               bool isForce) {
  if (!_backendConnection) co_return;
  Network::UserOnlineCheckRequest request;
  request.isOnline = isOnline;
  request.isForce = isForce;
  request.roomId = _ui.roomId ? _ui.roomId() : 0;
  auto child = state->SeparateSubProgressWithResult<std::shared_ptr<Network::UserOnlineCheckResponse>>(1);
  co_await _backendConnection->SendServerRequestAsync<Network::UserOnlineCheckRequest, Network::UserOnlineCheckResponse>(
      child, request);
  // A transport failure, an empty result and a refusal by the server are all treated alike:
  // logged, with no retry.
  if (child->isFailed() || !child->result() || !child->result()->success)
    Logg::LogError("[UserPresenceController] failed to send online check " + child->error());
}

void UserPresenceController::SetupEnableRoomDialog(bool isVoiceRoom, RoomPlayTypeEnum roomPlayType) {
  _roomInfoParameters = RoomInfoParameters{isVoiceRoom, roomPlayType};
  _isNeedShowWhyLeaveRoomDialog = true;
}

void UserPresenceController::CheckShowWhyLeaveRoomDialog() {
  if (!_isNeedShowWhyLeaveRoomDialog) return;
  // The flag is dropped before the dialog is tried, so one setup gives at most one showing, and a
  // missing dialog function uses the request up as well.
  _isNeedShowWhyLeaveRoomDialog = false;
  if (_ui.showWhyLeaveRoomInfoDialog && _roomInfoParameters) _ui.showWhyLeaveRoomInfoDialog(*_roomInfoParameters);
}

}  // namespace Vorl
