/*
 * Checks the timing and cancelling rules of work that CoroutinesHost and RoutineTimer run on the
 * engine's frame loop. A test schedules work, moves engine time on with Step(frames, seconds per
 * frame), then reads a counter or trace to see what ran and when. Pending delayed calls are
 * matched by delegate equality, so a second request, a query or a cancellation has to name the
 * same function, or the same object and method.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/reactive/CoroutinesHost.h"
#include "core/reactive/RoutineTimer.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "engine/loop/Time.h"
#include "support/TestSupport.h"

using namespace Merovint::Utils;

namespace {

class CoroutinesHostTest : public vorltest::EngineTest {};

// Outlives a test, so the tests that read it first set it back to 0.
int g_calls = 0;
void CountCall() { ++g_calls; }
void ThrowingCall() {
  ++g_calls;
  throw std::runtime_error("delayed failure");
}

struct Listener {
  std::vector<double> times;
  void OnCall() { times.push_back(engine::Time::time()); }
};

TEST_F(CoroutinesHostTest, HostIsOnePersistentObjectMadeOnFirstUse) {
  EXPECT_EQ(engine::Scene::Find("CoroutinesHost"), nullptr);
  auto* host = CoroutinesHost::instance();
  auto* object = engine::Scene::Find("CoroutinesHost");
  ASSERT_NE(object, nullptr);
  EXPECT_TRUE(object->keepAcrossLoads);
  EXPECT_EQ(object->FindComponent<CoroutinesHostComponent>(), host);
  EXPECT_EQ(CoroutinesHost::instance(), host);
}

TEST_F(CoroutinesHostTest, DelayedInvokeKeepsTheFirstDelayOfAPendingAction) {
  Listener l;
  Vorl::Utils::Action action(&l, &Listener::OnCall);
  CoroutinesHost::DelayedInvoke(1.0f, action);
  Step(1, 0.5f);
  CoroutinesHost::DelayedInvoke(5.0f, Vorl::Utils::Action(&l, &Listener::OnCall));  // an equal delegate
  Step(20, 0.5f);
  // The second request, made at 0.5 s, is ignored; had it replaced the first, the call would have
  // come at 5.5 s.
  EXPECT_EQ(l.times, std::vector<double>{1.0});
}

TEST_F(CoroutinesHostTest, TheEndOfAnAccountSessionDropsItsDelayedAndNextFrameCallsAndLaterOnesRun) {
  g_calls = 0;
  Listener l;
  CoroutinesHost::DelayedInvoke(1.0f, &CountCall);
  CoroutinesHost::DelayedInvoke(3.0f, Vorl::Utils::Action(&l, &Listener::OnCall));
  CoroutinesHost::RunNextFrame(&CountCall);
  CoroutinesHost::EndAccountSession();
  EXPECT_FALSE(CoroutinesHost::IsDelayedInvokePending(&CountCall));
  // Reaches 5 s, past both delays, so a surviving call would have shown.
  Step(10, 0.5f);
  EXPECT_EQ(g_calls, 0);
  EXPECT_TRUE(l.times.empty());
  // The next account's calls are its own.
  CoroutinesHost::DelayedInvoke(1.0f, &CountCall);
  CoroutinesHost::RunNextFrame(&CountCall);
  Step(4, 0.5f);
  EXPECT_EQ(g_calls, 2);
}

TEST_F(CoroutinesHostTest, PreventDelayedInvokeCancelsAndAllowsANewCall) {
  g_calls = 0;
  CoroutinesHost::PreventDelayedInvoke(&CountCall);  // not pending: nothing
  CoroutinesHost::DelayedInvoke(1.0f, &CountCall);
  CoroutinesHost::PreventDelayedInvoke(&CountCall);
  Step(3, 0.5f);
  EXPECT_EQ(g_calls, 0);
  // The cancelled request must not make this one a duplicate. Three steps of 0.5 s stop short of
  // its 2 s delay; the fourth reaches it.
  CoroutinesHost::DelayedInvoke(2.0f, &CountCall);
  Step(3, 0.5f);
  EXPECT_EQ(g_calls, 0);
  Step(1, 0.5f);
  EXPECT_EQ(g_calls, 1);
}

// An object kept in a static (a shared empty record) withdraws its pending call when it goes, and
// statics go at exit in the reverse order of their making: the host's list of pending calls must
// still be there for one made before the host was first used.
TEST_F(CoroutinesHostTest, AStaticMadeBeforeTheHostCanWithdrawItsCallAtExit) {
  // The threadsafe style runs the test binary afresh for the child, so statics made by earlier
  // tests do not exist there and early really precedes the host.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        struct Withdraws {
          ~Withdraws() { CoroutinesHost::PreventDelayedInvoke(&CountCall); }
        };
        static Withdraws early;
        CoroutinesHost::DelayedInvoke(1.0f, &ThrowingCall);
        CoroutinesHost::DelayedInvoke(1.0f, &CountCall);
        // The application's end: the scene and its routines go first, then the statics.
        engine::Scene::Clear();
        engine::Routines::StopAll();
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(CoroutinesHostTest, ADelayedActionThatThrowsIsForgottenSoItCanBeScheduledAgain) {
  vorltest::LogCapture log;
  g_calls = 0;
  CoroutinesHost::DelayedInvoke(1.0f, &ThrowingCall);
  Step(2, 1.0f);
  EXPECT_EQ(g_calls, 1);
  EXPECT_TRUE(log.Contains("delayed failure", engine::LogLevel::Error));
  // If the failed call stayed pending, the second request would be dropped as a duplicate and
  // g_calls would stay at 1.
  EXPECT_FALSE(CoroutinesHost::IsDelayedInvokePending(&ThrowingCall));
  CoroutinesHost::DelayedInvoke(1.0f, &ThrowingCall);
  Step(2, 1.0f);
  EXPECT_EQ(g_calls, 2);
}

TEST_F(CoroutinesHostTest, ADelayedInvokeFromInsideTheRunningActionIsIgnored) {
  int calls = 0;
  Vorl::Utils::Action self;
  self = [&] {
    ++calls;
    CoroutinesHost::DelayedInvoke(1.0f, self);
  };
  CoroutinesHost::DelayedInvoke(1.0f, self);
  Step(5, 1.0f);
  // An action still counts as pending while it runs, so its own request is a duplicate. To repeat,
  // use RunRepeated or ask again after it has returned.
  EXPECT_EQ(calls, 1);
}

TEST_F(CoroutinesHostTest, DelayedCallOfADestroyedComponentIsDropped) {
  struct Owner : engine::Component {
    int* calls = nullptr;
    void OnCall() { ++*calls; }
  };
  int calls = 0;
  auto* owner = engine::SceneObject::Create("owner")->MakeComponent<Owner>();
  owner->calls = &calls;
  CoroutinesHost::DelayedInvoke(2.0f, Vorl::Utils::Action(owner, &Owner::OnCall));
  // The owner goes a full second before the call is due, so the host has to find the target dead
  // instead of calling into it.
  engine::SceneObject::Destroy(owner->sceneObject());  // gone at the end of the first frame
  Step(3, 1.0f);
  EXPECT_EQ(calls, 0);
}

TEST_F(CoroutinesHostTest, RunNextFrameRunsQueuedActionsInTheNextStepOnly) {
  std::vector<std::string> trace;
  auto frame = [] { return std::to_string(engine::Time::frameCount()); };
  Vorl::Utils::Action a = [&] { trace.push_back("a@" + frame()); };
  // Queuing an action twice runs it twice; there is no duplicate check as in DelayedInvoke.
  CoroutinesHost::RunNextFrame(a);
  CoroutinesHost::RunNextFrame(a);
  CoroutinesHost::RunNextFrame([&] {
    trace.push_back("outer@" + frame());
    CoroutinesHost::RunNextFrame([&] { trace.push_back("inner@" + frame()); });
  });
  Step(3);
  // An action queued while the queue runs waits for the following frame, so inner lands in frame
  // 2.
  EXPECT_EQ(trace, (std::vector<std::string>{"a@1", "a@1", "outer@1", "inner@2"}));
}

TEST_F(CoroutinesHostTest, UpdateHandlersRunEveryFrameBeforeNextFrameActions) {
  std::vector<std::string> trace;
  Vorl::Utils::Action onUpdate = [&] { trace.push_back("update"); };
  CoroutinesHost::onUpdate() += onUpdate;
  CoroutinesHost::RunNextFrame([&] { trace.push_back("next"); });
  Step(2);
  // Removal goes by delegate equality, hence the named variable.
  CoroutinesHost::onUpdate() -= onUpdate;
  Step(1);
  EXPECT_EQ(trace, (std::vector<std::string>{"update", "next", "update"}));
}

TEST_F(CoroutinesHostTest, RunRepeatedCallsAtOnceThenEveryIntervalAndSurvivesExceptions) {
  vorltest::LogCapture log;
  std::vector<double> times;
  auto handle = CoroutinesHost::RunRepeated(5.0f, [&] {
    times.push_back(engine::Time::time());
    // Thrown after the time is stored, so 5.0 is in the list and 10.0 proves that the repetition
    // went on.
    if (times.size() == 2) throw std::runtime_error("tick failed");
  });
  EXPECT_EQ(times, std::vector<double>{0.0});
  Step(15, 1.0f);
  EXPECT_EQ(times, (std::vector<double>{0.0, 5.0, 10.0, 15.0}));
  EXPECT_TRUE(log.Contains("Got error in repeated call: tick failed", engine::LogLevel::Error));
  CoroutinesHost::StopCoroutine(handle);
  Step(10, 1.0f);
  EXPECT_EQ(times.size(), 4u);
}

TEST_F(CoroutinesHostTest, SafeYieldCatchesOnceAndStopsTheRoutine) {
  vorltest::LogCapture log;
  int steps = 0;
  int caught = 0;
  // steps is a parameter and not a capture: the closure is a temporary that dies with this
  // statement, while the routine resumes in later frames.
  CoroutinesHost::SafeStartCoroutine(
      [](int& steps) -> engine::Routine {
        ++steps;
        co_await engine::NextFrame();
        ++steps;
        throw std::runtime_error("second step");
        co_await engine::NextFrame();
        ++steps;
      }(steps),
      [&](const std::exception_ptr&) { ++caught; });
  Step(3);
  // One count comes at the start, the second in frame 1 just before the throw; later frames find
  // the routine ended.
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(caught, 1);
}

TEST_F(CoroutinesHostTest, RestartStopsTheOldRoutine) {
  int a = 0, b = 0;
  auto loop = [](int& n) -> engine::Routine {
    while (true) {
      ++n;
      co_await engine::NextFrame();
    }
  };
  auto h = CoroutinesHost::StartCoroutine(loop(a));
  // A routine runs to its first wait when started, so a is already 1 when stopped, and b gets 1
  // here plus one in each of two frames.
  h = CoroutinesHost::RestartCoroutine(h, loop(b));
  Step(2);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 3);
  CoroutinesHost::StopCoroutine({});  // empty handles are ignored
}

TEST_F(CoroutinesHostTest, RoutineTimer) {
  vorltest::LogCapture log;
  using Clock = Vorl::RoutineTimer::Clock;
  int pastFired = 0, aheadFired = 0;
  // An end already past at Start does not fire late; the event is skipped.
  Vorl::RoutineTimer past(Clock::now() - std::chrono::hours(1));
  past.onTimerEnd += [&] { ++pastFired; };
  past.Start();
  Vorl::RoutineTimer ahead(Clock::now() + std::chrono::seconds(3));
  ahead.onTimerEnd += [&] { ++aheadFired; };
  ahead.Start();
  // Ends three seconds on, to within a frame: not at 2.99 s, at 3.01 s.
  Step(1, 2.99f);
  EXPECT_EQ(aheadFired, 0);
  Step(1, 0.02f);
  EXPECT_EQ(aheadFired, 1);
  Step(3, 1.0f);
  EXPECT_EQ(aheadFired, 1);
  EXPECT_EQ(pastFired, 0);
  // Having fired does not make the timer startable again.
  ahead.Start();
  EXPECT_TRUE(log.Contains("Timer already Started", engine::LogLevel::Debug));
}

TEST_F(CoroutinesHostTest, RoutineTimerClearedOrDestroyedNeverFires) {
  using Clock = Vorl::RoutineTimer::Clock;
  int fired = 0;
  Vorl::RoutineTimer cleared(Clock::now() + std::chrono::seconds(2));
  cleared.onTimerEnd += [&] { ++fired; };
  cleared.Start();
  cleared.Clear();
  {
    // Destroyed while running; its routine must not fire or touch it afterwards.
    Vorl::RoutineTimer gone(Clock::now() + std::chrono::seconds(2));
    gone.onTimerEnd += [&] { ++fired; };
    gone.Start();
  }
  Step(5, 1.0f);
  EXPECT_EQ(fired, 0);
}

}  // namespace
