/*
 * Checks the controller's start-up step and its daily check without a server or a running app. The
 * tests share only the preference key "idfaLoginDate", removed before and after each one, so a day
 * left by an earlier test cannot decide the result.
 */
#include <gtest/gtest.h>

#include "app/startup/IdfaConfirmationController.h"
#include "core/reactive/ProgressState.h"
#include "core/utils/text/DateTime.h"
#include "engine/device/Preferences.h"
#include "engine/loop/Routine.h"
#include "support/TestSupport.h"

namespace vorltest {
namespace {

class IdfaConfirmationControllerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Preferences::DeleteKey("idfaLoginDate");
    controller = engine::SceneObject::Create("Idfa")->MakeComponent<Vorl::IdfaConfirmationController>();
  }
  void TearDown() override {
    engine::Preferences::DeleteKey("idfaLoginDate");
    EngineTest::TearDown();
  }
  // Day of the year counted from 1: on 1 January the difference is 0 and the result 1, on 1
  // February it is 31 and the result 32.
  static int Today() {
    const auto now = Vorl::Utils::DateTime::Now();
    const auto newYear = Vorl::Utils::DateTime::FromCivil(now.year(), 1, 1, 0, 0, 0, now.kind);
    return static_cast<int>((now.Date().ticks - newYear.ticks) / (86'400 * Vorl::Utils::DateTime::kTicksPerSecond)) + 1;
  }
  Vorl::IdfaConfirmationController* controller = nullptr;
};

TEST_F(IdfaConfirmationControllerTest, TheStepCompletesAtOnceOnEveryRun) {
  for (int run = 0; run < 2; ++run) {
    auto state = std::make_shared<Merovint::Utils::ProgressState>();
    controller->StartRoutine(controller->Initialize(state));
    Step();
    EXPECT_FLOAT_EQ(state->progress(), 1.0f) << run;
    EXPECT_TRUE(state->isSuccess()) << run;
    // The step leaves the key unwritten; it is the daily check below that stores the day.
    EXPECT_FALSE(engine::Preferences::HasKey("idfaLoginDate"));
  }
}

TEST_F(IdfaConfirmationControllerTest, TheDailyCheckReleasesOnTheStoredDayOnly) {
  // With no day stored, the check records today and keeps the wait closed.
  controller->CheckIdfaConfirmationDialog();
  EXPECT_TRUE(controller->waitCallback()->keepWaiting());
  EXPECT_EQ(engine::Preferences::GetInt("idfaLoginDate"), Today());
  // The same day number (whatever year stored it) releases the wait.
  controller->CheckIdfaConfirmationDialog();
  EXPECT_FALSE(controller->waitCallback()->keepWaiting());

  controller->waitCallback()->Reset();
  // Any day but today will do: day 32 stores 31, while day 1 stores 2 because there is no day 0.
  engine::Preferences::SetInt("idfaLoginDate", Today() == 1 ? 2 : Today() - 1);
  controller->CheckIdfaConfirmationDialog();
  EXPECT_TRUE(controller->waitCallback()->keepWaiting());
  EXPECT_EQ(engine::Preferences::GetInt("idfaLoginDate"), Today());
}

}  // namespace
}  // namespace vorltest
