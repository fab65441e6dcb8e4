// The room screen view's controls around the table: changing the room, the friend's queue, the
// locked exit, and the feature events the model relays while the screen shows.
#include "core/utils/log/Logg.h"
#include "core/mapping/RecordMapping.h"
#include "room/screen/RoomCollaborators.h"
#include "social/relations/RelationsService.h"
#include "net/records/RelationsEventsRecords.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "room/chat/RoomChatView.h"
#include "net/records/ShortProfile.h"
#include "net/records/RelationshipRecords.h"
#include "net/records/Profile.h"
#include "room/game/Player.h"
#include "room/game/RoomState.h"
#include "room/screen/ChangeRoomDropdown.h"
#include "room/screen/PlayerSlot.h"
#include "room/screen/RoomScreen.h"
#include "room/screen/RoomScreenView.h"
#include "ui/framework/Openers.h"

namespace Vorl::Room {

void RoomScreenView::OnChangeRoomPressed() {
  if (RoomState* r = room()) OnChangeRoomPressed(false, r->isVoiceRoom(), r->roomPlayType());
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
  if (RoomScreen* model = _viewModel()) model->ApplyFriendProfileToQueue();
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowJoinFriendQueueDialog();
}

void RoomScreenView::OnProfileUpdated(const ShortProfile& data) {
#ifndef NDEBUG
  if (verboseLogging) {
    std::string line = "[OnProfileUpdated] \n>>>>>>>>> data is null check: False\n>>>>>>>>> user id: " + std::to_string(data.userId) +
                       "\n>>>>>>>>> avatar mask id: " + std::to_string(data.avatarMaskId) + "\nActivities";
    for (const ToDActivityInfo& activity : data.todActivities) {
      const char* type = Records::EnumName(activity.type);
      line += std::string("\n>>>>>>>>> activity: ") + (type ? type : "");
    }
    line += "\nGoods";
    for (const ExpiredGood& good : data.activeGoods) line += "\n>>>>>>>>> good: " + good.id;
    line += "\nUsers in slots";
    for (PlayerSlot* slot : _playerSlots)
      if (slot && !slot->isEmpty()) line += "\n>>>>>>>>> user: " + std::to_string(slot->userId());
    Logg::Log(line);
  }
#endif
  if (PlayerSlot* slot = FindPlayerSlot(data.userId)) slot->OnUserUpdated(RelationServiceType());
}

ServiceType RoomScreenView::RelationServiceType() const {
  const RoomCollaborators* g = app();
  return g && g->relationsService && g->relationsService->GetServiceType() == 1 ? ServiceType::Advanced : ServiceType::Basic;
}

void RoomScreenView::UpdateRelationProgress(const Network::Events::RelationProgressChanged& data) {
  if (PlayerSlot* slot = FindPlayerSlot(data.userId)) slot->UpdateRelationProgress(data, RelationServiceType());
}

void RoomScreenView::AddNewRelationProgress(const Network::Events::NewRelationAdded& data) {
  if (PlayerSlot* slot = FindPlayerSlot(data.userId)) slot->AddRelationProgress(RelationServiceType());
}

// Also while hidden: the player is no longer on the way to the friend.
void RoomScreenView::OnPlayerExitQueueToJoinAFriend() { _roomChanging = false; }

void RoomScreenView::SetRoomLabel(const std::string& text) {
  if (_roomTitleText && !text.empty()) _roomTitleText->SetText(text);
}

// Seat marks that feature services update: each finds its seat and has it read itself again.
void RoomScreenView::OnPadawanQuestUpdated(uint64_t padawanId, int icon) {
  RoomState* r = room();
  const auto player = r ? r->FindUserPlayer(padawanId) : nullptr;
  if (!isVisible() || !player) return;
  if (PlayerSlot* slot = SlotAt(player->position)) slot->CheckPadawanQuestStatus(static_cast<PadawanQuestIconType>(icon));
}

void RoomScreenView::ResetOnboardingSelectedPartnerIcons(uint64_t userId) {
  for (PlayerSlot* slot : _playerSlots)
    if (slot && !slot->isEmpty() && slot->userId() == userId) slot->CheckIsOnboardingPartnerSelected(false);
}

// A player's love house or flirtation changed: the seated player's record follows, so that the
// card and the seat read the new state.
void RoomScreenView::OnRelationshipChanged(uint64_t userId, std::shared_ptr<Config::LoveHouseConfig> loveHouse,
                                           std::shared_ptr<Config::FlirtationConfig> flirtation) {
  RoomState* r = room();
  if (!r) return;
  for (const std::shared_ptr<Player>& player : r->players)
    if (player && player->profile && player->profile->userId == userId && player->profile->relationship)
      player->profile->relationship->UpdateRelationshipData(loveHouse, flirtation);
}

void RoomScreenView::OnFruitRouletteWin(const std::shared_ptr<ShortProfile>& winner, uint64_t amount) {
  if (Chat::RoomChatView* chat = chatView(); chat && winner) chat->ShowFruitRouletteChatMessage(winner, amount);
}

void RoomScreenView::SetAutoTranslatedText(const std::string& messageId, const std::string& text) {
  if (Chat::RoomChatView* chat = chatView()) chat->SetAutoTranslatedText(messageId, text);
}

}  // namespace Vorl::Room

namespace Vorl::Room {

Chat::RoomChatView* RoomScreenView::chatView() const {
  return _vorlChat ? _vorlChat->FindComponentInChildren<Chat::RoomChatView>(true) : nullptr;
}

}  // namespace Vorl::Room
