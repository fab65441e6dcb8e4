#pragma once
// Sales records that travel inside the backend client's own messages. The sales feature reads
// them; until it declares their shape they keep their JSON whole.

#include "net/records/RecordMapping.h"

namespace Vorl {

// The sales of the ping echo ("result" of its response): magic-box packs, the time from which
// magic boxes may be asked for again, the double-stickers sale, the x2 sales and the speakers-room
// percentage sale.
struct SalesInfo {
  Records::RawJson json;
};
VORL_RAW_RECORD(SalesInfo)

}  // namespace Vorl
