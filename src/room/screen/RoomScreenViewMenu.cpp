// The change-room menu on the table: opened from the room's menu control, its choices go to the
// model, and its countdown follows the room's exit lock.
#include "app/Game.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "data/config/VoiceRoomRecords.h"
#include "data/player/PlayerStats.h"
#include "dialogs/social/FriendListDialogData.h"
#include "engine/ui/Prefab.h"
#include "room/game/RoomChangeWithPhotoService.h"
#include "room/game/RoomState.h"
#include "room/screen/ChangeRoomDropdown.h"
#include "room/screen/RoomScreen.h"
#include "room/screen/RoomScreenView.h"

namespace Vorl::Room {

void RoomScreenView::WireChangeRoomMenu() {
  if (!_roomDropdown) return;
  _roomDropdown->Init();
  HardExitPopup();
  _roomDropdown->onRandomRoomPressed.AddListener([this](bool isVoice) {
    RoomScreen* model = _viewModel();
    RoomState* r = room();
    if (!model || !r || _roomChanging || model->TryLockChangeRoom()) return;
    _roomChanging = true;
    model->ChangeRoom(false, isVoice, RoomPlayTypeEnum::bottleRoom);
  });
  _roomDropdown->onPlayTodPressed.AddListener([this] {
    RoomScreen* model = _viewModel();
    if (!model || _roomChanging || model->TryLockChangeRoom()) return;
    _roomChanging = true;
    model->ChangeRoom(false, false, RoomPlayTypeEnum::todRoom);
  });
  _roomDropdown->onInternationalRoomPressed.AddListener([this] {
    RoomScreen* model = _viewModel();
    RoomState* r = room();
    if (!model || !r || _roomChanging || model->TryLockChangeRoom()) return;
    _roomChanging = true;
    model->ChangeRoom(true, r->isVoiceRoom(), r->roomPlayType());
  });
  _roomDropdown->onExitRoomPressed.AddListener([this] {
    if (RoomScreen* model = _viewModel()) model->ExitRoom();
  });
  _roomDropdown->onSearchSpeakersRoomPressed.AddListener([this] {
    if (RoomScreen* model = _viewModel()) model->SearchSpeakersRoom();
  });
  _roomDropdown->onJoinToFriendPressed.AddListener([this] {
    if (RoomScreen* model = _viewModel()) model->JoinToFriend();
  });
  _roomDropdown->onLeaveJoiningQueuePressed.AddListener([this] {
    _roomChanging = false;
    if (RoomScreen* model = _viewModel()) model->LeaveJoinFriendQueue();
  });
  _roomDropdown->onGetPremiumPressed.AddListener([this] {
    if (RoomScreen* model = _viewModel()) model->ShowVipFeatureDialog();
  });
}

HardExitDropdown* RoomScreenView::HardExitPopup() {
  if (!_roomDropdown) return nullptr;
  // The popup's component is made with its object: taken at the first use.
  if (!_roomDropdown->hardExitDrop())
    _roomDropdown->SetHardExitDrop(engine::TemplateParts(sceneObject()).Find<HardExitDropdown>("_hardExitDrop"));
  return _roomDropdown->hardExitDrop();
}

void RoomScreenView::ShowChangeRoomMenu() { ShowExitDropdown(nullptr, nullptr, nullptr); }

void RoomScreenView::ShowExitDropdown(const FriendListDialogData* data, const MatchedPlayersData* matchedUsers,
                                      const std::vector<ShortProfile>* onboardingPartners) {
  if (!_roomDropdown) return;
  RoomState* r = room();
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  const bool speakers = config && config->speakersRoomEnabled() && config->speakersRoomConfig();
  VoiceCommunicationInterfaceType voiceType = VoiceCommunicationInterfaceType::None;
  if (auto voice = GameConfig::ModuleConfig<Config::VoiceCommunicationConfig>(); voice && voice->isVoiceInterfaceEnable)
    voiceType = static_cast<VoiceCommunicationInterfaceType>(voice->voiceInterfaceType);
  PremiumPromoDropdownData promo;
  Vorl::Game* g = game();
  if (g && g->changeWithPhotoService && g->changeWithPhotoService->isEnabled()) {
    auto& photoModel = g->changeWithPhotoService->GetModel();
    const bool superVip = g->playerStats && g->playerStats->isSuperVip();
    promo.isNeedShowPromo = !photoModel.attemptsAvailable() && !superVip;
    promo.timeLeftTillNextAttempt = photoModel.timeTillNextAttempt;
  }
  _roomDropdown->Show(config && config->foreignRoomEnabled(), speakers, data, matchedUsers, voiceType,
                      r && r->roomPlayType() == RoomPlayTypeEnum::todRoom, promo, onboardingPartners);
}

void RoomScreenView::HideDropdown() {
  if (_roomDropdown) _roomDropdown->Hide();
}

}  // namespace Vorl::Room
