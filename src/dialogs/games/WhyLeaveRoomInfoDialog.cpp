/*
 * Takes the player from the notice back to a room: the button's press goes once through the view
 * to the model, which opens the room screen with the kept voice flag and play type, and the view
 * then hides.
 */
#include "dialogs/games/WhyLeaveRoomInfoDialog.h"

#include "engine/ui/UiControls.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/framework/RoomShowParameter.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(WhyLeaveRoomInfoDialog, "WhyLeaveRoomInfoDlg", WhyLeaveRoomInfoDialogView)
VORL_GALLERY_SAMPLE(WhyLeaveRoomInfoDialog, "default", [] { return std::any(::Vorl::RoomInfoParameters{}); })

void WhyLeaveRoomInfoDialog::GoToRoom() {
  // Logged before the opener check, so the press counts even when no screen can be opened.
  SendPopupButtonClick("back_to_game");
  if (!UI::Openers::hasInstance()) return;
  Room::RoomShowParameter room;
  room.isVoiceRoom = _isVoiceRoom;
  room.roomPlayType = _roomPlayType;
  UI::Openers::instance()->OpenRoomScreen(std::any(room), statsName(), "");
}

void WhyLeaveRoomInfoDialogView::OnBackToPlayPressed() {
  RunOnce(_backToPlayButton, [this] {
    if (auto* model = _model()) model->GoToRoom();
    Hide();
  });
}

}  // namespace Vorl::FeatureDialogs
