// The player card on the table: a tap on an occupied seat opens it, a player leaving the seat
// closes it, and its actions go to the room screen model.
#include "analytics/Statistic.h"
#include "data/player/Profile.h"
#include "room/chat/RoomChatView.h"
#include "room/game/Player.h"
#include "room/game/RoomState.h"
#include "room/screen/PlayerSlot.h"
#include "room/screen/RoomScreen.h"
#include "room/screen/RoomScreenView.h"

#include "ui/facade/VorlUI.h"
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
  _selectedUserHud->onUnlockMessagesPressed.AddListener(withUser(&RoomScreen::TryShowLockedDialog));
  _selectedUserHud->onPrivatePressed.AddListener([this](const ProfileReadOnly* profile, const std::string&) {
    if (RoomScreen* model = _viewModel(); model && profile) model->OpenPrivateChat(*profile);
  });
  _selectedUserHud->onComplainPressed.AddListener([this](const ProfileReadOnly* profile) {
    if (RoomScreen* model = _viewModel(); model && profile) model->OpenComplainScreen(*profile);
  });
  _selectedUserHud->onInventoryPressed.AddListener([this] {
    if (RoomScreen* model = _viewModel()) model->OpenInventory();
  });
  // The player's name goes into the chat's input, to write to them.
  _selectedUserHud->onSendMsgPressed.AddListener([this](const ProfileReadOnly* profile) {
    Statistic::Send("room_context_name_in_chat_click");
    Chat::RoomChatView* chat = chatView();
    RoomState* r = room();
    const std::shared_ptr<Player> player = profile && r ? r->FindUserPlayer(profile->userId()) : nullptr;
    if (chat && player && player->profile) chat->AddTargetPlayer(player->profile);
  });
  _selectedUserHud->onRequestVpPressed.AddListener([this](const ProfileReadOnly* profile, bool toGive) { OnRequestVpPressed(profile, toGive); });
  _selectedUserHud->onVipSystemBadgePressed.AddListener([this](BadgeType badge) {
    if (RoomScreen* model = _viewModel(); model && badge != BadgeType::vip0) model->GoToVipSystem(static_cast<int>(badge), "fromRoom");
  });
  _selectedUserHud->onZoomPhotoPressed.AddListener([](const ProfileReadOnly* profile) {
    if (!profile) return;
    Statistic::Send("room_profile_zoom_click", "", "", std::to_string(profile->userId()));
    UI::VorlUI* ui = UI::VorlUI::hasInstance() ? UI::VorlUI::instance() : nullptr;
    if (const auto photo = profile->photo(); ui && photo) ui->TryOpenZoomAvatarDialog(profile->userId(), *photo);
  });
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
