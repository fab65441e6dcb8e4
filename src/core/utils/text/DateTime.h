#pragma once
#include <cstdint>
#include <optional>

#include "core/utils/text/TimeSpan.h"

namespace Vorl::Utils {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

// A calendar date and time in 100-nanosecond ticks since 0001-01-01 00:00 of its own clock:
// UTC, the device's local wall clock, or unspecified (read as local where a zone matters).
struct DateTime {
  static constexpr int64_t kTicksPerSecond = TimeSpan::kTicksPerSecond;
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;   // 1970-01-01 00:00
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;       // 9999-12-31 23:59:59.9999999

  int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;

  // Out-of-range dates clamp to the calendar's ends.
  static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                            DateTimeKind kind = DateTimeKind::Unspecified);
  static DateTime FromUnixSeconds(int64_t seconds, DateTimeKind kind = DateTimeKind::Utc);
  static DateTime UtcNow();
  static DateTime Now();  // local

  int year() const;
  int month() const;
  int day() const;
  int hour() const;
  int minute() const;
  int second() const;
  int dayOfWeek() const;  // 0 Sunday .. 6 Saturday
  DateTime Date() const;  // midnight of the same day, same kind

  // Seconds since 1970-01-01 00:00 of this date's own clock (no zone applied).
  int64_t ClockSeconds() const;

  // Zone conversions through the device's time zone. ToUniversalTime takes an unspecified date
  // as local, ToLocalTime takes it as UTC.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;

  DateTime AddTicks(int64_t delta) const;
  DateTime AddSeconds(int64_t seconds) const { return AddTicks(seconds * kTicksPerSecond); }
  DateTime operator+(TimeSpan span) const { return AddTicks(span.ticks); }
  TimeSpan operator-(const DateTime& other) const { return {ticks - other.ticks}; }
  bool operator==(const DateTime& o) const { return ticks == o.ticks; }
  auto operator<=>(const DateTime& o) const { return ticks <=> o.ticks; }
};

}  // namespace Vorl::Utils
