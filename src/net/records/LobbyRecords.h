#pragma once
// Records of the lobby and player visuals that the wire catalogue carries.

#include <memory>

#include "net/records/ShortProfile.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl {

// Whether joining a friend's table is enabled, and the friend in whose queue the player stands.
struct JoinFriendOptions {
  bool enabled = false;
  std::shared_ptr<ShortProfile> inQueue;
};
VORL_RECORD(JoinFriendOptions, VORL_FIELD(enabled), VORL_FIELD_AS(inQueue, "is_queue"))

}  // namespace Vorl
