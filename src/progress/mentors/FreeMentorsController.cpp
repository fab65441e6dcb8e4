#include "progress/mentors/FreeMentorsController.h"

#include <utility>

#include "net/records/ExperimentRecords.h"
#include "data/config/GameConfig.h"
#include "net/backend/BackendConnection.h"
#include "net/records/StoryEventContestRecords.h"
#include "ui/framework/Openers.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"

namespace Vorl {

bool FreeMentorsController::isEnabled() {
  return GameConfig::ModuleEnabled<Config::FreeMentorsConfig>() && config() != nullptr;
}

std::shared_ptr<Config::FreeMentorsConfig> FreeMentorsController::config() {
  return GameConfig::ModuleConfig<Config::FreeMentorsConfig>();
}

bool FreeMentorsController::isFreeMentor() { return isEnabled() && config()->isFreeMentor; }

void FreeMentorsController::CheckInviteDialog() {
  ++inviteChecks;
  if (!isEnabled()) return;
  ++_lobbyEntries;
  if (_lobbyEntries < _inviteActivateCount || !config()->showPromo || _inviteShown) return;
  _inviteShown = true;
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowDialogImmediately<UI::FreeMentorsInviteDialogKey>();
}

void FreeMentorsController::ActivateMentorship() {
  if (auto record = config()) record->isFreeMentor = true;
}

engine::Routine RequestWardReward(Network::BackendConnection* backendConnection, Merovint::Utils::ProgressStatePtr state, uint64_t wardId) {
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::FreeMentorsGetRewardResponse>>(1);
  if (!backendConnection) {
    child->OnFailed("Error on getting reward!");
    co_return;
  }
  Network::FreeMentorsGetRewardRequest request;
  request.wardId = wardId;
  co_await backendConnection->SendServerRequestAsync<Network::FreeMentorsGetRewardRequest, Network::FreeMentorsGetRewardResponse>(
      child, request);
  if (child->isFailed()) co_return;
  if (child->result() && child->result()->result) child->Complete();
  else child->OnFailed("Error on getting reward!");
}

engine::Routine FreeMentorsController::GetReward(Merovint::Utils::ProgressStatePtr state, uint64_t wardId) {
  return RequestWardReward(backendConnection, std::move(state), wardId);
}

}  // namespace Vorl
