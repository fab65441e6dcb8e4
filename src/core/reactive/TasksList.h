#pragma once
#include <memory>
#include <vector>

#include "core/reactive/AsyncTask.h"

namespace Merovint::Utils {

// A weighted sequence: runs its members one after another inside its own routine, each worth its
// weight's share of the sequence's progress, going on whatever the outcome of the last. Fails with
// the members' error texts in order. Entries are added before the sequence runs.
class TasksList : public AsyncTask {
 public:
  struct TaskWithWeight {
    float weight;
    std::shared_ptr<AsyncTask> task;
  };

  TasksList() = default;
  void AddTask(std::shared_ptr<AsyncTask> task, float weight);

 protected:
  engine::Routine Process(std::shared_ptr<ProgressState> state) override;

  std::vector<TaskWithWeight> _tasks;
};

}  // namespace Merovint::Utils
