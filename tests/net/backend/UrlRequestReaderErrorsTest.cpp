// What a record answer with faults gives: every reader error is logged with its path, reading goes
// on, and keys without a member are errors only when the request asks for it.

#include "net/backend/UrlRequest.h"

#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "sandbox/Sandbox.h"
#include "support/TestSupport.h"
#include "core/mapping/RecordImpl.h"

namespace {

using namespace Vorl::Network;
using sandbox::Answer;

struct Reading {
  int n = 4;
  std::string s = "d";
  std::vector<int> list;
};
VORL_RECORD(Reading, VORL_FIELD(n), VORL_FIELD(s), VORL_FIELD(list))

class UrlRequestReaderErrorsTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(server.Start());
    server.SetAnswer("api/reading", Answer::Json({{"n", "many"}, {"s", "ok"}, {"extra", 1}, {"list", {1, "two", 3}}}));
  }

  std::shared_ptr<UrlGetRequest<std::shared_ptr<Reading>>> Fetch(bool missingMembers) {
    auto task = std::make_shared<UrlGetRequest<std::shared_ptr<Reading>>>();
    task->url = server.baseUrl() + "api/reading";
    task->enableJSONMissingMemberHandling = missingMembers;
    task->Start();
    EXPECT_TRUE(engine::Engine::StepUntil([&] {
      return task->state() == Merovint::Utils::AsyncTask::State::Processed ||
             task->state() == Merovint::Utils::AsyncTask::State::Failed;
    }));
    return task;
  }

  sandbox::Sandbox server;
};

TEST_F(UrlRequestReaderErrorsTest, EveryWrongMemberIsLoggedWithItsPathAndTheRestIsRead) {
  vorltest::LogCapture log;
  auto task = Fetch(false);
  ASSERT_TRUE(task->result());
  EXPECT_EQ(task->result()->n, 4);
  EXPECT_EQ(task->result()->s, "ok");
  EXPECT_EQ(task->result()->list, (std::vector<int>{1, 3}));
  // The state keeps the last error (the sandbox writes keys in alphabetical order).
  EXPECT_EQ(task->error(), "Error reading 'n': expected integer, got text");
  EXPECT_TRUE(log.Contains("Json parsing error originalObj: Reading, path: n, erMsg: Error reading 'n': expected integer"));
  EXPECT_TRUE(log.Contains("Json parsing error originalObj: Reading, path: list[1], erMsg: "));
  EXPECT_FALSE(log.Contains("path: ,"));
  EXPECT_FALSE(log.Contains("extra"));
}

TEST_F(UrlRequestReaderErrorsTest, KeysWithoutAMemberAreErrorsWhenTheRequestAsks) {
  vorltest::LogCapture log;
  auto task = Fetch(true);
  ASSERT_TRUE(task->result());
  EXPECT_EQ(task->result()->s, "ok");
  EXPECT_TRUE(log.Contains(
      "Json parsing error originalObj: Reading, path: extra, erMsg: Could not find member 'extra' on object of type "
      "'Reading'"));
  EXPECT_TRUE(log.Contains("path: n, erMsg: "));
}

VORL_RECORD_IMPL(Reading)

}  // namespace
