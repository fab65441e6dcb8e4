#include "core/reactive/TasksList.h"

namespace Merovint::Utils {

void TasksList::AddTask(std::shared_ptr<AsyncTask> task, float weight) { _tasks.push_back(TaskWithWeight{weight, std::move(task)}); }

engine::Routine TasksList::Process(std::shared_ptr<ProgressState> state) {
  float total = 0;
  for (const auto& entry : _tasks) total += entry.weight;
  // The run works on a copy: a member's callback may add entries for a later run.
  const std::vector<TaskWithWeight> entries = _tasks;
  for (const auto& entry : entries) {
    if (!entry.task) continue;
    // Weights that add up to nothing would spread NaN through the whole progress tree.
    const float share = total > 0 ? entry.weight / total : 0.0f;
    co_await entry.task->ProcessTask(state->SubProgress(share));
  }
}

}  // namespace Merovint::Utils
