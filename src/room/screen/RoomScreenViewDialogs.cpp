// The room screen's conversations panel: found in the layout, set up at every show, opened from
// the chat bar and a seat's menu.
#include "room/screen/RoomCollaborators.h"
#include "social/SocialCollaborators.h"
#include "engine/ui/Prefab.h"
#include "room/chat/RoomChatView.h"
#include "room/screen/RoomScreen.h"
#include "room/screen/RoomScreenView.h"
#include "social/messages/DialogLockQuestRoomHintController.h"
#include "social/messages/DialogLockedService.h"
#include "social/messages/RoomPersonalDialogsPanel.h"
#include "room/screen/PlayerSlot.h"
#include "games/room_games/ToDController.h"
#include "room/game/RoomState.h"
#include "room/screen/SelectedUserHUD.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/popups/PopupWithTextInfo.h"
#include "ui/widgets/popups/TextPopups.h"
#include "ui/framework/DeclaredPartsBinding.h"

// Ties the conversations panel and the hints for locked-dialog quests to the seats of the room.
// Seat lookups turn a user id into a profile, a screen rectangle or an opened card, with an empty
// result when the user has no seat. A quest selection travels from the service's event through
// TryShowDialogLockQuestHint to one controller made on demand. The view keeps a token for each
// registration, so a repeated setup replaces handlers instead of doubling them.
VORL_PART_BINDING(Vorl::RoomPersonalDialogsPanel);

namespace Vorl::Room {

void RoomScreenView::InitPersonalDialogsPanel() {
  if (!_personalDialogsPanel) return;
  // Old registrations go first. Without this, each repeated setup would add another pair of
  // handlers, and one opening of the panel would call OnPersonalDialogsPanelShow several times.
  _personalDialogsPanel->onShow.RemoveRegistration(_personalDialogsShowToken);
  _personalDialogsPanel->onHide.RemoveRegistration(_personalDialogsHideToken);
  _personalDialogsShowToken = _personalDialogsPanel->onShow.Add([this] { OnPersonalDialogsPanelShow(); });
  _personalDialogsHideToken = _personalDialogsPanel->onHide.Add([this] { OnPersonalDialogsPanelHide(); });
  RoomScreen* screen = model();
  _personalDialogsPanel->Init(SocialCollaborators::Of(screen ? screen->appLinks() : nullptr), chatView(),
                              static_cast<int>(RelationServiceType()));
}

std::optional<UI::IDialogLockQuestTargets::Seat> RoomScreenView::FindQuestSeat(uint64_t userId) const {
  PlayerSlot* seat = FindPlayerSlot(userId);
  if (!seat) return std::nullopt;
  UI::IDialogLockQuestTargets::Seat target;
  target.player = seat->player().profile();
  // A seat with no slot rect of its own is measured by its scene object instead.
  target.screenRect =
      Utils::Extensions::GetScreenRect(seat->slotRect() ? seat->slotRect() : engine::RectTransform::Of(seat->sceneObject()));
  return target;
}

void RoomScreenView::AddChatTargetPlayer(const ShortProfileReadOnly* player) {
  if (Chat::RoomChatView* chat = chatView(); chat && player) chat->AddTargetPlayerText(player);
}

std::optional<engine::Rect> RoomScreenView::ShowPlayerCardAt(uint64_t userId) {
  PlayerSlot* seat = FindPlayerSlot(userId);
  SelectedUserHUD* card = selectedUserHud();
  if (!seat || !card) return std::nullopt;
  // Shown before it is measured, so the returned rectangle reflects whatever Show did to the
  // card's layout.
  card->Show(seat);
  return Utils::Extensions::GetScreenRect(engine::RectTransform::Of(card->sceneObject()));
}

void RoomScreenView::TryShowDialogLockQuestHint() {
  const RoomCollaborators* g = app();
  DialogLockedService* service = g ? g->dialogLockedService : nullptr;
  if (!service) return;
  // Made at the first need and kept, so seatHint() is read for it just once.
  if (!_dialogLockHint)
    _dialogLockHint = std::make_shared<DialogLockQuestRoomHintController>(this, seatHint(), DialogLockQuestRoomHintController::DefaultIcons());
  // Not over both quest bubbles, nor in a truth-or-dare table's tutorial round; the tutorial's
  // table shows no other hints.
  Widgets::PopupWithTextInfo* toDPopup = PopupInfoPart("_popupWithTextInfo");
  Widgets::PopupColorWithText* datingPopup = datingRoutesPopupColorWithText();
  // One bubble alone does not hold the hint back: with the first active and the second hidden this
  // is false.
  const bool bothQuestHints = toDPopup && toDPopup->sceneObject()->isActive() && datingPopup && datingPopup->sceneObject()->isActive();
  RoomState* r = room();
  const bool toDTutorialRound = g->toDController && g->toDController->tutorialRoundService.isActive() && r && r->isTodRoom();
  if (service->isActive() && !_isTutorial && !bothQuestHints && !toDTutorialRound)
    _dialogLockHint->TryShowSelectedQuestHint(service->GetLastSelectedQuestInfo());
  // Cleared whether or not a hint was shown, so a quest selected during the tutorial is dropped
  // rather than hinted at later.
  service->ClearLastSelectedQuestInfo();
}

// The current registration is dropped whatever the argument, so two calls with true leave one
// handler.
void RoomScreenView::SubscribeDialogLockQuests(bool subscribe) {
  // _dialogLockService is a plain pointer and may outlast its service, hence the lifetime test
  // before it is used.
  if (_questSelectedToken && _dialogLockService && !_dialogLockLife.expired())
    _dialogLockService->onQuestSelected.RemoveRegistration(_questSelectedToken);
  _questSelectedToken = 0;
  _dialogLockService = nullptr;
  const RoomCollaborators* g = app();
  DialogLockedService* service = g ? g->dialogLockedService : nullptr;
  if (!subscribe || !service) return;
  _dialogLockService = service;
  _dialogLockLife = service->lifetime();
  _questSelectedToken = service->onQuestSelected.Add([this] { TryShowDialogLockQuestHint(); });
}

}  // namespace Vorl::Room
