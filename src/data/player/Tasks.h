#pragma once
// The player's own task list: progress from the server's events, finishing and skipping tasks,
// and the count the task buttons show.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/ReadOnlyProvider.h"
#include "net/records/ProfileSubRecords.h"
#include "net/records/RecordEvents.h"
#include "engine/loop/Routine.h"

namespace Vorl::Network {
class BackendConnection;
}

namespace Vorl {

class PlayerTasksReadOnly;

class Tasks : public Utils::ReadOnlyProvider<PlayerTasksReadOnly> {
 public:
  // Set by every options load to the options' user tasks.
  std::vector<Task> tasks;
  Utils::Event<> onTasksUpdated;
  Utils::Event<Task> onTaskFinished;

  ~Tasks() override;
  void SetupDependencies(Network::BackendConnection* backend);
  void Reset();
  void UpdateTask(uint32_t taskId, const std::vector<Subtask>& subtasks, bool finished);
  // The task leaves the list at once; the answer's list is merged in. A refused request puts the
  // removed tasks back where they were, then tells `onRefused` why.
  void FinishTask(uint32_t taskId, std::function<void(const std::string&)> onRefused = nullptr);
  void SkipTask(uint32_t taskId, std::function<void(const std::string&)> onRefused = nullptr);
  void UpdateTasks(const std::vector<Task>& newTasks, int32_t availableDailyTasks);
  int32_t taskCount() const;
  void OpenGiftAndCollectionShop(const std::string& uiTarget);
  void OnStatusUpdate() { onTasksUpdated.Invoke(); }
  void FireUpdateEvent() { onTasksUpdated.Invoke(); }
  void FireTaskFinishedEvent(const Task& task) { onTaskFinished.Invoke(task); }

 private:
  template <class TRequest, class TResponse>
  engine::Routine Send(uint32_t taskId, std::vector<std::pair<size_t, Task>> removed,
                       std::function<void(const std::string&)> onRefused);
  std::vector<std::pair<size_t, Task>> RemoveTasks(uint32_t taskId);

  Network::BackendConnection* _backend = nullptr;
  std::vector<engine::RoutineHandle> _requests;
};

class PlayerTasksReadOnly : public Utils::ReadOnlyBase<Tasks> {
 public:
  const std::vector<Task>& tasks() const { return _object->tasks; }
  int32_t taskCount() const { return _object->taskCount(); }
  EventSlot<> onTasksUpdated() const { return EventSlot<>(const_cast<Tasks*>(_object)->onTasksUpdated); }
  EventSlot<Task> onTaskFinished() const { return EventSlot<Task>(const_cast<Tasks*>(_object)->onTaskFinished); }
};

}  // namespace Vorl
