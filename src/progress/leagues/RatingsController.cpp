/*
 * Holds one list of rating tops, filled from the module's options in Initialize and overwritten by
 * a successful server answer in GetTop. Both writers replace the contents of the same vector, and
 * GetCurrentWinner searches whatever was written last.
 */
#include "progress/leagues/RatingsController.h"

#include "data/config/GameConfig.h"
#include "net/records/RatingRecords.h"
#include "net/backend/BackendConnection.h"
#include "net/records/PetRequestsRecords.h"

namespace Vorl {

RatingsController::RatingsController() : _tops(std::make_unique<std::vector<Config::RatingTopsByType>>()) {}
// Defined here because the header only forward-declares the element type, and destroying the
// vector needs it complete.
RatingsController::~RatingsController() = default;

bool RatingsController::enabled() const {
  return GameConfig::ModuleEnabled<Config::RatingsConfig>() && GameConfig::ModuleConfig<Config::RatingsConfig>();
}

void RatingsController::Initialize() {
  ++initializeCount;
  initialized = true;
  if (enabled()) *_tops = GameConfig::ModuleConfig<Config::RatingsConfig>()->topsByType;
}

engine::Routine RatingsController::GetTop(Merovint::Utils::ProgressStatePtr state) {
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::RatingsGetTopResponse>>(1);
  if (!_backendConnection) {
    child->OnFailed("Backend connection closed");
    co_return;
  }
  co_await _backendConnection->SendServerRequestAsync<Network::RatingsGetTopRequest, Network::RatingsGetTopResponse>(
      child, Network::RatingsGetTopRequest());
  // Success alone is not enough, as the result pointer may still be null; in either case the
  // earlier tops stay.
  if (child->isSuccess() && child->result()) *_tops = child->result()->topsByType;
}

std::optional<Config::RatingTopUser> RatingsController::GetCurrentWinner(Config::RatingTopType type,
                                                                         Config::RatingTopInterval interval) const {
  // A match without a place 1 does not end the search, so a later entry of the same type and
  // interval can still supply the winner.
  for (const auto& byType : *_tops) {
    if (byType.type != type) continue;
    for (const auto& byInterval : byType.topsByInterval) {
      if (byInterval.interval != interval) continue;
      for (const auto& user : byInterval.users)
        if (user.place == 1) return user;
    }
  }
  return std::nullopt;
}

}  // namespace Vorl
