#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "engine/loop/Time.h"
#include "support/TestSupport.h"

using namespace engine;

namespace {

class Host : public Component {};

struct Trace {
  std::vector<std::string> events;
  void Add(std::string e) { events.push_back(std::move(e) + "@" + std::to_string(Time::frameCount())); }
};

Routine Child(Trace& t, bool wait) {
  t.Add("child-start");
  if (wait) co_await NextFrame();
  t.Add("child-end");
}

Routine Parent(Trace& t, bool childWaits) {
  t.Add("parent-start");
  co_await Child(t, childWaits);
  t.Add("parent-after-child");
  co_await NextFrame();
  t.Add("parent-end");
}

struct Flag : WaitCondition {
  bool wait = true;
  bool keepWaiting() const override { return wait; }
};

class RoutineTest : public vorltest::EngineTest {
 protected:
  Host* host = nullptr;
  void SetUp() override {
    EngineTest::SetUp();
    host = SceneObject::Create("host")->MakeComponent<Host>();
  }
};

TEST_F(RoutineTest, RunsAtOnceToFirstWaitAndNestedRoutineResumesWaiterInSameStep) {
  struct Case {
    bool childWaits;
    std::vector<std::string> expected;
  };
  for (const Case& c : {Case{false, {"parent-start@0", "child-start@0", "child-end@0", "parent-after-child@0", "parent-end@1"}},
                        Case{true, {"parent-start@0", "child-start@0", "child-end@1", "parent-after-child@1", "parent-end@2"}}}) {
    Time::Reset();
    Trace t;
    auto h = host->StartCoroutine(Parent(t, c.childWaits));
    Step(3);
    EXPECT_EQ(t.events, c.expected) << "childWaits=" << c.childWaits;
    EXPECT_FALSE(h.IsRunning());
    EXPECT_FALSE(h.empty());
  }
}

TEST_F(RoutineTest, PredicateWaitsReleaseTheirCapturesExactlyOnce) {
  auto open = std::make_shared<bool>(false);
  auto r = [](std::shared_ptr<bool> flag) -> Routine {
    auto opened = [flag] { return *flag; };
    co_await WaitUntil(opened);
    auto stillOpen = [flag] { return *flag; };
    co_await WaitWhile(stillOpen);
  };
  auto h = host->StartCoroutine(r(open));
  Step(2);
  *open = true;
  Step(1);
  *open = false;
  Step(2);
  EXPECT_FALSE(h.IsRunning());
  // Only the test holds the flag once the routine has ended; a capture released twice shows as 0.
  EXPECT_EQ(open.use_count(), 1);
}

TEST_F(RoutineTest, WaitsForGameSecondsRealSecondsPredicateAndObject) {
  Trace t;
  bool go = false;
  Flag flag;
  auto r = [](Trace& t, bool& go, Flag& flag) -> Routine {
    co_await WaitSeconds(1.0);
    t.Add("seconds");
    co_await WaitRealSeconds(0.5);
    t.Add("real");
    auto released = [&go] { return go; };
    co_await WaitUntil(released);
    t.Add("predicate");
    co_await WaitFor(flag);
    t.Add("object");
  };
  host->StartCoroutine(r(t, go, flag));
  Step(3, 0.25f);
  EXPECT_TRUE(t.events.empty());
  Step(1, 0.25f);
  ASSERT_EQ(t.events.size(), 1u);
  EXPECT_EQ(t.events[0], "seconds@4");
  Step(2, 0.25f);
  EXPECT_EQ(t.events.back(), "real@6");
  Step(2);
  go = true;
  Step(1);
  EXPECT_EQ(t.events.back(), "predicate@9");
  flag.wait = false;
  Step(1);
  EXPECT_EQ(t.events.back(), "object@10");
}

TEST_F(RoutineTest, EndOfFrameRunsInTheSameFrame) {
  Trace t;
  auto r = [](Trace& t) -> Routine {
    co_await NextFrame();
    t.Add("update");
    co_await WaitForFrameEnd();
    t.Add("eof");
    co_await WaitForFrameEnd();
    t.Add("eof2");
  };
  host->StartCoroutine(r(t));
  Step(3);
  EXPECT_EQ(t.events, (std::vector<std::string>{"update@1", "eof@1", "eof2@2"}));
}

TEST_F(RoutineTest, StopByHandleAndOwnerDestroyEndRoutines) {
  int ticks = 0;
  auto loop = [](int& n) -> Routine {
    for (;;) {
      ++n;
      co_await NextFrame();
    }
  };
  auto h = host->StartCoroutine(loop(ticks));
  Step(2);
  EXPECT_EQ(ticks, 3);
  Routines::Stop(h);
  Step(2);
  EXPECT_EQ(ticks, 3);

  int other = 0;
  host->StartCoroutine(loop(other));
  SceneObject::Destroy(host->sceneObject());
  Step(1);  // destruction happens at the end of this frame; the routine still ran in it
  int afterDestroy = other;
  Step(2);
  EXPECT_EQ(other, afterDestroy);
  EXPECT_EQ(Routines::RunningCount(), 0);
}

TEST_F(RoutineTest, ExceptionIsLoggedAndCatchReturnsIt) {
  vorltest::LogCapture log;
  auto thrower = []() -> Routine {
    co_await NextFrame();
    throw std::runtime_error("boom");
  };
  host->StartCoroutine(thrower());
  Step(2);
  EXPECT_TRUE(log.Contains("boom", LogLevel::Error));

  std::string caught;
  auto guard = [](std::string& out, Routine inner) -> Routine {
    auto ex = co_await Catch(std::move(inner));
    try {
      if (ex) std::rethrow_exception(ex);
    } catch (const std::exception& e) {
      out = e.what();
    }
  };
  host->StartCoroutine(guard(caught, thrower()));
  Step(2);
  EXPECT_EQ(caught, "boom");
}

TEST_F(RoutineTest, AwaitingAHandleResumesWhenThatRoutineEnds) {
  Trace t;
  auto worker = [](Trace& t) -> Routine {
    co_await WaitSeconds(0.5);
    t.Add("worker-end");
  };
  auto h = host->StartCoroutine(worker(t));
  auto waiter = [](Trace& t, RoutineHandle h) -> Routine {
    co_await h;
    t.Add("waiter");
  };
  host->StartCoroutine(waiter(t, h));
  Step(3, 0.25f);
  EXPECT_EQ(t.events, (std::vector<std::string>{"worker-end@2", "waiter@2"}));
}

}  // namespace
