#pragma once
// The current winners of the rating tops, as the lobbies' rating lines read them.

#include <optional>

namespace Vorl {

namespace Config {
enum class RatingTopType;
enum class RatingTopInterval;
struct RatingTopUser;
}  // namespace Config

class IRatingTopWinners {
 public:
  virtual ~IRatingTopWinners() = default;
  // The ratings are on and configured.
  virtual bool enabled() const = 0;
  // The user in place 1 of the top of that type and interval; none when there is no such user.
  virtual std::optional<Config::RatingTopUser> GetCurrentWinner(Config::RatingTopType type, Config::RatingTopInterval interval) const = 0;
};

}  // namespace Vorl
