// The pets: production ticks, feeding, death dates, location slots, popups, food and rarity colours.
#include "net/records/PetRecords.h"

#include "core/utils/log/Logg.h"
#include "core/utils/text/DateUtils.h"
#include "data/config/GameConfigAccess.h"
#include "net/backend/ServerTime.h"
#include <algorithm>
#include <limits>

namespace Vorl::Config {

// Sets when production advances next; 0 means nothing is scheduled, and Feed reads that 0 as idle.
// Full production and a missing pets record both end at 0.
void Production::SetNextTick() {
  if (currentState >= maxTickAmount) {
    nextTick = 0;
    return;
  }
  const auto pets = Current::petsConfig();
  if (!pets) {
    Logg::LogError("[Production] No pets record: the next tick cannot be scheduled");
    nextTick = 0;
    return;
  }
  // A tick lasts at least a second, and a length past the signed range stops at its end.
  const uint64_t now = static_cast<uint64_t>(std::max<int64_t>(Network::ServerTime::localTime(), 0));
  // Both terms are at most the signed maximum, so their unsigned sum cannot wrap before the min
  // below. At time 1000 a duration of 0 gives 1001.
  const uint64_t length = std::clamp<uint64_t>(pets->tickDuration, 1, std::numeric_limits<int64_t>::max());
  nextTick = std::min<uint64_t>(now + length, std::numeric_limits<int64_t>::max());
}

// Counts one step and schedules the next. With a maximum of 3, state 2 becomes 3 and the schedule
// turns to 0; a further call stays at 3. The sum is widened first so the largest int32_t does not
// overflow, and a negative maximum is raised to 0 because clamp needs ordered bounds.
void Production::Tick() {
  // Within 0 and the maximum, whatever the server sent.
  currentState = static_cast<int32_t>(std::clamp<int64_t>(int64_t{currentState} + 1, 0, std::max<int32_t>(maxTickAmount, 0)));
  SetNextTick();
}

// Empties the count but keeps a running countdown, so feeding does not postpone the next tick. The
// state is cleared before SetNextTick, which would otherwise see full production and store 0
// again.
void Production::Feed() {
  const bool wasIdle = nextTick == 0;
  currentState = 0;
  if (wasIdle) SetNextTick();
}

// Unlike Feed, restarts the countdown even when one is running.
void Production::Reset() {
  currentState = 0;
  SetNextTick();
}

// With isMaxTickReward anything short of the maximum counts as empty: 2 of 3 is empty, 3 of 3 is
// not. Otherwise a single tick is enough.
bool Pet::isStateIsEmpty() const {
  if (!production) return true;
  if (production->isMaxTickReward) return production->currentState != production->maxTickAmount;
  return production->currentState == 0;
}

// Listeners are called after the change, and also for a pet without production.
void Pet::Feed() {
  if (production) production->Feed();
  onPetStateUpdated.Invoke(this);
}

void Pet::Tick() {
  if (production) production->Tick();
  onPetStateUpdated.Invoke(this);
}

// Raises no onPetStateUpdated, unlike Feed and Tick.
void Pet::ResetProduction() {
  if (production) production->Reset();
}

void Pet::UpdateTick() {
  if (production) production->SetNextTick();
}

// Meaningful only for a temporary pet; check isTemporary first, as the fallback is just the
// current time.
Utils::DateTime Pet::GetDeathDate() const {
  if (isTemporary) return Utils::DateUtils::ConvertToDateTime(deadTime);
#ifndef NDEBUG
  Logg::LogError("Pet is not temporary!");
#endif
  return Utils::DateTime::Now();
}

// Compares the kind of pet, not the individual: rarity and production are ignored.
bool Pet::Equals(const Pet& other) const {
  return type == other.type && subtype == other.subtype && level == other.level;
}

// Type 3, subtype 1, rarity 2 and level 5 give "3_1_2_5".
std::string Pet::ToStat() const {
  return std::to_string(type) + "_" + std::to_string(subtype) + "_" + std::to_string(static_cast<int>(rarity)) + "_" +
         std::to_string(level);
}

// Null empties the slot; listeners are told even when the same pet is set again.
void PetLocationSlot::SetPet(std::shared_ptr<Pet> newPet) {
  pet = std::move(newPet);
  onSlotChanged.Invoke(this);
}

// The first match wins. The pointer leads into `popups`, so it must not outlive that list or a
// change to it.
const PetsPopupInfo* PetsPopups::GetPopup(PetPopupTypes type) const {
  if (!popups) return nullptr;
  for (const auto& popup : *popups)
    if (popup.type == type) return &popup;
  return nullptr;
}

void PetsConfig::AddFood(const ProductBasic& product) {
  if (product.id != ProductType::Food) {
    Logg::LogError("[AddFood] product.id != ProductType.Food");
    return;
  }
  if (!food) food = std::make_shared<ProductBasic>(ProductBasic{0, ProductType::Food});
  food->count += product.count;
}

void PetsConfig::RemoveFood(uint64_t count) {
  if (!food) return;
  if (food->count < count) {
    // The server has already taken the food: the stock ends at 0 rather than staying as it was.
    Logg::LogWarning("[RemoveFood] food.count < count");
    food->count = 0;
    return;
  }
  food->count -= count;
}

engine::Color PetsConfig::GetRarityColor(PetRarityTypes rarity) const {
  if (auto it = rarityColors.find(rarity); it != rarityColors.end()) return it->second;
  return {0.62f, 0.52f, 0.52f, 1};
}

}  // namespace Vorl::Config
