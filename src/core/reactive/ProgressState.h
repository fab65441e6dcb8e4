#pragma once
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "engine/loop/Routine.h"

namespace Merovint::Utils {

class AsyncTask;
template <class T>
class ProgressWithResultState;

// How far a piece of work has come (0..1), whether it failed and why (error text and code).
// States form a tree: a child reports into its parent, worth `subProgressValue` of it; a child
// with shared errors also appends its error text to its parent's. A child keeps its parent alive;
// a parent knows nothing of its children. States are always held by shared pointers.
class ProgressState : public std::enable_shared_from_this<ProgressState> {
 public:
  ProgressState() = default;
  ProgressState(std::shared_ptr<ProgressState> parentState, bool separateError, float subProgressValue);
  virtual ~ProgressState() = default;
  ProgressState(const ProgressState&) = delete;
  ProgressState& operator=(const ProgressState&) = delete;

  const std::shared_ptr<ProgressState>& parentProgressState() const { return _parentProgressState; }
  // Relinks this state without touching its progress or error.
  void SetParent(std::shared_ptr<ProgressState> parentState, bool separateError, float subProgressValue);

  // A child whose error text is appended to this one's.
  std::shared_ptr<ProgressState> SubProgress(float subProgressValue);
  // A child whose error text stays its own.
  std::shared_ptr<ProgressState> SeparateSubProgress(float subProgressValue);
  template <class T>
  std::shared_ptr<ProgressWithResultState<T>> SubProgressWithResult(float subProgressValue);
  template <class T>
  std::shared_ptr<ProgressWithResultState<T>> SeparateSubProgressWithResult(float subProgressValue);

  float progress() const { return _progress; }
  // Ignores negative values; never goes past 1.
  void IncreaseProgress(float value);
  void Complete();
  // Drops to 0; the parents lose the weighted difference too.
  void ResetCurrentProgressOnly();

  const std::string& error() const { return _error; }
  // Stores `value`; with shared errors, first appends it to the parent's text (and so on upwards).
  void SetError(const std::string& value);
  int32_t errorCode() const { return _errorCode; }
  // This state's code only: codes never climb.
  void SetErrorCode(int32_t code) { _errorCode = code; }

  void OnFailed(const std::string& error);
  void OnFailed(const std::string& text, int32_t code);
  void OnCancelled();

  bool isFailed() const { return !_error.empty() || _errorCode != 0; }
  bool isSuccess() const { return !isFailed(); }
  bool isCanceled() const { return _error == "canceled"; }

  // Runs `routine` under the task host's exception guard: an exception that ends it is logged and
  // recorded here as "Exception: " + its text, and the waiting routine goes on. Only `routine`'s
  // own steps are guarded; a routine it waits for needs a guard of its own.
  engine::Routine SafeContinue(engine::Routine routine);

  float subProgressValue() const { return _subProgressValue; }
  bool separateError() const { return _separateError; }

 protected:
  virtual void OnException(const std::exception_ptr& exception);

 private:
  friend class AsyncTask;
  void WriteProgress(float value);

  std::shared_ptr<ProgressState> _parentProgressState;
  float _progress = 0;
  float _subProgressValue = 1;
  bool _separateError = true;
  std::string _error;
  int32_t _errorCode = 0;
};

using ProgressStatePtr = std::shared_ptr<ProgressState>;

// A progress state that also carries a result. Writing the result also writes it on the parent
// when that is a result state of the same type, and so on upwards.
template <class T>
class ProgressWithResultState : public ProgressState {
 public:
  ProgressWithResultState() : _result{} {}
  ProgressWithResultState(std::shared_ptr<ProgressState> parentState, bool separateError, float subProgressValue)
      : ProgressState(std::move(parentState), separateError, subProgressValue), _result{} {}

  const T& result() const { return _result; }
  void SetResult(const T& value) {
    if (auto* parent = dynamic_cast<ProgressWithResultState<T>*>(parentProgressState().get())) parent->SetResult(value);
    _result = value;
  }

 private:
  T _result;
};

template <class T>
using ProgressWithResultStatePtr = std::shared_ptr<ProgressWithResultState<T>>;

namespace detail {
std::shared_ptr<ProgressState> SharedOrNull(ProgressState* state);
}

template <class T>
std::shared_ptr<ProgressWithResultState<T>> ProgressState::SubProgressWithResult(float subProgressValue) {
  return std::make_shared<ProgressWithResultState<T>>(detail::SharedOrNull(this), false, subProgressValue);
}

template <class T>
std::shared_ptr<ProgressWithResultState<T>> ProgressState::SeparateSubProgressWithResult(float subProgressValue) {
  return std::make_shared<ProgressWithResultState<T>>(detail::SharedOrNull(this), true, subProgressValue);
}

}  // namespace Merovint::Utils
