#pragma once
// Server polls.

#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

// Which poll; travels as its number.
enum class VoteTypeEnum { None = 0, FirstPurchase = 1 };
VORL_ENUM_NAMES(VoteTypeEnum, None, FirstPurchase)

}  // namespace Vorl::Config
