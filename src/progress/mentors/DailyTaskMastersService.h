#pragma once
// The master's padawan quests as a task list: made from the masters module at each options load
// and grown by the quests the server pushes while the app runs. The room and the conversation
// with a padawan follow it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <map>

#include "core/reactive/Event.h"
#include "core/utils/common/RevertAction.h"

namespace Vorl {

class DailyTask;
class DailyTaskContext;
class IDailyTask;
class PlayerStats;
namespace Config {
class IDailyTaskData;
struct MastersDailyTaskData;
}
namespace Network {
class BackendConnection;
namespace Events {
struct MastersDailyTaskProgressEvent;
struct PadawanQuestAppeared;
struct PadawanQuestDisappeared;
}
}  // namespace Network

class DailyTaskMastersService {
 public:
  DailyTaskMastersService();
  ~DailyTaskMastersService();
  DailyTaskMastersService(const DailyTaskMastersService&) = delete;
  DailyTaskMastersService& operator=(const DailyTaskMastersService&) = delete;

  void SetupDependencies(Network::BackendConnection* backendConnection, PlayerStats* playerStats);
  // Listens for new quests once (a repeated call first stops listening) and takes the module's
  // quests as the task list when the module brings a list.
  void Initialize();
  void Clear();
  // The account's session ended: its quests leave the list (emptied in place, for the panels that
  // hold it) and the texts that came with them are forgotten.
  void ClearForLogout();

  // The padawan quests; none until the module brought a quest list.
  DailyTaskContext* dailyTaskContext() const { return _dailyTaskContext.get(); }
  // The module's quests as task data; none without the module or its quest list.
  std::optional<std::vector<std::shared_ptr<Config::IDailyTaskData>>> configTasksData() const;
  // A padawan quest arrived: the quest and whether its padawan has fewer than two running quests.
  Utils::Event<std::shared_ptr<DailyTask>, bool> onQuestAdded;
  bool IsFirstQuestForUniquePadawan(uint64_t padawanId) const;
  void OnQuestsAppeared(const Network::Events::PadawanQuestAppeared& data);
  // A padawan's progress: the quest's row follows, and a finished quest offers its reward.
  void UpdateTaskData(const Network::Events::MastersDailyTaskProgressEvent& data);
  // The master collects a finished quest's reward: one request; once it succeeded the prize is
  // the player's and the quest leaves the list, then `onComplete` runs. A refusal changes nothing.
  void GetTaskReward(const std::shared_ptr<Config::IDailyTaskData>& taskData, std::function<void()> onComplete,
                     std::function<void(const std::string&)> onFailed = nullptr);

  // A padawan's quest icon changed: the padawan's user id and the icon (PadawanQuestIconType).
  Utils::Event<uint64_t, int> onPadawanQuestRoomStateUpdated;
  // The number of active quests after one came or went.
  Utils::Event<int> onChangedQuestsCount;
  // The icon of a padawan's quest at the table: 0 none, 1 attention, 2 waiting, 3 coin.
  int GetPadawanQuestRoomState(uint64_t padawanId) const;
  // The padawan's started quest, or one waiting with its dialog due; none otherwise.
  std::shared_ptr<IDailyTask> GetActualQuestByPadawanId(uint64_t padawanId) const;
  std::shared_ptr<DailyTask> FindPadawanQuest(uint32_t taskId) const;
  // The text for the padawan that came with the quest; empty without it.
  std::string GetMasterQuestText(uint32_t taskId) const;
  void SaveMasterQuestText(uint32_t taskId, const std::string& textForPadawan);
  // The master took the quest on: it no longer waits, and its padawan's icon follows. The undo
  // puts the quest, its row and the icon back as they were (a start the server refused).
  Utils::RevertAction OnAcceptPadawanQuest(uint32_t taskId);
  // The server withdrew a quest: it leaves the list and the module.
  void OnQuestDisappeared(const Network::Events::PadawanQuestDisappeared& data);
  // The accept a quest's dialog offers, from the masters (who send the start and undo a refusal).
  std::function<std::function<void()>(uint32_t)> questDialogAccept;

  private:
  void InitDailyTaskContext();
  void MakeContext(const std::optional<std::vector<std::shared_ptr<Config::IDailyTaskData>>>& records);
  void OnTaskCompleted(const uint32_t& taskId);
  void OnRemovedTask(const uint32_t& taskId);
  void RaiseIcon(uint64_t padawanId);
  int ActiveQuestsCount() const;
  uint64_t _completedSubscription = 0, _removedSubscription = 0;
  // Kept for the account's session: a quest's dialog offers the text that came with it.
  std::map<uint32_t, std::string> _textsForPadawans;
  std::shared_ptr<char> _life = std::make_shared<char>();

  Network::BackendConnection* _backendConnection = nullptr;
  PlayerStats* _playerStats = nullptr;
  std::unique_ptr<DailyTaskContext> _dailyTaskContext;
  bool _listening = false;
};

// The masters record of a task; null for another kind of task.
Config::MastersDailyTaskData* MastersDataOf(const DailyTask& task);
// The padawan of a masters quest; 0 for another kind of task or one without a padawan.
uint64_t PadawanIdOf(const DailyTask& task);

}  // namespace Vorl
