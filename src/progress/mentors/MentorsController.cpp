/*
 * Sends the mentor requests over backendConnection and reports their outcome through the caller's
 * progress state. Statistics and viewed wards are sent from here, while rewards and the mentorship
 * answer are delegated to shared request functions that take the same connection.
 */
#include "progress/mentors/MentorsController.h"

#include <utility>

#include "net/backend/BackendConnection.h"
#include "progress/mentors/FreeMentorsController.h"
#include "net/backend/BackendConnectionRequests.h"
#include "net/records/OwnProfileModulesRecords.h"
#include "net/records/StoryEventContestRecords.h"

namespace Vorl {

engine::Routine MentorsController::GetUserStats(
    std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::MentorGetStatsResponse>>> state,
    std::vector<uint64_t> userIds) {
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::MentorGetStatsResponse>>(1);
  if (!backendConnection) {
    // Without a connection the state is failed explicitly, so the caller is not left waiting for a
    // result.
    state->OnFailed("No backend connection");
    co_return;
  }
  Network::MentorGetStatsRequest request;
  request.userIds = std::move(userIds);
  co_await backendConnection->SendServerRequestAsync<Network::MentorGetStatsRequest, Network::MentorGetStatsResponse>(child, request);
  // Leaves an existing failure alone, so its error is not followed by the generic one below.
  if (state->isFailed()) co_return;
  // A missing answer and an answer without success are treated alike.
  if (!child->result() || !child->result()->success) {
    state->OnFailed("success == false");
  }
}

engine::Routine MentorsController::GetReward(Merovint::Utils::ProgressStatePtr state, uint64_t userId) {
  return RequestWardReward(backendConnection, std::move(state), userId);
}

engine::Routine MentorsController::SendWardsViewed(Merovint::Utils::ProgressStatePtr state, std::vector<uint64_t> userIds) {
  // Ends quietly without a connection and leaves state untouched.
  if (!backendConnection) co_return;
  auto child = state->SeparateSubProgressWithResult<std::shared_ptr<Network::WardsViewedResponse>>(1);
  Network::WardsViewedRequest request;
  request.userIds = std::move(userIds);
  // The child's outcome is not examined.
  co_await backendConnection->SendServerRequestAsync<Network::WardsViewedRequest, Network::WardsViewedResponse>(child, request);
}

engine::Routine MentorsController::AcceptMentorship(Merovint::Utils::ProgressStatePtr state, bool confirm,
                                                    std::vector<std::string> languageSelect) {
  return RequestMentorshipConfirmation(backendConnection, std::move(state), confirm, std::move(languageSelect),
                                       "Error on accepting mentorship!");
}

}  // namespace Vorl
