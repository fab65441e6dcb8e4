#pragma once
// Records of the masters and mentors feature that the wire catalogue carries.

#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl {

// The kind of a tag on a ward of the mentor statistics; travels as its number.
enum class WardTagType { Default = 0, New = 10, DailyInactive = 20, PointsToTargetLeague = 30 };
VORL_ENUM_NAMES(WardTagType, Default, New, DailyInactive, PointsToTargetLeague)

}  // namespace Vorl
