/*
 * Fetches profiles and reloads the signed-in player's own record, either on request or once after
 * a delay. The service wraps each of the controller's coroutines in a task, starts it and logs its
 * failure. The controller sends the request and, for the own record, loads the answer into the
 * player state. A single timer handle drives the delayed reload, and Clear stops it.
 */
#include "social/profile/UpdateProfileService.h"

#include "core/utils/log/Logg.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/reactive/FunctionalTask.h"
#include "data/player/PlayerStats.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendConnectionRequests.h"
#include "net/records/OwnProfileModulesRecords.h"
#include "social/profile/UpdateProfileController.h"

namespace Vorl {

using Merovint::Utils::CoroutinesHost;

engine::Routine UpdateProfileController::GetProfileById(
    std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Profile>>> state, uint64_t userId, bool isSilent) {
  // The request reports into a child state that covers 0.9 of the caller's progress.
  auto child = state->SubProgressWithResult<std::shared_ptr<Profile>>(0.9f);
  if (!_backendConnection) {
    child->OnFailed("No backend connection");
    co_return;
  }
  Network::ProfileGetRequest request;
  request.userId = userId;
  request.isSilent = isSilent;
  co_await child->SafeContinue(_backendConnection->SendServerRequestAsync<Network::ProfileGetRequest, Profile>(child, request));
  co_await engine::NextFrame{};
}

engine::Routine UpdateProfileController::UpdatePlayerStats(Merovint::Utils::ProgressStatePtr progressState) {
  (void)progressState;
  if (!_backendConnection || !_playerStats) co_return;
  // The request gets its own response state rather than progressState, so a failed reload is not
  // reported to the task that runs it.
  auto answer = std::make_shared<Network::ResponseState<Records::RawJson>>();
  co_await answer->SafeContinue(
      _backendConnection->SendServerRequestAsync<Network::MeGetRequest, Records::RawJson>(answer, Network::MeGetRequest{}));
  if (answer->isSuccess() && answer->result()) _playerStats->Load(answer->result()->text);
}

void UpdateProfileService::Initialize(std::optional<int32_t> secondsTillProfileUpdate) {
  // Stopping the old timer first means that repeated calls never leave two reloads pending. With
  // 30 the reload comes once after 30 seconds; with no value, 0 or a negative one no timer starts.
  Clear();
  if (secondsTillProfileUpdate && *secondsTillProfileUpdate >= 1)
    _updateProfileCoroutine = CoroutinesHost::StartCoroutine(UpdateProfileRoutine(*secondsTillProfileUpdate));
}

// Can be called with no timer running. The destructor relies on it, since the waiting routine uses
// this service when it wakes.
void UpdateProfileService::Clear() {
  if (_updateProfileCoroutine.IsRunning()) CoroutinesHost::StopCoroutine(_updateProfileCoroutine);
  _updateProfileCoroutine = {};
}

engine::Routine UpdateProfileService::UpdateProfileRoutine(int32_t secondsTillProfileUpdate) {
  co_await engine::WaitSeconds(static_cast<float>(secondsTillProfileUpdate));
  UpdatePlayerStats();
}

void UpdateProfileService::GetProfileById(uint64_t userId, bool isSilent, std::function<void(std::shared_ptr<Profile>)> onProfileUpdated) {
  if (!_updateProfileController) return;
  // The task captures the controller and not this service, so it can finish after the service is
  // gone; the controller has to outlive it.
  UpdateProfileController* controller = _updateProfileController;
  auto task = std::make_shared<Merovint::Utils::FunctionalTaskWithResultAnd2Parameters<std::shared_ptr<Profile>, uint64_t, bool>>(
      [controller](auto state, uint64_t id, bool silent) { return controller->GetProfileById(state, id, silent); }, userId, isSilent);
  task->onCompletedResult += [onProfileUpdated](const std::shared_ptr<Profile>& profile) {
    if (onProfileUpdated) onProfileUpdated(profile);
  };
  // A failure is only logged: onProfileUpdated is not called, so a caller must not wait for it as
  // a sign of the end.
  task->onFailed += [](const std::string& error) { Logg::LogError("[UpdateProfileService] GetProfileById failed: " + error); };
  task->Start();
}

void UpdateProfileService::UpdatePlayerStats() {
  if (!_updateProfileController) return;
  UpdateProfileController* controller = _updateProfileController;
  auto task = std::make_shared<Merovint::Utils::FunctionalTask>(
      [controller](Merovint::Utils::ProgressStatePtr state) { return controller->UpdatePlayerStats(state); });
  task->onFailed += [](const std::string& error) { Logg::LogError("[UpdateProfileService] UpdatePlayerStats failed: " + error); };
  task->Start();
}

}  // namespace Vorl
