// Hints over seats that come with a room's entry: the reply hint of a player who wrote to the
// local player, and the hall of fame's best player at the table.
#include "analytics/Statistic.h"
#include "room/screen/RoomCollaborators.h"
#include "net/records/CompetitionRecords.h"
#include "data/config/GameConfig.h"
#include "net/records/Profile.h"
#include "net/records/ShortProfile.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "data/player/MessageHintService.h"
#include "room/chat/RoomChatView.h"
#include "room/extras/GiftsAndCollectionsShop.h"
#include "room/game/Player.h"
#include "room/screen/PlayerSlot.h"
#include "room/screen/RoomScreen.h"
#include "room/screen/RoomScreenView.h"
#include "room/screen/RoomSmallViews.h"
#include "social/messages/RoomPersonalDialogsPanel.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/ChatScrollerOSA.h"
#include "ui/widgets/popups/TextPopups.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::Room {

VORL_PART_BINDING(RoomHallOfFameTutorial);
VORL_PART_BINDING(Vorl::Widgets::PopupWithButton);

namespace {
constexpr float kMessageHintDelay = 5;
constexpr float kHallOfFameDelay = 3;
constexpr const char* kMessageHintPrefab = "Widgets/hdpi/RoomMessageHint";
}  // namespace

// ---- The model's side

void RoomScreen::OnHintReplyPressed(const ProfileReadOnly& profile) {
  Statistic::Send("message_hint_reply_click", "", "", std::to_string(profile.userId()));
  RoomScreenView* view = _view();
  if (view && view->personalDialogsPanel()) view->personalDialogsPanel()->Show("from_hint", std::make_shared<ShortProfile>(profile));
}

void RoomScreen::OnMessageHintClosed(const ProfileReadOnly& profile) {
  Statistic::Send("message_hint_closed", "", "", std::to_string(profile.userId()));
}

// ---- The view's side

bool RoomScreenView::IsBusyForHints() const {
  Chat::RoomChatView* chat = chatView();
  UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr;
  const bool shopVisible = ui && ui->giftShop() && ui->giftShop()->IsVisible();
  return (chat && chat->expanded()) || shopVisible;
}

Widgets::RoomMessageHint* RoomScreenView::MessageHintAt(int position) {
  PlayerSlot* slot = SlotAt(position);
  if (!slot) return nullptr;
  if (auto* made = engine::TemplateParts(slot->sceneObject()).Find<Widgets::RoomMessageHint>("RoomMessageHint")) return made;
  try {
    engine::SceneObject* made = engine::Prefabs::Instantiate(kMessageHintPrefab, slot->sceneObject());
    if (!made) return nullptr;
    made->SetActive(false);
    return made->FindComponent<Widgets::RoomMessageHint>();
  } catch (const std::exception&) {
    return nullptr;
  }
}

void RoomScreenView::TryStartMessageHintRoutine() {
  if (!_messageHintRoutine.empty()) StopRoutine(_messageHintRoutine);
  if (_messageHintsAdded) _messageHintsAdded->Dispose();
  _messageHintsAdded = nullptr;
  _messageHintRoutine = StartRoutine(MessageHintRoutine());
}

void RoomScreenView::StopMessageHints() {
  if (!_messageHintRoutine.empty()) StopRoutine(_messageHintRoutine);
  _messageHintRoutine = {};
  if (_messageHintsAdded) _messageHintsAdded->Dispose();
  _messageHintsAdded = nullptr;
}

engine::Routine RoomScreenView::MessageHintRoutine() {
  co_await engine::WaitSeconds(kMessageHintDelay);
  if (IsBusyForHints()) co_return;
  for (size_t i = 0; i < _playerSlots.size(); ++i)
    if (PlayerSlot* slot = _playerSlots[i]; slot && !slot->isEmpty()) TryShowHintBySlot(slot->player().profile(), static_cast<int>(i));
  const RoomCollaborators* g = app();
  if (!g || !g->messageHintService) co_return;
  // Hints that come later show over their writer's seat.
  _messageHintsAdded =
      g->messageHintService->messageHints().SubscribeToAdded([this](const MessageHintData& hint, int) { OnMessageHintAdded(hint); });
}

