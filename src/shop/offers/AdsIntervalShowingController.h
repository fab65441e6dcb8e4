#pragma once
// Interstitial adverts after every N counted actions: room rounds' answering ends, other players'
// profiles opened, room chat and private messages sent. The maxima come from the "ads" module's
// intervals; the counts are kept in the preferences per account, so they carry over between runs
// and one account's actions never bring another's advert nearer.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace Vorl {

class Advertising;
class PlayerStats;
class PrefCountersUtil;
class IRoomView;

class AdsIntervalShowingController {
 public:
  AdsIntervalShowingController();
  ~AdsIntervalShowingController();
  AdsIntervalShowingController(const AdsIntervalShowingController&) = delete;
  AdsIntervalShowingController& operator=(const AdsIntervalShowingController&) = delete;

  void SetupDependencies(Advertising* advertising, PlayerStats* playerStats) {
    _advertising = advertising;
    _playerStats = playerStats;
  }

  // At every options load: a counter store over the module's intervals (an earlier store stays
  // when the load brings none) and the room's answering ends counted.
  void Initialize();
  void Clear();
  // Counts one action; at the key's maximum the interstitial of `adPoint` is asked for and the
  // count starts again. Nothing is counted before a store exists or without a signed-in account.
  void IncrementCounterVal(const std::string& prefKey, const std::string& adPoint);
  // The signed-in account's count of `prefKey` (0 without one).
  uint32_t CounterValue(const std::string& prefKey) const;

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

 private:
  std::string AccountKey(const std::string& prefKey) const;

  Advertising* _advertising = nullptr;
  PlayerStats* _playerStats = nullptr;
  std::unique_ptr<PrefCountersUtil> _counters;
  std::shared_ptr<IRoomView> _room;
  uint64_t _roundRegistration = 0;
};

}  // namespace Vorl
