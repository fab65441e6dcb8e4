/*
 * Shows one speaker slot, combining slot data (muted, blocked) with the player sitting in it.
 * InitializeSlot must come first, because the slot number decides who controls the blocked mark:
 * in the owner's slot it follows whether a player is present, in the others it follows the slot
 * data.
 */
#include "room/screen/VoicePlayerSlotView.h"

#include "core/utils/log/Logg.h"
#include "net/records/VoiceRoomRecords.h"
#include "net/records/Profile.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "room/screen/PlayerSlotStatusView.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/widgets/player/PlayerIcon.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::Room {

VORL_PART_BINDING(VoicePlayerIndicatorView);
VORL_PART_BINDING(Widgets::PlayerIcon);
VORL_PART_BINDING(engine::Animator);

void VoicePlayerSlotView::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

void VoicePlayerSlotView::BindComponentParts() {
  // The icon and the light wake after the slot: they are looked for until found.
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
}

// The icon's profile is the only record of who sits here, so the id and isEmpty always agree with
// the avatar shown.
uint64_t VoicePlayerSlotView::playerId() const {
  return _playerIcon && _playerIcon->profile() ? _playerIcon->profile()->userId() : 0;
}

bool VoicePlayerSlotView::isEmpty() const { return !_playerIcon || !_playerIcon->profile(); }
bool VoicePlayerSlotView::isBlockedShown() const { return _blockMode && _blockMode->isActive(); }
bool VoicePlayerSlotView::isMutedShown() const { return _muteIcon && _muteIcon->isActive(); }
bool VoicePlayerSlotView::isFreeGiftShown() const { return _freeGiftIcon && _freeGiftIcon->isActive(); }

void VoicePlayerSlotView::InitializeSlot(const Config::VoiceSlot& slotData, std::function<void(int)> onPressed) {
  BindComponentParts();
  _onPressed = std::move(onPressed);
  // Set before UpdateSlot, which compares it with ownerOnlySlot.
  _slotPosition = slotData.slotId;
  UpdateSlot(slotData);
  CheckFreeGift();
}

void VoicePlayerSlotView::UpdateSlot(const Config::VoiceSlot& slotData) {
  UI::Dialogs::SetShown(_muteIcon, slotData.isMuted);
  // Slot data leaves the owner's slot alone here; InitializePlayer and Reset switch its mark.
  if (_slotPosition != ownerOnlySlot) UI::Dialogs::SetShown(_blockMode, slotData.isBlocked);
}

void VoicePlayerSlotView::InitializePlayer(const Config::SpeakerPlayer* player) {
  BindComponentParts();
  if (_slotPosition == ownerOnlySlot) UI::Dialogs::SetShown(_blockMode, false);
  // Without a profile the id is 0, the error is logged and Reset empties the slot, which in slot 1
  // brings the blocked mark back.
  const uint64_t userId = player && player->profile ? player->profile->userId : 0;
  if (_voiceIndicator) _voiceIndicator->SetPlayer(userId);
  if (player && player->profile) {
    if (_animator) _animator->SetBool("avatarLoaded", true);
    // The icon must have the profile before CheckFreeGift below, which reads it back from the
    // icon.
    if (_playerIcon) _playerIcon->Initialize(player->profile->readOnly());
  } else {
    Logg::LogError("Init player in slot error!");
    Reset();
  }
  CheckFreeGift();
}

void VoicePlayerSlotView::CheckFreeGift() {
  // An empty slot returns without touching the gift mark; hiding it is left to Reset.
  if (!_playerIcon || !_playerIcon->profile()) return;
  UI::Dialogs::SetShown(_freeGiftIcon, _playerIcon->profile()->canReceiveFreeNewbieGift());
}

void VoicePlayerSlotView::Reset() {
  BindComponentParts();
  if (_animator) _animator->SetBool("avatarLoaded", false);
  if (_playerIcon) _playerIcon->Reset();
  if (_voiceIndicator) _voiceIndicator->Reset();
  UI::Dialogs::SetShown(_freeGiftIcon, false);
  if (_slotPosition == ownerOnlySlot) UI::Dialogs::SetShown(_blockMode, true);
}

void VoicePlayerSlotView::UpdateSpeaking(const std::vector<SpeakingPlayerInfo>& players) {
  BindComponentParts();
  if (_voiceIndicator) _voiceIndicator->Speaking(players);
}

// The callback gets the slot number, not the player, so empty slots can be pressed too.
void VoicePlayerSlotView::OnPressed() {
  if (_onPressed) _onPressed(_slotPosition);
}

}  // namespace Vorl::Room

namespace {
[[maybe_unused]] const bool kVoicePlayerSlotViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Room::VoicePlayerSlotView>("VoicePlayerSlotView");
  return true;
}();
}  // namespace
