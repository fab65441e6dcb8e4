/*
 * Invokes the record implementation macro for PetsConfig, reached through the header's
 * using-declaration.
 */
#include "data/config/PetsConfig.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl {

VORL_RECORD_IMPL(PetsConfig)

}  // namespace Vorl
