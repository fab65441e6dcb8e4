#pragma once
// The room screen's model: entering it enters a room through the room controller (or resumes the
// room the player already sits in), the view and its centre are the room's listeners while the
// screen is shown, the player's answers go to the controller, and leaving exits the room and
// returns to the lobby.

#include <any>
#include <optional>
#include <string>

#include "net/records/RoomStateRecords.h"
#include "room/screen/RoomShowParameter.h"
#include "ui/framework/Framework.h"

namespace Vorl {
class IRoomController;
class RoomState;
}  // namespace Vorl

namespace Vorl::Room {

class RoomScreenView;

class RoomScreen : public UI::AScreenViewModel<RoomScreenView> {
 public:
  VORL_UI_MODEL(RoomScreen)
  // Handed in by the composition root; without one the screen shows the room state as it is.
  static inline IRoomController* roomController = nullptr;

  bool canGoBack() const override { return true; }
  bool OnGoBackHandle() override;
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
  engine::Routine OnHiding(UI::ProgressStatePtr state) override;

  // Exits the room and opens the lobby.
  void LeaveRoom();
  // The local player's answer from the answer buttons; a round is answered once.
  void OnUserAnswered(PlayerAnswer answer, const std::string& placeFrom);
  // Tells the server that the silent partner `userId` counts as a yes.
  void SendFakePositiveAnswer(uint64_t userId);
  // The view entered room `roomId`.
  void EnterRoom(int roomId) { _previousRoomId = roomId; }
  void OnRoomExit() {}
  // "Room 12: Mia, Leo, Ivy" for the log and the view; empty before a room is entered.
  std::string Summary() const;
  const RoomShowParameter& parameter() const { return _parameter; }
  bool isEntered() const { return _entered; }
  int previousRoomId() const { return _previousRoomId; }
  // False while the local player's round keeps the player at the table.
  bool canExitRoom = true;

 private:
  void AddListeners(RoomState* room);
  void RemoveListeners();

  RoomShowParameter _parameter;
  RoomState* _listenedRoom = nullptr;
  bool _entered = false;
  bool _leaving = false;
  int _previousRoomId = 0;
  // The round whose answer was sent, so that a second press of the round sends nothing.
  std::optional<std::string> _answeredRoundId;
};

}  // namespace Vorl::Room
