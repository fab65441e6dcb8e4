/*
 * Declares a service that owns one controller and, while the tour is enabled, one shared model.
 * Callers set the dependencies, then call Initialize, and after that ask for dialogs or requests;
 * answers come back through callbacks, not return values. Requests made before the dependencies
 * are set return without calling back.
 */
#pragma once
// The win-streak tour: the server's tour of consecutive wins whose main prize the winners share.
// The controller sends its four requests, the model holds the tour's players and stages, and the
// service decides which of the tour's dialogs opens.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "core/reactive/ProgressState.h"
#include "net/records/RatingRecords.h"
#include "net/records/ProductBasic.h"
#include "engine/loop/Routine.h"

namespace Vorl {

class PlayerStats;
class ShortProfile;
namespace Config {
class ModulesController;
}
namespace Network {
class BackendConnection;
struct WinStreakGetResponse;
}  // namespace Network

using Config::WinStreakStatus;
enum class WinStreakStageStatus { Locked = 0, Active = 1, Passed = 2 };

// Does not own the connection. It may be null: each request then fails its state with an error
// instead of sending.
class WinStreakController {
 public:
  explicit WinStreakController(Network::BackendConnection* backendConnection) : _backendConnection(backendConnection) {}
  engine::Routine SendGetInfoRequest(std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::WinStreakGetResponse>>> state);
  engine::Routine SendStartRequest(Merovint::Utils::ProgressStatePtr state);
  engine::Routine SendDropRequest(Merovint::Utils::ProgressStatePtr state);
  engine::Routine SendGetRewardsRequest(Merovint::Utils::ProgressStatePtr state);

 private:
  Network::BackendConnection* _backendConnection;
};

// Initialize replaces the model instead of resetting it, so a holder of an older pointer gets no
// further updates.
class WinStreakModel {
 public:
  explicit WinStreakModel(WinStreakStatus status) : status(status) {}
  void UpdateData(const Network::WinStreakGetResponse& answer);
  // Changes the status alone; stages and players wait for the next UpdateData.
  void SetStatus(WinStreakStatus value) { status = value; }
  void SetupStages();

  int32_t playersCount = 0;
  int32_t playersMaxCount = 0;
  // Counted from 1, as SetupStages compares it with 1 to maxStage.
  int32_t stage = 0;
  int32_t maxStage = 0;
  WinStreakStatus status = WinStreakStatus::none;
  std::vector<ShortProfile> players;
  std::optional<ProductBasic> mainReward;
  // Entry 0 belongs to stage 1. Call SetupStages after changing stage or maxStage, or the list
  // goes stale.
  std::vector<WinStreakStageStatus> stageStatusList;
};

class WinStreakService {
 public:
  using Failure = std::function<void(const std::string&)>;
  WinStreakService();
  ~WinStreakService();

  void SetupDependencies(PlayerStats* playerStats, Config::ModulesController* modulesController,
                         Network::BackendConnection* backendConnection);
  PlayerStats* playerStats() const { return _playerStats; }
  Config::ModulesController* modulesController() const { return _modulesController; }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }

  void Initialize();
  void Clear();

  bool isEnabled() const;
  std::shared_ptr<Config::WinStreakConfig> config() const;
  // Seconds left by the server's clock; 0 when the tour is disabled or over.
  int GetLeftTimer() const;
  // The local time (Unix seconds) at which the tour ends, for countdowns.
  int64_t GetFinishTime() const;
  bool isActive() const;
  const std::shared_ptr<WinStreakModel>& model() const { return _model; }

  void TryShowWinStreakDialog(const std::string& place);
  void ShowWinStreakDialog(const std::string& place);
  void ShowWinStreakStartDialog(const std::string& plc);
  void StartWinStreak();
  void DropWinStreak(std::function<void()> onCompleted, Failure onError);
  void GetReward(std::function<void()> onCompleted, Failure onError);
  void CheckPreviousTourDialog();
  // With the default onError a failed request ends silently.
  void GetInfoWinStreak(std::function<void()> onCompleted, Failure onError = nullptr);

  // Fires after a module update that names the tour, not after a direct Initialize or an info
  // answer.
  Utils::Event<> onUpdated;
  // How often Initialize ran.
  size_t initializeCount = 0;

 private:
  void OnModulesUpdated(const std::vector<std::string>& types);
  void Run(std::function<engine::Routine(Merovint::Utils::ProgressStatePtr)> routine, std::function<void()> onCompleted,
           Failure onError);

  PlayerStats* _playerStats = nullptr;
  // Borrowed, like its neighbours. It must outlive the service while a registration is held,
  // because the destructor removes the listener through it.
  Config::ModulesController* _modulesController = nullptr;
  Network::BackendConnection* _backendConnection = nullptr;
  std::unique_ptr<WinStreakController> _controller;
  std::shared_ptr<WinStreakModel> _model;
  // Zero means that no listener is registered.
  uint64_t _modulesRegistration = 0;
  // Its content is never read; callbacks in Run only check whether it still exists.
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
