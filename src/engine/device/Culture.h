#pragma once
#include <string>

namespace engine {

// The device's regional settings: number and date separators, weekday and month names. Display
// text follows them; text that goes on the wire or into a file never does. Main thread only.
class Culture {
 public:
  // The locale id, such as "de_DE".
  static std::string name();
  // Replaces the device's settings by those of `localeName` (tests); "" returns to the device's.
  static void SetForTests(const std::string& localeName);

  static std::string decimalSeparator();
  static std::string groupSeparator();
  static std::string negativeSign();
  // The separators that the culture's short date and time patterns put between their fields.
  static std::string dateSeparator();
  static std::string timeSeparator();
  // Full weekday name; dayOfWeek 0 is Sunday, 6 Saturday.
  static std::string dayName(int dayOfWeek);
  // Full month name as it stands on its own (nominative); month 1 to 12.
  static std::string monthName(int month);
};

}  // namespace engine
