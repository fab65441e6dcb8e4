#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/reactive/CoroutinesHost.h"
#include "core/reactive/Event.h"
#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"

namespace Merovint::Utils {

// The unit of asynchronous work: a routine (Process) reporting into a progress state, and
// completion and failure events fired once per run. Held by shared pointers: a running task is
// kept alive by its routine, as a caller that starts a task and lets go of it expects.
class AsyncTask : public std::enable_shared_from_this<AsyncTask> {
 public:
  enum class State { Waiting = 0, Processing = 1, Processed = 2, Failed = 3 };

  using CompletedHandler = Vorl::Utils::Event<>::Handler;
  using FailedHandler = Vorl::Utils::Event<std::string>::Handler;
  using FailedWithCodeHandler = Vorl::Utils::Event<int32_t, std::string>::Handler;

  // A run that ends without failure.
  Vorl::Utils::Event<> onCompleted;
  // A run that fails with an error code of 0 or below: the error text.
  Vorl::Utils::Event<std::string> onFailed;
  // A run that fails with an error code of 1 or more: the code and the error text.
  Vorl::Utils::Event<int32_t, std::string> onFailedWithCode;

  // Adds one handler of every failure, whichever of the two failure events reports it; `failed`
  // gets the error text.
  void AddFailedHandler(std::function<void(const std::string&)> failed);
  // Adds one handler of the run's end: a completion and either failure.
  void AddEndedHandler(std::function<void()> ended);

  virtual ~AsyncTask() = default;
  AsyncTask(const AsyncTask&) = delete;
  AsyncTask& operator=(const AsyncTask&) = delete;

  // Starts ProcessTask() on the task host; it runs at once up to its first wait.
  engine::RoutineHandle Start();
  // Replaces the whole content of the three events with the handlers given, then starts.
  engine::RoutineHandle Start(CompletedHandler onCompleted, FailedHandler onFailed, FailedWithCodeHandler onFailedWithCode = {});
  // Starts under the host's exception guard: an exception from the task's routine or from its
  // callbacks is logged and handed to `onException`.
  engine::RoutineHandle StartSafe(ExceptionHandler onException);
  // Fails the task with "Broken" at once and stops its routine when it has one. The run being
  // broken never reports a second time, also when its routine goes on (a task run inside another
  // routine has no handle to stop).
  void Break();
  // Links this task's state under the parent task's state, with shared errors.
  void SetParentTask(AsyncTask& parent, float subProgress);

  // The run itself, for routines that run a task inside themselves and wait for it.
  engine::Routine ProcessTask();
  engine::Routine ProcessTask(std::shared_ptr<ProgressState> parentProgress);
  engine::Routine ProcessTaskSafe(ExceptionHandler onException);

  State state() const { return _state; }
  const std::string& error() const { return _progressState->error(); }
  float progress() const { return _progressState->progress(); }
  int32_t errorCode() const { return _progressState->errorCode(); }
  const std::shared_ptr<ProgressState>& progressState() const { return _progressState; }

 protected:
  AsyncTask();
  virtual void OnProcessed();
  virtual engine::Routine Process(std::shared_ptr<ProgressState> state) = 0;

  std::shared_ptr<ProgressState> _progressState;
  engine::RoutineHandle _coroutine;

 private:
  enum class Mode { Plain, Linked, Safe };
  struct Run {
    bool reported = false;
  };
  static engine::Routine RunWrapper(AsyncTask* self, std::shared_ptr<AsyncTask> keep, Mode mode,
                                    std::shared_ptr<ProgressState> parentProgress, ExceptionHandler onException);

  State _state = State::Waiting;
  std::shared_ptr<Run> _currentRun;
};

using AsyncTaskPtr = std::shared_ptr<AsyncTask>;

// A task with a typed result, held by its own result state.
template <class T>
class AsyncTaskWithResult : public AsyncTask {
 public:
  using ResultHandler = typename Vorl::Utils::Event<T>::Handler;

  // A successful run, after the onCompleted handlers: the result.
  Vorl::Utils::Event<T> onCompletedResult;

  using AsyncTask::Start;
  // Replaces onCompletedResult with `onCompleted` and starts with only `onFailed` on the other events.
  engine::RoutineHandle Start(ResultHandler onCompleted, FailedHandler onFailed) {
    onCompletedResult.Set(std::move(onCompleted));
    return AsyncTask::Start(nullptr, std::move(onFailed), nullptr);
  }

  const T& result() const { return _resultState->result(); }
  const std::shared_ptr<ProgressWithResultState<T>>& resultState() const { return _resultState; }

 protected:
  AsyncTaskWithResult() : _resultState(std::make_shared<ProgressWithResultState<T>>()) { _progressState = _resultState; }

  void OnProcessed() override {
    AsyncTask::OnProcessed();
    if (state() == State::Processed) {
      const T value = result();
      onCompletedResult.Invoke(value);
    }
  }
  engine::Routine Process(std::shared_ptr<ProgressState> state) override {
    return Process(std::dynamic_pointer_cast<ProgressWithResultState<T>>(state));
  }
  virtual engine::Routine Process(std::shared_ptr<ProgressWithResultState<T>> state) = 0;

 private:
  std::shared_ptr<ProgressWithResultState<T>> _resultState;
};

template <class T>
using AsyncTaskWithResultPtr = std::shared_ptr<AsyncTaskWithResult<T>>;

}  // namespace Merovint::Utils
