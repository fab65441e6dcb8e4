#include "social/relations/RelationshipController.h"
#include "data/config/ModulesConfig.h"
#include "net/records/RelationshipRecords.h"

#include "net/backend/BackendConnection.h"
#include "data/player/PlayerStats.h"
#include "net/backend/BackendConnectionRequests.h"
#include "net/records/OwnProfileModulesRecords.h"
#include "net/records/RelationsRequestsRecords.h"

namespace Vorl {

bool RelationshipController::enabled() const {
  const auto& modules = Config::ModulesConfig::instance();
  return modules.GetModuleEnabled<Config::RelationshipConfig>() && modules.GetModuleConfig<Config::RelationshipConfig>();
}

engine::Routine RelationshipController::StartAdmire(
    std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::RelationshipStartAdmireResponse>>> state,
    uint64_t userId, int price) {
  if (!_backendConnection) {
    state->OnFailed("No connection");
    co_return;
  }
  Network::RelationshipStartAdmireRequest request;
  request.userId = userId;
  request.price = price;
  co_await _backendConnection->SendServerRequestAsync<Network::RelationshipStartAdmireRequest, Network::RelationshipStartAdmireResponse>(
      state, request);
}

engine::Routine RelationshipController::GetAdmirers(
    std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::RelationshipGetAdmirersResponse>>> state) {
  if (!_backendConnection) {
    state->OnFailed("No connection");
    co_return;
  }
  co_await _backendConnection->SendServerRequestAsync<Network::RelationshipGetAdmirersRequest, Network::RelationshipGetAdmirersResponse>(
      state, Network::RelationshipGetAdmirersRequest{});
}

engine::Routine RelationshipController::Divorce(Merovint::Utils::ProgressStatePtr state) {
  if (!_backendConnection) {
    state->OnFailed("No connection");
    co_return;
  }
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::RelationshipDivorceResponse>>(1);
  co_await _backendConnection->SendServerRequestAsync<Network::RelationshipDivorceRequest, Network::RelationshipDivorceResponse>(
      child, Network::RelationshipDivorceRequest{});
}

engine::Routine RelationshipController::UpdateProfileRoutine(Merovint::Utils::ProgressStatePtr state) {
  if (!_backendConnection || !_playerStats) {
    state->OnFailed("No connection");
    co_return;
  }
  auto answer = state->SubProgressWithResult<std::shared_ptr<Records::RawJson>>(1);
  co_await _backendConnection->SendServerRequestAsync<Network::MeGetRequest, Records::RawJson>(answer, Network::MeGetRequest{});
  if (answer->isFailed()) co_return;
  if (!answer->result() || !_playerStats->Load(answer->result()->text)) state->OnFailed("The own profile could not be read");
}

}  // namespace Vorl
