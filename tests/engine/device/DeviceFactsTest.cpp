/*
 * Checks what the engine reports about the device and its locale: separators and names by culture,
 * offsets of the local time zone, properties of characters, and display and system values. The
 * culture, time zone and device tests first put a fixed value in place through a static setter and
 * then read it back through the same class, so the results do not hang on the machine they run on.
 * These settings outlive a test, so the fixture resets them after it. The character checks need no
 * setting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/Culture.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/LocalTimeZone.h"
#include "engine/device/Unicode.h"
#include "support/TestSupport.h"

namespace {

class DeviceFactsTest : public vorltest::EngineTest {
 protected:
  // Runs even when a test ends early, so the resets stand here and not at the end of the tests.
  void TearDown() override {
    engine::Culture::SetForTests("");
    engine::LocalTimeZone::SetForTests("");
    engine::DeviceInfo::ResetForTests();
    EngineTest::TearDown();
  }
};

TEST_F(DeviceFactsTest, CultureSeparatorsAndNames) {
  struct Row {
    const char* locale;
    std::string decimal, date, time, sunday, january;
  };
  for (const auto& row : std::vector<Row>{
           {"en_US", ".", "/", ":", "Sunday", "January"},
           {"de_DE", ",", ".", ":", "Sonntag", "Januar"},
           {"ru_RU", ",", ".", ":", "воскресенье", "январь"},
       }) {
    engine::Culture::SetForTests(row.locale);
    EXPECT_EQ(engine::Culture::name(), row.locale);
    EXPECT_EQ(engine::Culture::decimalSeparator(), row.decimal) << row.locale;
    EXPECT_EQ(engine::Culture::dateSeparator(), row.date) << row.locale;
    EXPECT_EQ(engine::Culture::timeSeparator(), row.time) << row.locale;
    // Days count from 0 for Sunday, but months from 1 for January.
    EXPECT_EQ(engine::Culture::dayName(0), row.sunday) << row.locale;
    // Russian tells the two forms apart: the month alone is "январь", while within a date it would
    // be "января".
    EXPECT_EQ(engine::Culture::monthName(1), row.january) << row.locale << ": the name as it stands alone";
  }
}

TEST_F(DeviceFactsTest, TimeZoneOffsetsAcrossClockChanges) {
  engine::LocalTimeZone::SetForTests("Europe/Berlin");
  EXPECT_EQ(engine::LocalTimeZone::id(), "Europe/Berlin");
  // The argument is an instant in UTC seconds, here 2024-01-01 00:00; the next one is 2024-07-01
  // 12:00. The result is in seconds east of UTC, so 3600 is one hour.
  EXPECT_EQ(engine::LocalTimeZone::OffsetFromUtc(1'704'067'200), 3600) << "winter";
  EXPECT_EQ(engine::LocalTimeZone::OffsetFromUtc(1'719'835'200), 7200) << "summer";
  // 2024-03-31 02:30 does not exist in Berlin: the offset after the change applies.
  const int64_t skipped = 1'711'852'200;  // 2024-03-31 02:30 as wall-clock seconds
  // Takes wall-clock time counted as if it were UTC, not an instant. Berlin's clocks jump from
  // 02:00 to 03:00 that night, so 02:30 falls in the gap and gets the summer offset.
  EXPECT_EQ(engine::LocalTimeZone::OffsetForLocalTime(skipped), 7200);
  EXPECT_EQ(engine::LocalTimeZone::OffsetForLocalTime(1'704'110'400), 3600);  // 2024-01-01 12:00
  EXPECT_TRUE(engine::LocalTimeZone::hasDaylightTime());
  EXPECT_NE(engine::LocalTimeZone::daylightName(), engine::LocalTimeZone::standardName());
  engine::LocalTimeZone::SetForTests("UTC");
  // The same summer instant that gave 7200 in Berlin.
  EXPECT_EQ(engine::LocalTimeZone::OffsetFromUtc(1'719'835'200), 0);
  EXPECT_FALSE(engine::LocalTimeZone::hasDaylightTime());
}

TEST_F(DeviceFactsTest, CharacterProperties) {
  EXPECT_TRUE(engine::Unicode::IsUpper(U'Ж'));
  EXPECT_FALSE(engine::Unicode::IsUpper(U'ж'));
  EXPECT_EQ(engine::Unicode::ToLower(U'Ж'), U'ж');
  EXPECT_EQ(engine::Unicode::ToLower(U'Σ'), U'σ');
  EXPECT_EQ(engine::Unicode::ToLower(U'I'), U'i') << "the same for every culture, Turkish too";
  EXPECT_EQ(engine::Unicode::DecimalDigitValue(U'٧'), 7);
  // A superscript two has a numeric value but is not a decimal digit, so it gives -1 like a
  // letter, while the Arabic-Indic seven above counts as one.
  EXPECT_EQ(engine::Unicode::DecimalDigitValue(U'²'), -1);
  EXPECT_EQ(engine::Unicode::DecimalDigitValue(U'a'), -1);
  EXPECT_TRUE(engine::Unicode::IsWhiteSpace(U'\u00A0'));
  EXPECT_FALSE(engine::Unicode::IsWhiteSpace(U'_'));
}

TEST_F(DeviceFactsTest, DeviceFactsAndTheirTestSettings) {
  engine::DeviceInfo::ResetForTests();  // an earlier test's window may have reported its size
  EXPECT_GT(engine::DeviceInfo::displayWidth(), 0) << "the offscreen screen has a size";
  engine::DeviceInfo::SetDisplaySizeForTests(1080, 2340);
  EXPECT_EQ(engine::DeviceInfo::displayWidth(), 1080);
  EXPECT_EQ(engine::DeviceInfo::screenHeight(), 2340) << "the screen follows the display until a window reports";
  // A reported window changes only the screen: its height becomes 2200 while the display keeps
  // 2340.
  engine::DeviceInfo::SetScreenSize(1080, 2200);
  EXPECT_EQ(engine::DeviceInfo::screenHeight(), 2200);
  EXPECT_EQ(engine::DeviceInfo::displayHeight(), 2340);

  EXPECT_FALSE(engine::DeviceInfo::operatingSystem().empty());
  engine::DeviceInfo::SetOperatingSystemForTests("Android OS 13 / API-33 (TQ3A)");
  EXPECT_EQ(engine::DeviceInfo::operatingSystem(), "Android OS 13 / API-33 (TQ3A)");
  EXPECT_FALSE(engine::DeviceInfo::platform().empty());
  EXPECT_FALSE(engine::DeviceInfo::bundleIdentifier().empty());
  EXPECT_FALSE(engine::DeviceInfo::deviceModel().empty());
  setenv("VORL_BUNDLE_ID", "com.example.edition", 1);
  EXPECT_EQ(engine::DeviceInfo::bundleIdentifier(), "com.example.edition");
  // The environment belongs to the whole process and the fixture does not reset it. The checks
  // before this line are not fatal, so it is reached even when one fails.
  unsetenv("VORL_BUNDLE_ID");
}

}  // namespace
