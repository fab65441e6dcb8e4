/*
 * Implements the record mapping of experiments and of a ward's progress.
 */
#include "data/config/ExperimentRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(ExperimentConfig, WardData)

}  // namespace Vorl::Config
