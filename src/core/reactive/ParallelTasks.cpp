#include "core/reactive/ParallelTasks.h"

namespace Merovint::Utils {

namespace {

// Links every member under the group and gives each a wait object that its end releases. The end
// is heard on all three events: a member failing with a code of 1 or more fires only
// onFailedWithCode, and the group must not wait for it for ever.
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
    task->onCompleted += [callback] { callback->Continue(); };
    task->onFailed += [callback](const std::string&) { callback->Continue(); };
    task->onFailedWithCode += [callback](const int32_t&, const std::string&) { callback->Continue(); };
  }
  return callbacks;
}

}  // namespace

ParallelTasks::ParallelTasks(std::vector<std::shared_ptr<AsyncTask>> tasks)
    : _tasks(std::move(tasks)), _callbacks(LinkMembers(*this, _tasks)) {}

engine::Routine ParallelTasks::Process(std::shared_ptr<ProgressState>) {
  for (const auto& task : _tasks)
    if (task) task->Start();
  for (const auto& callback : _callbacks) co_await engine::WaitFor(*callback);
}

ParallelSafeTasks::ParallelSafeTasks(std::vector<std::shared_ptr<AsyncTask>> tasks, ExceptionHandler onException)
    : _tasks(std::move(tasks)), _callbacks(LinkMembers(*this, _tasks)), _onException(std::move(onException)) {}

engine::Routine ParallelSafeTasks::Process(std::shared_ptr<ProgressState>) {
  for (const auto& task : _tasks)
    if (task) task->StartSafe(_onException);
  for (const auto& callback : _callbacks)
    if (callback->keepWaiting()) co_await engine::WaitFor(*callback);
}

}  // namespace Merovint::Utils
