/*
 * Adds to, reads and deletes counters held as int preferences, and looks up their maximums in a
 * map filled at construction. The counts live only in the preferences, so a deleted or unset one
 * reads as 0; comparing a count with its maximum is left to the caller.
 */
#include "analytics/PrefCountersUtil.h"

#include "engine/device/Preferences.h"

namespace Vorl {

PrefCountersUtil::PrefCountersUtil(const MaxValues& maxValues)
    : _maxValues(maxValues),
      _maxValsDictionary{{"roundCount", maxValues.roundCount},
                         {"messengerCount", maxValues.messengerCount},
                         {"chatCount", maxValues.chatCount},
                         {"profileCount", maxValues.profileCount}} {}

void PrefCountersUtil::IncrementCounterVal(const std::string& prefKey, uint32_t value) {
  // Kept as an int preference; the unsigned count wraps the same way on reading.
  const auto current = GetCurrentCounterVal(prefKey);
  // A sum of 3000000000 is stored as -1294967296 and reads back as 3000000000.
  engine::Preferences::SetInt(prefKey, static_cast<int>(current + value));
}

uint32_t PrefCountersUtil::GetCurrentCounterVal(const std::string& prefKey) const {
  return static_cast<uint32_t>(engine::Preferences::GetInt(prefKey, 0));
}

void PrefCountersUtil::ResetCounter(const std::string& prefKey) { engine::Preferences::DeleteKey(prefKey); }

uint32_t PrefCountersUtil::GetMaxCounterVal(const std::string& prefKey) const {
  auto it = _maxValsDictionary.find(prefKey);
  return it == _maxValsDictionary.end() ? 0 : it->second;
}

}  // namespace Vorl
