#pragma once
#include <cstdint>
#include <string>

#include "core/utils/text/DateTime.h"
#include "core/utils/text/TimeSpan.h"

namespace Vorl::Utils {

// Unix times, local dates and short duration texts. Main thread only.
class DateUtils {
 public:
  // The seconds of a 365.2422-day year.
  static constexpr int64_t SEC_IN_YEAR = 31556926;

  // Local wall-clock time of a Unix time. Times beyond year 9999 clamp to its end.
  static DateTime ConvertToDateTime(uint64_t unixSeconds);
  // A negative value gives 1970-01-01 00:00 without any zone offset.
  static DateTime ConvertToDateTime(int64_t unixSeconds);
  static DateTime ConvertToDateTimeExt(uint64_t unixSeconds);
  // A local (or unspecified) date loses the local offset first; a UTC date is used as it is.
  // Dates before 1970 give 0.
  static uint64_t ConvertToUnixTimestamp(const DateTime& dateTime);
  static uint64_t ConvertToUnixTimeStampMilliseconds(const DateTime& dateTime);
  static uint64_t TimeNowUnixTimestamp();

  // Local now plus the seconds: the end of a countdown.
  static DateTime ConvertToRemaringTime(int64_t seconds);
  static DateTime ConvertToRemaringTime(uint64_t seconds);
  // Local now plus the delay, moved to 10:00 of its day when it falls before 10:00, so that no
  // notification fires in the night.
  static DateTime ToDataLate10IfNeaded(int delay);
  // The same, a moved time falling at a random minute between 10:00 and 13:00.
  static DateTime ToDataLate10IfNeededRandom(int delay);

  // "1d 05h " (number, unit and a space per part; seconds without the space).
  static std::string ConvertToShortFormat(TimeSpan span, int maxSpans);
  // "1d 05:03:09", "5:03:09", "0:00:45".
  static std::string ConvertToShortClockFormat(TimeSpan span, int maxSpans);

  // The localised unit letters (English defaults d, h, m, s).
  static std::string DayUnit();
  static std::string HourUnit();
  static std::string MinuteUnit();
  static std::string SecondUnit();
};

}  // namespace Vorl::Utils
