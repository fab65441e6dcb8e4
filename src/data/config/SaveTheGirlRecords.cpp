/*
 * Emits the mapping definitions for the photo and quest records.
 */
#include "data/config/SaveTheGirlRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(StgPhotoData, SaveTheGirlDailyTaskData)

}  // namespace Vorl::Config
