/*
 * Turns Unix times into local dates and back, works out notification times, and formats durations
 * as short texts. Incoming times pass through DateTime, which clamps and applies the zone;
 * outgoing ones share one helper that converts to UTC and cuts off at 1970. The two text formats
 * differ in how they treat empty parts, and both take their unit letters from the localisation
 * data.
 */
#include "core/utils/text/DateUtils.h"

#include <algorithm>
#include <limits>
#include <random>

#include "core/utils/text/LocalizationData.h"

namespace Vorl::Utils {
namespace {

std::string PadDate(int64_t v) { return v < 10 && v >= 0 ? "0" + std::to_string(v) : std::to_string(v); }

// Caps at the largest signed value; a plain cast would turn a huge time negative and so into a
// date before 1970.
int64_t ToSigned(uint64_t v) {
  return static_cast<int64_t>(std::min<uint64_t>(v, static_cast<uint64_t>(std::numeric_limits<int64_t>::max())));
}

uint64_t UnixTicks(const DateTime& dateTime) {
  const DateTime utc = dateTime.ToUniversalTime();
  const int64_t ticks = utc.ticks - DateTime::kUnixEpochTicks;
  // The floor at 0 keeps an earlier date from wrapping into a huge unsigned number.
  return ticks > 0 ? static_cast<uint64_t>(ticks) : 0;
}

DateTime LateTen(int delay, int minuteOffset) {
  const DateTime t = DateTime::Now().AddSeconds(delay);
  if (t.hour() >= 10) return t;
  // Date() gives midnight of the delayed day, not of today: at 23:30 with a delay of 3600 the time
  // is 00:30 tomorrow, which moves to 10:00 tomorrow. An offset of 180 minutes gives 13:00.
  return t.Date().AddSeconds(10 * 3600 + minuteOffset * 60);
}

}  // namespace

DateTime DateUtils::ConvertToDateTime(uint64_t unixSeconds) {
  return DateTime::FromUnixSeconds(ToSigned(unixSeconds)).ToLocalTime();
}

DateTime DateUtils::ConvertToDateTime(int64_t unixSeconds) {
  // This date has kind Unspecified, whereas the normal path returns Local.
  if (unixSeconds < 0) return DateTime::FromCivil(1970, 1, 1);
  return DateTime::FromUnixSeconds(unixSeconds).ToLocalTime();
}

DateTime DateUtils::ConvertToDateTimeExt(uint64_t unixSeconds) { return ConvertToDateTime(unixSeconds); }

uint64_t DateUtils::ConvertToUnixTimestamp(const DateTime& dateTime) {
  return UnixTicks(dateTime) / static_cast<uint64_t>(DateTime::kTicksPerSecond);
}

uint64_t DateUtils::ConvertToUnixTimeStampMilliseconds(const DateTime& dateTime) {
  // One millisecond is 10,000 ticks; the remainder is dropped.
  return UnixTicks(dateTime) / 10'000;
}

uint64_t DateUtils::TimeNowUnixTimestamp() { return ConvertToUnixTimestamp(DateTime::UtcNow()); }

DateTime DateUtils::ConvertToRemaringTime(int64_t seconds) { return DateTime::Now().AddSeconds(seconds); }
DateTime DateUtils::ConvertToRemaringTime(uint64_t seconds) { return DateTime::Now().AddSeconds(ToSigned(seconds)); }

DateTime DateUtils::ToDataLate10IfNeaded(int delay) { return LateTen(delay, 0); }

DateTime DateUtils::ToDataLate10IfNeededRandom(int delay) {
  static std::mt19937 random{std::random_device{}()};
  // Both bounds are inclusive, so 13:00 itself can come up. The generator is seeded once and
  // shared by later calls without a lock.
  return LateTen(delay, std::uniform_int_distribution<int>(0, 180)(random));
}

std::string DateUtils::ConvertToShortFormat(TimeSpan span, int maxSpans) {
  std::string out;
  int written = 0;
  const auto part = [&](int64_t value, const std::string& unit, bool space) {
    // Empty parts are skipped and do not count towards maxSpans: 1 day, 0 hours and 5 minutes with
    // a limit of 2 gives "1d 05m ". A span below one second gives an empty text.
    if (value < 1) return false;
    out += (written > 0 ? PadDate(value) : std::to_string(value)) + unit + (space ? " " : "");
    return ++written >= maxSpans;
  };
  if (part(span.Days(), DayUnit(), true)) return out;
  if (part(span.Hours(), HourUnit(), true)) return out;
  if (part(span.Minutes(), MinuteUnit(), true)) return out;
  part(span.Seconds(), SecondUnit(), false);
  return out;
}

// Unlike the format above, zero hours and minutes are written and counted; only days may be
// absent. A complete text therefore needs a maxSpans of 4 with days and 3 without.
std::string DateUtils::ConvertToShortClockFormat(TimeSpan span, int maxSpans) {
  std::string out;
  int written = 0;
  bool days = false;
  if (span.Days() >= 1) {
    out += std::to_string(span.Days()) + DayUnit() + " ";
    days = true;
    if (++written >= maxSpans) return out;
  }
  out += (days ? PadDate(span.Hours()) : std::to_string(span.Hours())) + ":";
  if (++written >= maxSpans) return out;
  out += PadDate(span.Minutes()) + ":";
  if (++written >= maxSpans) return out;
  out += PadDate(span.Seconds());
  return out;
}

std::string DateUtils::DayUnit() { return LocalizationData::instance().GetString("day_short", "d"); }
std::string DateUtils::HourUnit() { return LocalizationData::instance().GetString("hour_short", "h"); }
std::string DateUtils::MinuteUnit() { return LocalizationData::instance().GetString("min_short", "m"); }
std::string DateUtils::SecondUnit() { return LocalizationData::instance().GetString("sec_short", "s"); }

}  // namespace Vorl::Utils
