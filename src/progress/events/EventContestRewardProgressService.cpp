/*
 * Claims rewards from the server for track points and for daily tasks, and applies the result
 * locally once the server confirms. Both methods run the request in a FunctionalTask and treat an
 * answer without success as a failure. Their callbacks test a weak pointer to _life before
 * touching the service, since the answer can come after it is gone. On success they update the
 * records or tasks, add the prizes to the player's stats and raise onGetReward.
 */
#include "progress/events/EventContestRewardProgressService.h"

#include "core/reactive/FunctionalTask.h"
#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "data/player/DailyTaskContext.h"
#include "data/player/GrantedPrizes.h"
#include "data/player/PlayerStats.h"
#include "net/backend/BackendConnection.h"
#include "net/records/StoryEventContestRecords.h"

namespace Vorl {

using Merovint::Utils::FunctionalTask;
using Merovint::Utils::ProgressStatePtr;
using Network::RewardsProgressGetRewardRequest;
using Network::RewardsProgressGetRewardResponse;
using Network::RewardsProgressGetTaskRewardRequest;
using Network::RewardsProgressGetTaskRewardResponse;

void EventContestRewardProgressService::GetReward(Config::ProgressRewardPoint* rewardPoint, std::function<void()> onComplete,
                                                  std::function<void(const std::string&)> onError) {
  // A null point returns without calling either callback.
  if (!rewardPoint) return;
  const int32_t id = rewardPoint->id;
  // _claiming holds the ids whose answer is still awaited, so a second tap during the request is
  // refused just like a point already received.
  if (rewardPoint->isReceived || _claiming.count(id)) {
    Logg::LogError(std::string(kPointTwiceError) + ": " + std::to_string(id));
    if (onError) onError(kPointTwiceError);
    return;
  }
  _claiming.insert(id);
  // Copied to a local so that the coroutine does not need the service itself while it waits.
  Network::BackendConnection* backend = _backend;
  auto task = std::make_shared<FunctionalTask>([backend, id](ProgressStatePtr state) -> engine::Routine {
    auto child = state->SubProgressWithResult<std::shared_ptr<RewardsProgressGetRewardResponse>>(1);
    if (!backend) {
      child->OnFailed(kPointError);
      co_return;
    }
    RewardsProgressGetRewardRequest request;
    request.id = id;
    co_await backend->SendServerRequestAsync<RewardsProgressGetRewardRequest, RewardsProgressGetRewardResponse>(child, request);
    // A request can complete and still carry no result or a refusal; failing the state here sends
    // those cases to the failure callback.
    if (!state->isFailed() && (!child->result() || !child->result()->success)) state->OnFailed(kPointError);
  });
  std::weak_ptr<char> life = _life;
  auto failed = [this, life, id, onError](const std::string& error) {
    Logg::LogError(kPointError);
    if (life.expired()) return;
    // The id is released before onError runs, so the handler can start the claim again straight
    // away.
    _claiming.erase(id);
    if (onError) onError(error);
  };
  // The point is looked up again by its id when the answer comes: a load meanwhile may have
  // replaced the record that held it.
  std::shared_ptr<PrizesBasic> given = rewardPoint->prizes ? std::make_shared<PrizesBasic>(*rewardPoint->prizes) : nullptr;
  task->Start(
      [this, life, id, given, onComplete] {
        if (life.expired()) return;
        _claiming.erase(id);
        auto record = GameConfig::ModuleConfig<Config::EventContestConfig>();
        // The point is marked before onComplete and onGetReward run, so code called from them
        // already sees it as received.
        if (record && record->progressReward)
          for (Config::ProgressRewardPoint& point : record->progressReward->rewards)
            if (point.id == id) point.SetReceived(true);
        if (onComplete) onComplete();
        onGetReward.Invoke();
        if (_playerStats && given) {
          AddGrantedPrizes(*_playerStats, given.get());
        }
      },
      failed, [failed](int32_t, const std::string& error) { failed(error); });
}

void EventContestRewardProgressService::GetTaskReward(const std::shared_ptr<Config::IDailyTaskData>& taskData,
                                                      std::function<void()> onComplete,
                                                      std::function<void(const std::string&)> onError) {
  // As with a null point, neither callback is called.
  if (!taskData) return;
  Network::BackendConnection* backend = _backend;
  const uint32_t taskId = TaskIdOf(taskData.get());
  // A shared slot carries the task from the answer out of the coroutine to the success callback.
  // It stays null if the server sends no task.
  auto next = std::make_shared<std::shared_ptr<Config::EventDailyTaskData>>();
  auto task = std::make_shared<FunctionalTask>([backend, taskId, next](ProgressStatePtr state) -> engine::Routine {
    auto child = state->SubProgressWithResult<std::shared_ptr<RewardsProgressGetTaskRewardResponse>>(1);
    if (!backend) {
      child->OnFailed(kTaskError);
      co_return;
    }
    RewardsProgressGetTaskRewardRequest request;
    request.id = taskId;
    co_await backend->SendServerRequestAsync<RewardsProgressGetTaskRewardRequest, RewardsProgressGetTaskRewardResponse>(child, request);
    // Returns early so that a failure already reported is not replaced by kTaskError.
    if (state->isFailed()) co_return;
    if (!child->result() || !child->result()->success) {
      state->OnFailed(kTaskError);
      co_return;
    }
    *next = child->result()->taskData;
  });
  std::weak_ptr<char> life = _life;
  auto failed = [life, onError](const std::string& error) {
    Logg::LogError(kTaskError);
    if (!life.expired() && onError) onError(error);
  };
  task->Start(
      [this, life, taskData, taskId, next, onComplete] {
        if (life.expired()) return;
        if (_playerStats)
          if (auto prize = taskData->GetPrize()) AddGrantedPrizes(*_playerStats, prize.get());
        // The task context is asked for when the answer arrives rather than at the start, and may
        // be null.
        if (DailyTaskContext* tasks = _tasks ? _tasks() : nullptr) {
          // A task in the answer is passed on as an update; without one the claimed task is
          // removed by its id.
          if (*next) tasks->UpdateSingleFullTaskData(Config::DailyTaskView<Config::EventDailyTaskData>(*next));
          else tasks->RemoveTask(taskId);
        }
        // The order differs from GetReward: here the prizes are added first, and onGetReward is
        // raised before onComplete.
        onGetReward.Invoke();
        if (onComplete) onComplete();
      },
      failed, [failed](int32_t, const std::string& error) { failed(error); });
}

}  // namespace Vorl
