#pragma once
// The story game's energy, as its answers and its push event carry it.

#include <cstdint>

#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Network {

struct EnergyState {
  int32_t currentEnergy = 0;
  // When the next energy point arrives.
  uint64_t nextTickTimestamp = 0;
  // When the energy is full.
  uint64_t maxEnergyTimestamp = 0;
};
VORL_RECORD(EnergyState, VORL_FIELD(currentEnergy), VORL_FIELD(nextTickTimestamp), VORL_FIELD(maxEnergyTimestamp))

}  // namespace Vorl::Network
