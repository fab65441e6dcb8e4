#pragma once
// One mini game's daily tasks: the list from the module data, the server's progress pushes, the
// task rewards and the super prize, and the task the player chose to pursue (its hints drive the
// room's). Only the carrom service hears the carrom pushes; another game's keeps its list only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/reactive/Event.h"
#include "core/reactive/ProgressState.h"
#include "core/reactive/ReactiveProperty.h"
#include "data/config/MiniGameRecords.h"
#include "data/config/IHintInfoProvider.h"
#include "engine/loop/Routine.h"

namespace Vorl {

class DailyTaskContext;
class PlayerStats;
namespace Network {
class BackendConnection;
namespace Events {
struct MiniGameCarromDailyTaskProgress;
struct CarromShowPopup;
struct CarromToBottleShowPopup;
}  // namespace Events
}  // namespace Network
namespace Procedural {
class ProceduralDataSourceStorage;
}
namespace Config {
class IDailyTaskShortData;
class IDailyTaskData;
}

class MiniGameDailyTaskService : public TaskListHintInfoProvider {
 public:
  MiniGameDailyTaskService();
  ~MiniGameDailyTaskService();
  MiniGameDailyTaskService(const MiniGameDailyTaskService&) = delete;
  MiniGameDailyTaskService& operator=(const MiniGameDailyTaskService&) = delete;

  void SetupDependencies(Network::BackendConnection* backendConnection, PlayerStats* playerStats,
                         Procedural::ProceduralDataSourceStorage* storage);
  // Starts afresh with the game's task info (none: no list); `updateTutorialAction` runs when a
  // task completes or goes.
  void Initialize(const std::shared_ptr<Config::MiniGamesDailyTasksInfo>& info, const std::string& gameType,
                  std::function<void()> updateTutorialAction);
  // Drops the push listeners and the active task; the list stays.
  void Clear();

  Utils::Event<> onChangedQuestCount;
  Utils::Event<> onChangeActiveTask;
  // A task done is told through the hint provider's own onQuestCompleted (its id as text), which the
  // room's hints hear.
  // The server asks for the carrom mode choice, or for the way from carrom to the bottle game
  // with a player (its texts are the server's: shown plain).
  Utils::Event<> onShowSelectGameMode;
  Utils::Event<const Network::Events::CarromToBottleShowPopup&> onShowToBottle;

  const std::string& gameType() const { return _gameType; }
  const std::shared_ptr<Config::MiniGamesDailyTasksInfo>& dailyTasksInfo() const { return _info; }
  DailyTaskContext* dailyTaskContext() const { return _dailyTaskContext.get(); }
  int dailyTasksCompleteCount() const { return _dailyTasksCompleteCount.value(); }
  // The active task carries the hint to win a match.
  bool IsWinMachActive() const;
  bool winMatchHintActive() const { return _carromDailyTasksIsWinMachTutorialActive.value(); }
  // Seconds until the tasks end; 0 without tasks.
  int GetLeftTimer() const;

  // The game's task of that id becomes the one pursued (none when it is not in the list).
  void SetTask(const Config::IDailyTaskShortData* task);
  const std::shared_ptr<Config::MiniGamesDailyTaskData>& GetActiveTask() const { return _activeTask; }
  const Config::IHintInfo* hintInfo() const override;
  std::string GetStatisticPlc() const override;

  void GetTaskReward(const std::shared_ptr<Config::IDailyTaskData>& taskData, std::function<void()> onComplete,
                     std::function<void(const std::string&)> onFailed);
  void CollectSuperPrize(std::function<void()> onComplete);

 private:
  static engine::Routine CollectSuperPrizeRequest(Network::BackendConnection* backend, std::string gameType,
                                                  Merovint::Utils::ProgressStatePtr state);
  void OnProgress(const Network::Events::MiniGameCarromDailyTaskProgress& event);
  void OnShowPopup(const Network::Events::CarromShowPopup& event);
  // The server's offers: the game-mode choice, and the way to the bottle game with a player.
  void CarromShowSelectModePopup();
  void CarromShowToBottlePopup(const Network::Events::CarromToBottleShowPopup& event);
  void OnShowToBottlePopup(const Network::Events::CarromToBottleShowPopup& event);
  void OnTaskCompleted(uint32_t taskId);
  void OnRemovedTask(uint32_t taskId);
  void UpdateCount();
  void UpdateWinMatchHint();

  Network::BackendConnection* _backendConnection = nullptr;
  PlayerStats* _playerStats = nullptr;
  Procedural::ProceduralDataSourceStorage* _storage = nullptr;
  std::string _gameType;
  std::shared_ptr<Config::MiniGamesDailyTasksInfo> _info;
  std::unique_ptr<DailyTaskContext> _dailyTaskContext;
  class ActiveHint;
  std::shared_ptr<Config::MiniGamesDailyTaskData> _activeTask;
  std::unique_ptr<ActiveHint> _hint;
  std::function<void()> _updateTutorialAction;
  RX::ReactiveProperty<int> _dailyTasksCompleteCount;
  RX::ReactiveProperty<bool> _carromDailyTasksIsWinMachTutorialActive;
  bool _listening = false;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
