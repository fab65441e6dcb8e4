#include "data/config/TruthOrDareRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(ChoiceInfoBase, ToDActivity, ToDMatchingCounters, ToDCompetitionLeader, ToDMatchingProfile,
                 ToDDailyTaskData)

}  // namespace Vorl::Config
