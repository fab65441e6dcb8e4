/*
 * Sends the voice game's requests over a backend connection and applies a claimed task reward to
 * the player's data. The list calls build a request with an offset and return the routine of a
 * shared helper, which labels failures with the call's name. The top-room call also waits for the
 * answer and checks it. The reward claim hands its success step to ClaimTaskReward, and that step
 * changes the player's stats and the controller's task list before it tells listeners.
 */
#include "games/voice_rooms/VoiceGameServices.h"

#include "data/player/DailyTaskContext.h"
#include "data/player/GrantedPrizes.h"
#include "data/player/TaskRewardClaim.h"
#include "games/voice_rooms/VoiceGameController.h"
#include "net/backend/LoggedRequest.h"
#include "net/records/FollowersOffersRecords.h"

namespace Vorl::VoiceRooms {

namespace {
// A plain function, not a coroutine: the failure text is built during the call, so `what` need not
// outlive it.
template <class TRequest, class TResponse>
engine::Routine VoiceGameNetSend(Network::BackendConnection* backend, Network::ResponseStatePtr<TResponse> state, TRequest request,
                                 const char* what) {
  return Network::SendLoggingFailure(backend, std::move(state), std::move(request),
                                     std::string("[VoiceGameNetService] ") + what + " failed: ", true);
}

// TRequest must have an `offset` field; its other fields keep their defaults.
template <class TRequest>
TRequest VoiceGameOffsetRequest(int32_t offset) {
  TRequest request;
  request.offset = offset;
  return request;
}
}  // namespace

engine::Routine VoiceGameNetService::GetHotRooms(Page state, Network::VoiceGameGetHotRoomsParameters parameters) {
  Network::VoiceGameGetHotRoomsRequest request;
  request.offset = parameters.offset;
  request.hashTags = std::move(parameters.hashTags);
  return VoiceGameNetSend(_backend, std::move(state), std::move(request), "GetHotRooms");
}

engine::Routine VoiceGameNetService::GetRecentRooms(Page state, int32_t currentOffset) {
  return VoiceGameNetSend(_backend, std::move(state), VoiceGameOffsetRequest<Network::VoiceGameGetRecentRoomsRequest>(currentOffset),
                          "GetRecent");
}

engine::Routine VoiceGameNetService::GetPopularRooms(Page state, int32_t currentOffset) {
  return VoiceGameNetSend(_backend, std::move(state), VoiceGameOffsetRequest<Network::VoiceGameGetPopularRoomsRequest>(currentOffset),
                          "GetPopular");
}

engine::Routine VoiceGameNetService::GetRecommendedRooms(Page state, int32_t currentOffset) {
  return VoiceGameNetSend(_backend, std::move(state),
                          VoiceGameOffsetRequest<Network::VoiceGameGetRecommendedRoomsRequest>(currentOffset), "GetRecommended");
}

engine::Routine VoiceGameNetService::GetFollowingRooms(Page state, int32_t currentOffset) {
  return VoiceGameNetSend(_backend, std::move(state), VoiceGameOffsetRequest<Network::VoiceGameGetFollowingRoomsRequest>(currentOffset),
                          "GetFollowing");
}

engine::Routine VoiceGameNetService::GetTopRoom(State<Network::VoiceGameGetTopRoomResponse> state) {
  // The state is copied here, not moved, because it is read again after the wait.
  co_await VoiceGameNetSend(_backend, state, Network::VoiceGameGetTopRoomRequest{}, "GetTopRoom");
  // A request that has already failed keeps its own error; the check below could otherwise fail it
  // a second time.
  if (state->isFailed()) co_return;
  if (!state->result() || !state->result()->success) state->OnFailed("[VoiceGameNetService] GetTopRoom: no top room");
}

void VoiceGameRewardService::GetTaskReward(const std::shared_ptr<Config::IDailyTaskData>& taskData, std::function<void()> onComplete,
                                           std::function<void(const std::string&)> onFailed) {
  // A null task ends here: no request is sent and neither callback runs.
  if (!taskData) return;
  const uint32_t taskId = TaskIdOf(taskData.get());
  // The success step holds taskData as a shared pointer, so the prize can still be read when the
  // answer comes, even if the task list has dropped the task by then.
  ClaimTaskReward<Network::VoiceGameGetTaskRewardRequest, Network::VoiceGameGetTaskRewardResponse>(
      _backend, taskId, _life,
      [this, taskId, taskData] {
        // The prize is added and the task removed before onGetReward is raised, so listeners read
        // the new state. A missing prize, stats object or controller skips only its own step.
        if (auto prize = taskData->GetPrize(); prize && _playerStats) AddGrantedPrizes(*_playerStats, prize.get());
        if (_controller && _controller->dailyTaskContext()) _controller->dailyTaskContext()->RemoveTask(taskId);
        onGetReward.Invoke();
      },
      std::move(onComplete), std::move(onFailed));
}

}  // namespace Vorl::VoiceRooms
