/*
 * Sends mini-game requests over the backend connection as coroutines and reports each outcome on
 * the progress state the caller passes in. A routine fills its request record, fails the state at
 * once when there is no connection, and otherwise waits for the send to finish. Where the caller's
 * state has no typed result, a typed child state receives the answer and its failure is passed up
 * with a text of the routine's own. Between calls the service holds nothing but the connection
 * pointer.
 */
#include "games/minigames/MiniGameNetService.h"

#include "core/utils/log/Logg.h"

namespace Vorl::MiniGames {

using namespace Network;

namespace {

const char* const kMiniGamesNoBackend = "No backend connection";

// A request with a "success" flag succeeds when its state holds no error and an answer arrived;
// the backend client already fails an answer whose flag is false.
template <class T>
bool MiniGameRequestSucceeded(const ResponseStatePtr<T>& state) {
  // Both tests are needed: a state without an error can still hold no answer.
  return state->isSuccess() && state->result();
}

}  // namespace

// The arguments are taken by value because the coroutine keeps its own copies across the wait;
// references could dangle once the caller has moved on.
engine::Routine MiniGameNetService::StartMiniGameRequest(ResponseStatePtr<StartMiniGameResponse> state,
                                                         Network::StartMiniGameRequest request) {
  // Without a connection nothing is awaited, and the failed state still reaches the check below,
  // so this case is logged like any other failure.
  if (!_backendConnection) state->OnFailed(kMiniGamesNoBackend);
  else co_await _backendConnection->SendServerRequestAsync<Network::StartMiniGameRequest, StartMiniGameResponse>(state, request);
  if (!MiniGameRequestSucceeded(state)) Logg::LogError("Start mini game failed with error: " + state->error());
}

// Takes the same path as StartMiniGameRequest with its own record types. Both log the same prefix,
// so only the error text can tell them apart in the log.
engine::Routine MiniGameNetService::StartEntertainerMiniGameRequest(ResponseStatePtr<StartEntertainerMiniGameResponse> state,
                                                                    Network::StartEntertainerMiniGameRequest request) {
  if (!_backendConnection) state->OnFailed(kMiniGamesNoBackend);
  else
    co_await _backendConnection->SendServerRequestAsync<Network::StartEntertainerMiniGameRequest, StartEntertainerMiniGameResponse>(
        state, request);
  if (!MiniGameRequestSucceeded(state)) Logg::LogError("Start mini game failed with error: " + state->error());
}

engine::Routine MiniGameNetService::CancelMiniGameRequest(ResponseStatePtr<CancelMiniGameResponse> state, std::string gameType) {
  // The namespace is spelled out because, inside this class, the bare name finds the method of the
  // same name and not the record.
  Network::CancelMiniGameRequest request;
  request.gameType = std::move(gameType);
  if (!_backendConnection) state->OnFailed(kMiniGamesNoBackend);
  else co_await _backendConnection->SendServerRequestAsync<Network::CancelMiniGameRequest, CancelMiniGameResponse>(state, request);
  if (!MiniGameRequestSucceeded(state)) Logg::LogError("Cancel mini game failed with error: " + state->error());
}

engine::Routine MiniGameNetService::CompleteMiniGameTutorialStepRequest(Merovint::Utils::ProgressStatePtr state,
                                                                        std::string gameType, int32_t step) {
  Network::CompleteMiniGameTutorialStepRequest request;
  request.gameType = std::move(gameType);
  request.stepId = step;
  // The caller's state has no typed result, so this child takes the answer and the parent follows
  // its progress.
  auto child = state->SubProgressWithResult<std::shared_ptr<CompleteMiniGameTutorialStepResponse>>(1);
  if (!_backendConnection) child->OnFailed(kMiniGamesNoBackend);
  else
    co_await _backendConnection->SendServerRequestAsync<Network::CompleteMiniGameTutorialStepRequest,
                                                        CompleteMiniGameTutorialStepResponse>(child, request);
  // The parent is tested too, since it may have failed although this request succeeded. It
  // receives the fixed text below, and the child's own error is not copied into it.
  if (!MiniGameRequestSucceeded(child) || state->isFailed()) {
    const std::string error = "Complete mini game tutorial step failed";
    state->OnFailed(error);
    Logg::LogError(error);
  }
}

// Only the server is asked to switch: nothing here updates BetsModel::strikerImgPath, which was
// worked out when that model was built. For id 7 a failure reads "Unable to activate striker with
// id: 7".
engine::Routine MiniGameNetService::ChangeCurrentStriker(Merovint::Utils::ProgressStatePtr state, int32_t strikerId) {
  SetCurrentStrikerRequest request;
  request.id = strikerId;
  auto child = state->SubProgressWithResult<std::shared_ptr<SetCurrentStrikerResponse>>(1);
  if (!_backendConnection) child->OnFailed(kMiniGamesNoBackend);
  else co_await _backendConnection->SendServerRequestAsync<SetCurrentStrikerRequest, SetCurrentStrikerResponse>(child, request);
  if (!MiniGameRequestSucceeded(child) || state->isFailed()) {
    const std::string error = "Unable to activate striker with id: " + std::to_string(strikerId);
    state->OnFailed(error);
    Logg::LogError(error);
  }
}

engine::Routine MiniGameNetService::GetMiniGameRatingsRequest(ResponseStatePtr<GetRatingsResponse> state, std::string gameType,
                                                              std::vector<int32_t> gameVersions) {
  GetRatingsRequest request;
  // Moving is fine here, as both parameters are the coroutine's own copies and are not read again.
  request.gameType = std::move(gameType);
  request.gameVersions = std::move(gameVersions);
  if (!_backendConnection) state->OnFailed(kMiniGamesNoBackend);
  else co_await _backendConnection->SendServerRequestAsync<GetRatingsRequest, GetRatingsResponse>(state, request);
  if (!MiniGameRequestSucceeded(state)) Logg::LogError(state->error());
}

// Logs nothing, so the state is the caller's only sign of failure. The answer needs a test of its
// own as well, because its absence is not turned into an error here.
engine::Routine MiniGameNetService::GetGameUrlRequest(ResponseStatePtr<GetGameUrlResponse> state, std::string gameType) {
  Network::GetGameUrlRequest request;
  request.gameType = std::move(gameType);
  if (!_backendConnection) state->OnFailed(kMiniGamesNoBackend);
  else co_await _backendConnection->SendServerRequestAsync<Network::GetGameUrlRequest, GetGameUrlResponse>(state, request);
}

engine::Routine MiniGameNetService::GetMiniGameRulesSettingsRequest(ResponseStatePtr<GetMiniGameRulesSettingsResponse> state,
                                                                    std::string gameType) {
  Network::GetMiniGameRulesSettingsRequest request;
  request.gameType = std::move(gameType);
  if (!_backendConnection) {
    state->OnFailed(kMiniGamesNoBackend);
    // A coroutine may not use a plain return. Leaving here means the pointer is known to be set
    // for the send below.
    co_return;
  }
  co_await _backendConnection->SendServerRequestAsync<Network::GetMiniGameRulesSettingsRequest, GetMiniGameRulesSettingsResponse>(
      state, request);
}

}  // namespace Vorl::MiniGames
