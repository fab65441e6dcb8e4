/*
 * Supplies the mapping code for the task, tops and translation requests and their answers, through
 * one macro call.
 */
#include "net/records/TaskRequestsRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Network {

// Requests and answers are separate records and each needs its own entry; the nested TopContainer
// is listed by its qualified name, next to the answer that holds it.
VORL_RECORD_IMPL(CarromGetSuperPrizeRequest, CarromGetSuperPrizeResponse, CarromGetTaskRewardRequest,
                 CarromGetTaskRewardResponse, DailyTaskRewardRequest, DailyTaskRewardResponse,
                 DailyTaskSuperPrizeRequest, DailyTaskSuperPrizeResponse, DailyTaskTriggerRequest,
                 MultiQuestGetTaskRewardRequest, MultiQuestGetTaskRewardResponse, SaveTheGirlGetTaskRewardRequest,
                 SaveTheGirlGetTaskRewardResponse, TaskFinishRequest, TaskFinishResponse, TaskSkipRequest,
                 TaskSkipResponse, ToDGetTaskRewardRequest, ToDGetTaskRewardResponse, TopListRequest,
                 TopListResponse::TopContainer, TopListResponse, GetTranslateRequest, GetTranslateResponse)

}  // namespace Vorl::Network
