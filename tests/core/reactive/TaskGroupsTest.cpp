/*
 * Runs parallel groups, their safe variant, sequences and wait objects frame by frame and checks
 * when each ends and with what result. Member builds tasks that last a chosen number of frames,
 * Watch copies a task's ending into an Outcome, and the tests step the engine between Start and
 * the checks. Watch has to be attached before Start, because a group can end inside that call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/utils/log/Logg.h"
#include "core/reactive/FunctionalTask.h"
#include "core/reactive/ParallelTasks.h"
#include "core/reactive/TasksList.h"
#include "core/reactive/WaitCallback.h"
#include "support/TestSupport.h"

using namespace Merovint::Utils;

namespace {

class TaskGroupsTest : public vorltest::EngineTest {};

// A member that waits `frames` frames, then ends with the given error text and code.
std::shared_ptr<AsyncTask> Member(int frames, std::string error = "", int code = 0, std::vector<std::string>* ended = nullptr,
                                  std::string name = "") {
  // The captures are copies, so the texts outlive this call, but ended is a copied pointer and its
  // vector must outlive the task. The coroutine reads them through the lambda object, which
  // therefore has to live until the routine ends.
  return std::make_shared<FunctionalTask>([=](ProgressStatePtr s) -> engine::Routine {
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
    // OnFailed does not leave the routine, so a failing member still records its name below. With
    // an empty text and code 0 it is not called and the member succeeds.
    if (!error.empty() || code != 0) s->OnFailed(error, code);
    if (ended) ended->push_back(name);
  });
}

struct Outcome {
  bool completed = false;
  std::string failed;
  bool ended() const { return completed || !failed.empty(); }
};

void Watch(AsyncTask& t, Outcome& o) {
  t.onCompleted += [&o] { o.completed = true; };
  // An empty failure text is replaced by a marker, since ended() takes an empty string to mean
  // that nothing has failed.
  t.onFailed += [&o](const std::string& e) { o.failed = e.empty() ? "<empty>" : e; };
}

TEST_F(TaskGroupsTest, ParallelGroupWaitsForEveryMemberAndFailsWithTheirTextsInFailureOrder) {
  std::vector<std::string> ended;
  auto group = std::make_shared<ParallelTasks>(std::vector<std::shared_ptr<AsyncTask>>{
      Member(3, "", 0, &ended, "first"), Member(1, "second;", 0, &ended, "second"), Member(2, "third;", 0, &ended, "third")});
  Outcome o;
  Watch(*group, o);
  group->Start();
  Step(2);
  EXPECT_FALSE(o.ended());
  Step(2);  // the last member ends in frame 3; the group sees its wait released in the next check
  EXPECT_EQ(ended, (std::vector<std::string>{"second", "third", "first"}));
  // The members fail after 1 and 2 frames, and their texts are joined in that order. The one
  // listed first succeeds after 3 frames and adds nothing.
  EXPECT_EQ(o.failed, "second;third;");
}

TEST_F(TaskGroupsTest, GroupsEndWhenAMemberFailsWithAPositiveCode) {
  struct Case {
    const char* name;
    bool safe;
  };
  for (const Case c : {Case{"parallel", false}, Case{"safe parallel", true}}) {
    // The positive code must not keep the group from counting this member as ended, or it would
    // wait forever. The members need 1 and 2 frames, and the third step leaves the group one frame
    // to notice.
    std::vector<std::shared_ptr<AsyncTask>> members{Member(1, "coded;", 5), Member(2)};
    std::shared_ptr<AsyncTask> group = c.safe ? std::shared_ptr<AsyncTask>(std::make_shared<ParallelSafeTasks>(members, nullptr))
                                              : std::make_shared<ParallelTasks>(members);
    Outcome o;
    Watch(*group, o);
    group->Start();
    Step(3);
    EXPECT_TRUE(o.ended()) << c.name;
    EXPECT_EQ(o.failed, "coded;") << c.name;  // the text reaches the group; the code does not
    EXPECT_EQ(group->errorCode(), 0) << c.name;
  }
}

TEST_F(TaskGroupsTest, GroupsEndWhenAHandlerRegisteredBeforeTheirsThrows) {
  struct Case {
    const char* name;
    bool safe;
    std::string error;
  };
  for (const Case& c : {Case{"parallel, member completes", false, ""}, Case{"parallel, member fails", false, "bad;"},
                        Case{"safe parallel, member completes", true, ""}, Case{"safe parallel, member fails", true, "bad;"}}) {
    auto throwing = Member(1, c.error);
    // These handlers are attached before the group adds its own, so they throw first. The group
    // must still learn that the member ended. Both events get one, as the cases cover a completing
    // and a failing member.
    throwing->onCompleted += [] { throw std::runtime_error("listener broke"); };
    throwing->onFailed += [](const std::string&) { throw std::runtime_error("listener broke"); };
    std::vector<std::shared_ptr<AsyncTask>> members{throwing, Member(2)};
    std::shared_ptr<AsyncTask> group = c.safe ? std::shared_ptr<AsyncTask>(std::make_shared<ParallelSafeTasks>(members, nullptr))
                                              : std::make_shared<ParallelTasks>(members);
    Outcome o;
    Watch(*group, o);
    vorltest::LogCapture log;
    group->Start();
    Step(5);
    EXPECT_TRUE(o.ended()) << c.name;
    EXPECT_EQ(o.failed, c.error) << c.name;
  }
}

TEST_F(TaskGroupsTest, ParallelProgressIsTheMembersShareEach) {
  auto half = std::make_shared<FunctionalTask>([](ProgressStatePtr s) -> engine::Routine {
    s->IncreaseProgress(0.5f);
    // The long wait keeps this member unfinished at half progress while the other one completes.
    co_await engine::WaitSeconds(100);
  });
  auto group = std::make_shared<ParallelTasks>(std::vector<std::shared_ptr<AsyncTask>>{Member(1), half});
  group->Start();
  Step(1);
  // The finished member counts 1 and the waiting one 0.5, so the group shows (1 + 0.5) / 2 = 0.75.
  EXPECT_FLOAT_EQ(group->progress(), 0.75f);
}

TEST_F(TaskGroupsTest, EmptyGroupsEndAtOnceSuccessfully) {
  auto parallel = std::make_shared<ParallelTasks>(std::vector<std::shared_ptr<AsyncTask>>{});
  auto safe = std::make_shared<ParallelSafeTasks>(std::vector<std::shared_ptr<AsyncTask>>{}, nullptr);
  auto list = std::make_shared<TasksList>();
  for (AsyncTask* t : std::vector<AsyncTask*>{parallel.get(), safe.get(), list.get()}) {
    // There is no Step after Start: a group with nothing to wait for must have ended by the time
    // the call returns.
    t->Start();
    EXPECT_EQ(t->state(), AsyncTask::State::Processed);
  }
}

TEST_F(TaskGroupsTest, SafeGroupHandsAMemberExceptionToTheHandlerAndSucceeds) {
  vorltest::LogCapture log;
  auto thrower = std::make_shared<FunctionalTask>([](ProgressStatePtr) -> engine::Routine {
    // Waiting a frame first makes the exception come from a resumed routine and not from within
    // Start.
    co_await engine::NextFrame();
    throw std::runtime_error("member broke");
  });
  std::vector<std::string> caught;
  auto group = std::make_shared<ParallelSafeTasks>(std::vector<std::shared_ptr<AsyncTask>>{thrower, Member(1)},
                                                   [&](const std::exception_ptr& e) { caught.push_back(Vorl::Logg::ExceptionText(e)); });
  Outcome o;
  Watch(*group, o);
  group->Start();
  Step(2);
  EXPECT_EQ(caught, std::vector<std::string>{"member broke"});
  // Once the handler has received the exception, the thrower counts as ended and the group reports
  // completion, not failure.
  EXPECT_EQ(thrower->state(), AsyncTask::State::Processed);
  EXPECT_TRUE(o.completed);
}

TEST_F(TaskGroupsTest, SequenceRunsMembersInOrderWithWeightedProgress) {
  std::vector<std::string> ended;
  auto list = std::make_shared<TasksList>();
  list->AddTask(Member(1, "a;", 0, &ended, "a"), 1);
  list->AddTask(Member(1, "", 0, &ended, "b"), 3);
  Outcome o;
  Watch(*list, o);
  list->Start();
  Step(1);
  EXPECT_EQ(ended, std::vector<std::string>{"a"});
  // The weights 1 and 3 add up to 4, so the end of a gives 1 / 4 = 0.25. Its failure does not take
  // away its share.
  EXPECT_FLOAT_EQ(list->progress(), 0.25f);
  Step(1);
  EXPECT_EQ(ended, (std::vector<std::string>{"a", "b"}));
  EXPECT_FLOAT_EQ(list->progress(), 1.0f);
  EXPECT_EQ(o.failed, "a;");  // goes on after a failure and fails with it at the end
}

TEST_F(TaskGroupsTest, SequenceWithWeightsAddingToNothingKeepsProgressANumber) {
  auto list = std::make_shared<TasksList>();
  // The only weight is 0, so the share done would be 0 / 0. The finished list must report 1
  // instead.
  list->AddTask(Member(1), 0);
  list->Start();
  Step(1);
  EXPECT_FLOAT_EQ(list->progress(), 1.0f);
}

TEST_F(TaskGroupsTest, WaitCallbackWaitsForItselfAndItsChildren) {
  auto parent = std::make_shared<WaitCallback>();
  auto child = std::make_shared<WaitCallback>();
  auto grandchild = std::make_shared<WaitCallback>();
  parent->AddChild(child);
  parent->AddChild(nullptr);
  child->AddChild(grandchild);
  bool passed = false;
  // The lambda captures nothing and takes the pointer by value, because the closure is a temporary
  // that is gone before the routine resumes, while parameters are kept in the coroutine. The flag
  // is passed by reference and must outlive the routine.
  CoroutinesHost::StartCoroutine([](std::shared_ptr<WaitCallback> w, bool& passed) -> engine::Routine {
    co_await engine::WaitFor(*w);
    passed = true;
  }(parent, passed));
  parent->Continue();
  child->Continue();
  Step(1);
  EXPECT_FALSE(passed);  // the grandchild still waits
  // The parent was continued earlier, so only the grandchild held it back. Dropping the children
  // ends the wait although the grandchild was never continued.
  parent->RemoveAllChildren();
  Step(1);
  EXPECT_TRUE(passed);
  parent->Reset();
  EXPECT_TRUE(parent->keepWaiting());
}

TEST_F(TaskGroupsTest, WaitCallbackRemoveChildTakesOneOccurrence) {
  auto parent = std::make_shared<WaitCallback>();
  auto child = std::make_shared<WaitCallback>();
  // The parent's own wait is released first, so keepWaiting depends on the children alone.
  parent->Continue();
  parent->AddChild(child);
  parent->AddChild(child);
  // The child was added twice and is never continued. One removal leaves one occurrence, which
  // still blocks the parent, and the second removal frees it.
  parent->RemoveChild(child);
  EXPECT_TRUE(parent->keepWaiting());
  parent->RemoveChild(child);
  EXPECT_FALSE(parent->keepWaiting());
}

}  // namespace
