/*
 * Checks an edited name and age against the stored ones and computes ages from birth dates.
 * `Validate` returns at the first failure, so the order of its checks decides which error is
 * reported.
 */
#include "social/profile/settings/ProfileSettingsRules.h"

#include <algorithm>
#include <cctype>
#include <ctime>

#include "ui/framework/SettingsErrorType.h"

namespace Vorl {

using UI::SettingsErrorType;

size_t Utf8Length(const std::string& text) {
  // Skips UTF-8 continuation bytes (10xxxxxx): "é" is C3 A9 and counts as one.
  return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

SettingsErrorType ProfileSettingsRules::Validate(const Change& change) const {
  // `all_of` is true for an empty range, so an empty name is blank too.
  const bool blank = std::all_of(change.newName.begin(), change.newName.end(), [](unsigned char c) { return std::isspace(c); });
  if (blank) return SettingsErrorType::nameOther;
  if (Utf8Length(change.newName) > static_cast<size_t>(MAX_LENGTH_NAME)) return SettingsErrorType::nameLength;
  if (change.newAge != change.storedAge) {
    if (change.storedAge >= adultAge && change.newAge < adultAge) return SettingsErrorType::cantYounger;
    if (change.storedAge < adultAge && (change.newAge >= adultAge || change.newAge < minAge)) return SettingsErrorType::cantOlder;
  }
  if (change.newName != change.storedName && isNameBanActive) return SettingsErrorType::banName;
  return SettingsErrorType::none;
}

int32_t CalendarAge(int64_t birthday, int64_t now) {
  const time_t b = static_cast<time_t>(birthday), n = static_cast<time_t>(now);
  std::tm born{}, today{};
  gmtime_r(&b, &born);
  gmtime_r(&n, &today);
  int32_t years = today.tm_year - born.tm_year;
  // Born 15 June 2000, on 14 June 2020: 20 - 1 = 19. Someone born on 29 February gains the year on
  // 1 March in a common year.
  if (today.tm_mon < born.tm_mon || (today.tm_mon == born.tm_mon && today.tm_mday < born.tm_mday)) --years;
  // A birth date in the future gives 0.
  return std::max(years, 0);
}

}  // namespace Vorl
