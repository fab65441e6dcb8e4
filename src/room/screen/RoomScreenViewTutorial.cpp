// The room screen view's tutorial side and seat presses: tutorial mode, the gates the tutorial
// puts on seats, the player going on to a real room when the tutorial ends.
#include "analytics/Logg.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/reactive/ProgressState.h"
#include "room/game/RoomState.h"
#include "room/game/tutorial/TutorialRoomAdapter.h"
#include "room/screen/PlayerSlot.h"
#include "room/screen/RoomScreen.h"
#include "room/screen/RoomScreenTutorial.h"
#include "room/screen/RoomScreenView.h"
#include "room/screen/RoomTutorialPanel.h"
#include "room/extras/GiftsAndCollectionsShop.h"
#include "ui/facade/VorlUI.h"

namespace Vorl::Room {

namespace {
bool GiftShopVisible() {
  UI::VorlUI* ui = UI::VorlUI::hasInstance() ? UI::VorlUI::instance() : nullptr;
  return ui && ui->giftsAndCollectionsShop && ui->giftsAndCollectionsShop->IsVisible();
}
}  // namespace

RoomScreen* RoomScreenView::model() const { return _viewModel(); }

void RoomScreenView::SetTutorial(bool isTutorial) {
  _isTutorial = isTutorial;
  ShowRoomControls(!isTutorial);
  if (!isTutorial) _tutorialSide->EndTutorialMode();
}

ITutorialRoomAdapter& RoomScreenView::tutorialRoomAdapter() {
  // The adapter reads the room the table shows; the room state may come after the view.
  _tutorialRoomAdapter->Initialize(_tutorialSide.get(), room());
  return *_tutorialRoomAdapter;
}

void RoomScreenView::ProcessLoadUser() {
  RoomScreen* screen = model();
  if (!screen) return;
  StartCoroutine(screen->AsyncLoadDefaultAvatar(std::make_shared<Merovint::Utils::ProgressState>()));
}

void RoomScreenView::ShowRoomControls(bool shown) {
  if (_leaveButton) _leaveButton->SetActive(shown);
  if (_changeRoomButton) _changeRoomButton->SetActive(shown);
}

void RoomScreenView::ChangeRoomAfterTutorial() {
  _firstRoomEnter = true;
  _roomChanging = true;
  if (RoomScreen* screen = model()) screen->ChangeRoom(false, false, RoomPlayTypeEnum::bottleRoom);
}

void RoomScreenView::OnSlotPressed(PlayerSlot* slot) {
  RoomState* r = room();
  const bool shopVisible = GiftShopVisible();
  if (_isTutorial && !_tutorialSide->OnSeatPressed(slot, shopVisible)) return;
  // An empty seat, and any seat while the gift shop is open, opens nothing.
  if (!slot || slot->isEmpty() || shopVisible || !r) return;
  Logg::Log("[RoomScreenView] Seat of " + std::to_string(slot->userId()) + " pressed");
}

// The round's chance button and the player card are parts of the table that are not on this
// prefab yet; the tutorial's steps that need them find nothing to show.
void RoomScreenView::ShowIncreaseChanceButton(int, bool, int) {}
void RoomScreenView::TryShowIncreaseChanceButton() {}
void RoomScreenView::ShowTutorialCard(bool, bool) {}
void RoomScreenView::HideSelectedUserCard() {}
const engine::SceneObject* RoomScreenView::selectedUserCardProfileButton() const { return nullptr; }

}  // namespace Vorl::Room
