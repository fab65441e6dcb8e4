/*
 * Runs a task's Process as a routine and turns the outcome into events. Start and StartSafe go
 * through the ProcessTask variants into RunWrapper, which awaits Process and then calls
 * OnProcessed, where the progress state decides which event fires. Break takes that last step
 * early and marks the Run record it shares with RunWrapper, so the broken run does not report
 * again. App-wide marks are looked up at the start of a run, so KeepAppWide has to come before
 * Start.
 */
#include "core/reactive/AsyncTask.h"

#include <algorithm>
#include <vector>

#include "core/utils/log/Logg.h"
#include "core/reactive/AppWideTasks.h"
#include "engine/loop/RoutineLife.h"

namespace Merovint::Utils {

namespace {
// Main thread only, as every task is; a handful at a time.
std::vector<std::weak_ptr<const AsyncTask>>& AppWideTaskMarks() {
  static std::vector<std::weak_ptr<const AsyncTask>> marks;
  return marks;
}
}  // namespace

void KeepAppWide(const std::shared_ptr<AsyncTask>& task) {
  if (!task || IsAppWide(*task)) return;
  AppWideTaskMarks().push_back(task);
}

bool IsAppWide(const AsyncTask& task) {
  auto& marks = AppWideTaskMarks();
  std::erase_if(marks, [](const std::weak_ptr<const AsyncTask>& w) { return w.expired(); });
  // A mark left by a destroyed task cannot match a new task at the same address, as its lock()
  // gives null.
  return std::any_of(marks.begin(), marks.end(), [&task](const std::weak_ptr<const AsyncTask>& w) { return w.lock().get() == &task; });
}

AsyncTask::AsyncTask() : _progressState(std::make_shared<ProgressState>()) {}

engine::RoutineHandle AsyncTask::Start() {
  if (IsAppWide(*this)) _coroutine = engine::StartAppWide([this] { return CoroutinesHost::StartCoroutine(ProcessTask()); });
  else _coroutine = CoroutinesHost::StartCoroutine(ProcessTask());
  return _coroutine;
}

engine::RoutineHandle AsyncTask::Start(CompletedHandler completed, FailedHandler failed, FailedWithCodeHandler failedWithCode) {
  // Handlers added earlier, those of AddEndedHandler included, are gone after these three lines,
  // even when failedWithCode was left out.
  onCompleted.Set(std::move(completed));
  onFailed.Set(std::move(failed));
  onFailedWithCode.Set(std::move(failedWithCode));
  return Start();
}

engine::RoutineHandle AsyncTask::StartSafe(ExceptionHandler onException) {
  if (IsAppWide(*this))
    _coroutine = engine::StartAppWide([&] { return CoroutinesHost::SafeStartCoroutine(ProcessTaskSafe(onException), onException); });
  else
    _coroutine = CoroutinesHost::SafeStartCoroutine(ProcessTaskSafe(onException), onException);
  return _coroutine;
}

// lock() gives null for a task not held by a shared pointer, where shared_from_this would throw;
// such a task has to outlive its run by other means.
engine::Routine AsyncTask::ProcessTask() { return RunWrapper(this, weak_from_this().lock(), Mode::Plain, nullptr, nullptr); }

engine::Routine AsyncTask::ProcessTask(std::shared_ptr<ProgressState> parentProgress) {
  return RunWrapper(this, weak_from_this().lock(), Mode::Linked, std::move(parentProgress), nullptr);
}

engine::Routine AsyncTask::ProcessTaskSafe(ExceptionHandler onException) {
  return RunWrapper(this, weak_from_this().lock(), Mode::Safe, nullptr, std::move(onException));
}

engine::Routine AsyncTask::RunWrapper(AsyncTask* self, std::shared_ptr<AsyncTask> keep, Mode mode,
                                      std::shared_ptr<ProgressState> parentProgress, ExceptionHandler onException) {
  (void)keep;  // holds the task for as long as its run lasts
  // Each run has its own flag. A broken run that goes on after the task was started again still
  // checks this one, not the one _currentRun then points to.
  auto run = std::make_shared<Run>();
  self->_currentRun = run;
  if (mode == Mode::Linked) self->_progressState->SetParent(std::move(parentProgress), false, 1.0f);
  self->_state = State::Processing;
  std::shared_ptr<ProgressState> state = self->_progressState;
  if (mode == Mode::Safe) {
    co_await CoroutinesHost::SafeYield(self->Process(state), onException);
  } else {
    // Unguarded, an exception would end the task's routine and leave the run looking successful:
    // it fails the run instead, after being logged as the host would.
    std::exception_ptr exception = co_await engine::Catch(self->Process(state));
    // The exception has to be in the state before OnProcessed reads it, or the run would count as
    // a success.
    if (exception) {
      Vorl::Logg::LogCritical(exception);
      state->OnException(exception);
    }
  }
  if (run->reported) co_return;
  run->reported = true;
  self->OnProcessed();
}

void AsyncTask::Break() {
  auto keep = weak_from_this().lock();  // stopping the routine may drop the last other holder
  if (!_coroutine.empty()) {
    auto handle = _coroutine;
    // Cleared before the stop, so a Break reached again while the routine is being stopped finds
    // no handle.
    _coroutine = {};
    CoroutinesHost::StopCoroutine(handle);
  }
  if (_currentRun) _currentRun->reported = true;
  _progressState->SetError("Broken");
  OnProcessed();
}

void AsyncTask::SetParentTask(AsyncTask& parent, float subProgress) {
  _progressState->SetParent(parent._progressState, false, subProgress);
}

void AsyncTask::AddFailedHandler(std::function<void(const std::string&)> failed) {
  if (!failed) return;
  onFailed.Add([failed](const std::string& error) { failed(error); });
  onFailedWithCode.Add([failed](const int32_t&, const std::string& error) { failed(error); });
}

// OnProcessed fires one of the three events per call, so `ended` runs once though it is added to
// all three.
void AsyncTask::AddEndedHandler(std::function<void()> ended) {
  if (!ended) return;
  onCompleted.Add([ended] { ended(); });
  AddFailedHandler([ended](const std::string&) { ended(); });
}

void AsyncTask::OnProcessed() {
  _progressState->Complete();
  if (_progressState->isSuccess()) {
    // Set before the event fires, so handlers see the outcome in state(); AsyncTaskWithResult also
    // tests it after this method returns.
    _state = State::Processed;
    onCompleted.Invoke();
    return;
  }
  _state = State::Failed;
  // Copied first, so a handler that changes the progress state does not alter the text or code
  // being reported.
  const std::string text = _progressState->error();
  const int32_t code = _progressState->errorCode();
  if (code < 1) onFailed.Invoke(text);
  else onFailedWithCode.Invoke(code, text);
}

}  // namespace Merovint::Utils
