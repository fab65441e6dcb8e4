/*
 * Turns a stored callable that returns a routine into a task. Construction only stores the
 * callable and its arguments; Process later unpacks the tuple behind the state it is given and
 * returns the routine the callable makes. One template does this for a plain progress state and
 * one for a typed result state, and the aliases at the end only fix how many arguments they take.
 */
#pragma once
#include <functional>
#include <memory>
#include <tuple>
#include <utility>

#include "core/reactive/AsyncTask.h"

namespace Merovint::Utils {

// A task made from a routine function. The function receives the task's progress state and then
// the arguments stored at construction (by value, passed again on every run); it is called anew
// on each run.
//
//   auto task = std::make_shared<FunctionalTaskWithParameter<int>>(
//       [](ProgressStatePtr state, int id) -> engine::Routine { ... co_await ...; }, 42);
template <class... Args>
class FunctionalTaskWithParameters : public AsyncTask {
 public:
  using Function = std::function<engine::Routine(std::shared_ptr<ProgressState>, Args...)>;

  explicit FunctionalTaskWithParameters(Function function, Args... args)
      : _function(std::move(function)), _args(std::move(args)...) {}

 protected:
  engine::Routine Process(std::shared_ptr<ProgressState> state) override {
    // Calling an empty std::function would throw std::bad_function_call, so an empty Routine is
    // returned instead.
    if (!_function) return {};
    // The arguments are passed as const references, so the tuple stays intact for the next run and
    // by-value parameters get fresh copies; a move-only argument type therefore does not compile.
    // When the callable is a coroutine lambda with captures, its routine reads them from
    // _function, so the task must outlive that routine.
    return std::apply([&](const Args&... args) { return _function(state, args...); }, _args);
  }

 private:
  Function _function;
  std::tuple<Args...> _args;
};

// The same with a typed result: the function receives the task's result state.
template <class TResult, class... Args>
class FunctionalTaskWithResultAndParameters : public AsyncTaskWithResult<TResult> {
 public:
  using Function = std::function<engine::Routine(std::shared_ptr<ProgressWithResultState<TResult>>, Args...)>;

  explicit FunctionalTaskWithResultAndParameters(Function function, Args... args)
      : _function(std::move(function)), _args(std::move(args)...) {}

 protected:
  using AsyncTaskWithResult<TResult>::Process;
  // Overrides the overload that takes the typed state; the using-declaration above keeps the
  // base's other Process overloads from being hidden by it.
  engine::Routine Process(std::shared_ptr<ProgressWithResultState<TResult>> state) override {
    if (!_function) return {};
    return std::apply([&](const Args&... args) { return _function(state, args...); }, _args);
  }

 private:
  Function _function;
  std::tuple<Args...> _args;
};

using FunctionalTask = FunctionalTaskWithParameters<>;
template <class T>
using FunctionalTaskWithParameter = FunctionalTaskWithParameters<T>;
template <class T, class T2>
using FunctionalTaskWith2Parameters = FunctionalTaskWithParameters<T, T2>;
template <class T, class T2, class T3>
using FunctionalTaskWith3Parameters = FunctionalTaskWithParameters<T, T2, T3>;
template <class T, class T2, class T3, class T4>
using FunctionalTaskWith4Parameters = FunctionalTaskWithParameters<T, T2, T3, T4>;
template <class T, class T2, class T3, class T4, class T5>
using FunctionalTaskWith5Parameters = FunctionalTaskWithParameters<T, T2, T3, T4, T5>;

template <class T>
using FunctionalTaskWithResult = FunctionalTaskWithResultAndParameters<T>;
// The result type comes first: with <bool, int> the function receives a
// ProgressWithResultState<bool> and then one int.
template <class TResultType, class TParameterType>
using FunctionalTaskWithResultAndParameter = FunctionalTaskWithResultAndParameters<TResultType, TParameterType>;
template <class TResultType, class TParam1, class TParam2>
using FunctionalTaskWithResultAnd2Parameters = FunctionalTaskWithResultAndParameters<TResultType, TParam1, TParam2>;
template <class TResultType, class TParam1, class TParam2, class TParam3>
using FunctionalTaskWithResultAnd3Parameters = FunctionalTaskWithResultAndParameters<TResultType, TParam1, TParam2, TParam3>;
template <class TResultType, class TParam1, class TParam2, class TParam3, class TParam4>
using FunctionalTaskWithResultAnd4Parameters =
    FunctionalTaskWithResultAndParameters<TResultType, TParam1, TParam2, TParam3, TParam4>;

}  // namespace Merovint::Utils
