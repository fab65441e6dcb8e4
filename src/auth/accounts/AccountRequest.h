#pragma once
// The request step of the account flows: one backend request as a task whose result is the
// answer. It fails with "no internet" when no answer arrived, with the answer's `error` when that
// is not empty, else with "success is false" when `success` is false; an answer that came with a
// failure stays readable as the result.

#include <memory>
#include <string>
#include <utility>

#include "core/reactive/FunctionalTask.h"
#include "engine/loop/Scene.h"
#include "net/backend/BackendConnection.h"

namespace Vorl::Auth {

template <class TResponse>
using AnswerTask = Merovint::Utils::AsyncTaskWithResult<std::shared_ptr<TResponse>>;
template <class TResponse>
using AnswerTaskPtr = std::shared_ptr<AnswerTask<TResponse>>;

namespace detail {
template <class TRequest, class TResponse>
engine::Routine AccountRequest(engine::Weak<Network::BackendConnection> backend,
                               Network::ResponseStatePtr<TResponse> state, TRequest request) {
  Network::BackendConnection* connection = backend.get();
  if (!connection) {
    state->SetError("no internet");
    co_return;
  }
  auto answer = state->template SeparateSubProgressWithResult<std::shared_ptr<TResponse>>(1.0f);
  co_await connection->template SendServerRequestAsync<TRequest, TResponse>(answer, std::move(request));
  if (answer->isFailed()) state->SetError(answer->result() ? answer->error() : std::string("no internet"));
}
}  // namespace detail

// The step's task, not started yet.
template <class TRequest, class TResponse>
AnswerTaskPtr<TResponse> MakeAccountRequest(Network::BackendConnection* backend, TRequest request) {
  using Task = Merovint::Utils::FunctionalTaskWithResultAndParameter<std::shared_ptr<TResponse>, TRequest>;
  engine::Weak<Network::BackendConnection> weak;
  if (backend) weak = backend->template weak<Network::BackendConnection>();
  return std::make_shared<Task>(
      [weak](Network::ResponseStatePtr<TResponse> state, TRequest r) {
        return state->SafeContinue(detail::AccountRequest<TRequest, TResponse>(weak, state, std::move(r)));
      },
      std::move(request));
}

// Runs the step: `onDone(task)` once it has ended, whether it failed or not. A spinner step runs
// under the screen spinner; a plain step just starts.
template <class TResponse>
void RunAccountRequest(const AnswerTaskPtr<TResponse>& task, bool withSpinner,
                       std::function<void(const AnswerTask<TResponse>&)> onDone);

}  // namespace Vorl::Auth

#include "auth/accounts/AccountDialogs.h"

namespace Vorl::Auth {

template <class TResponse>
void RunAccountRequest(const AnswerTaskPtr<TResponse>& task, bool withSpinner,
                       std::function<void(const AnswerTask<TResponse>&)> onDone) {
  AnswerTask<TResponse>* raw = task.get();
  task->AddEndedHandler([raw, onDone] { onDone(*raw); });
  if (withSpinner) AccountDialogs::ShowLoadingSpinner(task);
  else task->Start();
}

}  // namespace Vorl::Auth
