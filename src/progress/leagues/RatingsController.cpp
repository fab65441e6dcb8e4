#include "progress/leagues/RatingsController.h"

#include "data/config/GameConfig.h"
#include "data/config/RatingRecords.h"

namespace Vorl {

std::optional<Config::RatingTopUser> RatingsController::GetCurrentWinner(Config::RatingTopType type,
                                                                         Config::RatingTopInterval interval) const {
  auto ratings = GameConfig::ModuleConfig<Config::RatingsConfig>();
  if (!ratings) return std::nullopt;
  for (const auto& byType : ratings->topsByType) {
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
