#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "support/TestSupport.h"

using engine::Engine;
using engine::FramePhase;

namespace {

class FrameHookTest : public vorltest::EngineTest {
 protected:
  void TearDown() override {
    for (int token : tokens) Engine::RemoveFrameHook(token);
    EngineTest::TearDown();
  }
  int Add(FramePhase phase, std::function<void()> hook) {
    tokens.push_back(Engine::AddFrameHook(phase, std::move(hook)));
    return tokens.back();
  }

  std::vector<int> tokens;
  std::vector<std::string> calls;
};

TEST_F(FrameHookTest, HooksRunInTheirPhasesInTheOrderAdded) {
  Add(FramePhase::EndOfFrame, [this] { calls.push_back("end"); });
  Add(FramePhase::EarlyUpdate, [this] { calls.push_back("early 1"); });
  Add(FramePhase::PreLateStep, [this] { calls.push_back("late"); });
  Add(FramePhase::EarlyUpdate, [this] { calls.push_back("early 2"); });
  Step(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"early 1", "early 2", "late", "end"}));
}

// Hooks changed by a hook: one removed before its turn is not run (its owner may be gone), one
// that removes itself finishes its run whole, one added waits for the next frame.
TEST_F(FrameHookTest, HooksAddedOrRemovedWhileAPhaseRuns) {
  int second = 0;
  int self = 0;
  Add(FramePhase::EarlyUpdate, [this, &second, &self] {
    calls.push_back("first");
    if (second) {
      Engine::RemoveFrameHook(second);
      second = 0;
      self = Add(FramePhase::EarlyUpdate, [this, &self, text = std::string("removes itself")] {
        Engine::RemoveFrameHook(self);
        calls.push_back(text);  // its own capture is still there
      });
    }
  });
  second = Add(FramePhase::EarlyUpdate, [this] { calls.push_back("second"); });
  Step(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  Step(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "removes itself", "first"}));
}

}  // namespace
