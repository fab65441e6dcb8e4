#pragma once
// The dating routes' first steps at the table. They come with the dating routes' quests; for now
// it keeps what the room gives it and hides its bubble when the room goes.

namespace Vorl::Room {
class RoomScreenView;
}
namespace Vorl::Widgets {
class PopupWithTextInfo;
}

namespace Vorl {

class DatingRoutesController;
class RoomState;

class DatingRoutesTutorialController {
 public:
  void Initialize(Room::RoomScreenView* view, RoomState* roomState, Widgets::PopupWithTextInfo* popup,
                  DatingRoutesController* controller);
  void Clear();

  bool isInitialized() const { return _view != nullptr; }
  DatingRoutesController* controller() const { return _controller; }

 private:
  Room::RoomScreenView* _view = nullptr;
  RoomState* _roomState = nullptr;
  Widgets::PopupWithTextInfo* _popup = nullptr;
  DatingRoutesController* _controller = nullptr;
};

}  // namespace Vorl
