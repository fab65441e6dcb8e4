/*
 * Supplies the mapping code for the task records, through one macro call over the records the
 * header maps.
 */
#include "net/records/TaskRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

// ADailyTaskWithHintData is abstract but still listed, because the mapping of MultiDailyTaskData
// builds on it.
VORL_RECORD_IMPL(FulfillConditions, DailyTaskCollection, DailyTaskOptions, ADailyTaskWithHintData, MultiDailyTaskData,
                 DailyTaskDataShort, DailyTaskConfigShort, DailyTaskData, DailyTasksForceShowDialogConfig,
                 DailyTaskConfig, MultiQuestsGroupInfo, MultiQuestsConfig)

}  // namespace Vorl::Config
