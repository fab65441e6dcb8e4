#pragma once
// The rating tops: the options' tops at every options load, replaced by the server's at every
// opening of the ratings screen; and the winner of a top for the lobby's widgets.

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"
#include "ui/widgets/RatingTopWinners.h"

namespace Vorl {

namespace Config {
enum class RatingTopType;
enum class RatingTopInterval;
struct RatingTopUser;
struct RatingTopsByType;
}  // namespace Config

class PlayerStats;
namespace Network {
class BackendConnection;
}

class RatingsController final : public IRatingTopWinners {
 public:
  RatingsController();
  ~RatingsController() override;

  void SetupDependencies(PlayerStats* playerStats, Network::BackendConnection* backendConnection) {
    _playerStats = playerStats;
    _backendConnection = backendConnection;
  }
  PlayerStats* playerStats() const { return _playerStats; }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }

  bool enabled() const override;
  // The options' tops while the module is on; otherwise the tops stay as they were.
  void Initialize();
  void Clear() { initialized = false; }
  // Asks the server for the tops; a failure keeps the previous ones and stays on `state`.
  engine::Routine GetTop(Merovint::Utils::ProgressStatePtr state);
  const std::vector<Config::RatingTopsByType>& tops() const { return *_tops; }

  // The user in place 1 of the top of that type and interval; none when the top, the interval
  // or such a user is missing.
  std::optional<Config::RatingTopUser> GetCurrentWinner(Config::RatingTopType type, Config::RatingTopInterval interval) const override;

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

 private:
  PlayerStats* _playerStats = nullptr;
  Network::BackendConnection* _backendConnection = nullptr;
  std::unique_ptr<std::vector<Config::RatingTopsByType>> _tops;
};

}  // namespace Vorl
