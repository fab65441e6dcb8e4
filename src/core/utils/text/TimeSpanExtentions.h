#pragma once
#include <cstdint>
#include <string>

#include "core/utils/text/TimeSpan.h"

namespace Vorl::Utils {

// Countdown texts with the localised unit letters. Main thread only.
class TimeSpanExtentions {
 public:
  // "1d. 2h. 5m." or "2h. 5m. 9s." (seconds only without days); "" for zero.
  static std::string FormatTimeLeft(TimeSpan span);
  // The same with at most `rank` parts, largest first.
  static std::string FormatTimeLeft(TimeSpan span, unsigned rank);
  // "HH:MM" from an hour on, else "MM:SS".
  static std::string FormatShortTimeLeft(TimeSpan span);
  // The two largest parts from the first non-zero one: "2d. 3h.", "5m. 9s.".
  static std::string FormatDynamicTimeLeft(TimeSpan span);
  // "2d", "5h" or "05:09".
  static std::string FormatShortDayOrHourOrMinSecondsTimeLeft(TimeSpan span);
  static std::string SecToHumanTimeLeft(int seconds);
  static std::string SecToHumanTimeLeft(int64_t seconds);
};

}  // namespace Vorl::Utils
