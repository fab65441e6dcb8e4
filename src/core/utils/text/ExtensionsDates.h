#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/utils/text/DateTime.h"

namespace Vorl::Utils::Extensions {

enum class DateFormats { minutesHours = 0, day = 1, dayMonth = 2, dayMonthYear = 3, combined = 4 };

// Current Unix seconds (UTC).
int64_t GetUnixTime();

// Date texts in the device culture.
std::string ConvertDateToFormat(uint64_t unixSeconds, DateFormats format);
std::string GetMinutesHours(const DateTime& dateTime);   // "HH:mm"
std::string GetDayName(const DateTime& dateTime);        // localised full weekday name
std::string GetDayMonth(const DateTime& dateTime);       // "January, 05"
std::string GetDayMonthYear(const DateTime& dateTime);   // "dd/MM/yy"
// The time for today, the weekday within a week, else the date.
std::string GetCombined(const DateTime& dateTime);
// The same, judged against `now` (local).
std::string GetCombined(const DateTime& dateTime, const DateTime& now);
// A date by a pattern of fields: "yyyy" or "yy" the year, "MM" the month, "dd" the day, "HH" the
// hour of 24, "mm" the minute, "ss" the second, each two digits at least; ":" and "/" are the
// culture's time and date separators; anything else stands as written.
std::string FormatDate(const DateTime& dateTime, std::string_view pattern);

// The 64-bit date form kept in preferences: ticks in the low 62 bits, the kind in the top two
// (a local time is stored as its UTC ticks). Written and read as invariant decimal digits.
std::string Serialize(const DateTime& dateTime);
int64_t ToBinary(const DateTime& dateTime);
// None for text that is not a 64-bit number (silently) or not a valid date (with an error line).
std::optional<DateTime> TryDeserialize(const std::string& text);

}  // namespace Vorl::Utils::Extensions
