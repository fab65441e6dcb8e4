#pragma once
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl {

// The answer of a request whose body the player state does not read.
struct IgnoredAnswer {
  bool success = false;
};
VORL_RECORD(IgnoredAnswer, VORL_FIELD(success))

}  // namespace Vorl
