/*
 * Supplies the record mapping that the header declares for IgnoredAnswer.
 */
#include "data/player/IgnoredAnswer.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl {

VORL_RECORD_IMPL(IgnoredAnswer)

}  // namespace Vorl
