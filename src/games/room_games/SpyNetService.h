#pragma once
// The spy game's requests, one routine each: the request carries the game's id as the state holds
// it when the request is built; a failure is logged with the service's name and reaches the
// caller's progress state. The push that follows carries the outcome.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/loop/Routine.h"
#include "net/backend/BackendConnection.h"
#include "net/records/SpyOffersStatsRecords.h"

namespace Vorl {

class SpyGameState;

class SpyNetService {
 public:
  SpyNetService(Network::BackendConnection* backend, std::shared_ptr<SpyGameState> state)
      : _backend(backend), _state(std::move(state)) {}

  template <class T>
  using State = Network::ResponseStatePtr<T>;

  engine::Routine SendReady(State<Network::SpyUserReadyResponse> state, bool ready);
  engine::Routine SendAnswer(State<Network::SpyRoundAnswerResponse> state, std::string answer);
  engine::Routine SendVote(State<Network::SpyRoundVoteResponse> state, uint64_t userId);
  engine::Routine SendLike(State<Network::SpyUserLikeResponse> state, uint64_t userId);

  std::string gameId() const;

 private:
  Network::BackendConnection* _backend;
  std::shared_ptr<SpyGameState> _state;
};

}  // namespace Vorl
