#pragma once
// Records of the real-time session engine that the wire catalogue carries. The session engine
// declares their shape; until then they keep their JSON whole.

#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl {

// One player's result of a mini-game session.
struct MiniGamePlayerResult {
  Records::RawJson json;
};
VORL_RAW_RECORD(MiniGamePlayerResult)

// A mini-game session as the backend hands it out.
struct MiniGameSessionData {
  Records::RawJson json;
};
VORL_RAW_RECORD(MiniGameSessionData)

}  // namespace Vorl
