#pragma once
// The mini games' requests to the game backend, one per call, each a routine on the caller's
// progress state. A failure stays on that state; the start and cancel requests only add a log line.

#include <cstdint>
#include <string>
#include <vector>

#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"
#include "net/backend/BackendConnection.h"
#include "net/records/MiniGameRequestsRecords.h"

namespace Vorl::MiniGames {

class MiniGameNetService {
 public:
  explicit MiniGameNetService(Network::BackendConnection* backendConnection) : _backendConnection(backendConnection) {}

  engine::Routine StartMiniGameRequest(Network::ResponseStatePtr<Network::StartMiniGameResponse> state,
                                       Network::StartMiniGameRequest request);
  engine::Routine StartEntertainerMiniGameRequest(Network::ResponseStatePtr<Network::StartEntertainerMiniGameResponse> state,
                                                  Network::StartEntertainerMiniGameRequest request);
  engine::Routine CancelMiniGameRequest(Network::ResponseStatePtr<Network::CancelMiniGameResponse> state,
                                        std::string gameType);
  engine::Routine CompleteMiniGameTutorialStepRequest(Merovint::Utils::ProgressStatePtr state, std::string gameType,
                                                      int32_t step);
  engine::Routine ChangeCurrentStriker(Merovint::Utils::ProgressStatePtr state, int32_t strikerId);
  engine::Routine GetMiniGameRatingsRequest(Network::ResponseStatePtr<Network::GetRatingsResponse> state,
                                            std::string gameType, std::vector<int32_t> gameVersions);
  // The address of a web game's page.
  engine::Routine GetGameUrlRequest(Network::ResponseStatePtr<Network::GetGameUrlResponse> state, std::string gameType);
  engine::Routine GetMiniGameRulesSettingsRequest(Network::ResponseStatePtr<Network::GetMiniGameRulesSettingsResponse> state,
                                                  std::string gameType);

 private:
  Network::BackendConnection* _backendConnection = nullptr;
};

}  // namespace Vorl::MiniGames
