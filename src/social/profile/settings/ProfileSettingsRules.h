#pragma once
// The rules a change of the own profile's settings must pass before it is saved, and the age a
// birth date gives.

#include <cstdint>
#include <string>

namespace Vorl {

namespace UI {
enum class SettingsErrorType : int32_t;
}

struct ProfileSettingsRules {
  static constexpr int MAX_LENGTH_NAME = 20;
  // The options' ages: from `adultAge` on a player is an adult; a minor may not be younger than
  // `minAge`.
  int32_t adultAge = 17;
  int32_t minAge = 18;
  bool isNameBanActive = false;

  struct Change {
    std::string storedName;
    int32_t storedAge = 0;
    std::string newName;
    int32_t newAge = 0;
  };
  // The first rule that fails, `none` when all pass. The age rules judge a change of the age only:
  // a save that leaves the age as stored (a new name, a switch) is never refused for the age.
  UI::SettingsErrorType Validate(const Change& change) const;
};

// Whole years from the birth date to the date of `now`, both Unix seconds read as UTC calendar
// dates: the age goes up on the birthday itself, leap days included.
int32_t CalendarAge(int64_t birthday, int64_t now);

// Characters of a UTF-8 text (the name limit counts letters, not bytes).
size_t Utf8Length(const std::string& text);

}  // namespace Vorl
