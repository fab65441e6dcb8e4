#pragma once

#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl {

// The pets module's configuration record.
struct PetsConfig {
  // The pets collection's variant number; it picks the food picture.
  int type = 0;
};
VORL_RECORD(PetsConfig, VORL_FIELD(type))

}  // namespace Vorl
