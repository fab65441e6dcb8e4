// The room screen view's tutorial side and seat presses: tutorial mode, the gates the tutorial
// puts on seats, the player going on to a real room when the tutorial ends.
#include <algorithm>

#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "room/screen/RoomCollaborators.h"
#include "data/config/GameConfig.h"
#include "games/dating/DatingRoutesController.h"
#include "data/player/PlayerStats.h"
#include "data/player/SocialStores.h"
#include "room/extras/GiftsController.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/reactive/ProgressState.h"
#include "room/game/RoomState.h"
#include "room/game/tutorial/TutorialRoomAdapter.h"
#include "engine/ui/Prefab.h"
#include "room/screen/CentralZone.h"
#include "room/screen/IncreaseChanceButton.h"
#include "room/screen/PlayerSlot.h"
#include "room/screen/SelectedUserHUD.h"
#include "room/screen/RoomScreen.h"
#include "room/screen/RoomScreenTutorial.h"
#include "room/screen/RoomScreenView.h"
#include "games/story/SaveTheGirlController.h"
#include "room/screen/RoomTutorialPanel.h"
#include "room/extras/GiftsAndCollectionsShop.h"
#include "ui/framework/Openers.h"

namespace Vorl::Room {

namespace {
bool GiftShopVisible() {
  UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr;
  return ui && ui->giftShop() && ui->giftShop()->IsVisible();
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
  StartRoutine(screen->AsyncLoadDefaultAvatar(std::make_shared<Merovint::Utils::ProgressState>()));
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
  if (!isVisible()) return;
  const bool shopVisible = GiftShopVisible();
  if (_isTutorial && !_tutorialSide->OnSeatPressed(slot, shopVisible)) return;
  // An empty seat, and any seat while the gift shop is open, opens nothing.
  if (!slot || slot->isEmpty() || shopVisible || !_selectedUserHud) return;
  const ProfileReadOnly* profile = slot->player().profile();
  if (!profile) return;
  const RoomCollaborators* g = app();
  if (g && g->playerStats && g->playerStats->blackList().IsPlayerInBlackList(profile->userId())) {
    _selectedUserHud->ShowBlackListUser(slot);
    return;
  }
  if (profile->canReceiveLeagueFreeGift()) {
    _selectedUserHud->Show(slot, nullptr, CustomShortShop::CongratsLeague, std::string());
    Statistic::Send("league_congrats_gift_open");
    return;
  }
  if (profile->canReceiveFreeNewbieGift() && g && g->giftsController) {
    if (const auto freeGifts = g->giftsController->GetFreeGiftConfig(profile->gender())) {
      _selectedUserHud->Show(slot, &*freeGifts, std::nullopt, std::string());
      Statistic::Send("free_newbie_gift_open", "", "", _isHintOpen ? "hint" : "room");
      return;
    }
  }
  // A dating-route quest picks the shop's category, and its short shop for a gift it asks for.
  std::string category;
  bool datingSimShop = false;
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (config && config->datingRoutesEnabled() && g && g->datingRoutesController) {
    category = g->datingRoutesController->GetCategoryForOpenShop();
    datingSimShop = g->datingRoutesController->CheckShowDsShortShop(*profile);
  }
  // A running story's task picks the category over the route's; the route's short shop stays.
  if (g && g->saveTheGirlController && g->saveTheGirlController->isEnabled()) category = g->saveTheGirlController->GetCategoryForOpenShop();
  _selectedUserHud->Show(slot, nullptr, datingSimShop ? std::optional(CustomShortShop::DatingSim) : std::nullopt, category);
}

void RoomScreenView::OnCardProfilePressed(const ProfileReadOnly* profile) {
  if (_isTutorial && !_tutorialSide->OnProfilePressed()) return;
  if (!profile) return;
  if (RoomScreen* screen = model()) screen->OpenUserProfile(profile->userId());
}

void RoomScreenView::ShowIncreaseChanceButton(int amount, bool isCoins, int incFactor) {
  if (_centralZone && _centralZone->increaseChanceButton())
    _centralZone->increaseChanceButton()->Show(static_cast<uint64_t>(std::max(0, amount)), isCoins, incFactor);
}

void RoomScreenView::TryShowIncreaseChanceButton() {
  if (_centralZone) _centralZone->TryShowChanceButton();
}

// The card opened by the step's seat press stays; its buttons follow the tutorial's rules.
void RoomScreenView::ShowTutorialCard(bool giftStep, bool isLockGiftsPressed) {
  if (!_selectedUserHud) return;
  if (giftStep) _selectedUserHud->SetupTutorialStepGift(isLockGiftsPressed);
  else _selectedUserHud->SetupTutorialStepProfile();
}

void RoomScreenView::HideSelectedUserCard() {
  if (_selectedUserHud) _selectedUserHud->Hide();
}

const engine::SceneObject* RoomScreenView::selectedUserCardProfileButton() const {
  return _selectedUserHud ? engine::TemplateParts(_selectedUserHud->sceneObject()).FindObject("_profileButton") : nullptr;
}

}  // namespace Vorl::Room
