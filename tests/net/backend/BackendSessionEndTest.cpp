// A logout ends the account's session: what it asked and is still on its way reaches nobody, and
// the next session's requests are answered as ever.

#include "net/backend/BackendTestSupport.h"

namespace backend_test {
namespace {

using sandbox::Answer;

TEST_F(BackendTest, AnAnswerToAnEndedSessionIsAppliedNowhere) {
  Answer slow = Answer::Envelope({{"success", true}, {"value", 7}, {"name", "from the last account"}});
  slow.delayMs = 200;
  server.SetAnswer("api/test/get", slow);
  auto state = std::make_shared<ResponseState<ThingResponse>>();
  auto handle = engine::Routines::Start(nullptr, backend->SendServerRequestAsync<ThingGetRequest, ThingResponse>(state, {}));
  int successes = 0;
  int failures = 0;
  backend->SendServerRequestAsync<ThingGetRequest, ThingResponse>(
      ThingGetRequest{}, [&](const std::shared_ptr<ThingResponse>&) { ++successes; }, [&](const std::string&) { ++failures; });
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return server.RequestCount("api/test/get") == 2; }, 300));
  backend->EndSession();
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !handle.IsRunning() && server.PendingCount() == 0; }, 600));
  Step(10);
  EXPECT_EQ(state->error(), BackendConnection::kSessionEndedError);
  EXPECT_EQ(state->result(), nullptr) << "the answer is not handed on";
  EXPECT_EQ(successes + failures, 0) << "neither handler of the callback form runs";
  EXPECT_EQ(FailedRequestStatistics(), 0) << "nothing failed on the wire";

  server.SetAnswer("api/test/get", Answer::Envelope({{"success", true}, {"value", 8}}));
  auto next = Send<ThingResponse>(ThingGetRequest{});
  ASSERT_TRUE(next->isSuccess()) << next->error();
  EXPECT_EQ(next->result()->value, 8);
}

}  // namespace
}  // namespace backend_test
