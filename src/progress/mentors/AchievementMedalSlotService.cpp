/*
 * Turns the configured slot list into slot records and spreads the player's medals over them.
 * Initialize rebuilds the records and equips the profile's list; later lists go through
 * EquipMedalsInSlot again, which fills the unlocked slots in configuration order and handles the
 * ring apart from the rest. State changes made here pass through ChangeState, so whoever listens
 * to a record hears of each one.
 */
#include "progress/mentors/AchievementMedalSlotService.h"

#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"

namespace Vorl {

void AchievementMedalSlotData::ChangeState(SlotState state) {
  currentState = state;
  onStateChanged.Invoke(currentState);
}

void AchievementMedalSlotData::TryEquipMedalInSlot(const AchievementMedalShort* medalData) {
  if (!medalData || currentState == SlotState::locked) {
    Logg::Log("[AchievementMedalSlotData] Failed to equip medal. Slot is locked");
    return;
  }
  // Stored before the state changes, so a listener called by ChangeState already reads the new
  // medal.
  achievementMedal = *medalData;
  ChangeState(SlotState::filled);
}

void AchievementMedalSlotData::ClearSlot() {
  achievementMedal.reset();
  ChangeState(SlotState::empty);
}

void AchievementMedalSlotService::Initialize() {
  // The old records go even when no configuration is found, which leaves the service without
  // slots.
  _slotsData.clear();
  auto config = GameConfig::ModuleConfig<Config::AchievementMedalsConfig>();
  if (!config) return;
  for (const auto& slot : config->slots) {
    bool known = false;
    for (const auto& data : _slotsData) known = known || data->slotType == slot.type;
    // A type the configuration repeats keeps its first place.
    if (known) continue;
    _slotsData.push_back(std::make_shared<AchievementMedalSlotData>(slot.type, slot.isLocked));
  }
  if (_playerStats) EquipMedalsInSlot(&_playerStats->profile().achievementMedals);
}

void AchievementMedalSlotService::EquipMedalsInSlot(const std::vector<AchievementMedalShort>* medalsData) {
  if (!medalsData) return;
  using State = AchievementMedalSlotData::SlotState;
  std::vector<AchievementMedalSlotData*> open;
  for (const auto& slot : _slotsData)
    if (slot->currentState != State::locked && slot->slotType != AchievementMedalSlotType::ring) open.push_back(slot.get());
  // Clearing first leaves surplus slots empty: with three open slots and two medals, the first two
  // are filled again and the third stays empty. The ring slot is not in this list, so medals
  // without a ring leave it as it was.
  for (auto* slot : open)
    if (slot->currentState == State::filled) slot->ClearSlot();
  size_t next = 0;
  for (const auto& medal : *medalsData) {
    if (medal.version == MedalVersion::ring) continue;
    if (next >= open.size()) {
      Logg::LogError("[AchievementMedalSlotService] Medals data count is more than slots count!");
      return;
    }
    open[next++]->TryEquipMedalInSlot(&medal);
  }
  AchievementMedalSlotData* ringSlot = nullptr;
  for (const auto& slot : _slotsData)
    if (!ringSlot && slot->slotType == AchievementMedalSlotType::ring && slot->currentState != State::locked) ringSlot = slot.get();
  const AchievementMedalShort* ring = nullptr;
  for (const auto& medal : *medalsData)
    if (!ring && medal.version == MedalVersion::ring) ring = &medal;
  if (ringSlot && ring) ringSlot->TryEquipMedalInSlot(ring);
}

// Acts only on a locked slot, so a repeated call cannot empty one that already holds a medal.
void AchievementMedalSlotService::UnlockVipSlotLocal(AchievementMedalSlotType type) {
  if (type != AchievementMedalSlotType::vip3 && type != AchievementMedalSlotType::vip4) return;
  for (const auto& slot : _slotsData)
    if (slot->slotType == type && slot->currentState == AchievementMedalSlotData::SlotState::locked)
      slot->ChangeState(AchievementMedalSlotData::SlotState::empty);
}

}  // namespace Vorl
