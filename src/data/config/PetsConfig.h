#pragma once
// The pets module's record, under the name the configuration gives it.

#include "net/records/PetRecords.h"

namespace Vorl {
using Config::PetsConfig;
}  // namespace Vorl
