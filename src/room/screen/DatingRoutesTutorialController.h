#pragma once
// The dating routes' gift tutorial at the table: when the active quest asks for it, a tutorial
// player seated at the table gives the player a gift a few seconds into the room (shown locally;
// nothing goes to the server), and then a bubble over that player asks for a gift back. The
// routine is owned here: it restarts at each room entry and stops when the screen hides.

#include <memory>
#include <string>

#include "engine/loop/Routine.h"

namespace Vorl::Room {
class PlayerSlot;
class RoomScreenView;
}  // namespace Vorl::Room
namespace Vorl::Widgets {
class PopupColorWithText;
}
namespace Vorl::Config {
struct DatingRoutesQuest;
}

namespace Vorl {

class DatingRoutesController;
class RoomState;
class RoomStateReadOnly;

namespace DatingRoutesTutorialType {
inline constexpr const char* roomEnterGiftReceived = "roomEnterGiftReceived";
}

class DatingRoutesTutorialController {
 public:
  ~DatingRoutesTutorialController();
  void Initialize(Room::RoomScreenView* view, RoomState* roomState, Widgets::PopupColorWithText* popupColorWithText,
                  DatingRoutesController* controller);
  // Stops listening to the room's entry and stops the routine.
  void Clear();

  void OnRoomEnter();
  bool IsTutorialInfoInQuest(const std::string& tutorialInfoType) const;
  void ShowGiveGiftHint(Room::PlayerSlot* targetSlot);

  bool isInitialized() const { return _roomView != nullptr; }
  bool isListening() const { return _roomEnterToken != 0; }
  bool isRoutineRunning() const { return _roomEnterGiftReceivedCoroutine.IsRunning(); }
  DatingRoutesController* controller() const { return _datingRoutesController; }

 private:
  engine::Routine RoomEnterGiftReceivedCoroutine();

  Room::RoomScreenView* _roomView = nullptr;
  RoomState* _roomState = nullptr;
  std::shared_ptr<RoomStateReadOnly> _roomStateReadOnly;
  DatingRoutesController* _datingRoutesController = nullptr;
  // A copy: an options load replaces the record whole.
  std::shared_ptr<const Config::DatingRoutesQuest> _quest;
  Widgets::PopupColorWithText* _popupColorWithText = nullptr;
  engine::RoutineHandle _roomEnterGiftReceivedCoroutine;
  uint64_t _roomEnterToken = 0;
};

}  // namespace Vorl
