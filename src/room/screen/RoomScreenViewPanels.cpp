// The room screen view's controls around the table: changing the room, the friend's queue, the
// locked exit, and the feature events the model relays while the screen shows.
#include "analytics/Logg.h"
#include "engine/ui/UiElements.h"
#include "room/game/RoomState.h"
#include "room/screen/ChangeRoomDropdown.h"
#include "room/screen/RoomScreen.h"
#include "room/screen/RoomScreenView.h"

namespace Vorl::Room {

void RoomScreenView::OnChangeRoomPressed() {
  RoomScreen* model = _viewModel();
  RoomState* r = room();
  // One change at a time: the press waits for the next table's entry.
  if (!model || !r || _roomChanging) return;
  if (model->TryLockChangeRoom()) return;
  _roomChanging = true;
  model->ChangeRoom(false, r->isVoiceRoom(), r->roomPlayType());
}

void RoomScreenView::ShowHardExitMenu() {
  if (_hardExitMenuShown) return;
  _hardExitMenuShown = true;
  Logg::Log("[RoomScreenView] Leaving is locked while the round holds the player");
  // The popup says how long; the menu's countdown fills it and takes it away.
  if (HardExitDropdown* popup = HardExitPopup(); popup && !popup->IsShow()) popup->Show();
}

void RoomScreenView::OnPlayerEnterQueueToJoinAFriend() {
  if (!isVisible()) return;
  _roomChanging = true;
}

void RoomScreenView::OnPlayerExitQueueToJoinAFriend() {
  if (!isVisible()) return;
  _roomChanging = false;
}

void RoomScreenView::SetRoomLabel(const std::string& text) {
  if (_roomTitleText && !text.empty()) _roomTitleText->SetText(text);
}

// The side buttons, counters, badges and chat lines that these events refresh are drawn by parts
// of the table that read their features at each entry; between entries there is nothing of theirs
// on this table to refresh yet.
void RoomScreenView::UpdateRoomButtons() {}
void RoomScreenView::OnChangeActiveTask() {}
void RoomScreenView::UpdateAdsButton() {}
void RoomScreenView::UpdateMessengerCounter() {}
void RoomScreenView::UpdateAlbumsCounter() {}
void RoomScreenView::UpdateAlbumsButton(bool, bool) {}
void RoomScreenView::OnPadawanQuestUpdated(uint64_t, int) {}
void RoomScreenView::OnRelationshipChanged(uint64_t) {}
void RoomScreenView::OnFruitRouletteJackpot(uint64_t, uint64_t) {}
void RoomScreenView::OnFruitRouletteWin(const std::shared_ptr<ShortProfile>&, uint64_t) {}
void RoomScreenView::SetAutoTranslatedText(const std::string&, const std::string&) {}
void RoomScreenView::OnOnboardingPartnerProgressReset(const std::shared_ptr<ShortProfile>&, int) {}

}  // namespace Vorl::Room
