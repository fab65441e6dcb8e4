// The player card on the table: a tap on an occupied seat opens it, a player leaving the seat
// closes it, and its actions go to the room screen model.
#include "analytics/Statistic.h"
#include "net/records/Profile.h"
#include "room/chat/RoomChatView.h"
#include "room/game/Player.h"
#include "room/game/RoomState.h"
#include "room/screen/PlayerSlot.h"
#include "room/screen/RoomScreen.h"
#include "room/screen/RoomScreenView.h"

#include "ui/framework/Openers.h"
#include "room/screen/SelectedUserHUD.h"
#include "room/screen/SelectedUserHudParts.h"
#include "room/screen/RectTransformHelper.h"

namespace Vorl::Room {

void RoomScreenView::WirePlayerCard() {
  if (!_userSlotViewSelector) return;
  // The seats' presses are the view's for its whole life; the card's events only while it shows.
  for (PlayerSlot* slot : _playerSlots) {
    if (!slot) continue;
    slot->onClicked.AddListener([this, slot] { OnSlotPressed(slot); });
  }
}

void RoomScreenView::InitUserHud(bool isUniversalHud) {
  _isUniversalHud = isUniversalHud;
  if (!_userSlotViewSelector) return;
  // The card's events follow the form in use.
  const bool subscribed = !_userHudEvents.empty();
  SelectedUserHUD* before = _selectedUserHud;
  if (subscribed && before != _userSlotViewSelector->GetActiveUserHUDFor(isUniversalHud)) UnsubscribeUserHudEvents();
  _userSlotViewSelector->Initialize(isUniversalHud, _viewModel());
  _selectedUserHud = _userSlotViewSelector->GetActiveUserHUD();
  if (subscribed && _userHudEvents.empty()) SubscribeUserHudEvents();
  if (_rectTransformHelper) _rectTransformHelper->SetupHudRects(_selectedUserHud);
}

namespace {
// Adds `listener` to `signal` and keeps what takes it off again.
template <class... A, class F>
void Keep(std::vector<std::function<void()>>& undo, engine::Signal<A...>& signal, F&& listener) {
  const int token = signal.AddListener(std::forward<F>(listener));
  undo.push_back([&signal, token] { signal.RemoveListener(token); });
}
}  // namespace

void RoomScreenView::SubscribeUserHudEvents() {
  if (!_selectedUserHud || !_userHudEvents.empty()) return;
  SelectedUserHUD& card = *_selectedUserHud;
  auto withUser = [this](void (RoomScreen::*action)(uint64_t)) {
    return [this, action](const ProfileReadOnly* profile) {
      if (RoomScreen* model = _viewModel(); model && profile) (model->*action)(profile->userId());
    };
  };
  auto& undo = _userHudEvents;
  Keep(undo, card.onKickPressed, withUser(&RoomScreen::KiskUser));
  Keep(undo, card.onKickSavePressed, withUser(&RoomScreen::KickSaveUser));
  Keep(undo, card.onRobberPressed, withUser(&RoomScreen::SendRobber));
  Keep(undo, card.onProfilePressed, [this](const ProfileReadOnly* profile) { OnCardProfilePressed(profile); });
  Keep(undo, card.onUnlockMessagesPressed, withUser(&RoomScreen::TryShowLockedDialog));
  Keep(undo, card.onPrivatePressed, [this](const ProfileReadOnly* profile, const std::string& from) {
    Statistic::Send("click_button", "private_chat", from);
    if (RoomScreen* model = _viewModel(); model && profile) model->OpenPrivateChat(*profile);
  });
  Keep(undo, card.onComplainPressed, [this](const ProfileReadOnly* profile) {
    if (RoomScreen* model = _viewModel(); model && profile) model->OpenComplainScreen(*profile);
  });
  Keep(undo, card.onInventoryPressed, [this] {
    if (RoomScreen* model = _viewModel()) model->OpenInventory();
  });
  // The player's name goes into the chat's input, to write to them.
  Keep(undo, card.onSendMsgPressed, [this](const ProfileReadOnly* profile) {
    Statistic::Send("room_context_name_in_chat_click");
    Chat::RoomChatView* chat = chatView();
    RoomState* r = room();
    const std::shared_ptr<Player> player = profile && r ? r->FindUserPlayer(profile->userId()) : nullptr;
    if (chat && player && player->profile) chat->AddTargetPlayer(player->profile);
  });
  Keep(undo, card.onVipSystemBadgePressed, [this](BadgeType badge) {
    if (RoomScreen* model = _viewModel(); model && badge != BadgeType::vip0) model->GoToVipSystem(static_cast<int>(badge), "fromRoom");
  });
  Keep(undo, card.onZoomPhotoPressed, [](const ProfileReadOnly* profile) {
    if (!profile) return;
    Statistic::Send("room_profile_zoom_click", "", "", std::to_string(profile->userId()));
    UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr;
    if (const auto photo = profile->photo(); ui && photo) ui->TryOpenZoomAvatarDialog(profile->userId(), *photo);
  });
  Keep(undo, card.onRequestVpPressed, [this](const ProfileReadOnly* profile, bool toGive) { OnRequestVpPressed(profile, toGive); });
  // Courting the player: the model charges, asks the server and tells the card how it went.
  Keep(undo, card.onFlirtationPressed, [this](const AdmireTryStart& admire) {
    RoomScreen* model = _viewModel();
    if (model && admire.profile) model->AdmireTryStart(admire.cost, admire.profile->userId(), admire.onCompleted);
    else if (admire.onCompleted) admire.onCompleted(false, false);
  });
  // Following: the seated profile counts as followed once the server agreed.
  Keep(undo, card.onSubscribePressed,
       [this](uint64_t userId, std::function<void()> onCompleted, std::function<void(const std::string&)> onFailed, const std::string& from) {
         RoomScreen* model = _viewModel();
         if (!model) {
           if (onFailed) onFailed("no room");
           return;
         }
         auto self = weak<RoomScreenView>();
         model->SubscribeOnUser(
             userId,
             [self, userId, onCompleted] {
               if (onCompleted) onCompleted();
               RoomScreenView* view = self.get();
               PlayerSlot* slot = view ? view->FindPlayerSlot(userId) : nullptr;
               RoomState* r = view ? view->room() : nullptr;
               const std::shared_ptr<Player> player = slot && r ? r->FindUserPlayer(userId) : nullptr;
               if (player && player->profile && player->profile->userSubscriptionInfo) player->profile->userSubscriptionInfo->isUserInSubscribes = true;
             },
             std::move(onFailed), from);
       });
}

void RoomScreenView::UnsubscribeUserHudEvents() {
  auto undo = std::move(_userHudEvents);
  _userHudEvents.clear();
  // The card goes with the view: nothing to take off once it has.
  if (!_selectedUserHud || !_userSlotViewSelector) return;
  for (auto& u : undo) u();
}

// The card's season-pass buttons: the pass bought for the other player, or asked of them.
void RoomScreenView::OnRequestVpPressed(const ProfileReadOnly* profile, bool toGive) {
  RoomScreen* model = _viewModel();
  if (!model || !profile) return;
  Statistic::Send(toGive ? "donate_vp_click" : "ask_for_vp_click", std::to_string(profile->userId()), "premium");
  if (toGive) model->ShowBuyVpDialogForGift(profile);
  else model->ShowRequestVpDialog(profile->userId());
}

}  // namespace Vorl::Room
