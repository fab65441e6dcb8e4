#pragma once
// Collection pets: the pet with its production state, the locations with their floors and slots,
// and the kinds of pets popups. Reward bundles carry pets too, so this header stays free of
// player cards.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/config/PetStorageRecords.h"
#include "data/player/ProductBasic.h"
#include "net/records/ProfileCarriedRecords.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

enum class PetRarityTypes { common = 1, uncommon = 2, rare = 3, epic = 4, legendary = 5 };
VORL_ENUM_NAMES(PetRarityTypes, common, uncommon, rare, epic, legendary)

enum class PetPopupTypes { none = 0, rebalance = 1, conversion = 2 };
VORL_ENUM_NAMES(PetPopupTypes, none, rebalance, conversion)

// A pet's production: it fills one step per tick up to its maximum; feeding starts it again.
struct Production {
  int32_t maxTickAmount = 0;
  // Ticks produced since the last feeding.
  int32_t currentState = 0;
  // True: something to collect only at the maximum; false: after any tick.
  bool isMaxTickReward = false;
  // Food needed per produced tick.
  int32_t feedCount = 0;
  // Seconds on the server's local clock; 0: full, no tick pending.
  uint64_t nextTick = 0;
  float storagePercent = 0;
  std::vector<ProductBasic> products;
  std::shared_ptr<PetBox> petBox;
};
VORL_RECORD(Production, VORL_FIELD(maxTickAmount), VORL_FIELD(currentState), VORL_FIELD(isMaxTickReward),
            VORL_FIELD(feedCount), VORL_FIELD(nextTick), VORL_FIELD(storagePercent), VORL_FIELD(products),
            VORL_FIELD(petBox))

struct Pet {
  std::string id;
  // Species and its variant.
  int32_t type = 0;
  int32_t subtype = 0;
  PetRarityTypes rarity{};
  int32_t level = 0;
  std::string name;
  // Not yet owned.
  bool isLocked = false;
  bool isNew = false;
  std::shared_ptr<Production> production;
  bool isInSlot = false;
  // A temporary pet dies at `deadTime` (Unix seconds).
  bool isTemporary = false;
  int64_t deadTime = 0;
};
VORL_RECORD(Pet, VORL_FIELD(id), VORL_FIELD(type), VORL_FIELD(subtype), VORL_FIELD(rarity), VORL_FIELD(level),
            VORL_FIELD(name), VORL_FIELD(isLocked), VORL_FIELD(isNew), VORL_FIELD(production), VORL_FIELD(isInSlot),
            VORL_FIELD(isTemporary), VORL_FIELD(deadTime))

struct PetLocationSlot {
  std::string id;
  std::shared_ptr<Pet> pet;
  int32_t type = 0;
  int32_t subtype = 0;
};
VORL_RECORD(PetLocationSlot, VORL_FIELD(id), VORL_FIELD(pet), VORL_FIELD(type), VORL_FIELD(subtype))

struct PetFloor {
  std::string id;
  // The floor's background image name.
  std::string background;
  std::vector<PetLocationSlot> slots;
};
VORL_RECORD(PetFloor, VORL_FIELD(id), VORL_FIELD(background), VORL_FIELD(slots))

struct PetLocation {
  std::string id;
  std::vector<PetFloor> floors;
};
VORL_RECORD(PetLocation, VORL_FIELD(id), VORL_FIELD(floors))

}  // namespace Vorl::Config
