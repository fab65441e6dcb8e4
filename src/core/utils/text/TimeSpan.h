/*
 * A duration held as one signed count of ticks, from which the parts and totals are computed on
 * demand. Sums, differences and comparisons work on that count alone.
 */
#pragma once
#include <cstdint>

namespace Vorl::Utils {

// A signed duration in 100-nanosecond ticks. Its components (days, hours 0-23, minutes 0-59,
// seconds 0-59) are truncated toward zero and carry the duration's sign.
struct TimeSpan {
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerMinute = kTicksPerSecond * 60;
  static constexpr int64_t kTicksPerHour = kTicksPerMinute * 60;
  static constexpr int64_t kTicksPerDay = kTicksPerHour * 24;

  int64_t ticks = 0;

  // The product must fit in 64 bits, which allows about 922 billion seconds.
  static constexpr TimeSpan FromSeconds(int64_t seconds) { return {seconds * kTicksPerSecond}; }
  // Parts need not be in their usual ranges, as they are simply summed: 25 hours come back as
  // Days() 1 and Hours() 1.
  static constexpr TimeSpan FromParts(int64_t days, int64_t hours, int64_t minutes, int64_t seconds) {
    return {days * kTicksPerDay + hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond};
  }

  constexpr int64_t Days() const { return ticks / kTicksPerDay; }
  // The remainder drops whole days: 26 h 5 min gives 2 here. For -90 seconds Minutes() is -1 and
  // Seconds() is -30.
  constexpr int Hours() const { return static_cast<int>((ticks / kTicksPerHour) % 24); }
  constexpr int Minutes() const { return static_cast<int>((ticks / kTicksPerMinute) % 60); }
  constexpr int Seconds() const { return static_cast<int>((ticks / kTicksPerSecond) % 60); }
  // The cast comes before the division to keep the fraction: 90 minutes are 1.5 total hours.
  constexpr double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  constexpr double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }

  constexpr auto operator<=>(const TimeSpan&) const = default;
  constexpr TimeSpan operator+(TimeSpan o) const { return {ticks + o.ticks}; }
  constexpr TimeSpan operator-(TimeSpan o) const { return {ticks - o.ticks}; }
};

}  // namespace Vorl::Utils
