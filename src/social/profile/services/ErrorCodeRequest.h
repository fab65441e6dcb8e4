#pragma once
// The shape of the profile editors' requests: one request with a child state worth the whole of
// `state` (errors shared), and an answer that reports an error code above 0 fails `state` with
// that code as well, so a caller tells a refusal (the code) from a failed request (none).

#include <memory>
#include <string>

#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendConnectionRequests.h"

namespace Vorl {

template <class TRequest, class TResponse>
engine::Routine SendWithErrorCode(Network::BackendConnection* backend,
                                  std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<TResponse>>> state,
                                  TRequest request) {
  if (!backend) {
    state->OnFailed("No backend connection");
    co_return;
  }
  auto child = state->template SubProgressWithResult<std::shared_ptr<TResponse>>(1);
  co_await child->SafeContinue(backend->template SendServerRequestAsync<TRequest, TResponse>(child, std::move(request)));
  if constexpr (requires(TResponse& r) { r.errorCode; }) {
    const auto& answer = child->result();
    if (answer && answer->errorCode > 0)
      state->OnFailed(answer->error.empty() ? "error " + std::to_string(answer->errorCode) : answer->error, answer->errorCode);
  }
}

}  // namespace Vorl
