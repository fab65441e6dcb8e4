/*
 * Supplies the mapping code for the task push events, through one macro call over the records the
 * header declares.
 */
#include "net/records/TaskProgressEventsRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Network::Events {

// A new event mapped in the header has to be added to this list as well.
VORL_RECORD_IMPL(DailyTaskProgress, EventDailyTaskProgress, MiniGameCarromDailyTaskProgress, MultiQuestProgress,
                 SaveTheGirlDailyTaskProgressEvent, ToDTaskProgress, VoiceGameDailyTaskProgressEvent,
                 DailyTaskSwitch, MultiQuestAddQuests, TaskProgress)

}  // namespace Vorl::Network::Events
