// The device's date picker on this machine: a chooser in the app's own window.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/PointerEvents.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiProbe.h"
#include "platform/DatePicker.h"
#include "support/TestSupport.h"

namespace {

using Date = platform::DatePicker::Date;

std::string Text(const Date& d) { return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day); }

class DatePickerTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Ui::SetWindowSize(engine::Ui::kDefaultWindowWidth, engine::Ui::kDefaultWindowHeight);
  }
  void TearDown() override {
    platform::DatePicker::Close();
    Step(2);
    EngineTest::TearDown();
  }
  void Show(int year, int month, int day) {
    platform::DatePicker::Show(year, month, day, [this](std::optional<Date> picked) { answers.push_back(picked ? Text(*picked) : "none"); });
    Step(2);
  }
  void Tap(const std::string& part, int times = 1) {
    for (int i = 0; i < times; ++i) {
      const auto at = engine::UiProbe::TapPointOfObject(part);
      ASSERT_TRUE(at) << part << " cannot be pressed";
      engine::PointerEvents::SendPointerDown(*at);
      engine::PointerEvents::SendPointerUp(*at);
      Step(2);
    }
  }
  std::vector<std::string> answers;
};

// Each stepper's outcome, taken with OK: the date stays a real one and never later than the day
// the picker opened at, which is the latest birthday there is.
TEST_F(DatePickerTest, StepsKeepARealDateNoLaterThanTheOpeningDay) {
  struct Case {
    Date at;
    std::vector<std::pair<std::string, int>> taps;
    std::string picked;
  };
  const std::vector<Case> cases = {
      {{2027, 1, 4}, {{"_dateYearDown", 3}}, "2024-1-4"},
      {{2027, 1, 4}, {{"_dateYearUp", 2}}, "2027-1-4"},                        // no birthday in the future
      {{2027, 1, 4}, {{"_dateYearDown", 1}, {"_dateDayDown", 4}}, "2026-1-31"},  // the day wraps in its month
      {{2026, 3, 31}, {{"_dateYearDown", 2}, {"_dateMonthDown", 1}}, "2024-2-29"},
      {{2026, 3, 31}, {{"_dateYearDown", 1}, {"_dateMonthDown", 1}}, "2025-2-28"},
      {{2027, 1, 4}, {{"_dateDayUp", 5}}, "2027-1-4"},  // later days of this month are not offered
  };
  for (const Case& c : cases) {
    answers.clear();
    Show(c.at.year, c.at.month, c.at.day);
    for (const auto& [part, times] : c.taps) Tap(part, times);
    EXPECT_TRUE(answers.empty()) << "nothing is answered before OK";
    Tap("_dateOkButton");
    Step(2);
    EXPECT_EQ(answers, (std::vector<std::string>{c.picked})) << Text(c.at);
    EXPECT_FALSE(platform::DatePicker::IsShown());
  }
}

// Cancel, the back key's way out and a second picker each answer nothing, once.
TEST_F(DatePickerTest, CancellingAnswersNothingOnce) {
  Show(2027, 1, 4);
  EXPECT_TRUE(engine::UiProbe::IsTextShown("January"));
  EXPECT_TRUE(engine::UiProbe::IsTextShown("2027"));
  Tap("_dateCancelButton");
  Step(2);
  EXPECT_EQ(answers, (std::vector<std::string>{"none"}));

  Show(2027, 1, 4);
  platform::DatePicker::Close();
  Step(2);
  Show(2027, 1, 4);
  Show(2000, 6, 1);
  Step(2);
  EXPECT_EQ(answers, (std::vector<std::string>{"none", "none", "none"}));
  EXPECT_TRUE(platform::DatePicker::IsShown());
  EXPECT_TRUE(engine::UiProbe::IsTextShown("June"));
}

}  // namespace
