#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <string>
#include "games/minigames/MiniGameDailyTaskService.h"
#include <cstddef>

#include <cstdint>
#include <optional>

namespace Vorl {

class PlayerStats;
namespace Network {
class BackendConnection;
}
namespace Procedural {
class ProceduralDataSourceStorage;
}

class MiniGamesController {
 public:
  void SetupDependencies(Network::BackendConnection* backendConnection, PlayerStats* playerStats,
                         Procedural::ProceduralDataSourceStorage* storage) {
    _backendConnection = backendConnection;
    _playerStats = playerStats;
    _storage = storage;
  }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  PlayerStats* playerStats() const { return _playerStats; }
  Procedural::ProceduralDataSourceStorage* storage() const { return _storage; }
  // Start-up opens the mini-games lobby first only when the mini games say so; none do yet.
  bool CheckNeedToShowLobbyOnStart() const { return false; }
  void Initialize() {
    Clear();
    ++initializeCount;
    initialized = true;
  }
  void Clear() { initialized = false; }

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  // The task service of a mini-game ("carrom"), or none.
  MiniGameDailyTaskService* GetTaskServiceByType(const std::string& gameType) {
    return gameType == "carrom" ? &carromTaskService : nullptr;
  }
  MiniGameDailyTaskService carromTaskService;

  // The carrom bets' token amount; the mini-games feature switches it on with its module.
  bool carromTokensEnabled = false;
  uint64_t carromTokens = 0;
  // The amount after the addition, or none while mini-games are off.
  std::optional<uint64_t> AddCarromTokens(uint64_t amount) {
    if (!carromTokensEnabled) return std::nullopt;
    carromTokens += amount;
    return carromTokens;
  }

 private:
  Network::BackendConnection* _backendConnection = nullptr;
  PlayerStats* _playerStats = nullptr;
  Procedural::ProceduralDataSourceStorage* _storage = nullptr;
};

}  // namespace Vorl
