/*
 * Declares the service that joins a quest group's task context with its active quest and offers
 * both as hint information. Callers add or remove tasks and listen to the events, while the
 * context's own events come in through private handlers. Many getters allow for a missing context,
 * config or active quest.
 */
#pragma once
// A quest group's task list: the list of the group's kind and the group's active quest.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/player/DailyTaskContext.h"
#include "data/config/IHintInfoProvider.h"

namespace Vorl {

class MultiQuestContextService : public IHintInfoProvider {
 public:
  using ConfigFunction = std::function<std::shared_ptr<Config::MultiQuestsConfig>()>;

  Utils::Event<> onStatusUpdate;
  // Raised after tasks are added and when the context reports one completed or removed.
  Utils::Event<> onChangedQuestCount;
  Utils::Event<> onChangeActiveTaskProgress;
  Utils::Event<> onChangeActiveTask;

  MultiQuestContextService(const TaskDataList& records, Config::MultiQuestsGroupInfo group, CollectTaskReward collect,
                           ShowTaskDialog showDialog, ConfigFunction getConfig);
  ~MultiQuestContextService() override;

  const Config::IHintInfo* hintInfo() const override;
  std::string GetStatisticPlc() const override;
  bool isActive() const override;

  const std::shared_ptr<Config::MultiDailyTaskData>& GetActiveTaskData() const { return _activeTask; }
  const Config::MultiQuestsGroupInfo& questsGroupInfo() const { return _questsGroupInfo; }
  // The service keeps ownership; the pointer is valid only as long as the service lives.
  DailyTaskContext* context() const { return _context.get(); }
  std::shared_ptr<Config::MultiQuestsConfig> config() const { return _getConfig ? _getConfig() : nullptr; }
  TaskDataList tasksData() const;
  int questCompleteCount() const { return _context ? _context->completedCount() : 0; }

  void AddDailyTasksData(const TaskDataList& records);
  void RemoveTasks(const TaskDataList& records);
  void TrySetActiveTask();
  void SetActiveTask(uint32_t taskId);
  void TryCleanActiveTask(uint32_t taskId);
  void Clear();

 private:
  class ActiveHint;
  void OnStatusUpdate();
  void OnTaskCompleted(uint32_t taskId);
  void OnProgressUpdate(uint32_t taskId);
  void OnRemovedTask(uint32_t taskId);

  // Null while no quest is active; _hint is set and cleared together with it.
  std::shared_ptr<Config::MultiDailyTaskData> _activeTask;
  std::unique_ptr<ActiveHint> _hint;
  std::unique_ptr<DailyTaskContext> _context;
  Config::MultiQuestsGroupInfo _questsGroupInfo;
  ConfigFunction _getConfig;
  // True only between subscribing in the constructor and Clear.
  bool _subscribed = false;
};

}  // namespace Vorl
