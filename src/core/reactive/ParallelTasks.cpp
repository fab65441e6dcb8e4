#include "core/reactive/ParallelTasks.h"

namespace Merovint::Utils {

namespace {

// Links every member under the group and gives each a wait object that its end releases, however
// it ends: the group must not wait for ever for a member refused with a code.
std::vector<std::shared_ptr<WaitCallback>> LinkMembers(AsyncTask& group, const std::vector<std::shared_ptr<AsyncTask>>& tasks) {
  std::vector<std::shared_ptr<WaitCallback>> callbacks;
  const float weight = tasks.empty() ? 0.0f : 1.0f / static_cast<float>(tasks.size());
  for (const auto& task : tasks) {
    auto callback = std::make_shared<WaitCallback>();
    callbacks.push_back(callback);
    if (!task) {
      callback->Continue();
      continue;
    }
    task->SetParentTask(group, weight);
    task->AddEndedHandler([callback] { callback->Continue(); });
  }
  return callbacks;
}

// A member's end is read from its state as well: a handler registered on the member before the
// group's may throw, and the handlers after it (the group's among them) are then never called.
bool MemberEnded(const std::shared_ptr<AsyncTask>& task, WaitCallback& callback) {
  if (!callback.keepWaiting()) return true;
  if (!task) return false;
  const AsyncTask::State state = task->state();
  if (state != AsyncTask::State::Processed && state != AsyncTask::State::Failed) return false;
  callback.Continue();
  return !callback.keepWaiting();
}

}  // namespace

ParallelTasks::ParallelTasks(std::vector<std::shared_ptr<AsyncTask>> tasks)
    : _tasks(std::move(tasks)), _callbacks(LinkMembers(*this, _tasks)) {}

engine::Routine ParallelTasks::Process(std::shared_ptr<ProgressState>) {
  for (const auto& task : _tasks)
    if (task) task->Start();
  for (size_t i = 0; i < _tasks.size(); ++i) {
    if (MemberEnded(_tasks[i], *_callbacks[i])) {
      co_await engine::WaitFor(*_callbacks[i]);
      continue;
    }
    const auto ended = [this, i] { return MemberEnded(_tasks[i], *_callbacks[i]); };
    co_await engine::WaitUntil(ended);
  }
}

ParallelSafeTasks::ParallelSafeTasks(std::vector<std::shared_ptr<AsyncTask>> tasks, ExceptionHandler onException)
    : _tasks(std::move(tasks)), _callbacks(LinkMembers(*this, _tasks)), _onException(std::move(onException)) {}

engine::Routine ParallelSafeTasks::Process(std::shared_ptr<ProgressState>) {
  for (const auto& task : _tasks)
    if (task) task->StartSafe(_onException);
  for (size_t i = 0; i < _tasks.size(); ++i) {
    if (MemberEnded(_tasks[i], *_callbacks[i])) continue;
    const auto ended = [this, i] { return MemberEnded(_tasks[i], *_callbacks[i]); };
    co_await engine::WaitUntil(ended);
  }
}

}  // namespace Merovint::Utils
