#pragma once
#include <cstdint>
#include <map>
#include <string>

namespace Vorl {

// Named counters kept in the preferences, each with a configured maximum (the interstitial
// advert intervals). The counter names are the preference keys. Main thread only.
class PrefCountersUtil {
 public:
  struct MaxValues {
    uint32_t roundCount = 0;
    uint32_t messengerCount = 0;
    uint32_t chatCount = 0;
    uint32_t profileCount = 0;
  };

  explicit PrefCountersUtil(const MaxValues& maxValues);
  // Any record with the four interval members (the advert configuration's intervals).
  template <class TIntervals>
    requires requires(const TIntervals& v) { v.roundCount, v.messengerCount, v.chatCount, v.profileCount; }
  explicit PrefCountersUtil(const TIntervals& v)
      : PrefCountersUtil(MaxValues{v.roundCount, v.messengerCount, v.chatCount, v.profileCount}) {}

  void IncrementCounterVal(const std::string& prefKey, uint32_t value);
  uint32_t GetCurrentCounterVal(const std::string& prefKey) const;
  void ResetCounter(const std::string& prefKey);
  // 0 for a name that is not one of the four counters.
  uint32_t GetMaxCounterVal(const std::string& prefKey) const;

 private:
  MaxValues _maxValues;
  std::map<std::string, uint32_t> _maxValsDictionary;
};

}  // namespace Vorl
