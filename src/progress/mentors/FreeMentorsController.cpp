/*
 * Sends the free mentors' requests and keeps what their answers change: the mentor flag in the
 * module's record, the refusal and the last statistics. Two free functions do the asking and
 * report through the caller's progress state; the controller lends them its connection. A refusal
 * updates the record here, while an acceptance doesn't: the caller follows it with
 * ActivateMentorship. Routines that write to the controller after a wait first test a weak
 * `_life`.
 */
#include "progress/mentors/FreeMentorsController.h"

#include <utility>

#include "net/records/ExperimentRecords.h"
#include "data/config/GameConfig.h"
#include "net/backend/BackendConnection.h"
#include "net/records/StoryEventContestRecords.h"
#include "ui/framework/Openers.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"

namespace Vorl {

// The record test must stay: isFreeMentor and CheckInviteDialog dereference `config()` on the
// strength of it.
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
  // With a threshold of 2, the first entry after Initialize counts 1 and returns, and the second
  // counts 2 and may invite. Entries go on counting while showPromo is off, so a later entry that
  // finds it on invites at once.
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

// `refusedText` is read after the wait, so it must outlive the routine; the string literals passed
// here do.
engine::Routine RequestMentorshipConfirmation(Network::BackendConnection* backendConnection, Merovint::Utils::ProgressStatePtr state,
                                              bool confirm, std::vector<std::string> languageSelect, const char* refusedText) {
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::FreeMentorsConfirmationResponse>>(1);
  if (!backendConnection) {
    state->OnFailed(refusedText);
    co_return;
  }
  Network::FreeMentorsConfirmationRequest request;
  request.confirm = confirm;
  request.languageSelect = std::move(languageSelect);
  co_await backendConnection->SendServerRequestAsync<Network::FreeMentorsConfirmationRequest, Network::FreeMentorsConfirmationResponse>(
      child, request);
  if (state->isFailed()) co_return;
  // An answer that is missing or says no fails the state; a yes leaves it open for the caller to
  // complete.
  if (!child->result() || !child->result()->result) state->OnFailed(refusedText);
}

engine::Routine FreeMentorsController::AcceptMentorship(Merovint::Utils::ProgressStatePtr state, bool confirm,
                                                        std::vector<std::string> languageSelect) {
  // Not a coroutine itself: the connection is handed over at the call and the controller isn't
  // touched afterwards, so no `_life` test is needed.
  return RequestMentorshipConfirmation(backendConnection, std::move(state), confirm, std::move(languageSelect),
                                       "Error on accepting mentorship!");
}

engine::Routine FreeMentorsController::RefuseMentorship(Merovint::Utils::ProgressStatePtr state) {
  std::weak_ptr<char> life = _life;
  co_await RequestMentorshipConfirmation(backendConnection, state, false, {}, "Error on refusing mentorship!");
  if (state->isFailed() || life.expired()) co_return;
  // Record and refusal change before the event, so its listeners already find no mentor and no
  // mentors button; the state completes after the event was raised.
  if (auto record = config()) record->isFreeMentor = false;
  _refused = true;
  onRefusingMentorship.Invoke();
  state->Complete();
}

engine::Routine FreeMentorsController::LoadStats() {
  if (!backendConnection) co_return;
  std::weak_ptr<char> life = _life;
  auto state = std::make_shared<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::FreeMentorsGetStatsResponse>>>();
  co_await backendConnection->SendServerRequestAsync<Network::FreeMentorsGetStatsRequest, Network::FreeMentorsGetStatsResponse>(
      state, Network::FreeMentorsGetStatsRequest{});
  if (life.expired() || state->isFailed() || !state->result()) co_return;
  mentorsCurrentData = state->result();
}

void FreeMentorsController::NullingReward() {
  if (mentorsCurrentData) mentorsCurrentData->rewardCoinsAmount = 0;
}

engine::Routine FreeMentorsController::GetReward(Merovint::Utils::ProgressStatePtr state, uint64_t wardId) {
  return RequestWardReward(backendConnection, std::move(state), wardId);
}

}  // namespace Vorl
