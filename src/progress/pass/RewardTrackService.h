#pragma once
// The event reward tracks: one model per configured event, rebuilt at every options load, levels
// fetched before a track's dialog opens, level prizes collected, the server's points notices
// followed; the tracks' task lists are the quest service's.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"
#include "progress/pass/RewardTrackModel.h"
#include "progress/pass/RewardTrackQuestService.h"

namespace Vorl {

class PetsController;
class PlayerStats;
namespace Config {
class ModulesController;
struct RewardTrackConfig;
}  // namespace Config
namespace Network {
class BackendConnection;
struct RewardTrackGetResponse;
namespace Events {
struct RewardTrackPointsUpdated;
}
}  // namespace Network

class RewardTrackController {
 public:
  explicit RewardTrackController(Network::BackendConnection* backendConnection);
  ~RewardTrackController();
  engine::Routine SendGetInfoRequest(Merovint::Utils::ProgressStatePtr state, int32_t eventType,
                                     std::shared_ptr<std::shared_ptr<Network::RewardTrackGetResponse>> answer);
  engine::Routine SendReceiveRewardRequest(Merovint::Utils::ProgressStatePtr state, int32_t eventType, int32_t levelId);
  Utils::Event<Network::Events::RewardTrackPointsUpdated> onPointsUpdated;

 private:
  void OnPointsUpdated(const Network::Events::RewardTrackPointsUpdated& event);
  Network::BackendConnection* _backendConnection;
};

class RewardTrackService {
 public:
  using Failure = std::function<void(const std::string&)>;
  RewardTrackService();
  ~RewardTrackService();

  void SetupDependencies(Network::BackendConnection* backendConnection, PlayerStats* playerStats,
                         Config::ModulesController* modulesController, PetsController* petsController);
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  PlayerStats* playerStats() const { return _playerStats; }
  Config::ModulesController* modulesController() const { return _modulesController; }
  PetsController* petsController() const { return _petsController; }

  void Initialize();
  void Clear();
  void ClearForLogout();

  bool isActive() const;
  bool isQuestsAvailable() const;
  // The tracks run and come with task lists.
  bool IsActiveWithQuests() const { return isActive() && isQuestsAvailable(); }
  std::shared_ptr<Config::RewardTrackConfig> config() const;
  RewardTrackQuestService* rewardTrackQuestService() const { return _questService.get(); }
  std::shared_ptr<RewardTrackModel> GetModelByType(RewardTrackEventType type) const;

  void TryShowRewardTrackDialog(RewardTrackEventType type);
  // The ended events' prizes, one dialog each.
  void CheckRewardsDialog();
  // A clan-points track for a player without a clan: the notice instead; true when shown.
  bool TryShowNotInClanDialog(RewardTrackEventType type);
  void GetRewardTrack(RewardTrackEventType type, std::function<void()> onCompleted, Failure onError);
  void ShowRewardTrackDialog(RewardTrackEventType type);
  void ShowStartDialog(RewardTrackEventType type, std::function<void()> onStarted);
  void ReceiveReward(RewardTrackEventType type, RewardTrackLevel& level, std::function<void()> onCompleted, Failure onError);

  // The event kind of the track whose reward changed or that completed.
  Utils::Event<int> onHasRewardUpdated;
  Utils::Event<int> onCompleted;
  size_t initializeCount = 0;

 private:
  void OnModulesUpdated(const std::vector<std::string>& keys);
  void OnPointsUpdated(const Network::Events::RewardTrackPointsUpdated& event);
  void OnModelCompleted(const RewardTrackEventType& type);
  const Config::RewardTrackEventConfig* EventOf(RewardTrackEventType type) const;
  bool PlayerInClan() const;

  Network::BackendConnection* _backendConnection = nullptr;
  PlayerStats* _playerStats = nullptr;
  Config::ModulesController* _modulesController = nullptr;
  PetsController* _petsController = nullptr;
  std::unique_ptr<RewardTrackController> _controller;
  std::unique_ptr<RewardTrackQuestService> _questService;
  std::map<RewardTrackEventType, std::shared_ptr<RewardTrackModel>> _models;
  uint64_t _modulesRegistration = 0;
  uint64_t _pointsRegistration = 0;
  uint64_t _session = 0;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
