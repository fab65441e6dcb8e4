#include "data/player/ShortProfile.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl {

VORL_RECORD_IMPL(ShortProfile)

}  // namespace Vorl
