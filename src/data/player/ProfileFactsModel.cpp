/*
 * Holds the editable facts as a list of slots, each found by a linear search for its slot id.
 * `GetFactBySlotId` does the central work: it creates a missing slot, so filling, resetting and
 * answering all rest on it.
 */
#include "data/player/ProfileFactsModel.h"

#include <algorithm>

#include "net/records/PreloginProfileRecords.h"

namespace Vorl {

ProfileFactsModel::ProfileFactsModel(int32_t slotsAmount, std::vector<Config::FactItem> facts)
    : _slotsAmount(slotsAmount), _facts(std::move(facts)) {
  CreateEmptySlots(_slotsAmount);
}

void ProfileFactsModel::CreateEmptySlots(int32_t amount) {
  for (int32_t slot = 0; slot < amount; ++slot) GetFactBySlotId(slot);
}

void ProfileFactsModel::ClearSlots() {
  _slots.clear();
  CreateEmptySlots(_slotsAmount);
}

void ProfileFactsModel::SetFacts(const std::vector<UserFactModel>& newFacts) {
  ClearSlots();
  // `newFacts` must not be this model's own list, which `ClearSlots` has just emptied. When two
  // facts share a slot id, the later one wins.
  for (const UserFactModel& fact : newFacts) GetFactBySlotId(fact.slotId) = fact;
}

void ProfileFactsModel::SetFactBySlotId(int32_t slotId, const Config::FactItem& factItem, const std::string& answer) {
  UserFactModel& slot = GetFactBySlotId(slotId);
  slot.factId = factItem.factId;
  slot.factText = factItem.factText;
  slot.answerText = answer;
}

void ProfileFactsModel::ClearSlotById(int32_t slotId) {
  auto it = std::find_if(_slots.begin(), _slots.end(), [&](const UserFactModel& f) { return f.slotId == slotId; });
  // Searches by itself because `GetFactBySlotId` would add the unknown slot.
  if (it == _slots.end()) return;
  *it = UserFactModel{slotId, EMPTY_FACT_ID, {}, {}, {}};
}

UserFactModel& ProfileFactsModel::GetFactBySlotId(int32_t slotId) {
  auto it = std::find_if(_slots.begin(), _slots.end(), [&](const UserFactModel& f) { return f.slotId == slotId; });
  if (it != _slots.end()) return *it;
  // Adding a slot may move the vector, so references from earlier calls must not be used after it.
  return _slots.emplace_back(UserFactModel{slotId, EMPTY_FACT_ID, {}, {}, {}});
}

bool ProfileFactsModel::IsEmptyFacts() const {
  // A question without an answer counts as empty here, yet `GetModelAsFactData` still includes it.
  // With no slots the result is true.
  return std::all_of(_slots.begin(), _slots.end(), [](const UserFactModel& f) { return IsEmpty(f) || f.answerText.empty(); });
}

std::vector<Network::FactData> ProfileFactsModel::GetModelAsFactData() const {
  std::vector<Network::FactData> out;
  for (const UserFactModel& f : _slots)
    if (!IsEmpty(f)) out.push_back(Network::FactData{f.factId, f.slotId, f.answerText});
  return out;
}

std::vector<Config::FactItem> ProfileFactsModel::GetFactsForSelection() const {
  std::vector<Config::FactItem> out;
  // Compares question ids only, so a question stays reserved by its slot even before it is
  // answered.
  for (const Config::FactItem& item : _facts)
    if (std::none_of(_slots.begin(), _slots.end(), [&](const UserFactModel& f) { return f.factId == item.factId; }))
      out.push_back(item);
  return out;
}

}  // namespace Vorl
