#pragma once
// Records of the relations, weddings and followers feature that the wire catalogue carries.
// `ActionTagType` travels inside player cards and is declared with them.

#include <cstdint>
#include <memory>

#include "net/records/ShortProfile.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl {

// The order of the relations list; travels as its number (0 by date, 1 by level).
enum class SortType { Date = 0, Level = 1 };

// A player of a relations top.
struct OsaUser {
  std::shared_ptr<ShortProfile> profile;
};
VORL_RECORD(OsaUser, VORL_FIELD(profile))

// An entry of the relationship tops and of the admirers list.
struct ZivEriDuvu : OsaUser {
  int32_t place = 0;
  int32_t points = 0;
};
VORL_RECORD_DERIVED(ZivEriDuvu, OsaUser, VORL_FIELD(place), VORL_FIELD(points))

}  // namespace Vorl
