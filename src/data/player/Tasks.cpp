/*
 * Keeps the player's task list in step with the server. Finishing or skipping takes the task out
 * first, then a `Send` coroutine makes the request and either merges the answer's list or puts the
 * removed entries back. The handles in `_requests` let `Reset` and the destructor stop coroutines
 * that would otherwise resume on this object. Taking a task out raises no event by itself;
 * listeners hear of the merge or the rollback.
 */
#include "data/player/Tasks.h"

#include <algorithm>

#include "core/reactive/CoroutinesHost.h"
#include "data/player/PlayerConfigSource.h"
#include "net/backend/BackendConnection.h"
#include "net/records/TaskRequestsRecords.h"

namespace Vorl {

Tasks::~Tasks() {
  for (auto& h : _requests)
    if (h.IsRunning()) Merovint::Utils::CoroutinesHost::StopCoroutine(h);
}

void Tasks::SetupDependencies(Network::BackendConnection* backend) { _backend = backend; }

// Listeners are dropped as well, so whoever needs the events subscribes again afterwards. `tasks`
// itself is left as it is.
void Tasks::Reset() {
  onTasksUpdated.Clear();
  onTaskFinished.Clear();
  // Logout: a finish or skip still on its way belongs to the last account, and its answer (or
  // its failure, which would put the account's tasks back) must not reach the next one.
  for (auto& h : _requests)
    if (h.IsRunning()) Merovint::Utils::CoroutinesHost::StopCoroutine(h);
  _requests.clear();
}

void Tasks::UpdateTask(uint32_t taskId, const std::vector<Subtask>& subtasks, bool finished) {
  auto it = std::find_if(tasks.begin(), tasks.end(), [&](const Task& t) { return t.taskId == taskId; });
  if (it == tasks.end()) return;
  it->ChangeFinishState(finished);
  it->UpdateSubtasks(subtasks);
  // A copy, because a listener of `onTasksUpdated` may change the list and leave `it` dangling
  // before the second event.
  const Task task = *it;
  onTasksUpdated.Invoke();
  if (finished) onTaskFinished.Invoke(task);
}

// The indices are positions before the erase, which is what `Send` needs to put an entry back in
// its place.
std::vector<std::pair<size_t, Task>> Tasks::RemoveTasks(uint32_t taskId) {
  std::vector<std::pair<size_t, Task>> removed;
  for (size_t i = 0; i < tasks.size(); ++i)
    if (tasks[i].taskId == taskId) removed.emplace_back(i, tasks[i]);
  std::erase_if(tasks, [&](const Task& t) { return t.taskId == taskId; });
  return removed;
}

void Tasks::FinishTask(uint32_t taskId, std::function<void(const std::string&)> onRefused) {
  auto removed = RemoveTasks(taskId);
  if (!_backend) return;
  // Ended requests are dropped here, so the vector holds little more than those still running.
  std::erase_if(_requests, [](const engine::RoutineHandle& h) { return !h.IsRunning(); });
  _requests.push_back(Merovint::Utils::CoroutinesHost::StartCoroutine(
      Send<Network::TaskFinishRequest, Network::TaskFinishResponse>(taskId, std::move(removed), std::move(onRefused))));
}

void Tasks::SkipTask(uint32_t taskId, std::function<void(const std::string&)> onRefused) {
  auto removed = RemoveTasks(taskId);
  if (!_backend) return;
  std::erase_if(_requests, [](const engine::RoutineHandle& h) { return !h.IsRunning(); });
  _requests.push_back(Merovint::Utils::CoroutinesHost::StartCoroutine(
      Send<Network::TaskSkipRequest, Network::TaskSkipResponse>(taskId, std::move(removed), std::move(onRefused))));
}

// The parameters are taken by value: the coroutine outlives its caller, and references would
// dangle after the first suspension.
template <class TRequest, class TResponse>
engine::Routine Tasks::Send(uint32_t taskId, std::vector<std::pair<size_t, Task>> removed,
                            std::function<void(const std::string&)> onRefused) {
  auto progress = std::make_shared<Merovint::Utils::ProgressState>();
  auto state = progress->SubProgressWithResult<std::shared_ptr<TResponse>>(0.9f);
  TRequest request;
  request.taskId = taskId;
  co_await _backend->SendServerRequestAsync<TRequest, TResponse>(state, request);
  if (state->isSuccess() && state->result()) {
    UpdateTasks(state->result()->tasks, state->result()->availableDailyTasks);
  } else {
    // The server did not take the task: it comes back where it was, unless the list has it again.
    for (auto& [index, task] : removed) {
      const auto taskId = task.taskId;
      const bool present = std::any_of(tasks.begin(), tasks.end(), [&](const Task& t) { return t.taskId == taskId; });
      if (present) continue;
      // The list may have shrunk during the wait: an entry removed from index 4 goes to the end,
      // index 2, when only two tasks are left.
      tasks.insert(tasks.begin() + static_cast<std::ptrdiff_t>(std::min(index, tasks.size())), task);
    }
    if (!removed.empty()) onTasksUpdated.Invoke();
    if (onRefused) onRefused(state->error());
  }
  progress->Complete();
}

// A merge, not a replacement: a known id only gets its cancel flag, a new one is appended, and
// tasks missing from `newTasks` stay.
void Tasks::UpdateTasks(const std::vector<Task>& newTasks, int32_t availableDailyTasks) {
  for (const auto& task : newTasks) {
    auto it = std::find_if(tasks.begin(), tasks.end(), [&](const Task& t) { return t.taskId == task.taskId; });
    if (it != tasks.end()) it->UpdateIsCanCancel(task.isCanCancel);
    else tasks.push_back(task);
  }
  PlayerConfigSource::Current().SetDailyTasksCount(availableDailyTasks);
  onTasksUpdated.Invoke();
}

void Tasks::OpenGiftAndCollectionShop(const std::string& uiTarget) {
  PlayerConfigSource::Current().OpenGiftCollectionShop(uiTarget);
}

// With 3 own, 2 daily and 1 voice game task, the count is 6 with the voice game on, 5 with only
// daily tasks on, and 3 otherwise.
int32_t Tasks::taskCount() const {
  const auto& config = PlayerConfigSource::Current();
  const int32_t own = static_cast<int32_t>(tasks.size());
  if (config.voiceGameEnabled()) return own + config.dailyTasksCount() + config.voiceGameDailyTasksCount();
  if (config.dailyTaskEnabled()) return own + config.dailyTasksCount();
  return own;
}

}  // namespace Vorl
