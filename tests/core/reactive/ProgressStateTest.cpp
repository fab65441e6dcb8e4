/*
 * Pins down how ProgressState carries progress, errors and results up a tree of nested operations.
 * A child adds its own change, times its weight, to the parent, which hands it on to its own
 * parent. Error text climbs through shared links but stops at separate ones. Failure and
 * cancellation are read from a state's text and code. The last test joins this to routines, where
 * SafeContinue turns an exception into error text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "core/reactive/CoroutinesHost.h"
#include "core/reactive/ProgressState.h"
#include "core/reactive/ProgressStateExtentions.h"
#include "support/TestSupport.h"

using namespace Merovint::Utils;

namespace {

class ProgressStateTest : public vorltest::EngineTest {};

struct Response {
  std::string error;
};

TEST_F(ProgressStateTest, NewRootIsSuccessfulAtZero) {
  auto s = std::make_shared<ProgressState>();
  EXPECT_EQ(s->progress(), 0.0f);
  EXPECT_FALSE(s->isFailed());
  EXPECT_FALSE(s->isCanceled());
  EXPECT_TRUE(s->isSuccess());
}

TEST_F(ProgressStateTest, WeightedChildrenClimbIntoTheRoot) {
  auto root = std::make_shared<ProgressState>();
  auto a = root->SubProgress(0.3f);
  auto b = root->SubProgress(0.7f);
  a->Complete();
  EXPECT_FLOAT_EQ(root->progress(), 0.3f);
  b->IncreaseProgress(0.5f);
  // Half of b adds 0.7 x 0.5 = 0.35 to a's 0.3. The reset below takes just that 0.35 back, so a's
  // part stays.
  EXPECT_FLOAT_EQ(root->progress(), 0.65f);
  b->ResetCurrentProgressOnly();
  EXPECT_FLOAT_EQ(root->progress(), 0.3f);
}

TEST_F(ProgressStateTest, IncreaseProgressIgnoresNegativesAndStopsAtOne) {
  auto root = std::make_shared<ProgressState>();
  auto child = root->SubProgress(0.5f);
  child->IncreaseProgress(0.5f);
  child->IncreaseProgress(-0.1f);
  EXPECT_FLOAT_EQ(child->progress(), 0.5f);
  // Only 0.5 of the 0.7 fits, and the parent gets that clipped part; the full 0.7 would put the
  // root at 0.6.
  child->IncreaseProgress(0.7f);
  EXPECT_FLOAT_EQ(child->progress(), 1.0f);
  EXPECT_FLOAT_EQ(root->progress(), 0.5f);  // 0.25 + 0.5 x 0.5
}

TEST_F(ProgressStateTest, ALevelAlreadyAtOneStillHandsOnWhatItsChildrenAdd) {
  auto r = std::make_shared<ProgressState>();
  auto b = r->SubProgress(0.4f);
  auto a = b->SubProgress(0.5f);
  b->Complete();
  EXPECT_FLOAT_EQ(r->progress(), 0.4f);
  // Worth 0.25 to b, which is full and stays at 1, yet r still gets 0.25 x 0.4 = 0.1. What arrives
  // from a child is handed on unclipped, so b ends up giving r more than its weight.
  a->IncreaseProgress(0.5f);
  EXPECT_FLOAT_EQ(b->progress(), 1.0f);
  EXPECT_FLOAT_EQ(r->progress(), 0.5f);
}

TEST_F(ProgressStateTest, FailureKinds) {
  struct Case {
    const char* name;
    std::string text;
    int code;
    bool failed;
    bool canceled;
  };
  // A text or a non-zero code means failure. Cancellation needs the exact text "canceled", case
  // included, so anything added to that text hides it.
  const Case cases[] = {
      {"code only", "", 5, true, false},
      {"text only", "x", 0, true, false},
      {"canceled", "canceled", 0, true, true},
      {"canceled differs by case", "Canceled", 0, true, false},
      {"nothing", "", 0, false, false},
  };
  for (const auto& c : cases) {
    auto s = std::make_shared<ProgressState>();
    s->OnFailed(c.text, c.code);
    EXPECT_EQ(s->isFailed(), c.failed) << c.name;
    EXPECT_EQ(s->isSuccess(), !c.failed) << c.name;
    EXPECT_EQ(s->isCanceled(), c.canceled) << c.name;
  }
}

TEST_F(ProgressStateTest, SharedErrorsAppendUpwardsAndSeparateOnesStay) {
  auto g = std::make_shared<ProgressState>();
  auto p = std::make_shared<ProgressState>();
  p->SetError("p");
  p->SetParent(g, false, 1);
  auto s = p->SubProgress(1);
  g->SetError("g");
  s->SetError("E");
  // A level passes up its whole text, not just the new piece: s turns p into "pE", and g appends
  // that to "g".
  EXPECT_EQ(g->error(), "gpE");
  EXPECT_EQ(p->error(), "pE");
  EXPECT_EQ(s->error(), "E");
  s->SetError("E");
  EXPECT_EQ(p->error(), "pEE");  // the same text twice is appended twice
  s->OnFailed("F", 7);
  EXPECT_EQ(p->errorCode(), 0);  // codes never climb

  auto parent = std::make_shared<ProgressState>();
  auto separate = parent->SeparateSubProgress(0.5f);
  separate->OnFailed("boom");
  // Progress still climbs from a failed separate child; only its error stays behind.
  separate->Complete();
  EXPECT_EQ(parent->error(), "");
  EXPECT_FLOAT_EQ(parent->progress(), 0.5f);
}

TEST_F(ProgressStateTest, CancelledChildUnderAFailedParentLeavesOnlyTheChildCancelled) {
  auto parent = std::make_shared<ProgressState>();
  parent->SetError("first;");
  auto child = parent->SubProgress(1);
  child->OnCancelled();
  EXPECT_TRUE(child->isCanceled());
  EXPECT_EQ(parent->error(), "first;canceled");
  // The joined text is no longer exactly "canceled", so the parent merely counts as failed.
  EXPECT_FALSE(parent->isCanceled());
}

TEST_F(ProgressStateTest, ResultClimbsOnlyThroughResultStatesOfTheSameType) {
  auto resultParent = std::make_shared<ProgressWithResultState<int>>();
  auto child = resultParent->SubProgressWithResult<int>(1);
  child->SetResult(42);
  EXPECT_EQ(resultParent->result(), 42);

  auto plain = std::make_shared<ProgressState>();
  auto underPlain = plain->SubProgressWithResult<int>(1);
  underPlain->SetResult(7);
  EXPECT_EQ(underPlain->result(), 7);

  auto otherType = std::make_shared<ProgressWithResultState<std::string>>();
  // A parent of another result type ends the climb without a conversion, so a mismatch shows only
  // as a missing result.
  auto underOther = otherType->SeparateSubProgressWithResult<int>(1);
  underOther->SetResult(3);
  EXPECT_EQ(otherType->result(), "");
}

TEST_F(ProgressStateTest, SetParentRelinksWithoutTouchingProgressOrError) {
  auto oldParent = std::make_shared<ProgressState>();
  auto newParent = std::make_shared<ProgressState>();
  auto child = oldParent->SubProgress(1);
  child->IncreaseProgress(0.5f);
  child->SetError("x");
  // Later changes alone go to the new parent: the first half stays counted in oldParent, the
  // second brings newParent 0.5 x 0.5 = 0.25.
  child->SetParent(newParent, true, 0.5f);
  EXPECT_FLOAT_EQ(child->progress(), 0.5f);
  EXPECT_EQ(child->error(), "x");
  child->Complete();
  EXPECT_FLOAT_EQ(newParent->progress(), 0.25f);
  EXPECT_FLOAT_EQ(oldParent->progress(), 0.5f);
}

TEST_F(ProgressStateTest, CheckOnSuccess) {
  struct Case {
    const char* name;
    std::string priorError;
    bool hasResult;
    std::string resultError;
    bool expected;
    std::string errorAfter;
  };
  // True does not mean success: a state that had already failed also gives true and keeps its
  // error. False goes with an error the check itself has just written, for a missing result or
  // from the result's own error field.
  const Case cases[] = {
      {"already failed", "net", false, "", true, "net"},
      {"no result", "", false, "", false, "empty result"},
      {"clean result", "", true, "", true, ""},
      {"result with error", "", true, "bad id", false, "bad id"},
  };
  for (const auto& c : cases) {
    auto state = std::make_shared<ProgressWithResultState<std::shared_ptr<Response>>>();
    if (!c.priorError.empty()) state->SetError(c.priorError);
    if (c.hasResult) state->SetResult(std::make_shared<Response>(Response{c.resultError}));
    EXPECT_EQ(Vorl::Utils::ProgressStateExtentions::CheckOnSuccess(state), c.expected) << c.name;
    EXPECT_EQ(state->error(), c.errorAfter) << c.name;
  }
}

engine::Routine Throwing(int& steps) {
  ++steps;
  co_await engine::NextFrame();
  ++steps;
  throw std::runtime_error("boom");
}

// The state is taken by value so the routine holds its own reference across the wait; steps and
// after are plain references and must outlive it.
engine::Routine Waiter(std::shared_ptr<ProgressState> state, int& steps, bool& after) {
  co_await state->SafeContinue(Throwing(steps));
  after = true;
}

TEST_F(ProgressStateTest, SafeContinueTurnsAnExceptionIntoTheErrorAndTheWaiterGoesOn) {
  vorltest::LogCapture log;
  auto state = std::make_shared<ProgressState>();
  int steps = 0;
  bool after = false;
  CoroutinesHost::StartCoroutine(Waiter(state, steps, after));
  EXPECT_FALSE(after);
  // This one frame brings the throw, the stored error and the waiter's return. Progress stays at
  // 0, so a waiter has to look at the error to learn of the failure.
  Step(1);
  EXPECT_EQ(steps, 2);
  EXPECT_TRUE(after);
  EXPECT_EQ(state->error(), "Exception: boom");
  EXPECT_FLOAT_EQ(state->progress(), 0.0f);
  EXPECT_TRUE(log.Contains("boom", engine::LogLevel::Error));
}

}  // namespace
