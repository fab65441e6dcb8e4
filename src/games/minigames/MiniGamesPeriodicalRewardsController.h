#pragma once
// The mini games' free rewards by game type (carrom only), from the module data at every options
// load. A claim is the server's: the reward's products reach the player only once it said yes.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>


namespace Vorl {

class PlayerStats;
namespace Network {
class BackendConnection;
}
namespace Procedural {
class ProceduralDataSourceStorage;
}
namespace MiniGames {
class PeriodicalRewardsModel;
class PeriodicalRewardModel;
}  // namespace MiniGames

class MiniGamesPeriodicalRewardsController {
 public:
  MiniGamesPeriodicalRewardsController();
  ~MiniGamesPeriodicalRewardsController();
  void SetupDependencies(Network::BackendConnection* backendConnection, PlayerStats* playerStats,
                         Procedural::ProceduralDataSourceStorage* storage) {
    _backendConnection = backendConnection;
    _playerStats = playerStats;
    _storage = storage;
  }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  PlayerStats* playerStats() const { return _playerStats; }
  Procedural::ProceduralDataSourceStorage* storage() const { return _storage; }

  bool enabled() const;
  void Initialize();
  void Clear() { _modelsMap.clear(); }

  std::shared_ptr<MiniGames::PeriodicalRewardsModel> GetModel(const std::string& gameType) const;
  int GetActiveRewardsCount(const std::string& gameType, int64_t now) const;
  // The game's rewards; none, with the error logged, for a game without them.
  const std::vector<std::shared_ptr<MiniGames::PeriodicalRewardModel>>* GetRewardsByType(const std::string& gameType) const;
  // Claims the reward at `now` (the device's clock): false, and nothing sent, for a reward that is
  // unknown, without products or still locked. `onDone(true)` after the server's yes, with the
  // products added and the reward locked again; `onDone(false)` after a refusal, nothing changed.
  bool GetReward(const std::string& gameType, int64_t rewardId, int64_t now, std::function<void(bool)> onDone);

  size_t initializeCount = 0;
  bool initialized = false;

 private:
  Network::BackendConnection* _backendConnection = nullptr;
  PlayerStats* _playerStats = nullptr;
  Procedural::ProceduralDataSourceStorage* _storage = nullptr;
  std::map<std::string, std::shared_ptr<MiniGames::PeriodicalRewardsModel>> _modelsMap;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
