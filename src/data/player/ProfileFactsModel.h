#pragma once
// The editing copy of the own facts: one entry per slot (slots 0 to the configured amount, plus
// any further slot a profile brings), in the order they were added, each a question of the
// catalogue with the player's answer; factId -1 marks an empty slot.

#include <cstdint>
#include <string>
#include <vector>

#include "net/records/ExperimentRecords.h"
#include "net/records/ProfileCarriedRecords.h"

namespace Vorl {

namespace Network {
struct FactData;
}

// The buttons of a slot in the facts list.
enum class SlotButtonType : int32_t { AddNewFact = 0, EditFact = 1, DeleteFact = 2, ReplaceFact = 3 };

inline bool IsEmpty(const UserFactModel& fact) { return fact.factId == -1; }
inline bool IsModerationError(const UserFactModel& fact) { return !fact.moderationError.empty(); }

class ProfileFactsModel {
 public:
  static constexpr int32_t EMPTY_FACT_ID = -1;

  ProfileFactsModel(int32_t slotsAmount, std::vector<Config::FactItem> facts);

  void CreateEmptySlots(int32_t amount);
  void ClearSlots();
  // Copies of the given facts, each under its own slot id (one outside the configured range is
  // added as a further slot).
  void SetFacts(const std::vector<UserFactModel>& newFacts);
  // The slot's question becomes the item's and its answer `answer`; a moderation error stays.
  void SetFactAnswer(int32_t slotId, const Config::FactItem& factItem, const std::string& answer) {
    SetFactBySlotId(slotId, factItem, answer);
  }
  void SetFactBySlotId(int32_t slotId, const Config::FactItem& factItem, const std::string& answer);
  // An existing slot becomes empty; an unknown slot id is ignored.
  void ClearSlotById(int32_t slotId);
  // The slot, made empty first when the id is not known yet.
  UserFactModel& GetFactBySlotId(int32_t slotId);
  // Every slot is empty or has no answer.
  bool IsEmptyFacts() const;
  // One record per slot with a question (answered or not), in slot order.
  std::vector<Network::FactData> GetModelAsFactData() const;
  // The catalogue's questions no slot uses, in catalogue order.
  std::vector<Config::FactItem> GetFactsForSelection() const;

  const std::vector<UserFactModel>& slotToUserFacts() const { return _slots; }

 private:
  std::vector<UserFactModel> _slots;
  int32_t _slotsAmount = 0;
  std::vector<Config::FactItem> _facts;
};

}  // namespace Vorl
