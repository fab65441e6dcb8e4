#pragma once
// The league requests: the whole tour view, collecting a finished tour's or contest's reward, and
// the daily task trigger of the league screen.

#include <functional>
#include <memory>

#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"

namespace Vorl {

class PlayerStats;
struct Reward;
struct ContestReward;
namespace Basic {
struct Prizes;
}
namespace Network {
class BackendConnection;
struct LeagueGetAllResponse;
struct LeagueGivePrizesResponse;
}  // namespace Network

// What a pending tour reward carries (the record keeps the server's JSON).
struct RewardReadOnly;

class LeaguesController {
 public:
  using GetAllState = Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::LeagueGetAllResponse>>;

  void SetupDependencies(PlayerStats* playerStats, Network::BackendConnection* backendConnection) {
    _playerStats = playerStats;
    _backendConnection = backendConnection;
  }
  PlayerStats* playerStats() const { return _playerStats; }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }

  // Loads the tour view into `state`; a failed load leaves its result empty.
  engine::Routine GetLeagueAll(std::shared_ptr<GetAllState> state);
  // Books the reward's prizes and takes it off the pending list at once, then tells the server;
  // a refusal gives both back. `additionalPrizes` (the onboarding's extras) are booked with a
  // reward sent and go with its refusal; their coins are left to the answer's status. Nothing is
  // booked when the reward is no longer pending. `onCompleted` runs after success only, once the
  // pass-points dialog (when the answer brings pass points) has closed.
  void GetReward(const Reward& reward, std::function<void()> onCompleted, const Basic::Prizes* additionalPrizes = nullptr);
  // The server took the reward: pass points in its answer show first, then `onCompleted`.
  void OnGetRewardCompleted(const std::shared_ptr<Network::LeagueGivePrizesResponse>& response, std::function<void()> onCompleted);
  // The same for a finished contest's reward: its prizes booked and the reward off the pending
  // list at once, the server told; a refusal takes the prizes back and puts the reward back.
  void GetContestReward(const ContestReward& reward);
  void CheckDailyTaskTrigger();
  // How many collects have not answered yet.
  int pendingRewards() const { return _pendingRewards; }
  int pendingContestRewards() const { return _pendingContestRewards; }

 private:
  PlayerStats* _playerStats = nullptr;
  Network::BackendConnection* _backendConnection = nullptr;
  int _pendingRewards = 0;
  int _pendingContestRewards = 0;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
