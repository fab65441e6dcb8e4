/*
 * Drives coroutine routines one frame at a time and checks when they start, resume, fail, stop and
 * outlive a session. A routine runs to its first wait inside the start call; later resumes come
 * from Step, so a flag changed between two steps is noticed in the next one. The tests compare
 * events stamped with frame numbers, plain flags, or the handles that StartRoutine returns. The
 * session tests at the end start the same waits once for the session and once app-wide, then end
 * the session and compare what is left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/loop/RoutineLife.h"
#include "engine/loop/Scene.h"
#include "engine/loop/Time.h"
#include "support/TestSupport.h"

using namespace engine;

namespace {

class Host : public Component {};

// Each event carries the frame it happened in, so "child-end@1" pins the order and the frame
// together.
struct Trace {
  std::vector<std::string> events;
  void Add(std::string e) { events.push_back(std::move(e) + "@" + std::to_string(Time::frameCount())); }
};

// With wait false it ends without suspending once, which is the case where the parent must go on
// in the same call.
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

// The wait on this object ends once a test turns wait to false.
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

// If the child does not wait, the parent passes it in frame 0 and ends in frame 1. If it waits,
// the child ends in frame 1, the parent goes on in that same frame, and its own wait moves the end
// to frame 2. A resume that cost an extra frame would show as "parent-after-child@2".
TEST_F(RoutineTest, RunsAtOnceToFirstWaitAndNestedRoutineResumesWaiterInSameStep) {
  struct Case {
    bool childWaits;
    std::vector<std::string> expected;
  };
  for (const Case& c : {Case{false, {"parent-start@0", "child-start@0", "child-end@0", "parent-after-child@0", "parent-end@1"}},
                        Case{true, {"parent-start@0", "child-start@0", "child-end@1", "parent-after-child@1", "parent-end@2"}}}) {
    // The second row expects frame 0 again; without the reset its stamps would go on from the
    // three steps of the first.
    Time::Reset();
    Trace t;
    auto h = host->StartRoutine(Parent(t, c.childWaits));
    Step(3);
    EXPECT_EQ(t.events, c.expected) << "childWaits=" << c.childWaits;
    EXPECT_FALSE(h.IsRunning());
    // A handle to an ended routine still names it; ended and empty are different answers.
    EXPECT_FALSE(h.empty());
  }
}

TEST_F(RoutineTest, PredicateWaitsReleaseTheirCapturesExactlyOnce) {
  auto open = std::make_shared<bool>(false);
  // The flag is a parameter by value, so the coroutine frame owns one reference and each
  // predicate's capture adds another. All of them must be gone at the end for the count to fall
  // back to 1.
  auto r = [](std::shared_ptr<bool> flag) -> Routine {
    auto opened = [flag] { return *flag; };
    co_await WaitUntil(opened);
    auto stillOpen = [flag] { return *flag; };
    co_await WaitWhile(stillOpen);
  };
  auto h = host->StartRoutine(r(open));
  Step(2);
  *open = true;
  // This step passes WaitUntil and stops at WaitWhile, which holds because the flag is now true.
  // Setting it to false then lets the routine end.
  Step(1);
  *open = false;
  Step(2);
  EXPECT_FALSE(h.IsRunning());
  // Only the test holds the flag once the routine has ended; a capture released twice shows as 0.
  EXPECT_EQ(open.use_count(), 1);
}

// At 0.25 s a step, three steps give 0.75 s and the fourth reaches 1.0, hence "seconds@4". Two
// more make the 0.5 real seconds, hence "real@6". Frames 7 and 8 pass with go still false, so the
// predicate is met in frame 9 and the object in frame 10.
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
  host->StartRoutine(r(t, go, flag));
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

// A wait for the frame's end made during the update is met in the same frame. One made while the
// end of the frame is already running waits for the next frame's end, so "eof2" lands in frame 2.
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
  host->StartRoutine(r(t));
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
  auto h = host->StartRoutine(loop(ticks));
  Step(2);
  // One count from the start call, which runs to the first wait, and one from each of the two
  // steps.
  EXPECT_EQ(ticks, 3);
  Routines::Stop(h);
  Step(2);
  EXPECT_EQ(ticks, 3);

  int other = 0;
  host->StartRoutine(loop(other));
  SceneObject::Destroy(host->sceneObject());
  Step(1);  // destruction happens at the end of this frame; the routine still ran in it
  int afterDestroy = other;
  Step(2);
  EXPECT_EQ(other, afterDestroy);
  // Counts over the whole engine, so it also shows that the routine stopped by its handle is gone.
  EXPECT_EQ(Routines::RunningCount(), 0);
}

// An exception that leaves a routine nobody awaits ends in the log as an error. Awaited through
// Catch, it comes back as a value instead.
TEST_F(RoutineTest, ExceptionIsLoggedAndCatchReturnsIt) {
  vorltest::LogCapture log;
  auto thrower = []() -> Routine {
    co_await NextFrame();
    throw std::runtime_error("boom");
  };
  host->StartRoutine(thrower());
  Step(2);
  EXPECT_TRUE(log.Contains("boom", LogLevel::Error));

  std::string caught;
  // The inner routine is taken by value and moved on, so the guard's frame owns it until Catch
  // takes it.
  auto guard = [](std::string& out, Routine inner) -> Routine {
    auto ex = co_await Catch(std::move(inner));
    try {
      if (ex) std::rethrow_exception(ex);
    } catch (const std::exception& e) {
      out = e.what();
    }
  };
  host->StartRoutine(guard(caught, thrower()));
  Step(2);
  EXPECT_EQ(caught, "boom");
}

// The worker ends in frame 2, at 2 x 0.25 s, and the waiter must go on in that frame, after it.
// The third step would show a second resume.
TEST_F(RoutineTest, AwaitingAHandleResumesWhenThatRoutineEnds) {
  Trace t;
  auto worker = [](Trace& t) -> Routine {
    co_await WaitSeconds(0.5);
    t.Add("worker-end");
  };
  auto h = host->StartRoutine(worker(t));
  auto waiter = [](Trace& t, RoutineHandle h) -> Routine {
    co_await h;
    t.Add("waiter");
  };
  host->StartRoutine(waiter(t, h));
  Step(3, 0.25f);
  EXPECT_EQ(t.events, (std::vector<std::string>{"worker-end@2", "waiter@2"}));
}

}  // namespace

// What a routine leaves behind when it goes: its locals tell when they are destroyed.
struct Held {
  bool* released;
  // Runs both when the routine ends and when it is stopped at a wait, because either way its frame
  // is destroyed. The flag it points to must outlive the routine.
  ~Held() { *released = true; }
};

TEST_F(RoutineTest, EndingTheSessionStopsItsRoutinesWhereTheyWaitAndAppWideOnesGoOn) {
  // Every kind of wait, started for the session and app-wide: a session routine never resumes and
  // its locals go at once; an app-wide one resumes as if nothing happened.
  struct Kind {
    const char* name;
    // A factory rather than a routine, since each kind is started once per life and one of them
    // again for the next session.
    std::function<Routine(bool& resumed, bool& released)> make;
  };
  auto gate = std::make_shared<bool>(false);
  auto flag = std::make_shared<Flag>();
  // App-wide, so that ending the session neither stops nor counts it. Otherwise the app-wide
  // routine that awaits it would be released by the session's end instead of by the gate.
  RoutineHandle longRunning = StartAppWide([&] {
    return host->StartRoutine([](std::shared_ptr<bool> g) -> Routine {
      auto open = [g] { return *g; };
      co_await WaitUntil(open);
    }(gate));
  });
  // Captures of a coroutine lambda stay in its closure, not in the coroutine frame. This array
  // keeps the closures alive while their routines run.
  const Kind kinds[] = {
      {"next frame", [](bool& resumed, bool& released) -> Routine {
         Held held{&released};
         co_await NextFrame();
         resumed = true;
       }},
      {"game seconds", [](bool& resumed, bool& released) -> Routine {
         Held held{&released};
         co_await WaitSeconds(1.0);
         resumed = true;
       }},
      {"real seconds", [](bool& resumed, bool& released) -> Routine {
         Held held{&released};
         co_await WaitRealSeconds(1.0);
         resumed = true;
       }},
      {"end of frame", [](bool& resumed, bool& released) -> Routine {
         Held held{&released};
         co_await WaitForFrameEnd();
         resumed = true;
       }},
      {"predicate", [gate](bool& resumed, bool& released) -> Routine {
         Held held{&released};
         auto open = [gate] { return *gate; };
         co_await WaitUntil(open);
         resumed = true;
       }},
      {"object", [flag](bool& resumed, bool& released) -> Routine {
         Held held{&released};
         co_await WaitFor(*flag);
         resumed = true;
       }},
      {"another routine's end", [handle = longRunning](bool& resumed, bool& released) -> Routine {
         Held held{&released};
         co_await handle;
         resumed = true;
       }},
      {"a routine it runs inside", [](bool& resumed, bool& released) -> Routine {
         // The outer routine holds the local while the inner one does the waiting, so stopping
         // must take down the whole chain.
         Held held{&released};
         co_await [](bool& r) -> Routine {
           co_await WaitSeconds(0.5);
           r = true;
         }(resumed);
       }},
  };
  constexpr size_t kKinds = std::size(kinds);
  bool resumed[2][kKinds] = {};
  bool released[2][kKinds] = {};
  RoutineHandle handles[2][kKinds];
  // Row 0 of each array is for the session, row 1 for the app-wide twin.
  for (size_t i = 0; i < kKinds; ++i) {
    handles[0][i] = host->StartRoutine(kinds[i].make(resumed[0][i], released[0][i]));
    handles[1][i] = StartAppWide([&] { return Routines::Start(nullptr, kinds[i].make(resumed[1][i], released[1][i])); });
    EXPECT_EQ(RoutineSessions::LifeOf(handles[0][i]), RoutineLife::Session) << kinds[i].name;
    EXPECT_EQ(RoutineSessions::LifeOf(handles[1][i]), RoutineLife::AppWide) << kinds[i].name;
  }

  // The eight session routines are counted; their app-wide twins and the long-running one are not.
  // The checks below come before any step, so the locals must already be gone when this returns.
  EXPECT_EQ(RoutineSessions::EndSession(), static_cast<int>(kKinds));
  for (size_t i = 0; i < kKinds; ++i) {
    EXPECT_FALSE(handles[0][i].IsRunning()) << kinds[i].name;
    EXPECT_TRUE(released[0][i]) << kinds[i].name << ": what the stopped routine held is kept";
    EXPECT_TRUE(handles[1][i].IsRunning()) << kinds[i].name;
  }
  *gate = true;
  flag->wait = false;
  // Two seconds in all, enough for the one-second waits to finish.
  Step(8, 0.25f);
  for (size_t i = 0; i < kKinds; ++i) {
    EXPECT_FALSE(resumed[0][i]) << kinds[i].name << ": a routine of the ended session resumed";
    EXPECT_TRUE(resumed[1][i]) << kinds[i].name << ": an app-wide routine never resumed";
    EXPECT_TRUE(released[1][i]) << kinds[i].name;
  }

  // What is started afterwards belongs to the next session and runs as usual.
  bool next = false, nextReleased = false;
  host->StartRoutine(kinds[1].make(next, nextReleased));
  Step(5, 0.25f);
  EXPECT_TRUE(next);
}

// An app-wide start is taken by the one routine it was asked for: not by those that one starts as it
// runs its first step, nor by a later one when the start call started nothing.
TEST_F(RoutineTest, AnAppWideStartIsTakenByTheOneRoutineItWasAskedFor) {
  // Filled in through a pointer while the outer routine is still in its first step, before outer
  // itself has a value.
  RoutineHandle inner;
  RoutineHandle outer = StartAppWide([&] {
    return host->StartRoutine([](Host* h, RoutineHandle* started) -> Routine {
      *started = h->StartRoutine([]() -> Routine { co_await NextFrame(); }());
      co_await NextFrame();
    }(host, &inner));
  });
  EXPECT_EQ(RoutineSessions::LifeOf(outer), RoutineLife::AppWide);
  EXPECT_EQ(RoutineSessions::LifeOf(inner), RoutineLife::Session);
  // A component on its way out starts nothing.
  auto* gone = SceneObject::Create("gone")->MakeComponent<Host>();
  Component::Destroy(gone);
  // Nothing starts here, so the app-wide request must lapse with the call. If it lingered, the
  // next plain start would take it and later would be AppWide.
  StartAppWide([&] { return gone->StartRoutine([]() -> Routine { co_await NextFrame(); }()); });
  RoutineHandle later = host->StartRoutine([]() -> Routine { co_await NextFrame(); }());
  EXPECT_EQ(RoutineSessions::LifeOf(later), RoutineLife::Session);
}

TEST_F(RoutineTest, EndingTheSessionAlsoStopsWhatItsRoutinesStartAsTheyGoAndTheRoutineThatEndedIt) {
  // A routine whose locals start another as they are destroyed: that one is the ending session's.
  struct StartsOnExit {
    Host* host;
    RoutineHandle* started;
    bool* resumed;
    // Runs while EndSession is destroying the routine's frame, so a new routine arrives in the
    // middle of the stopping.
    ~StartsOnExit() {
      *started = host->StartRoutine([](bool& r) -> Routine {
        co_await NextFrame();
        r = true;
      }(*resumed));
    }
  };
  RoutineHandle startedOnExit;
  bool startedResumed = false;
  host->StartRoutine([](Host* h, RoutineHandle* started, bool* resumed) -> Routine {
    StartsOnExit exit{h, started, resumed};
    // Two waits keep this routine suspended when the other one ends the session in frame 1; with a
    // single wait it could finish by itself first.
    co_await NextFrame();
    co_await NextFrame();
  }(host, &startedOnExit, &startedResumed));
  // A session routine that ends the session itself goes on only to its next wait.
  bool afterEnd = false, afterWait = false;
  host->StartRoutine([](bool& after, bool& wait) -> Routine {
    co_await NextFrame();
    RoutineSessions::EndSession();
    after = true;
    co_await NextFrame();
    wait = true;
  }(afterEnd, afterWait));
  Step(4);
  EXPECT_TRUE(afterEnd);
  EXPECT_FALSE(afterWait) << "the routine that ended the session went on past its next wait";
  // Shows that the destructor did start a routine, so "not running" below means stopped and not
  // merely never started.
  EXPECT_FALSE(startedOnExit.empty());
  EXPECT_FALSE(startedOnExit.IsRunning());
  EXPECT_FALSE(startedResumed) << "a routine started by a stopped one's locals went on into the next session";
}
