/*
 * Checks how durations, Unix times and calendar dates become text, and how stored dates are read
 * back. Before each test the fixture sets the en_US culture, the Berlin time zone and an empty set
 * of localized strings, and most expected texts depend on these three. They are process-wide, so a
 * test that switches culture or loads strings midway affects the lines after it until the
 * teardown. Most cases are rows of a table that ExpectAll runs one by one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/utils/text/DateUtils.h"
#include "core/utils/text/ExtensionsDates.h"
#include "core/utils/text/LocalizationData.h"
#include "core/utils/text/TimeSpanExtentions.h"
#include "engine/device/Culture.h"
#include "engine/device/LocalTimeZone.h"
#include "support/TestSupport.h"

namespace {

namespace Ext = Vorl::Utils::Extensions;
using Vorl::Utils::DateTime;
using Vorl::Utils::DateTimeKind;
using Vorl::Utils::DateUtils;
using Vorl::Utils::TimeSpan;
using Vorl::Utils::TimeSpanExtentions;

struct TextCase {
  const char* name;
  // A callable rather than a finished string, so the formatter runs inside ExpectAll, under the
  // culture and strings in force at that moment.
  std::function<std::string()> actual;
  std::string expected;
};

void ExpectAll(const std::vector<TextCase>& cases) {
  for (const auto& c : cases) EXPECT_EQ(c.actual(), c.expected) << c.name;
}

TimeSpan Span(int64_t d, int64_t h, int64_t m, int64_t s) { return TimeSpan::FromParts(d, h, m, s); }

// Gives the calendar fields to the second. Kind and fractions of a second do not show, so tests
// that care about them check them separately.
std::string Civil(const DateTime& d) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", d.year(), d.month(), d.day(), d.hour(), d.minute(), d.second());
  return buf;
}

class DateFormattingTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Culture::SetForTests("en_US");
    engine::LocalTimeZone::SetForTests("Europe/Berlin");
    // Drops strings loaded earlier, so the formatters fall back to their built-in texts such as
    // "d" and "h".
    Vorl::LocalizationData::SetInstance(nullptr);
  }
  void TearDown() override {
    engine::Culture::SetForTests("");
    engine::LocalTimeZone::SetForTests("");
    Vorl::LocalizationData::SetInstance(nullptr);
    EngineTest::TearDown();
  }
};

// The short form takes the number of parts to show. The first part is unpadded and later ones have
// two digits: 1 day 5:03 with two parts gives "1d 05h ", trailing space included. A zero part is
// skipped without using up the limit, so 1 day 0:03 gives "1d 03m ". The clock form keeps zero
// parts, and a limit of 2 on 45 seconds cuts it to "0:00:".
TEST_F(DateFormattingTest, DurationTexts) {
  // FormatTimeLeft leaves out zero units, and seconds once there are days; its optional rank
  // limits the units, down to an empty text at 0. FormatShortTimeLeft turns days into hours, so 3
  // days 5:07 is 3 * 24 + 5 = 77, "77:07". Below an hour it switches to minutes and seconds, so 5
  // h 7 min and 5 min 7 s both read "05:07". The dynamic form shows the two largest units.
  ExpectAll({
      {"short: days and hours", [] { return DateUtils::ConvertToShortFormat(Span(1, 5, 3, 0), 2); }, "1d 05h "},
      {"short: hours and minutes", [] { return DateUtils::ConvertToShortFormat(Span(0, 5, 3, 9), 2); }, "5h 03m "},
      {"short: seconds alone", [] { return DateUtils::ConvertToShortFormat(Span(0, 0, 0, 45), 2); }, "45s"},
      {"short: gap keeps counting", [] { return DateUtils::ConvertToShortFormat(Span(1, 0, 3, 0), 2); }, "1d 03m "},
      {"short: one part", [] { return DateUtils::ConvertToShortFormat(Span(2, 5, 0, 0), 1); }, "2d "},
      {"short: zero", [] { return DateUtils::ConvertToShortFormat(Span(0, 0, 0, 0), 2); }, ""},
      {"clock: with days", [] { return DateUtils::ConvertToShortClockFormat(Span(1, 5, 3, 9), 4); }, "1d 05:03:09"},
      {"clock: hours", [] { return DateUtils::ConvertToShortClockFormat(Span(0, 5, 3, 9), 4); }, "5:03:09"},
      {"clock: seconds", [] { return DateUtils::ConvertToShortClockFormat(Span(0, 0, 0, 45), 4); }, "0:00:45"},
      {"clock: cut after minutes", [] { return DateUtils::ConvertToShortClockFormat(Span(0, 0, 0, 45), 2); }, "0:00:"},
      {"left: days drop seconds", [] { return TimeSpanExtentions::FormatTimeLeft(Span(1, 0, 0, 30)); }, "1d."},
      {"left: full", [] { return TimeSpanExtentions::FormatTimeLeft(Span(1, 2, 5, 0)); }, "1d. 2h. 5m."},
      {"left: with seconds", [] { return TimeSpanExtentions::FormatTimeLeft(Span(0, 2, 5, 9)); }, "2h. 5m. 9s."},
      {"left: zero", [] { return TimeSpanExtentions::FormatTimeLeft(Span(0, 0, 0, 0)); }, ""},
      {"left: rank 2", [] { return TimeSpanExtentions::FormatTimeLeft(Span(1, 2, 5, 0), 2u); }, "1d. 2h."},
      {"left: rank 0", [] { return TimeSpanExtentions::FormatTimeLeft(Span(1, 2, 5, 0), 0u); }, ""},
      {"short left: hours", [] { return TimeSpanExtentions::FormatShortTimeLeft(Span(0, 5, 7, 9)); }, "05:07"},
      {"short left: days count as hours", [] { return TimeSpanExtentions::FormatShortTimeLeft(Span(3, 5, 7, 9)); }, "77:07"},
      {"short left: just under 2 days 5 h", [] { return TimeSpanExtentions::FormatShortTimeLeft(Span(2, 4, 59, 59)); }, "52:59"},
      {"short left: one whole day", [] { return TimeSpanExtentions::FormatShortTimeLeft(Span(1, 0, 0, 0)); }, "24:00"},
      {"short left: minutes", [] { return TimeSpanExtentions::FormatShortTimeLeft(Span(0, 0, 5, 7)); }, "05:07"},
      {"dynamic: days only", [] { return TimeSpanExtentions::FormatDynamicTimeLeft(Span(2, 0, 0, 0)); }, "2d."},
      {"dynamic: days hours", [] { return TimeSpanExtentions::FormatDynamicTimeLeft(Span(2, 3, 4, 0)); }, "2d. 3h."},
      {"dynamic: minutes seconds", [] { return TimeSpanExtentions::FormatDynamicTimeLeft(Span(0, 0, 5, 9)); }, "5m. 9s."},
      {"dynamic: zero", [] { return TimeSpanExtentions::FormatDynamicTimeLeft(Span(0, 0, 0, 0)); }, ""},
      {"dynamic from seconds", [] { return TimeSpanExtentions::SecToHumanTimeLeft(3 * 3600 + 60); }, "3h. 1m."},
      {"day/hour/min: days", [] { return TimeSpanExtentions::FormatShortDayOrHourOrMinSecondsTimeLeft(Span(2, 5, 0, 0)); }, "2d"},
      {"day/hour/min: hours", [] { return TimeSpanExtentions::FormatShortDayOrHourOrMinSecondsTimeLeft(Span(0, 5, 9, 0)); }, "5h"},
      {"day/hour/min: clock", [] { return TimeSpanExtentions::FormatShortDayOrHourOrMinSecondsTimeLeft(Span(0, 0, 5, 9)); }, "05:09"},
  });
  // Loaded only after the table, whose rows expect the built-in letters. The dots and spaces stay,
  // and just the unit letters change.
  Vorl::LocalizationData::instance().LoadStrings({{"day_short", "д"}, {"hour_short", "ч"}});
  EXPECT_EQ(TimeSpanExtentions::FormatTimeLeft(Span(1, 2, 0, 0)), "1д. 2ч.");
}

TEST_F(DateFormattingTest, UnixTimesAndLocalDates) {
  // The argument type picks the overload. The unsigned one converts to local time, one hour ahead
  // in a Berlin winter, while the signed one below maps -1 to the start of 1970 without a shift.
  EXPECT_EQ(Civil(DateUtils::ConvertToDateTime(uint64_t{0})), "1970-01-01 01:00:00");
  EXPECT_EQ(Civil(DateUtils::ConvertToDateTime(int64_t{-1})), "1970-01-01 00:00:00") << "no zone offset";
  // Summer time: 2024-07-01 12:00 UTC is 14:00 in Berlin.
  const DateTime summer = DateUtils::ConvertToDateTime(uint64_t{1'719'835'200});
  EXPECT_EQ(Civil(summer), "2024-07-01 14:00:00");
  // The kind has to be Local for the way back: it tells the conversion to take the two summer
  // hours off again, from 14:00 to 12:00 UTC.
  EXPECT_EQ(summer.kind, DateTimeKind::Local);
  EXPECT_EQ(Civil(DateUtils::ConvertToDateTimeExt(1'719'835'200)), Civil(summer));
  EXPECT_EQ(DateUtils::ConvertToUnixTimestamp(summer), 1'719'835'200u);
  // A tick is 100 ns, so 12,345,678 ticks are 1234.5678 ms. The fraction is cut, not rounded,
  // which leaves 1234 ms after the full second.
  EXPECT_EQ(DateUtils::ConvertToUnixTimeStampMilliseconds(summer.AddTicks(1'234'5678)), 1'719'835'201'234u);
  EXPECT_EQ(DateUtils::ConvertToUnixTimestamp(DateTime::FromCivil(2024, 7, 1, 12, 0, 0, DateTimeKind::Utc)), 1'719'835'200u);
  // The result is unsigned, so an earlier date yields 0 instead of wrapping to a huge number.
  EXPECT_EQ(DateUtils::ConvertToUnixTimestamp(DateTime::FromCivil(1960, 1, 1)), 0u) << "before 1970 clamps";
  EXPECT_EQ(Civil(DateUtils::ConvertToDateTime(uint64_t{UINT64_MAX})), "9999-12-31 23:59:59") << "no overflow";

  const uint64_t now = DateUtils::TimeNowUnixTimestamp();
  // The two values come from separate clock reads and may fall in different seconds, hence the
  // tolerance.
  EXPECT_NEAR(static_cast<double>(Ext::GetUnixTime()), static_cast<double>(now), 2.0);
  const DateTime end = DateUtils::ConvertToRemaringTime(int64_t{3600});
  EXPECT_NEAR(static_cast<double>(DateUtils::ConvertToUnixTimestamp(end)), static_cast<double>(now + 3600), 2.0);
}

TEST_F(DateFormattingTest, NotificationTimesLeaveTheNight) {
  const DateTime now = DateTime::Now();
  // The functions under test take a delay in seconds, so this turns a wall-clock time on a later
  // day into one. For day 2 at 09:59 the target lies 208,770 s after today's midnight. The extra
  // 30 s keep the result in the intended minute although the cast drops a fraction and the clock
  // moves on before the call.
  const auto delayTo = [&](int dayOffset, int h, int m) {
    const DateTime target = now.Date().AddSeconds(int64_t(dayOffset) * 86400 + h * 3600 + m * 60 + 30);
    return static_cast<int>((target - now).TotalSeconds());
  };
  struct Row {
    const char* name;
    int hour, minute;
    // Its length decides how much is compared. Moved rows give "10:00:00" and so require zero
    // seconds; rows that stay give hour and minute only, because the 30 s remain.
    std::string expectedClock;
  };
  for (const Row& row : std::vector<Row>{{"09:59 moves", 9, 59, "10:00:00"}, {"00:30 moves", 0, 30, "10:00:00"},
                                         {"10:00 stays", 10, 0, "10:00"}, {"evening stays", 22, 15, "22:15"}}) {
    const DateTime t = DateUtils::ToDataLate10IfNeaded(delayTo(2, row.hour, row.minute));
    // Position 11 is just past the date and the space in Civil's text.
    EXPECT_EQ(Civil(t).substr(11, row.expectedClock.size()), row.expectedClock) << row.name;
    EXPECT_EQ(t.Date(), now.Date().AddSeconds(2 * 86400)) << row.name << ": same day";
  }
  // The result is random, so the range is checked over many draws: 600 to 780 minutes is 10:00 to
  // 13:00, both ends included.
  for (int i = 0; i < 50; ++i) {
    const DateTime t = DateUtils::ToDataLate10IfNeededRandom(delayTo(1, 3, 0));
    const int minutes = t.hour() * 60 + t.minute();
    EXPECT_GE(minutes, 600);
    EXPECT_LE(minutes, 780);
    EXPECT_EQ(t.second(), 0);
  }
}

TEST_F(DateFormattingTest, DateTextsFollowTheCulture) {
  const DateTime friday = DateTime::FromCivil(2024, 1, 5, 14, 5, 0, DateTimeKind::Local);
  ExpectAll({
      {"time", [&] { return Ext::GetMinutesHours(friday); }, "14:05"},
      {"date", [&] { return Ext::GetDayMonthYear(friday); }, "05/01/24"},
      {"weekday", [&] { return Ext::GetDayName(friday); }, "Friday"},
      {"month", [&] { return Ext::GetDayMonth(friday); }, "January, 05"},
      {"by format", [] { return Ext::ConvertDateToFormat(1'704'459'900, Ext::DateFormats::dayMonthYear); }, "05/01/24"},
  });
  // A loaded string wins over the culture's own name. The month entry is a whole template in which
  // {amount} becomes the two-digit day.
  Vorl::LocalizationData::instance().LoadStrings({{"friday", "Freitag!"}, {"dayJanuary", "{amount} января"}});
  EXPECT_EQ(Ext::GetDayName(friday), "Freitag!");
  EXPECT_EQ(Ext::GetDayMonth(friday), "05 января");

  engine::Culture::SetForTests("de_DE");
  // Without this the loaded "Freitag!" would still hide the name that comes from the German
  // culture.
  Vorl::LocalizationData::SetInstance(nullptr);
  EXPECT_EQ(Ext::GetDayMonthYear(friday), "05.01.24");
  EXPECT_EQ(Ext::GetDayName(friday), "Freitag");
  EXPECT_EQ(Ext::GetDayMonth(friday), "Januar, 05");
}

TEST_F(DateFormattingTest, CombinedDatePicksTimeWeekdayOrDate) {
  const DateTime now = DateTime::Now();
  const DateTime earlierToday = now.Date().AddSeconds(60);  // 00:01 today
  // This overload reads the real clock, so expectations are built with the single formatters
  // instead of fixed texts.
  EXPECT_EQ(Ext::GetCombined(earlierToday), Ext::GetMinutesHours(earlierToday));
  const DateTime threeDaysAgo = now.AddSeconds(-3 * 86400);
  EXPECT_EQ(Ext::GetCombined(threeDaysAgo), Ext::GetDayName(threeDaysAgo));
  const DateTime weekAgo = now.AddSeconds(-7 * 86400);
  EXPECT_EQ(Ext::GetCombined(weekAgo), Ext::GetDayMonthYear(weekAgo)) << "the same weekday a week ago shows the date";
  EXPECT_EQ(Ext::GetCombined(now.AddSeconds(-30 * 86400)), Ext::GetDayMonthYear(now.AddSeconds(-30 * 86400)));
}

TEST_F(DateFormattingTest, CombinedDateRuleByHowLongAgo) {
  // Friday 5 January 2024, 14:05 local.
  const DateTime now = DateTime::FromCivil(2024, 1, 5, 14, 5, 0, DateTimeKind::Local);
  struct Case {
    const char* what;
    int64_t secondsAgo;
    std::string expected;
  };
  // The calendar day decides first, then the weekday. 14 hours back is 00:05 today and shows the
  // time, while 15 hours back is 23:05 yesterday and shows "Thursday". 167 hours back is less than
  // a week but falls on a Friday again, where the weekday would read like today, so the date is
  // shown. From a week on it is the date in any case.
  const Case cases[] = {
      {"three hours ago, today: the time", 3 * 3600, "11:05"},
      {"just after midnight today", 14 * 3600, "00:05"},
      {"under a day ago but yesterday: the weekday", 15 * 3600, "Thursday"},
      {"thirty hours ago on the previous weekday", 30 * 3600, "Thursday"},
      {"six days ago", 6 * 86400, "Saturday"},
      {"under a week ago but on today's weekday: the date", 167 * 3600, "29/12/23"},
      {"exactly a week ago", 168 * 3600, "29/12/23"},
      {"eight days ago", 8 * 86400, "28/12/23"},
      {"a month ago, same day of the month", 31 * 86400, "05/12/23"},
  };
  for (const Case& c : cases) EXPECT_EQ(Ext::GetCombined(now.AddSeconds(-c.secondsAgo), now), c.expected) << c.what;

  engine::Culture::SetForTests("de_DE");
  EXPECT_EQ(Ext::GetCombined(now.AddSeconds(-3 * 3600), now), "11:05");
  EXPECT_EQ(Ext::GetCombined(now.AddSeconds(-8 * 86400), now), "28.12.23") << "the culture's date separator";
}

TEST_F(DateFormattingTest, DatePatternsFillTheirFields) {
  // All fields after the year have one digit, so missing padding would show.
  const DateTime date = DateTime::FromCivil(2024, 3, 7, 9, 4, 2, DateTimeKind::Local);
  ExpectAll({
      {"time of day", [&] { return Ext::FormatDate(date, "HH:mm"); }, "09:04"},
      {"short date", [&] { return Ext::FormatDate(date, "dd/MM/yy"); }, "07/03/24"},
      {"full stamp", [&] { return Ext::FormatDate(date, "yyyy-MM-dd HH:mm:ss"); }, "2024-03-07 09:04:02"},
      {"early year padded", [] { return Ext::FormatDate(DateTime::FromCivil(987, 1, 2), "yyyy"); }, "0987"},
      {"other letters stand", [&] { return Ext::FormatDate(date, "dd.MM at HH"); }, "07.03 at 09"},
  });
  engine::Culture::SetForTests("de_DE");
  // The slash in a pattern stands for the culture's date separator. A hyphen or a dot, as in the
  // rows above, is printed as written.
  EXPECT_EQ(Ext::FormatDate(date, "dd/MM/yy"), "07.03.24");
}

TEST_F(DateFormattingTest, StoredDateFormStaysReadable) {
  const DateTime y2k = DateTime::FromCivil(2000, 1, 1);
  struct Row {
    const char* name;
    DateTime date;
    // The number holds the ticks with the kind in its top two bits. Unspecified is the plain
    // count; Utc adds 2^62, giving 5242508834427387904. Local first goes to UTC, one hour or
    // 36,000,000,000 ticks less, and then sets the highest bit, which makes the signed value
    // negative.
    std::string text;
  };
  // The texts are the stored form other installs wrote: they must read back to the same dates.
  const std::vector<Row> rows = {
      {"unspecified", y2k, "630822816000000000"},
      {"utc", {y2k.ticks, DateTimeKind::Utc}, "5242508834427387904"},
      {"local, winter (+1h)", {y2k.ticks, DateTimeKind::Local}, "-8592549256854775808"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(Ext::Serialize(row.date), row.text) << row.name;
    auto back = Ext::TryDeserialize(row.text);
    ASSERT_TRUE(back) << row.name;
    EXPECT_EQ(back->ticks, row.date.ticks) << row.name;
    EXPECT_EQ(back->kind, row.date.kind) << row.name;
  }
  // A local time just after the calendar's start is stored wrapped and comes back.
  const DateTime early = DateTime::FromCivil(1, 1, 1, 0, 30, 0, DateTimeKind::Local);
  // Berlin is ahead of UTC, so the UTC moment of this local time lies before tick zero. The stored
  // value wraps below the range, and reading must undo that.
  auto back = Ext::TryDeserialize(Ext::Serialize(early));
  ASSERT_TRUE(back);
  EXPECT_EQ(Civil(*back), "0001-01-01 00:30:00");

  vorltest::LogCapture log;
  EXPECT_FALSE(Ext::TryDeserialize("not a date"));
  EXPECT_FALSE(Ext::TryDeserialize(""));
  // Twenty digits do not fit a signed 64-bit integer, so this fails as a number and stays as
  // silent as plain text.
  EXPECT_FALSE(Ext::TryDeserialize("99999999999999999999"));
  EXPECT_TRUE(log.Lines().empty()) << "text that is not a number is dropped silently";
  // One tick past the end of year 9999: a valid integer but no valid date, so unlike the texts
  // above it is logged.
  EXPECT_FALSE(Ext::TryDeserialize("3155378976000000000"));
  EXPECT_TRUE(log.Contains("Could not parse DateTime from string '3155378976000000000'", engine::LogLevel::Error));
}

}  // namespace
