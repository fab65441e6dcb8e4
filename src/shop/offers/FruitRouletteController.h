#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include "core/reactive/Event.h"
#include <memory>
#include <cstddef>
#include <cstdint>

namespace Vorl {

class ShortProfile;

// A jackpot won at the table: the winner and the coins.
struct FruitRouletteJackpotWin {
  uint64_t userId = 0;
  uint64_t amount = 0;
};

class PlayerStats;
namespace Network {
class BackendConnection;
}

class FruitRouletteController {
 public:
  void SetupDependencies(Network::BackendConnection* backendConnection, PlayerStats* playerStats) {
    _backendConnection = backendConnection;
    _playerStats = playerStats;
  }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  PlayerStats* playerStats() const { return _playerStats; }
  void Initialize() {
    Clear();
    ++initializeCount;
    initialized = true;
  }
  void Clear() { initialized = false; }

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  // A jackpot won at the table, and a win of a player (the winner and the coins).
  Utils::Event<FruitRouletteJackpotWin> onJackpotWin;
  Utils::Event<std::shared_ptr<ShortProfile>, uint64_t> onWinNotify;
  // The fruit roulette module is enabled and configured.
  bool isEnabled = false;

 private:
  Network::BackendConnection* _backendConnection = nullptr;
  PlayerStats* _playerStats = nullptr;
};

}  // namespace Vorl
