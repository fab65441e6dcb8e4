#pragma once
// The player's medal slots: one record per configured slot type, in the configuration's order,
// and the rule that puts the equipped medals into them.

#include <memory>
#include <optional>
#include <vector>

#include "core/reactive/Event.h"
#include "net/records/MastersRecords.h"

namespace Vorl {

class PlayerStats;
using ::Vorl::AchievementMedalSlotType;

class AchievementMedalSlotData {
 public:
  enum class SlotState { filled = 0, empty = 1, locked = 2 };

  AchievementMedalSlotData(AchievementMedalSlotType type, bool isLocked)
      : slotType(type), currentState(isLocked ? SlotState::locked : SlotState::empty) {}

  const AchievementMedalSlotType slotType;
  SlotState currentState;
  std::optional<AchievementMedalShort> achievementMedal;
  MedalTypes currentMedalType() const { return achievementMedal ? achievementMedal->medalType : MedalTypes::none; }

  // Raised after every change, also one to the state the slot had.
  Utils::Event<SlotState> onStateChanged;

  void ChangeState(SlotState state);
  void TryEquipMedalInSlot(const AchievementMedalShort* medalData);
  void ClearSlot();
  // Whether the slot may hold that medal: the ring slot the ring only, the others anything else.
  bool Accepts(MedalVersion version) const {
    return (slotType == AchievementMedalSlotType::ring) == (version == MedalVersion::ring);
  }
};

class AchievementMedalSlotService {
 public:
  explicit AchievementMedalSlotService(PlayerStats* playerStats) : _playerStats(playerStats) {}

  // Rebuilds the records from the configuration, then equips the profile's medals.
  void Initialize();
  void Clear() { _slotsData.clear(); }
  void EquipMedalsInSlot(const std::vector<AchievementMedalShort>* medalsData);
  void UnlockVipSlotLocal(AchievementMedalSlotType type);
  // A new list in slot order; the records live until the next options load rebuilds them.
  std::vector<std::shared_ptr<AchievementMedalSlotData>> slotsData() const { return _slotsData; }

 private:
  PlayerStats* _playerStats = nullptr;
  std::vector<std::shared_ptr<AchievementMedalSlotData>> _slotsData;
};

}  // namespace Vorl
