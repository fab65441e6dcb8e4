/*
 * Turns dates into display texts in the device culture and into the decimal number kept in
 * preferences, and reads that number back. The display functions meet in FormatDate, which walks a
 * pattern, while weekday and month texts go through the localisation table with the culture's own
 * name as fallback. GetCombined picks one of these forms by the age of the date. ToBinary and
 * TryDeserialize are a pair: the bit layout, the UTC shift and the wrap below tick zero must
 * change in both together, or dates already stored read back wrong.
 */
#include "core/utils/text/ExtensionsDates.h"

#include <charconv>

#include "core/utils/log/Logg.h"
#include "core/utils/text/DateUtils.h"
#include "core/utils/text/LocalizationData.h"
#include "core/utils/text/TextUtils.h"
#include "core/utils/text/Utf8.h"
#include "engine/device/Culture.h"
#include "engine/device/LocalTimeZone.h"
#include "engine/device/Unicode.h"

namespace Vorl::Utils::Extensions {
namespace {

// The top bit alone marks a local time, so a value with both top bits set is read as local too. As
// it is also the sign bit, local dates serialise as negative numbers.
constexpr uint64_t kLocalMask = 0x8000'0000'0000'0000ULL;
constexpr uint64_t kKindUtc = 0x4000'0000'0000'0000ULL;
constexpr uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFULL;
// 2^62, one past the largest value the tick bits hold; negative UTC ticks are stored wrapped
// around it.
constexpr int64_t kTicksCeiling = 0x4000'0000'0000'0000LL;

std::string PadDatePart(int v) { return v < 10 ? "0" + std::to_string(v) : std::to_string(v); }

// Lowers code point by code point, so letters of several bytes stay whole.
std::string LowerInvariant(const std::string& text) {
  std::string out;
  for (size_t pos = 0; pos < text.size();) Utf8::Append(out, engine::Unicode::ToLower(Utf8::Next(text, pos)));
  return out;
}

// Rounds down, where plain division would round toward zero: one tick before the epoch gives -1,
// not 0.
int64_t FloorSeconds(int64_t ticks) {
  return ticks >= 0 ? ticks / DateTime::kTicksPerSecond : -((-ticks + DateTime::kTicksPerSecond - 1) / DateTime::kTicksPerSecond);
}

}  // namespace

int64_t GetUnixTime() { return static_cast<int64_t>(DateUtils::TimeNowUnixTimestamp()); }

std::string ConvertDateToFormat(uint64_t unixSeconds, DateFormats format) {
  const DateTime date = DateUtils::ConvertToDateTime(unixSeconds);
  switch (format) {
    case DateFormats::minutesHours: return GetMinutesHours(date);
    case DateFormats::day: return GetDayName(date);
    case DateFormats::dayMonth: return GetDayMonth(date);
    case DateFormats::dayMonthYear: return GetDayMonthYear(date);
    // Takes `combined` and any value outside the enum.
    default: return GetCombined(date);
  }
}

std::string FormatDate(const DateTime& d, std::string_view pattern) {
  std::string out;
  for (size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    // A run of equal characters is one field, so "MM" prints the month once.
    size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == c) ++run;
    switch (c) {
      case 'y': {
        // Four or more letters give the full year, zero-padded to four digits (987 becomes
        // "0987"); fewer give the last two digits, so 2005 becomes "05".
        const std::string year = run >= 4 ? std::to_string(d.year()) : PadDatePart(d.year() % 100);
        if (run >= 4 && year.size() < 4) out.append(4 - year.size(), '0');
        out += year;
        break;
      }
      case 'M': out += PadDatePart(d.month()); break;
      case 'd': out += PadDatePart(d.day()); break;
      case 'H': out += PadDatePart(d.hour()); break;
      case 'm': out += PadDatePart(d.minute()); break;
      case 's': out += PadDatePart(d.second()); break;
      // Separators repeat for each character of the run, unlike the number fields, and may be
      // longer than one character in some cultures.
      case ':':
        for (size_t k = 0; k < run; ++k) out += engine::Culture::timeSeparator();
        break;
      case '/':
        for (size_t k = 0; k < run; ++k) out += engine::Culture::dateSeparator();
        break;
      // There is no quoting: a literal letter that is also a field letter would be replaced.
      default: out.append(run, c);
    }
    i += run;
  }
  return out;
}

std::string GetMinutesHours(const DateTime& d) { return FormatDate(d, "HH:mm"); }

std::string GetDayName(const DateTime& d) {
  const std::string name = engine::Culture::dayName(d.dayOfWeek());
  // The lowered name is the key and the name as the culture writes it the default: "Monday" looks
  // up "monday".
  return LocalizationData::instance().GetString(LowerInvariant(name), name);
}

