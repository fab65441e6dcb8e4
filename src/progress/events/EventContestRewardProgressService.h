#pragma once
// Claims a reached progress point of the event and collects the reward of a finished event task;
// the rewards go to the player state once the server said yes. Main thread only.

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "core/reactive/Event.h"
#include "net/records/EventContestRecords.h"

namespace Vorl {

class PlayerStats;
class DailyTaskContext;
namespace Network {
class BackendConnection;
}

class EventContestRewardProgressService {
 public:
  // `tasks` gives the event's task list of the moment (none while the event has no tasks).
  void SetDependencies(PlayerStats* playerStats, Network::BackendConnection* backendConnection,
                       std::function<DailyTaskContext*()> tasks) {
    _playerStats = playerStats;
    _backend = backendConnection;
    _tasks = std::move(tasks);
  }
  // The point is marked received, then `onComplete`, onGetReward and the prizes follow. A point
  // already received, or one whose claim is on its way, is refused at once: a prize goes once.
  void GetReward(Config::ProgressRewardPoint* rewardPoint, std::function<void()> onComplete,
                 std::function<void(const std::string&)> onError);
  // The reward callback of the event's task list. A refusal reaches `onError`, so the task's
  // button takes presses again.
  void GetTaskReward(const std::shared_ptr<Config::IDailyTaskData>& taskData, std::function<void()> onComplete,
                     std::function<void(const std::string&)> onError);
  Utils::Event<> onGetReward;
  void Reset() {
    _life = std::make_shared<char>();
    _claiming.clear();
  }
  // A claim of this point is on its way.
  bool IsClaiming(int32_t pointId) const { return _claiming.count(pointId) != 0; }

  static constexpr const char* kPointError = "Can't Rewards Progress Get Reward";
  static constexpr const char* kTaskError = "Can't Rewards Progress Get Task Reward";
  static constexpr const char* kPointTwiceError = "The prize of this point is already being taken";

 private:
  PlayerStats* _playerStats = nullptr;
  Network::BackendConnection* _backend = nullptr;
  std::function<DailyTaskContext*()> _tasks;
  // The points whose claims are on their way (of this account: Reset clears it).
  std::set<int32_t> _claiming;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