void RoomScreenView::TryShowHintBySlot(const ProfileReadOnly* profile, int position) {
  const RoomCollaborators* g = app();
  if (!profile || !g || !g->messageHintService) return;
  const uint64_t userId = profile->userId();
  const auto hint = g->messageHintService->TryGetHintByUserId(userId);
  if (!hint) return;
  Widgets::RoomMessageHint* bubble = MessageHintAt(position);
  if (!bubble) return;
  auto shown = std::make_shared<Profile>(*profile);
  bubble->Show(
      hint->autoHideTime,
      [this, shown] {
        if (RoomScreen* model = _viewModel()) model->OnHintReplyPressed(*shown->readOnly());
      },
      [this, shown] {
        if (RoomScreen* model = _viewModel()) model->OnMessageHintClosed(*shown->readOnly());
      });
  g->messageHintService->TryRemoveHintByUserId(userId, true);
  Statistic::Send("message_hint_show", "", "", std::to_string(userId));
}

// ---- The hall of fame's player

bool RoomScreenView::IsHallOfFameSeat(PlayerSlot* slot) const {
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  auto hallOfFame = config ? config->hallOfFameConfig() : nullptr;
  if (!hallOfFame || !hallOfFame->tutorial || !hallOfFame->tutorial->isRoomShowRequired) return false;
  if (!slot || slot->isEmpty()) return false;
  const ProfileReadOnly* profile = slot->player().profile();
  return profile && !IsMe(profile) && profile->avatarBorderId() != 0;
}

void RoomScreenView::CheckHallOfFameTutorial() {
  if (!_hallOfFameRoutine.empty()) StopRoutine(_hallOfFameRoutine);
  _hallOfFameRoutine = StartRoutine([](RoomScreenView* view) -> engine::Routine {
    co_await engine::WaitSeconds(kHallOfFameDelay);
    if (view->IsBusyForHints()) co_return;
    for (PlayerSlot* slot : view->_playerSlots)
      if (view->IsHallOfFameSeat(slot)) {
        view->ShowHallOfFameTutorial(slot);
        co_return;
      }
  }(this));
}

void RoomScreenView::CheckHallOfFameTutorial(PlayerSlot* slot) {
  if (!IsBusyForHints() && IsHallOfFameSeat(slot)) ShowHallOfFameTutorial(slot);
}

void RoomScreenView::ShowHallOfFameTutorial(PlayerSlot* slot) {
  if (!_hallOfFameTutorial || !slot || slot->isEmpty() || !slot->player().profile()) return;
  _hallOfFameTutorial->Show(slot, RoomHallOfFameTutorial::Title(slot->player().profile()->firstName()), [this] {
    if (RoomScreen* model = _viewModel()) model->GoToHallOfFame();
  });
}

void RoomScreenView::BindHallOfFameTutorial(const engine::TemplateParts& parts) {
  if (!_hallOfFameTutorial) return;
  _hallOfFameParts.BindDeclaredParts(engine::TemplateParts(_hallOfFameTutorial->sceneObject()));
}

void RoomScreenView::HallOfFameTutorialParts::OnButtonPressed() {
  if (_hallOffFameTutorialHint) _hallOffFameTutorialHint->OnButtonPressed();
}

void RoomScreenView::StopSeatHints() {
  StopMessageHints();
  if (!_hallOfFameRoutine.empty()) StopRoutine(_hallOfFameRoutine);
  _hallOfFameRoutine = {};
  if (_hallOfFameTutorial && _hallOfFameTutorial->isShown()) _hallOfFameTutorial->Hide();
}

}  // namespace Vorl::Room
