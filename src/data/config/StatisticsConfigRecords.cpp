/*
 * Emits the mapping definitions for the two diagnostics modules.
 */
#include "data/config/StatisticsConfigRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(RemoteSettingsConfig, StatisticConfig)

}  // namespace Vorl::Config
