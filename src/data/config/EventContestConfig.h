#pragma once

#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl {

// The seasonal event contest's configuration record.
struct EventContestConfig {
  // The event's variant number; it picks the event-currency picture.
  int type = 0;
};
VORL_RECORD(EventContestConfig, VORL_FIELD(type))

}  // namespace Vorl
