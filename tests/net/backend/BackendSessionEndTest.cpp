// A logout ends the account's session: what it asked and is still on its way reaches nobody (the
// routine that awaits it ends there, a callback request reports nothing), and the next session's
// requests are answered as ever.

#include "net/backend/BackendTestSupport.h"

namespace backend_test {
namespace {

using sandbox::Answer;

// Awaits one request the way a feature does, with its undo after the await.
engine::Routine AskAndUndo(BackendConnection* backend, ResponseStatePtr<ThingResponse> state, bool* continued,
                           std::shared_ptr<int> held) {
  co_await backend->SendServerRequestAsync<ThingGetRequest, ThingResponse>(state, {});
  *continued = true;
  ++*held;
}

TEST_F(BackendTest, ARequestOfAnEndedSessionNeverRunsItsContinuation) {
  Answer slow = Answer::Envelope({{"success", false}, {"value", 7}, {"name", "from the last account"}});
  slow.delayMs = 200;
  server.SetAnswer("api/test/get", slow);
  const int routinesBefore = engine::Routines::RunningCount();
  auto state = std::make_shared<ResponseState<ThingResponse>>();
  bool continued = false;
  // Held by the routine's frame only: it is let go when the ended routine's frames go.
  auto held = std::make_shared<int>(0);
  std::weak_ptr<int> frame = held;
  auto handle = engine::Routines::Start(nullptr, AskAndUndo(backend, state, &continued, std::move(held)));
  int successes = 0;
  int failures = 0;
  backend->SendServerRequestAsync<ThingGetRequest, ThingResponse>(
      ThingGetRequest{}, [&](const std::shared_ptr<ThingResponse>&) { ++successes; }, [&](const std::string&) { ++failures; });
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return server.RequestCount("api/test/get") == 2; }, 300));
  backend->EndSession();
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !handle.IsRunning() && server.PendingCount() == 0; }, 600));
  Step(10);
  EXPECT_FALSE(continued) << "the caller's undo ran after the logout";
  EXPECT_TRUE(frame.expired()) << "the ended routine's frames are gone with their locals";
  EXPECT_EQ(state->error(), "") << "nothing of the answer is handed on";
  EXPECT_EQ(state->result(), nullptr);
  EXPECT_EQ(successes + failures, 0) << "neither handler of the callback form runs";
  EXPECT_EQ(FailedRequestStatistics(), 0) << "nothing failed on the wire";
  EXPECT_EQ(engine::Routines::RunningCount(), routinesBefore) << "a routine of the ended session waits on";

  server.SetAnswer("api/test/get", Answer::Envelope({{"success", true}, {"value", 8}}));
  auto next = Send<ThingResponse>(ThingGetRequest{});
  ASSERT_TRUE(next->isSuccess()) << next->error();
  EXPECT_EQ(next->result()->value, 8);
}

}  // namespace
}  // namespace backend_test
