// What a record answer with faults gives: every reader error is logged with its path, reading goes
// on, and keys without a member are errors only when the request asks for it.

#include "net/backend/UrlRequest.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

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

// Read only by the exit test below, so their tables are first built on the decoding worker.
struct ExitItem {
  int n = 0;
  std::string s;
  std::vector<int> list;
};
VORL_RECORD(ExitItem, VORL_FIELD(n), VORL_FIELD(s), VORL_FIELD(list))
struct ExitAnswer {
  std::vector<ExitItem> items;
};
VORL_RECORD(ExitAnswer, VORL_FIELD(items))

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
  // A bad value costs only itself: the answer is a success with the rest of it.
  EXPECT_EQ(task->state(), Merovint::Utils::AsyncTask::State::Processed);
  EXPECT_EQ(task->error(), "");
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

// A player closing the app while a large answer is still being decoded: the statics go while the
// worker reads, and the process must still end cleanly (the reader tables outlive the worker).
TEST(UrlRequestDecodeAtExitTest, ExitWhileTheWorkerDecodesEndsCleanly) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        std::string body = "{\"items\":[";
        for (int i = 0; i < 200000; ++i) {
          if (i) body += ',';
          body += "{\"n\":" + std::to_string(i) + ",\"s\":\"item\",\"list\":[1,2,3]}";
        }
        body += "]}";
        auto job = std::make_shared<UrlRequestDetail::DecodeJob<ExitAnswer>>();
        job->body = std::make_shared<const std::string>(std::move(body));
        static std::atomic<bool> started{false};
        UrlRequestDetail::RunOnDecodeWorker([job] {
          started.store(true);
          UrlRequestDetail::ParseJson(*job);
        });
        while (!started.load()) std::this_thread::yield();
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

VORL_RECORD_IMPL(Reading, ExitItem, ExitAnswer)

}  // namespace
