#pragma once
// The event contest module's record, under the name the configuration gives it.

#include "data/config/EventContestRecords.h"

namespace Vorl {
using Config::EventContestConfig;
}  // namespace Vorl
