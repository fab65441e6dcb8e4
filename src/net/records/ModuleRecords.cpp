/*
 * Emits the mapping of Module, whose readAhead member stays unmapped.
 */
#include "net/records/ModuleRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(Module)

}  // namespace Vorl::Config