std::string GetDayMonth(const DateTime& d) {
  const std::string month = engine::Culture::monthName(d.month());
  // For 5 January with English month names the key is "dayJanuary" and the default "January,
  // {amount}", which ends as "January, 05". A translation may place {amount} anywhere.
  const std::string text = LocalizationData::instance().GetString("day" + month, month + ", {amount}");
  return TextUtils::ReplaceFirst(text, "{amount}", PadDatePart(d.day()));
}

std::string GetDayMonthYear(const DateTime& d) { return FormatDate(d, "dd/MM/yy"); }

std::string GetCombined(const DateTime& d) { return GetCombined(d, DateTime::Now()); }

std::string GetCombined(const DateTime& d, const DateTime& now) {
  const double hours = (now - d).TotalHours();
  // The day check keeps yesterday evening out: 23:00 seen at 01:00 is two hours old but shows the
  // weekday.
  if (hours < 24 && d.day() == now.day()) return GetMinutesHours(d);
  // 168 hours are a week. A date of last Monday 20:00 seen this Monday at 10:00 is 158 hours old,
  // yet shows as a date, since "Monday" would read as today.
  if (hours < 168 && d.dayOfWeek() != now.dayOfWeek()) return GetDayName(d);
  return GetDayMonthYear(d);
}

int64_t ToBinary(const DateTime& d) {
  if (d.kind == DateTimeKind::Local) {
    const int64_t offset = engine::LocalTimeZone::OffsetForLocalTime(d.ClockSeconds()) * DateTime::kTicksPerSecond;
    int64_t stored = d.ticks - offset;
    // Close to tick zero, a zone east of UTC makes the UTC ticks negative. Adding 2^62 keeps the
    // top two bits free for the kind: two hours below zero is stored as 2^62 minus two hours.
    if (stored < 0) stored += kTicksCeiling;
    return static_cast<int64_t>(static_cast<uint64_t>(stored) | kLocalMask);
  }
  // An unspecified kind leaves both top bits clear.
  const uint64_t kind = d.kind == DateTimeKind::Utc ? kKindUtc : 0;
  return static_cast<int64_t>(static_cast<uint64_t>(d.ticks) | kind);
}

std::string Serialize(const DateTime& d) { return std::to_string(ToBinary(d)); }

std::optional<DateTime> TryDeserialize(const std::string& text) {
  size_t begin = text.find_first_not_of(" \t\r\n");
  size_t end = text.find_last_not_of(" \t\r\n");
  if (begin == std::string::npos) return std::nullopt;
  // from_chars takes a leading minus but no plus, so the plus is skipped here.
  if (text[begin] == '+') ++begin;
  int64_t data = 0;
  const char* first = text.data() + begin;
  const char* last = text.data() + end + 1;
  auto [ptr, ec] = std::from_chars(first, last, data);
  // Rejects overflow, a lone sign and anything left after the digits, such as "12x".
  if (ec != std::errc() || ptr != last || first == last) return std::nullopt;

  const auto bits = static_cast<uint64_t>(data);
  const auto invalid = [&]() -> std::optional<DateTime> {
    Logg::LogError("Could not parse DateTime from string '" + text + "'");
    return std::nullopt;
  };
  if (bits & kLocalMask) {
    auto ticks = static_cast<int64_t>(bits & kTicksMask);
    // Undoes the wrap of ToBinary: values within a day of 2^62 stand for negative UTC ticks.
    if (ticks > kTicksCeiling - TimeSpan::kTicksPerDay) ticks -= kTicksCeiling;
    // Only the offset lookup uses the clamped value; `ticks` itself may still be out of range
    // until the offset is added.
    int64_t atTicks = ticks < 0 ? 0 : ticks > DateTime::kMaxTicks ? DateTime::kMaxTicks : ticks;
    const int64_t offset =
        engine::LocalTimeZone::OffsetFromUtc(FloorSeconds(atTicks - DateTime::kUnixEpochTicks)) * DateTime::kTicksPerSecond;
    ticks += offset;
    if (ticks < 0) ticks += TimeSpan::kTicksPerDay;
    // Checked after the offset, since that can carry a value across either end of the range.
    if (ticks < 0 || ticks > DateTime::kMaxTicks) return invalid();
    return DateTime{ticks, DateTimeKind::Local};
  }
  const auto ticks = static_cast<int64_t>(bits & kTicksMask);
  if (ticks > DateTime::kMaxTicks) return invalid();
  return DateTime{ticks, (bits & kKindUtc) ? DateTimeKind::Utc : DateTimeKind::Unspecified};
}

}  // namespace Vorl::Utils::Extensions
