/*
 * Supplies the mapping code for the report, retro store, reward track, robber and photo records,
 * without logic of its own.
 */
#include "net/records/ReportsStoreTrackRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Network {

// Requests, answers and the nested GoodReceived share one list.
VORL_RECORD_IMPL(ReportSendRequest, ReportSendResponse, RetroStoreBuyLootBoxRequest, RetroStoreBuyLootBoxResponse,
                 RetroStoreGetLootBoxContentRequest, GoodReceived, RetroStoreGetLootBoxContentResponse,
                 RewardTrackGet, RewardTrackGetResponse, RewardTrackReceiveReward, RewardTrackReceiveRewardResponse,
                 RobberStealRequest, RobberStealResponse, FakePositiveAnswerRequest, AskForPhoto)

}  // namespace Vorl::Network
