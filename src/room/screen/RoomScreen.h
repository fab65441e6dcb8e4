#pragma once
// The room screen in its least form: entering it enters a room through the room controller and
// shows who sits at the table; leaving exits the room and returns to the lobby. The room issue
// builds the table, the chat and the round view in place.

#include <any>
#include <string>

#include "room/screen/RoomShowParameter.h"
#include "ui/framework/Framework.h"

namespace engine {
class Text;
}

namespace Vorl {
class IRoomController;
}

namespace Vorl::Room {

class RoomScreenView;

class RoomScreen : public UI::AScreenViewModel<RoomScreenView> {
 public:
  VORL_UI_MODEL(RoomScreen)
  // Handed in by the composition root; without one the screen shows an empty table.
  static inline IRoomController* roomController = nullptr;

  bool canGoBack() const override { return true; }
  bool OnGoBackHandle() override;
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;

  // Exits the room and opens the lobby.
  void LeaveRoom();
  // "Room 12: Mia, Leo, Ivy" for the log and the view; empty before a room is entered.
  std::string Summary() const;
  const RoomShowParameter& parameter() const { return _parameter; }
  bool isEntered() const { return _entered; }

 private:
  RoomShowParameter _parameter;
  bool _entered = false;
  bool _leaving = false;
};

class RoomScreenView : public UI::AScreenView<RoomScreen> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void OnShow() override;
  void Fill();

 private:
  engine::Text* _roomTitleText = nullptr;
  engine::Text* _playersText = nullptr;
};

}  // namespace Vorl::Room
