/*
 * Implements the record mappings of the medal, its stages and the masters' task.
 */
#include "data/config/MastersRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(AchievementMedalStage, AchievementMedal, MastersDailyTaskData)

}  // namespace Vorl::Config
