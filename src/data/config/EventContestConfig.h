#pragma once
// The event contest module's record, under the name the configuration gives it.

#include "net/records/EventContestRecords.h"

namespace Vorl {
using Config::EventContestConfig;
}  // namespace Vorl
