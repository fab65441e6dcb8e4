/*
 * Drives the countdown timers, the counters and the vertical bar on prefab instances and reads
 * back their text, active state and events. The fixture replaces the clock behind TimerBase::Now()
 * with a fixed start plus the engine's time, so Step() moves frames and deadlines together. The
 * tests set a deadline, a time or a count, step a known number of frames, and check what is shown
 * just before and just after each turning point. The clock goes in before the prefab is made and
 * comes out before the engine is torn down.
 */
#include <gtest/gtest.h>

#include "core/utils/text/DateTime.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/loop/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "support/TestSupport.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/timers/Countdowns.h"
#include "ui/widgets/timers/Counters.h"

namespace {

using namespace Vorl::Widgets;
using Vorl::Utils::DateTime;

// The timers' local clock moves with the engine clock here, so a countdown is exact.
class TimersTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    start = DateTime::FromCivil(2026, 5, 1, 12, 0, 0, Vorl::Utils::DateTimeKind::Local);
    // Engine seconds become ticks at ten million a second, so 1.5 s adds 15,000,000. The lambda
    // reads start through this on each call, so start has to be set first.
    TimerBase::SetClockForTests([this] { return start.AddTicks(static_cast<int64_t>(engine::Time::time() * 1e7)); });
    root = engine::Prefabs::Instantiate("Widgets/hdpi/Timers", engine::Ui::canvas());
    timerObject = root->FindChild("_offerTimer");
    timer = timerObject->FindComponent<Timer>();
    text = root->FindChild("_text")->FindComponent<engine::Text>();
  }
  void TearDown() override {
    // The clock is set through a static call and captures this fixture; left in place, it would be
    // called on a destroyed object by the next test that reads the time.
    TimerBase::SetClockForTests(nullptr);
    EngineTest::TearDown();
  }
  DateTime Now() const { return TimerBase::Now(); }
  DateTime start;
  engine::SceneObject* root = nullptr;
  engine::SceneObject* timerObject = nullptr;
  Timer* timer = nullptr;
  engine::Text* text = nullptr;
};

TEST_F(TimersTest, ShortTimerCountsDownHidesAndEndsOnce) {
  timer->_isShort = true;
  int ended = 0;
  timer->onTimerEnded.Add([&] { ++ended; });
  timer->SetEndTime(Now().AddSeconds(90));
  EXPECT_EQ(text->text(), "01:30");
  // 60 frames of 1/60 s make one second, so 90 s becomes 89 s and reads 01:29.
  Step(60, 1.0f / 60);
  EXPECT_EQ(text->text(), "01:29");
  // 95 more seconds make 96 in all, past the 90 s deadline.
  Step(95 * 60, 1.0f / 60);
  EXPECT_FALSE(timerObject->isActive());
  EXPECT_EQ(ended, 1);
  // Frames after the end must not raise the event again.
  Step(120);
  EXPECT_EQ(ended, 1);
}

TEST_F(TimersTest, PastDeadlineOnActiveAndInactiveTimers) {
  int ended = 0;
  timer->onTimerEnded.Add([&] { ++ended; });
  timer->SetEndTime(Now().AddSeconds(60));
  // No Step() follows, so both the hiding and the event have to happen inside SetEndTime() itself.
  timer->SetEndTime(Now().AddSeconds(-5));
  EXPECT_FALSE(timerObject->isActive());
  EXPECT_EQ(ended, 1) << "set on an active timer: hidden and ended at once";

  // Under an inactive root the past deadline raises no event, neither when it is set nor when the
  // root comes back, so the count stays at 1.
  root->SetActive(false);
  timer->SetEndTime(Now().AddSeconds(-5));
  root->SetActive(true);
  EXPECT_FALSE(timerObject->isActive()) << "enabling after the deadline just hides it";
  EXPECT_EQ(ended, 1);
}

// A timer shows the time left as its format gives it, whatever the deadline: one never given a
// deadline hides itself and has nothing to count, and a far one reads its whole days (a deadline that
// reads thousands of days comes from a wrong clock or a sentinel where it was made, not from the
// timer).
TEST_F(TimersTest, ATimerWithoutADeadlineHidesAndAFarOneReadsItsDays) {
  EXPECT_FALSE(timerObject->isActive()) << "enabled without a deadline";
  EXPECT_FALSE(timer->InProgress());
  EXPECT_EQ(timer->FormattedTimeLeft(), "") << "nothing left to count";
  // The text keeps days and hours and drops the 30 s. A future deadline also brings back the
  // object that had hidden itself.
  timer->SetEndTime(Now().AddSeconds(1200.0 * 86400 + 5 * 3600 + 30));
  EXPECT_TRUE(timerObject->isActive());
  EXPECT_EQ(text->text(), "1200d. 5h.");
}

