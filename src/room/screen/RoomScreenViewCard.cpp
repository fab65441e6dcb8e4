// The player card on the table: a tap on an occupied seat opens it, a player leaving the seat
// closes it, and its actions go to the room screen model.
#include "data/player/Profile.h"
#include "room/screen/PlayerSlot.h"
#include "room/screen/RoomScreen.h"
#include "room/screen/RoomScreenView.h"
#include "room/screen/SelectedUserHUD.h"

namespace Vorl::Room {

void RoomScreenView::WirePlayerCard() {
  if (!_selectedUserHud) return;
  _selectedUserHud->Initialize(_viewModel());
  for (PlayerSlot* slot : _playerSlots) {
    if (!slot) continue;
    slot->onClicked.AddListener([this, slot] { OnSlotPressed(slot); });
  }
  auto withUser = [this](void (RoomScreen::*action)(uint64_t)) {
    return [this, action](const ProfileReadOnly* profile) {
      if (RoomScreen* model = _viewModel(); model && profile) (model->*action)(profile->userId());
    };
  };
  _selectedUserHud->onKickPressed.AddListener(withUser(&RoomScreen::KiskUser));
  _selectedUserHud->onKickSavePressed.AddListener(withUser(&RoomScreen::KickSaveUser));
  _selectedUserHud->onRobberPressed.AddListener(withUser(&RoomScreen::SendRobber));
  _selectedUserHud->onProfilePressed.AddListener([this](const ProfileReadOnly* profile) { OnCardProfilePressed(profile); });
}

}  // namespace Vorl::Room
