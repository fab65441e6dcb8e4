#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <cstddef>
#include <optional>

namespace Vorl {

namespace Config {
enum class RatingTopType;
enum class RatingTopInterval;
struct RatingTopUser;
}  // namespace Config

class PlayerStats;
namespace Network {
class BackendConnection;
}

class RatingsController {
 public:
  void SetupDependencies(PlayerStats* playerStats, Network::BackendConnection* backendConnection) {
    _playerStats = playerStats;
    _backendConnection = backendConnection;
  }
  PlayerStats* playerStats() const { return _playerStats; }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  void Initialize() {
    Clear();
    ++initializeCount;
    initialized = true;
  }
  void Clear() { initialized = false; }

  // The user in place 1 of the rating top of that type and interval (from the ratings module);
  // none when the top, the interval or such a user is missing.
  std::optional<Config::RatingTopUser> GetCurrentWinner(Config::RatingTopType type, Config::RatingTopInterval interval) const;

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

 private:
  PlayerStats* _playerStats = nullptr;
  Network::BackendConnection* _backendConnection = nullptr;
};

}  // namespace Vorl
