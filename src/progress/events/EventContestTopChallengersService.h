#pragma once
// The event's top of challengers, refreshed from the server into the event's record when the box
// dialog opens. Main thread only.

#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"

namespace Vorl {

namespace Network {
class BackendConnection;
}

class EventContestTopChallengersService {
 public:
  explicit EventContestTopChallengersService(Network::BackendConnection* backendConnection = nullptr) : _backend(backendConnection) {}
  void SetBackend(Network::BackendConnection* backendConnection) { _backend = backendConnection; }
  // The answer's players replace the record's; an answer without players leaves them.
  engine::Routine UpdateTopList(Merovint::Utils::ProgressStatePtr state);

 private:
  Network::BackendConnection* _backend = nullptr;
};

}  // namespace Vorl
