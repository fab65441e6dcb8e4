/*
 * Converts between calendar fields, Unix seconds and one tick count, with days since 0001-01-01 as
 * the middle step. Building a date goes from fields to days to ticks, and the date getters run the
 * inverse day calculation on each call. Zone conversions shift the ticks by the device's offset
 * and change the kind, while the other operations leave the clock alone. Results are held between
 * 0 and kMaxTicks.
 */
#include "core/utils/text/DateTime.h"

#include <algorithm>
#include <chrono>

#include "engine/device/LocalTimeZone.h"

namespace Vorl::Utils {
namespace {

// Days from 0001-01-01 to year/month/day of the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so the leap day falls at the end and month lengths follow one
  // formula. January 1970 becomes month 10 of year 1969: era 4, yoe 369, doy 306, doe 135080,
  // which gives 719162 in the end.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 719162 days lie between 0001-01-01 and 1970-01-01.
  return era * 146097 + static_cast<int64_t>(doe) - 719468 + 719162;
}

struct Civil {
  int year;
  unsigned month;
  unsigned day;
};

Civil CivilFromDays(int64_t daysSince0001) {
  const int64_t z = daysSince0001 - 719162 + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days gathered so far so that plain division by 365 finds the year. For doe
  // 135080 this is (135080 - 92 + 3 - 0) / 365 = 369.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp + (mp < 10 ? 3 : -9);
  // January and February belong to the previous March-based year, so they get one year back.
  return {static_cast<int>(y + (m <= 2)), m, d};
}

int64_t Clamp(int64_t ticks) { return std::clamp<int64_t>(ticks, 0, DateTime::kMaxTicks); }

}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
  // Fields are not checked one by one: 32 January counts on into 1 February, and hour 25 into
  // 01:00 of the next day.
  const int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  const int64_t secs = days * 86400 + hour * 3600LL + minute * 60LL + second;
  return {Clamp(secs * kTicksPerSecond), kind};
}

DateTime DateTime::FromUnixSeconds(int64_t seconds, DateTimeKind kind) {
  // Beyond the calendar on either side the date clamps rather than overflowing.
  constexpr int64_t kMaxUnix = (kMaxTicks - kUnixEpochTicks) / kTicksPerSecond;
  constexpr int64_t kMinUnix = -kUnixEpochTicks / kTicksPerSecond;
  // Has to come before the multiplication: the largest value left, 253402300799, still fits in 64
  // bits as ticks.
  seconds = std::clamp(seconds, kMinUnix, kMaxUnix);
  return {Clamp(kUnixEpochTicks + seconds * kTicksPerSecond), kind};
}

DateTime DateTime::UtcNow() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
  return {Clamp(kUnixEpochTicks + ticks), DateTimeKind::Utc};
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

int DateTime::year() const { return CivilFromDays(ticks / TimeSpan::kTicksPerDay).year; }
int DateTime::month() const { return static_cast<int>(CivilFromDays(ticks / TimeSpan::kTicksPerDay).month); }
int DateTime::day() const { return static_cast<int>(CivilFromDays(ticks / TimeSpan::kTicksPerDay).day); }
int DateTime::hour() const { return static_cast<int>((ticks / TimeSpan::kTicksPerHour) % 24); }
int DateTime::minute() const { return static_cast<int>((ticks / TimeSpan::kTicksPerMinute) % 60); }
int DateTime::second() const { return static_cast<int>((ticks / kTicksPerSecond) % 60); }
// 0001-01-01 was a Monday.
int DateTime::dayOfWeek() const { return static_cast<int>((ticks / TimeSpan::kTicksPerDay + 1) % 7); }
DateTime DateTime::Date() const { return {ticks - ticks % TimeSpan::kTicksPerDay, kind}; }

// Half a second before 1970 is t = -5000000, which gives -1 and not 0.
int64_t DateTime::ClockSeconds() const {
  const int64_t t = ticks - kUnixEpochTicks;
  // Floor, so a moment before 1970 does not round toward it.
  return t >= 0 ? t / kTicksPerSecond : -((-t + kTicksPerSecond - 1) / kTicksPerSecond);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind == DateTimeKind::Utc) return *this;
  // Looked up by wall-clock seconds, as the UTC moment is not known yet; the opposite conversion
  // looks up by UTC seconds.
  const int64_t offset = engine::LocalTimeZone::OffsetForLocalTime(ClockSeconds());
  return {Clamp(ticks - offset * kTicksPerSecond), DateTimeKind::Utc};
}

DateTime DateTime::ToLocalTime() const {
  if (kind == DateTimeKind::Local) return *this;
  const int64_t offset = engine::LocalTimeZone::OffsetFromUtc(ClockSeconds());
  return {Clamp(ticks + offset * kTicksPerSecond), DateTimeKind::Local};
}

// Compares with the room left before adding, so the sum cannot leave the range. The kind stays and
// no zone rule applies: a local date moves by wall-clock time, even across a daylight saving
// change.
DateTime DateTime::AddTicks(int64_t delta) const {
  // Saturates instead of overflowing on absurd deltas.
  if (delta > 0 && ticks > kMaxTicks - delta) return {kMaxTicks, kind};
  if (delta < 0 && ticks < -delta) return {0, kind};
  return {ticks + delta, kind};
}

}  // namespace Vorl::Utils
