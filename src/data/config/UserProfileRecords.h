#pragma once
// Account facts of the options snapshot.

#include <cstdint>
#include <vector>

#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

struct UserInfo {
  // Account creation time.
  uint64_t createdTime = 0;
  // VK photo albums not offered for photo import.
  std::vector<int64_t> exceptVkAlbumIds;
};
VORL_RECORD(UserInfo, VORL_FIELD_AS(createdTime, "created"), VORL_FIELD(exceptVkAlbumIds))

}  // namespace Vorl::Config
