#include "room/screen/DatingRoutesTutorialController.h"

#include "ui/widgets/popups/PopupWithTextInfo.h"

namespace Vorl {

void DatingRoutesTutorialController::Initialize(Room::RoomScreenView* view, RoomState* roomState, Widgets::PopupWithTextInfo* popup,
                                                DatingRoutesController* controller) {
  Clear();
  _view = view;
  _roomState = roomState;
  _popup = popup;
  _controller = controller;
}

void DatingRoutesTutorialController::Clear() {
  if (_view && _popup) _popup->HideWithoutCallback();
  _view = nullptr;
  _roomState = nullptr;
  _controller = nullptr;
}

}  // namespace Vorl
