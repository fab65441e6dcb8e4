#pragma once
#include <memory>
#include <vector>

#include "core/reactive/AsyncTask.h"
#include "core/reactive/WaitCallback.h"

namespace Merovint::Utils {

// A task that starts all its members at once and ends when every one of them has ended, however it
// ended (also a failure with an error code). Each member reports into the group's state with a
// weight of 1/n and shared errors, so the group fails with the members' texts in the order they
// failed. The member list is fixed at construction.
class ParallelTasks : public AsyncTask {
 public:
  explicit ParallelTasks(std::vector<std::shared_ptr<AsyncTask>> tasks);

 protected:
  engine::Routine Process(std::shared_ptr<ProgressState> state) override;

  const std::vector<std::shared_ptr<AsyncTask>> _tasks;
  const std::vector<std::shared_ptr<WaitCallback>> _callbacks;
};

// The same, with members started under the host's exception guard: an exception in a member is
// logged and handed to `onException` (which may be empty), and that member then ends normally.
class ParallelSafeTasks : public AsyncTask {
 public:
  ParallelSafeTasks(std::vector<std::shared_ptr<AsyncTask>> tasks, ExceptionHandler onException);

 protected:
  engine::Routine Process(std::shared_ptr<ProgressState> state) override;

  const std::vector<std::shared_ptr<AsyncTask>> _tasks;
  const std::vector<std::shared_ptr<WaitCallback>> _callbacks;
  const ExceptionHandler _onException;
};

}  // namespace Merovint::Utils
