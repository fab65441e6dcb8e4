#pragma once
// Opens one of the event's boxes for event currency; the prize goes to the player state before
// the caller hears of it. Main thread only.

#include <functional>
#include <memory>
#include <string>

#include "net/records/ProfileConfigRecords.h"

namespace Vorl {

class PlayerStats;
struct PrizesBasic;
namespace Network {
class BackendConnection;
}

class EventContestRewardService {
 public:
  EventContestRewardService(PlayerStats* playerStats = nullptr, Network::BackendConnection* backendConnection = nullptr)
      : _playerStats(playerStats), _backend(backendConnection) {}
  void SetDependencies(PlayerStats* playerStats, Network::BackendConnection* backendConnection) {
    _playerStats = playerStats;
    _backend = backendConnection;
  }
  // An answer without a prize is a failure too: the caller's button takes presses again.
  void GetReward(EventBoxType boxType, std::function<void(const PrizesBasic&)> onBuyComplete,
                 std::function<void(const std::string&)> onError);
  static constexpr const char* kErrorPrefix = "Get reward event contest error: ";
  // The account ended: answers of its requests reach nobody.
  void Reset() { _life = std::make_shared<char>(); }

 private:
  PlayerStats* _playerStats = nullptr;
  Network::BackendConnection* _backend = nullptr;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
