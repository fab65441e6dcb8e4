/*
 * Runs small coroutines as tasks and checks which events they raise, in what order, and the state
 * they end in. Start runs a routine up to its first wait, and Step moves the frames on so that it
 * resumes; expectations between the two see the task halfway. Journal turns the events into
 * strings, so that one comparison covers their kind, order and number. The tests also cover
 * breaking a task, running it again, exceptions, and how long a started task lives.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/utils/log/Logg.h"
#include "core/reactive/AsyncTask.h"
#include "core/reactive/FunctionalTask.h"
#include "support/TestSupport.h"

using namespace Merovint::Utils;

namespace {

class AsyncTaskTest : public vorltest::EngineTest {};

// Records what a task's events report, in order.
struct Journal {
  std::vector<std::string> events;
  // The handlers keep a pointer to this journal, so it has to stay in place for as long as the
  // task can raise events.
  void Watch(AsyncTask& task) {
    task.onCompleted += [this] { events.push_back("completed"); };
    task.onFailed += [this](const std::string& e) { events.push_back("failed:" + e); };
    task.onFailedWithCode += [this](const int32_t& c, const std::string& e) {
      events.push_back("failedWithCode:" + std::to_string(c) + ":" + e);
    };
  }
};

// A lambda coroutine reaches its captures through the closure, not through its own frame, so the
// closure must outlive the run. Moving the body into the task ties it to the task's life.
std::shared_ptr<FunctionalTask> TaskThat(std::function<engine::Routine(ProgressStatePtr)> body) {
  return std::make_shared<FunctionalTask>(std::move(body));
}

TEST_F(AsyncTaskTest, ARoutineThatEndsAtOnceHasCompletedBeforeStartReturns) {
  auto task = TaskThat([](ProgressStatePtr) -> engine::Routine { co_return; });
  Journal j;
  j.Watch(*task);
  EXPECT_EQ(task->state(), AsyncTask::State::Waiting);
  task->Start();
  EXPECT_EQ(task->state(), AsyncTask::State::Processed);
  EXPECT_EQ(j.events, std::vector<std::string>{"completed"});
  // The routine never raised its progress; completion alone brings it to 1.
  EXPECT_FLOAT_EQ(task->progress(), 1.0f);
}

TEST_F(AsyncTaskTest, FailureEventIsChosenByTheCode) {
  struct Case {
    const char* name;
    std::string text;
    int code;
    std::string expected;
  };
  // Only a code above 0 chooses onFailedWithCode; 0 and -1 go to onFailed without the number. An
  // empty text with code 3 is still a failure.
  const Case cases[] = {
      {"positive code", "x", 7, "failedWithCode:7:x"},
      {"zero code", "x", 0, "failed:x"},
      {"negative code", "x", -1, "failed:x"},
      {"code without text", "", 3, "failedWithCode:3:"},
  };
  for (const auto& c : cases) {
    auto task = TaskThat([c](ProgressStatePtr s) -> engine::Routine {
      co_await engine::NextFrame();
      s->OnFailed(c.text, c.code);
    });
    Journal j;
    j.Watch(*task);
    task->Start();
    EXPECT_EQ(task->state(), AsyncTask::State::Processing) << c.name;
    Step(1);
    EXPECT_EQ(task->state(), AsyncTask::State::Failed) << c.name;
    EXPECT_EQ(j.events, std::vector<std::string>{c.expected}) << c.name;
  }
}

TEST_F(AsyncTaskTest, OneFailureHandlerHearsEveryFailureAndOneEndHandlerEveryEnd) {
  struct Case {
    const char* name;
    bool fails;
    int code;
    std::vector<std::string> failures;
  };
  const Case cases[] = {
      {"completed", false, 0, {}},
      {"failed without a code", true, 0, {"no"}},
      {"refused with the server's code", true, 12, {"no"}},
  };
  for (const auto& c : cases) {
    auto task = TaskThat([c](ProgressStatePtr s) -> engine::Routine {
      co_await engine::NextFrame();
      if (c.fails) s->OnFailed("no", c.code);
    });
    std::vector<std::string> failures;
    int ends = 0;
    // This handler gets the text with or without a code, so codes 0 and 12 both give "no". The
    // ended handler runs once for success and failure alike.
    task->AddFailedHandler([&failures](const std::string& error) { failures.push_back(error); });
    task->AddEndedHandler([&ends] { ++ends; });
    task->Start();
    EXPECT_EQ(ends, 0) << c.name;
    Step(1);
    EXPECT_EQ(failures, c.failures) << c.name;
    EXPECT_EQ(ends, 1) << c.name;
  }
}

TEST_F(AsyncTaskTest, StartWithHandlersReplacesEarlierHandlers) {
  auto task = TaskThat([](ProgressStatePtr) -> engine::Routine { co_return; });
  Journal j;
  j.Watch(*task);
  std::vector<std::string> got;
  task->Start([&] { got.push_back("a"); }, [&](const std::string&) { got.push_back("b"); },
              [&](const int32_t&, const std::string&) { got.push_back("c"); });
  EXPECT_EQ(got, std::vector<std::string>{"a"});
  EXPECT_TRUE(j.events.empty());
}

TEST_F(AsyncTaskTest, ResultTaskStartedWithResultHandlerDropsEarlierCompletedHandlers) {
  auto task = std::make_shared<FunctionalTaskWithResultAndParameter<int, int>>(
      [](ProgressWithResultStatePtr<int> s, int x) -> engine::Routine {
        co_await engine::NextFrame();
        s->SetResult(x * 2);
      },
      21);
  bool plainCalled = false;
  // Attached before Start, whose result handler takes the place of earlier completed handlers. The
  // run still ends normally with 21 * 2 = 42, so the flag stays false only because the handler was
  // dropped.
  task->onCompleted += [&] { plainCalled = true; };
  int result = 0;
  task->Start([&](const int& r) { result = r; }, [](const std::string&) {});
  Step(1);
  EXPECT_EQ(result, 42);
  EXPECT_EQ(task->result(), 42);
  EXPECT_FALSE(plainCalled);
}

TEST_F(AsyncTaskTest, CompletedHandlersRunBeforeResultHandlers) {
  auto task = std::make_shared<FunctionalTaskWithResult<std::string>>([](ProgressWithResultStatePtr<std::string> s) -> engine::Routine {
    s->SetResult("r");
    co_return;
  });
  std::vector<std::string> order;
  // Attached ahead of the completed handler and yet called after it: the order comes from the
  // task, not from the order of attaching.
  task->onCompletedResult += [&](const std::string& r) { order.push_back("result:" + r); };
  task->onCompleted += [&] { order.push_back("completed"); };
  task->Start();
  EXPECT_EQ(order, (std::vector<std::string>{"completed", "result:r"}));
}

TEST_F(AsyncTaskTest, BreakDuringARunFailsOnceAndTheRoutineNeverReportsAgain) {
  int resumed = 0;
  auto task = TaskThat([&](ProgressStatePtr) -> engine::Routine {
    co_await engine::NextFrame();
    ++resumed;
  });
  Journal j;
  j.Watch(*task);
  task->Start();
  task->Break();
  // Three more frames give the routine time to resume if Break had not stopped it at its first
  // wait.
  Step(3);
  EXPECT_EQ(resumed, 0);
  EXPECT_EQ(task->state(), AsyncTask::State::Failed);
  EXPECT_EQ(task->error(), "Broken");
  EXPECT_EQ(j.events, std::vector<std::string>{"failed:Broken"});
}

// Awaits the task from another coroutine instead of calling Start, so the task has no routine
// handle of its own for Break to stop. The pointers are held by value through the waits; `done` is
// a reference and must outlive the run.
engine::Routine RunInside(std::shared_ptr<AsyncTask> task, std::shared_ptr<ProgressState> parent, bool& done) {
  co_await task->ProcessTask(parent);
  done = true;
}

TEST_F(AsyncTaskTest, BreakWithoutARoutineHandleDoesNotReportTwice) {
  struct Case {
    const char* name;
    bool runInside;  // run through ProcessTask(parent) instead of never starting it
  };
  for (const Case c : {Case{"run inside another routine", true}, Case{"never started", false}}) {
    int resumed = 0;
    auto task = TaskThat([&](ProgressStatePtr) -> engine::Routine {
      co_await engine::NextFrame();
      ++resumed;
    });
    Journal j;
    j.Watch(*task);
    auto parent = std::make_shared<ProgressState>();
    bool outerDone = false;
    if (c.runInside) CoroutinesHost::StartCoroutine(RunInside(task, parent, outerDone));
    task->Break();
    Step(2);
    EXPECT_EQ(j.events, std::vector<std::string>{"failed:Broken"}) << c.name;
    EXPECT_EQ(task->state(), AsyncTask::State::Failed) << c.name;
    if (c.runInside) {
      EXPECT_EQ(resumed, 1) << c.name;  // nothing could stop it, but it reports nothing more
      EXPECT_TRUE(outerDone) << c.name;
      EXPECT_EQ(parent->error(), "Broken") << c.name;
    }
  }
}

TEST_F(AsyncTaskTest, BreakFromInsideItsOwnRoutineReportsOnce) {
  std::shared_ptr<FunctionalTask> task;
  // Captured by reference, as `task` is still empty when the lambda is made and is filled before
  // Start. The routine ends normally after Break, which must not add a completed event.
  task = TaskThat([&](ProgressStatePtr) -> engine::Routine {
    task->Break();
    co_return;
  });
  Journal j;
  j.Watch(*task);
  task->Start();
  Step(1);
  EXPECT_EQ(j.events, std::vector<std::string>{"failed:Broken"});
}

TEST_F(AsyncTaskTest, ABrokenTaskCanRunAgainAndKeepsItsErrorText) {
  int runs = 0;
  auto task = TaskThat([&](ProgressStatePtr) -> engine::Routine {
    ++runs;
    co_return;
  });
  Journal j;
  j.Watch(*task);
  task->Break();
  task->Start();
  EXPECT_EQ(runs, 1);
  // The first event comes from Break, the second from the run: its routine ends without an error,
  // but the text kept from before makes it count as failed.
  EXPECT_EQ(j.events, (std::vector<std::string>{"failed:Broken", "failed:Broken"}));
}

TEST_F(AsyncTaskTest, ProgressRaisedTwiceStopsAtOne) {
  auto task = TaskThat([](ProgressStatePtr s) -> engine::Routine {
    s->IncreaseProgress(0.7f);
    co_await engine::NextFrame();
    s->IncreaseProgress(0.7f);
    // This wait keeps the task running while the test looks. Without it, completion would set the
    // progress to 1 and hide whether 0.7 + 0.7 = 1.4 was cut to 1.
    co_await engine::NextFrame();
  });
  task->Start();
  EXPECT_FLOAT_EQ(task->progress(), 0.7f);
  Step(1);
  EXPECT_FLOAT_EQ(task->progress(), 1.0f);
}

TEST_F(AsyncTaskTest, ArgumentsAreStoredAndPassedOnEveryRun) {
  std::vector<std::string> seen;
  auto task = std::make_shared<FunctionalTaskWith3Parameters<int, std::string, double>>(
      [&](ProgressStatePtr, int a, std::string b, double c) -> engine::Routine {
        seen.push_back(std::to_string(a) + b + std::to_string(static_cast<int>(c)));
        co_return;
      },
      1, "x", 2.0);
  task->Start();
  // The second run must see "x" again, so the stored arguments may not be moved out on the first.
  task->Start();
  EXPECT_EQ(seen, (std::vector<std::string>{"1x2", "1x2"}));
}

TEST_F(AsyncTaskTest, UnguardedExceptionFailsTheTaskInsteadOfReportingSuccess) {
  vorltest::LogCapture log;
  auto task = TaskThat([](ProgressStatePtr) -> engine::Routine {
    co_await engine::NextFrame();
    throw std::runtime_error("lost socket");
  });
  Journal j;
  j.Watch(*task);
  task->Start();
  Step(1);
  EXPECT_EQ(j.events, std::vector<std::string>{"failed:Exception: lost socket"});
  EXPECT_TRUE(log.Contains("lost socket", engine::LogLevel::Error));
}

TEST_F(AsyncTaskTest, StartSafeHandsExceptionsToTheHandlerAndTheTaskEndsNormally) {
  vorltest::LogCapture log;
  auto task = TaskThat([](ProgressStatePtr) -> engine::Routine {
    co_await engine::NextFrame();
    throw std::runtime_error("inner");
  });
  task->onCompleted += [] { throw std::runtime_error("in callback"); };
  std::vector<std::string> caught;
  task->StartSafe([&](const std::exception_ptr& e) { caught.push_back(Vorl::Logg::ExceptionText(e)); });
  Step(1);
  // The routine's exception goes to the handler and does not fail the task, so the completed
  // handlers still run, and what they throw arrives there second.
  EXPECT_EQ(caught, (std::vector<std::string>{"inner", "in callback"}));
  EXPECT_EQ(task->state(), AsyncTask::State::Processed);
}

TEST_F(AsyncTaskTest, AStartedTaskLivesUntilItsRunEnds) {
  bool completed = false;
  std::weak_ptr<FunctionalTask> weak;
  {
    auto task = TaskThat([](ProgressStatePtr) -> engine::Routine { co_await engine::WaitSeconds(1); });
    task->onCompleted += [&] { completed = true; };
    weak = task;
    task->Start();
  }
  // The block's pointer is gone, so only the run itself can be holding the task. Once it ends the
  // task must be freed, which a cycle of shared pointers would prevent.
  EXPECT_FALSE(weak.expired());
  Step(2, 1.0f);
  EXPECT_TRUE(completed);
  EXPECT_TRUE(weak.expired());
}

}  // namespace
