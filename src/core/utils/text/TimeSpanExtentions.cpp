/*
 * Builds countdown texts from a duration in several layouts. The long form collects its non-zero
 * parts in a list and joins them up to a limit; the dynamic form pairs the largest unit with the
 * one right below it; the short forms use clock digits. Unit letters are fetched from DateUtils on
 * each call, so no text is cached here.
 */
#include "core/utils/text/TimeSpanExtentions.h"

#include <vector>

#include "core/utils/text/DateUtils.h"

namespace Vorl::Utils {
namespace {

// Only 0 to 9 get a zero in front; a negative value keeps its plain form.
std::string PadSpanPart(int64_t v) { return v < 10 && v >= 0 ? "0" + std::to_string(v) : std::to_string(v); }

// The parts of the long form, largest first, each "<n><unit>.".
std::vector<std::string> Parts(TimeSpan span, bool withSeconds) {
  std::vector<std::string> parts;
  // Parts below one are left out, also in the middle: 1 day 0 h 5 min gives "1d. 5m.". A negative
  // span gives no parts at all.
  if (span.Days() >= 1) parts.push_back(std::to_string(span.Days()) + DateUtils::DayUnit() + ".");
  if (span.Hours() >= 1) parts.push_back(std::to_string(span.Hours()) + DateUtils::HourUnit() + ".");
  if (span.Minutes() >= 1) parts.push_back(std::to_string(span.Minutes()) + DateUtils::MinuteUnit() + ".");
  if (withSeconds && span.Seconds() >= 1) parts.push_back(std::to_string(span.Seconds()) + DateUtils::SecondUnit() + ".");
  return parts;
}

std::string Join(const std::vector<std::string>& parts, size_t limit) {
  std::string out;
  // The space goes before each part but the first, so none trails. A limit of 0 gives an empty
  // text.
  for (size_t i = 0; i < parts.size() && i < limit; ++i) out += (i ? " " : "") + parts[i];
  return out;
}

}  // namespace

std::string TimeSpanExtentions::FormatTimeLeft(TimeSpan span) {
  // The largest size_t means no limit.
  return Join(Parts(span, span.Days() == 0), static_cast<size_t>(-1));
}

std::string TimeSpanExtentions::FormatTimeLeft(TimeSpan span, unsigned rank) {
  // The rank counts the parts present, not the units: rank 2 of 1 day 0 h 5 min is still "1d.
  // 5m.".
  return Join(Parts(span, span.Days() == 0), rank);
}

std::string TimeSpanExtentions::FormatShortTimeLeft(TimeSpan span) {
  // Whole days count into the hours: "02:05" for 1 day 2 h would read as two hours left.
  const int64_t hours = span.Days() * 24 + span.Hours();
  // 1 day 2 h 5 min gives "26:05"; 65 seconds give "01:05".
  if (hours >= 1) return PadSpanPart(hours) + ":" + PadSpanPart(span.Minutes());
  return PadSpanPart(span.Minutes()) + ":" + PadSpanPart(span.Seconds());
}

std::string TimeSpanExtentions::FormatDynamicTimeLeft(TimeSpan span) {
  const auto part = [](int64_t value, const std::string& unit) {
    return value >= 1 ? std::to_string(value) + unit + "." : std::string();
  };
  const auto pair = [](const std::string& first, const std::string& second) {
    // An empty second part takes its separating space with it.
    return second.empty() ? first : first + " " + second;
  };
  // The second part is strictly the next unit down: 2 days 0 h 5 min gives "2d.", without the
  // minutes.
  if (span.Days() >= 1) return pair(part(span.Days(), DateUtils::DayUnit()), part(span.Hours(), DateUtils::HourUnit()));
  if (span.Hours() >= 1)
    return pair(part(span.Hours(), DateUtils::HourUnit()), part(span.Minutes(), DateUtils::MinuteUnit()));
  if (span.Minutes() >= 1)
    return pair(part(span.Minutes(), DateUtils::MinuteUnit()), part(span.Seconds(), DateUtils::SecondUnit()));
  // Empty for less than one second and for negative spans.
  return part(span.Seconds(), DateUtils::SecondUnit());
}

std::string TimeSpanExtentions::FormatShortDayOrHourOrMinSecondsTimeLeft(TimeSpan span) {
  // The rest is cut, not rounded: 1 day 23 h gives "1d". Unlike the other forms with units, no dot
  // follows.
  if (span.Days() >= 1) return std::to_string(span.Days()) + DateUtils::DayUnit();
  if (span.Hours() >= 1) return std::to_string(span.Hours()) + DateUtils::HourUnit();
  return PadSpanPart(span.Minutes()) + ":" + PadSpanPart(span.Seconds());
}

std::string TimeSpanExtentions::SecToHumanTimeLeft(int seconds) { return FormatDynamicTimeLeft(TimeSpan::FromSeconds(seconds)); }
std::string TimeSpanExtentions::SecToHumanTimeLeft(int64_t seconds) {
  return FormatDynamicTimeLeft(TimeSpan::FromSeconds(seconds));
}

}  // namespace Vorl::Utils
