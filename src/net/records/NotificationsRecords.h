#pragma once
// Records of the in-game notifications that the wire catalogue carries.

#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl {

// Which rewards a rewards request asks for; travels as its number.
enum class RewardsType { none = 0, eventContest = 1, ratings = 2 };
VORL_ENUM_NAMES(RewardsType, none, eventContest, ratings)

}  // namespace Vorl
