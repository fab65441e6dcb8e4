#include "social/relations/RelationshipController.h"
#include "data/config/ModulesConfig.h"
#include "net/records/RelationshipRecords.h"

#include "net/backend/BackendConnection.h"
#include "data/player/PlayerStats.h"
#include "net/backend/BackendConnectionRequests.h"
#include "net/records/OwnProfileModulesRecords.h"
#include "net/records/RelationsRequestsRecords.h"
#include "core/utils/log/Logg.h"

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
  const auto& answer = child->result();
  if (child->isFailed() || !answer || !answer->success) {
    state->OnFailed("Divorce result success false!");
    co_return;
  }
  // The ring of the couple is no longer the player's.
  SetRingOwned(answer->ringId, false);
}

void RelationshipController::SetRingOwned(int ringId, bool owned) {
  const auto record = Config::ModulesConfig::instance().GetModuleConfig<Config::RelationshipConfig>();
  if (record && record->weddingRings) record->weddingRings->SetRingOwn(ringId, owned);
}

engine::Routine RelationshipController::BuyRing(Merovint::Utils::ProgressStatePtr state, int ringId) {
  if (!_backendConnection) {
    state->OnFailed("No connection");
    co_return;
  }
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::RelationshipBuyRingResponse>>(1);
  Network::RelationshipBuyRingRequest request;
  request.ringId = ringId;
  co_await _backendConnection->SendServerRequestAsync<Network::RelationshipBuyRingRequest, Network::RelationshipBuyRingResponse>(
      child, request);
  if (child->isFailed() || !child->result() || !child->result()->success) state->OnFailed("success == false");
}

engine::Routine RelationshipController::DoMarriageProposal(std::shared_ptr<Merovint::Utils::ProgressWithResultState<int>> state,
                                                           uint64_t userId, int ringId) {
  if (!_backendConnection) {
    state->OnFailed("No connection");
    co_return;
  }
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::RelationshipMarriageProposalResponse>>(1);
  Network::RelationshipMarriageProposalRequest request;
  request.userId = userId;
  request.ringId = ringId;
  co_await _backendConnection
      ->SendServerRequestAsync<Network::RelationshipMarriageProposalRequest, Network::RelationshipMarriageProposalResponse>(child,
                                                                                                                           request);
  const auto& answer = child->result();
  // A proposal without time left cannot be waited for, whatever the answer says.
  if (child->isFailed() || !answer || !answer->success || answer->proposalTimeLeft == 0) {
    state->OnFailed("DoMarriageProposal is failed, impossible case");
    co_return;
  }
  state->SetResult(answer->proposalTimeLeft);
}

engine::Routine RelationshipController::SetPublicRing(Merovint::Utils::ProgressStatePtr state, int ringId) {
  if (!_backendConnection) {
    state->OnFailed("No connection");
    co_return;
  }
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::RelationshipSetPublicRingResponse>>(1);
  Network::RelationshipSetPublicRingRequest request;
  request.ringId = ringId;
  co_await _backendConnection
      ->SendServerRequestAsync<Network::RelationshipSetPublicRingRequest, Network::RelationshipSetPublicRingResponse>(child, request);
  if (!child->isFailed() && child->result() && child->result()->success) co_return;
  const std::string text = "Failed to send \"SetPublicRing\" request. \n Error: " + state->error();
  Logg::LogError(text);
  state->OnFailed(text);
}

engine::Routine RelationshipController::AcceptProposal(Merovint::Utils::ProgressStatePtr state) {
  if (!_backendConnection) {
    state->OnFailed("No connection");
    co_return;
  }
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::RelationshipProposalAcceptResponse>>(1);
  co_await _backendConnection->SendServerRequestAsync<Network::RelationshipProposalAcceptRequest, Network::RelationshipProposalAcceptResponse>(
      child, Network::RelationshipProposalAcceptRequest{});
}

engine::Routine RelationshipController::DeclineProposal(Merovint::Utils::ProgressStatePtr state) {
  if (!_backendConnection) {
    state->OnFailed("No connection");
    co_return;
  }
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::RelationshipProposalDeclineResponse>>(1);
  co_await _backendConnection
      ->SendServerRequestAsync<Network::RelationshipProposalDeclineRequest, Network::RelationshipProposalDeclineResponse>(
          child, Network::RelationshipProposalDeclineRequest{});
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
