#pragma once
// The pet storage state (pets module, storage answers and the league-points multiplier event).

#include <cstdint>

#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

struct PetStorage {
  // End of the league-points multiplier.
  int64_t leaguePointsXnFinishTime = 0;
  int32_t feedRequired = 0;
  int32_t feedCurrent = 0;
  int32_t collectedPointCurrent = 0;
  float availablePercent = 0;
  int32_t multiplier = 0;
};
VORL_RECORD(PetStorage, VORL_FIELD(leaguePointsXnFinishTime), VORL_FIELD(feedRequired), VORL_FIELD(feedCurrent),
            VORL_FIELD(collectedPointCurrent), VORL_FIELD(availablePercent), VORL_FIELD(multiplier))

}  // namespace Vorl::Config
