// The rules a settings save must pass, and the age a birth date gives.
#include <gtest/gtest.h>

#include "social/profile/settings/ProfileSettingsRules.h"
#include "ui/facade/NotificationManager.h"

namespace {

using Vorl::ProfileSettingsRules;
using Vorl::UI::SettingsErrorType;

std::string Repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

TEST(ProfileSettingsRulesTest, EachChangeMeetsTheFirstRuleThatApplies) {
  struct Row {
    const char* name;
    ProfileSettingsRules rules;
    ProfileSettingsRules::Change change;
    SettingsErrorType expected;
  };
  const ProfileSettingsRules defaults;  // adult 17, minimum 18: no age is open to a minor
  ProfileSettingsRules open;
  open.minAge = 14;
  ProfileSettingsRules banned;
  banned.isNameBanActive = true;
  const std::string twenty(20, 'a');
  const Row rows[] = {
      {"a name of spaces", defaults, {"Mira", 27, "   ", 27}, SettingsErrorType::nameOther},
      {"an empty name", defaults, {"Mira", 27, "", 27}, SettingsErrorType::nameOther},
      {"twenty letters", defaults, {"Mira", 27, twenty, 27}, SettingsErrorType::none},
      {"twenty-one letters", defaults, {"Mira", 27, twenty + "b", 27}, SettingsErrorType::nameLength},
      {"twenty letters of two bytes each", defaults, {"Mira", 27, Repeat("я", 20), 27}, SettingsErrorType::none},
      {"an adult made a minor", defaults, {"Mira", 17, "Mira", 16}, SettingsErrorType::cantYounger},
      {"a minor made an adult", open, {"Mira", 16, "Mira", 17}, SettingsErrorType::cantOlder},
      {"a minor made younger than the minimum", open, {"Mira", 15, "Mira", 13}, SettingsErrorType::cantOlder},
      {"a minor within the range", open, {"Mira", 15, "Mira", 16}, SettingsErrorType::none},
      // The defaults leave a minor no age at all; a save that keeps the age is still a save.
      {"a minor renamed under the defaults", defaults, {"Mira", 16, "Mia", 16}, SettingsErrorType::none},
      {"a minor changing age under the defaults", defaults, {"Mira", 16, "Mira", 15}, SettingsErrorType::cantOlder},
      {"a rename during a name ban", banned, {"Mira", 27, "Mia", 27}, SettingsErrorType::banName},
      {"other fields during a name ban", banned, {"Mira", 27, "Mira", 28}, SettingsErrorType::none},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.rules.Validate(row.change), row.expected);
  }
}

TEST(ProfileSettingsRulesTest, TheAgeCountsCalendarYearsAcrossLeapDays) {
  // 2008-03-10 00:00 UTC; the 18th birthday is 2026-03-10.
  const int64_t born = 1205107200;
  const int64_t dayBefore = 1773014400;  // 2026-03-09
  const int64_t birthday = 1773100800;   // 2026-03-10
  EXPECT_EQ(Vorl::CalendarAge(born, dayBefore), 17) << "365-day years would already say 18";
  EXPECT_EQ(Vorl::CalendarAge(born, birthday), 18);
  EXPECT_EQ(Vorl::CalendarAge(born, born), 0);
  // Born on a leap day: a year older on 1 March of a common year.
  const int64_t leap = 951782400;  // 2000-02-29
  EXPECT_EQ(Vorl::CalendarAge(leap, 1046390400), 2);  // 2003-02-28
  EXPECT_EQ(Vorl::CalendarAge(leap, 1046476800), 3);  // 2003-03-01
}

TEST(ProfileSettingsRulesTest, TheMinorsAgeMessageNamesARealRangeOrNone) {
  EXPECT_EQ(Vorl::UI::NotificationManager::MessageOf(SettingsErrorType::cantOlder), "You can not change your age");
}

}  // namespace
