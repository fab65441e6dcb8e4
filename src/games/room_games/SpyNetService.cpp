/*
 * Builds the four player requests of the spy game and hands each to the shared sending helper. The
 * Send methods are plain functions that return a routine, so the request is filled at the call
 * itself, and a game change before the routine runs does not alter the id it carries.
 */
#include "games/room_games/SpyNetService.h"

#include "core/utils/log/Logg.h"
#include "net/backend/LoggedRequest.h"
#include "games/room_games/PartyLoopContainers.h"

namespace Vorl {

namespace {
// Moves the request and the progress state into the routine, so nothing in it refers back to the
// caller's locals. The failure text is copied into a string for the same reason.
template <class TRequest, class TResponse>
engine::Routine SpyNetSend(Network::BackendConnection* backend, Network::ResponseStatePtr<TResponse> state, TRequest request,
                           const char* failure) {
  return Network::SendLoggingFailure(backend, std::move(state), std::move(request), std::string(failure));
}
}  // namespace

// Empty when the service was built without a state; the requests are then still sent, with an
// empty id.
std::string SpyNetService::gameId() const { return _state ? _state->gameId : std::string(); }

engine::Routine SpyNetService::SendReady(State<Network::SpyUserReadyResponse> state, bool ready) {
  Network::SpyUserReadyRequest request;
  request.isReady = ready;
  request.gameId = gameId();
  return SpyNetSend(_backend, std::move(state), std::move(request), "[SpyNetService] failed to send ready ");
}

engine::Routine SpyNetService::SendAnswer(State<Network::SpyRoundAnswerResponse> state, std::string answer) {
  Network::SpyRoundAnswerRequest request;
  request.answer = std::move(answer);
  request.gameId = gameId();
  return SpyNetSend(_backend, std::move(state), std::move(request), "[SpyNetService] failed to send answer ");
}

engine::Routine SpyNetService::SendVote(State<Network::SpyRoundVoteResponse> state, uint64_t userId) {
  Network::SpyRoundVoteRequest request;
  request.userId = userId;
  request.gameId = gameId();
  return SpyNetSend(_backend, std::move(state), std::move(request), "[SpyNetService] failed to send vote ");
}

engine::Routine SpyNetService::SendLike(State<Network::SpyUserLikeResponse> state, uint64_t userId) {
  Network::SpyUserLikeRequest request;
  request.userId = userId;
  request.gameId = gameId();
  return SpyNetSend(_backend, std::move(state), std::move(request), "[SpyNetService] failed to send like ");
}

}  // namespace Vorl
