#include "room/screen/RoomHintController.h"

#include "room/screen/RoomScreenView.h"
#include "room/screen/SelectedUserHUD.h"

namespace Vorl {

void RoomHintController::Initialize(Room::RoomScreenView* view, Widgets::PopupWithTextInfo* popup, IHintInfoProvider* provider,
                                    Room::RectTransformHelper* rectTransformHelper, bool isTriggerEvent) {
  Clear();
  ARoomHintController::Initialize(popup, provider);
  _view = view;
  _rectTransformHelper = rectTransformHelper;
  _isTriggerEvent = isTriggerEvent;
}

void RoomHintController::Clear() {
  if (!_view) return;
  HideAndStopAllHints();
  _view = nullptr;
  _playerSlotInHud = nullptr;
}

void RoomHintController::SetPlayerSlotInHud() {
  Room::SelectedUserHUD* hud = _view ? _view->selectedUserHud() : nullptr;
  _playerSlotInHud = hud ? hud->selectedPlayerSlot() : nullptr;
}

}  // namespace Vorl
