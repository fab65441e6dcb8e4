#pragma once
// One request on a progress state, its failure logged: the form the game services' requests share.

#include <string>
#include <utility>

#include "core/utils/log/Logg.h"
#include "net/backend/BackendConnection.h"

namespace Vorl::Network {

// Sends `request` on `state` through `backend` (without a connection the state fails). A failure
// is logged as `failure` followed by the error, unless `failure` is empty; as a warning where the
// caller expects failures in normal play.
template <class TRequest, class TResponse>
engine::Routine SendLoggingFailure(BackendConnection* backend, ResponseStatePtr<TResponse> state, TRequest request,
                                   std::string failure, bool asWarning = false) {
  if (!backend) {
    state->SetError("No backend connection");
  } else {
    co_await backend->SendServerRequestAsync<TRequest, TResponse>(state, std::move(request));
  }
  if (!state->isFailed() || failure.empty()) co_return;
  if (asWarning) Logg::LogWarning(failure + state->error());
  else Logg::LogError(failure + state->error());
}

}  // namespace Vorl::Network