TEST_F(TimersTest, FormatsAndStickerWarning) {
  auto* ex = engine::SceneObject::Create("ex")->MakeComponent<TimerEx>();
  // Of 1 day, 2 hours and 3 minutes the short form drops the minutes.
  ex->SetEndTime(Now() + Vorl::Utils::TimeSpan::FromParts(1, 2, 3, 0));
  ex->_format = TimerFormat::DynamicShort;
  EXPECT_EQ(ex->FormattedTimeLeft(), "1d. 2h.");
  ex->_format = static_cast<TimerFormat>(9);
  EXPECT_EQ(ex->FormattedTimeLeft(), "") << "an unknown format shows nothing";

  auto* sticker = timerObject->FindComponent<TimerSticker>();
  // The sticker is wired while disabled, so that enabling it starts it with all its fields in
  // place.
  sticker->SetEnabled(false);
  sticker->_timer = timer;
  sticker->_back = timerObject->FindComponent<engine::Image>();
  sticker->_warningColor = engine::Color(1, 0, 0);
  sticker->isShortTime = true;
  sticker->SetEnabled(true);
  // 601 s left is still the default state. 120 frames take 2 s off, and at 599 s the sticker
  // warns, so the switch lies between the two.
  timer->SetEndTime(Now().AddSeconds(601));
  EXPECT_EQ(sticker->currentState(), TimerSticker::stikerStates::defaultState);
  Step(120, 1.0f / 60);
  EXPECT_EQ(sticker->currentState(), TimerSticker::stikerStates::warningState);
  EXPECT_FLOAT_EQ(sticker->_back->color().r, 1);
  timer->SetEndTime(Now().AddSeconds(3600));
  EXPECT_EQ(sticker->currentState(), TimerSticker::stikerStates::warningState) << "it does not turn back";
  EXPECT_EQ(text->text(), "01:00");
}

TEST_F(TimersTest, SecondsCountdownShowsEachSecondAndEndsOneLater) {
  auto* seconds = root->FindChild("_seconds")->FindComponent<SecondsCountdownTimer>();
  auto* label = root->FindChild("_timerText")->FindComponent<engine::Text>();
  int ended = 0;
  seconds->onTimeEnd.Add([&] { ++ended; });
  seconds->SetTime(3);
  // The first entry is read before any frame passes, so SetTime() has to write the label at once.
  std::vector<std::string> shown{label->text()};
  for (int i = 0; i < 3; ++i) {
    Step(60, 1.0f / 60);
    shown.push_back(label->text());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"3s.", "2s.", "1s.", "0s."}));
  // The label already reads 0s. after three seconds, but zero stays up for a second of its own:
  // SetTime(3) ends after four.
  EXPECT_EQ(ended, 0);
  Step(60, 1.0f / 60);
  EXPECT_EQ(ended, 1);
}

TEST_F(TimersTest, SecCountdownBackHidesAtZeroAndAlertsNearTheEnd) {
  auto* object = engine::SceneObject::Create("back", engine::Ui::canvas());
  auto* back = object->MakeComponent<SecCountdownTimerBack>();
  int ended = 0;
  back->onTimeEnd.Add([&] { ++ended; });
  // Zero hides the object at once and raises nothing: the count of 1 at the end covers both
  // SetTime() calls.
  back->SetTime(0, {});
  EXPECT_FALSE(object->isActive());
  back->SetTime(10, {});
  EXPECT_TRUE(object->isActive());
  // 240 frames leave 6 s, still no alert. The next 61 pass the 5 s mark, the odd frame making up
  // for rounding in the sum of 1/60 steps.
  Step(4 * 60, 1.0f / 60);
  EXPECT_FALSE(back->isAlert());
  Step(61, 1.0f / 60);
  EXPECT_TRUE(back->isAlert()) << "alert at 5 s left";
  // 365 more frames bring the total to 666, about 11.1 s, well past the 10 s set.
  Step(6 * 60 + 5, 1.0f / 60);
  EXPECT_EQ(ended, 1);
}

TEST_F(TimersTest, CountersAndVerticalBar) {
  auto* counters = engine::Prefabs::Instantiate("Widgets/hdpi/Counters", engine::Ui::canvas());
  auto* counter = counters->FindChild("_counter")->FindComponent<Counter>();
  auto* limited = counters->FindChild("_limited")->FindComponent<CounterWithLimit>();
  counter->SetCount(0);
  EXPECT_FALSE(counter->sceneObject()->isActive());
  counter->SetCount(3);
  EXPECT_TRUE(counter->sceneObject()->isActive());
  EXPECT_EQ(counter->_counterText->text(), "3");
  // The limit itself is written plainly; only a count above it turns into the limit with a plus.
  limited->_limit = 9;
  limited->SetCount(10);
  EXPECT_EQ(limited->_counterText->text(), "9+");
  limited->SetCount(9);
  EXPECT_EQ(limited->_counterText->text(), "9");

  auto* bar = counters->FindChild("_bar")->FindComponent<VerticalProgressBar>();
  const float full = bar->_back->height();
  // Progress above 1 is held to the full height of the back, and with true it applies without a
  // frame passing.
  bar->SetProgress(1.5f, true);
  EXPECT_FLOAT_EQ(bar->_progress->height(), full);
  // With false the bar animates, and from zero rather than from the full height just set: after 1
  // ms it is under 5% of full. The 70 frames, about 1.17 s, outlast the animation.
  bar->SetProgress(0.5f, false);
  Step(1, 0.001f);
  EXPECT_LT(bar->_progress->height(), full * 0.05f) << "grows from empty";
  Step(70, 1.0f / 60);
  EXPECT_NEAR(bar->_progress->height(), full / 2, 0.01f);
  EXPECT_FALSE(bar->isAnimated());
}

}  // namespace
