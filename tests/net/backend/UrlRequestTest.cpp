// The request task on its own: text and byte results, headers, progress and its own failures.

#include "net/backend/UrlRequest.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>

#include "analytics/CrashlyticsSender.h"
#include "engine/loop/Engine.h"
#include "engine/media/Texture.h"
#include "sandbox/Sandbox.h"
#include "support/TestSupport.h"
#include "core/mapping/RecordImpl.h"

namespace {

using namespace Vorl::Network;
using sandbox::Answer;

// Gives each test its own running server, so scripted answers and request counts don't carry over
// from one test to the next.
class UrlRequestTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(server.Start());
  }

  // Starts the task and steps the engine until it has either succeeded or failed, so a test that
  // cares which one must check the state or the error itself. A failed ASSERT leaves only this
  // helper: after a timeout the calling test goes on.
  template <class Task>
  void Run(const std::shared_ptr<Task>& task) {
    task->Start();
    ASSERT_TRUE(engine::Engine::StepUntil([&] {
      return task->state() == Merovint::Utils::AsyncTask::State::Processed ||
             task->state() == Merovint::Utils::AsyncTask::State::Failed;
    }));
  }

  sandbox::Sandbox server;
};

struct Echo {
  int n = 0;
};
// Declares the mapping for the struct above. Its counterpart, VORL_RECORD_IMPL, stands at the end
// of the file and has to name the same record.
VORL_RECORD(Echo, VORL_FIELD(n))

TEST_F(UrlRequestTest, GetWithParametersGivesTheTextAndTheResponseHeaders) {
  Answer answer = Answer::Text("hello");
  answer.headers.emplace_back("smartetag", "t1|t2");
  server.SetAnswer("api/text", answer);
  std::string got, failed;
  auto task = std::make_shared<UrlGetRequest<std::string>>(
      server.baseUrl() + "api/text", StringPairs{{"b", "2"}, {"a", "x y"}},
      [&](const std::string& text) { got = text; }, [&](const std::string& e) { failed = e; });
  // Headers are read when the request is sent, so they are set before Run starts the task.
  SetPair(task->headers, "X-One", "1");
  Run(task);
  EXPECT_EQ(got, "hello");
  EXPECT_EQ(failed, "");
  // The server sent the name as "smartetag", so the lookup ignores case.
  EXPECT_EQ(task->ResponseHeader("SmarteTag"), "t1|t2");
  EXPECT_FLOAT_EQ(task->progress(), 1.0f);
  auto request = server.LastRequest("api/text");
  ASSERT_TRUE(request);
  // Each pair is written as &key=value, which is why the query starts with an ampersand. The pairs
  // keep the order given, b before a, and the space in "x y" is encoded as %20.
  EXPECT_EQ(request->rawQuery, "&b=2&a=x%20y");
  EXPECT_EQ(request->Header("X-One"), "1");
}

TEST_F(UrlRequestTest, PostFormAndBytes) {
  // Returns the contents of the second and third part joined together. If a part is missing, at()
  // throws instead of reading past the end.
  server.SetHandler("api/bytes", [](const sandbox::ReceivedRequest& r) { return Answer::Text(r.parts.at(1).data + r.parts.at(2).data); });
  Vorl::Records::Bytes got;
  auto task = std::make_shared<UrlPostRequest<Vorl::Records::Bytes>>(
      server.baseUrl() + "api/bytes", UrlPostRequest<Vorl::Records::Bytes>::BytesPairs{{"raw", {{1, 2}}}},
      UrlPostRequest<Vorl::Records::Bytes>::FilePairs{{"file", FileVorl("f.bin", {3, 4})}}, StringPairs{{"t", "5"}},
      [&](const Vorl::Records::Bytes& b) { got = b; }, nullptr);
  Run(task);
  // Bytes 3 and 4 come from the file and '5' is the character from the text pair, so binary and
  // text parts both arrive unchanged.
  EXPECT_EQ(got.data, (std::vector<uint8_t>{3, 4, '5'}));
  auto request = server.LastRequest("api/bytes");
  ASSERT_TRUE(request);
  ASSERT_EQ(request->parts.size(), 3u);
  // The parts follow the order of the constructor arguments: raw bytes, then files, then text
  // pairs.
  EXPECT_EQ(request->parts[0].name, "raw");
  EXPECT_EQ(request->parts[1].fileName, "f.bin");
  EXPECT_EQ(request->parts[2].name, "t");
}

// The same empty answer is fetched twice with different result types: an empty string is a valid
// text, but it holds no JSON from which a record could be read.
TEST_F(UrlRequestTest, EmptyTextIsASuccessForTextButNotForRecords) {
  server.SetAnswer("api/empty", Answer::Text(""));
  auto text = std::make_shared<UrlGetRequest<std::string>>();
  text->url = server.baseUrl() + "api/empty";
  Run(text);
  EXPECT_EQ(text->state(), Merovint::Utils::AsyncTask::State::Processed);

  auto record = std::make_shared<UrlGetRequest<std::shared_ptr<Echo>>>();
  record->url = server.baseUrl() + "api/empty";
  Run(record);
  EXPECT_EQ(record->error(), "Response is empty!");
}

TEST_F(UrlRequestTest, RecordDecodeNotesTheLastSuccessfulAddressMasked) {
  Vorl::CrashlyticsSender::instance()->OnFirebaseAvailable();  // the crash reporter has answered
  server.SetAnswer("api/echo", Answer::Json({{"n", 5}}));
  auto task = std::make_shared<UrlGetRequest<std::shared_ptr<Echo>>>();
  task->url = server.baseUrl() + "api/echo";
  task->parameters = {{"accessToken", "tok-123"}};
  Run(task);
  ASSERT_TRUE(task->result());
  EXPECT_EQ(task->result()->n, 5);
  // The access token travels in the parameters, which are kept apart from the address, so it
  // doesn't appear in the noted key.
  EXPECT_EQ(Vorl::CrashlyticsSender::GetCustomKey("lastSuccessRequest"), server.baseUrl() + "api/echo");
  // The query is not part of `url`; a masked one would be.
  task->url = server.baseUrl() + "api/echo?&token=abc";
  // The same task object is started a second time, now with a query inside its address.
  Run(task);
  // The mask is eight asterisks for the three characters of "abc", so it doesn't show how long the
  // value was.
  EXPECT_EQ(Vorl::CrashlyticsSender::GetCustomKey("lastSuccessRequest"), server.baseUrl() + "api/echo?&token=********");
}

// A record's answer goes to the decoding worker as it arrives: no frame has to run first (the app
// runs one every 16 ms). The result still enters the task in a frame.
TEST_F(UrlRequestTest, ARecordsDecodeStartsWhenItsAnswerArrivesNotAtTheNextFrame) {
  server.SetAnswer("api/echo", Answer::Json({{"n", 7}}).Slow(50));
  auto task = std::make_shared<UrlGetRequest<std::shared_ptr<Echo>>>();
  task->url = server.baseUrl() + "api/echo";
  // The worker writes this value while the test thread reads it, hence the atomic. Shared
  // ownership keeps it alive for the hook even if the test returns early on a failed ASSERT.
  auto decoded = std::make_shared<std::atomic<int>>(0);
  // The hook returns a second function, which receives the decoded record before the task counts
  // as processed. Storing n there lets the test see that decoding is finished.
  task->afterDecode = [decoded](const StringPairs&) {
    return std::function<void(Echo&)>([decoded](Echo& echo) { decoded->store(echo.n); });
  };
  task->Start();
  // Frames are stepped only until the server has received the request. From there on the test
  // handles events without frames, as any further frame would hide what is being checked.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return server.RequestCount("api/echo") == 1; }, 600,
                                        engine::Engine::kFrameTime, 5));
  // The answer is held back for a while: it arrives while only events are handled.
  for (int i = 0; i < 600 && decoded->load() == 0; ++i) engine::Engine::ProcessEvents(5);
  // Zero stands for "not decoded yet", so the scripted number must not be zero.
  EXPECT_EQ(decoded->load(), 7);
  // The record is decoded, but no frame has run since, so the task can't have taken the result
  // yet.
  EXPECT_NE(task->state(), Merovint::Utils::AsyncTask::State::Processed);

  ASSERT_TRUE(engine::Engine::StepUntil([&] { return task->state() == Merovint::Utils::AsyncTask::State::Processed; }));
  ASSERT_TRUE(task->result());
  EXPECT_EQ(task->result()->n, 7);
}

TEST_F(UrlRequestTest, TextureResultsDecodeThePicture) {
  // Width and height differ, so swapping them would be noticed.
  auto picture = engine::Texture::Create(3, 2);
  picture->Fill({255, 0, 0, 255});
  server.SetAnswer("img/ok.png", Answer::Text(picture->EncodeToPNG(), 200, "image/png"));
  // Status 200 and an image content type are not enough: the task fails because the body can't be
  // decoded as a picture.
  server.SetAnswer("img/bad.png", Answer::Text("not a picture", 200, "image/png"));

  auto ok = std::make_shared<UrlGetRequest<std::shared_ptr<engine::Texture>>>();
  ok->url = server.baseUrl() + "img/ok.png";
  Run(ok);
  ASSERT_TRUE(ok->result()) << ok->error();
  EXPECT_EQ(ok->result()->width(), 3);
  EXPECT_EQ(ok->result()->height(), 2);

  auto bad = std::make_shared<UrlGetRequest<std::shared_ptr<engine::Texture>>>();
  bad->url = server.baseUrl() + "img/bad.png";
  Run(bad);
  EXPECT_EQ(bad->error(), "Couldn't decode the texture");
}

TEST_F(UrlRequestTest, EmptyUrlFailsTheTask) {
  vorltest::LogCapture log;
  auto task = std::make_shared<UrlGetRequest<std::string>>();
  // No address was set. The task must still end in a final state, or the wait inside Run would
  // time out.
  Run(task);
  EXPECT_EQ(task->state(), Merovint::Utils::AsyncTask::State::Failed);
  EXPECT_NE(task->error().find("URL Request: Url is empty!"), std::string::npos) << task->error();
}

TEST_F(UrlRequestTest, HttpErrorWithEmptyBodyNamesTheAddressWithoutItsSecrets) {
  server.SetAnswer("api/e", Answer::Text("", 503));
  vorltest::LogCapture log;
  auto task = std::make_shared<UrlGetRequest<std::string>>();
  task->url = server.baseUrl() + "api/e?&password=hunter2";
  Run(task);
  // With an empty body there is no text from the server to report, so the error is built from the
  // address and the status. The password in the address is masked here just as in the noted
  // address above.
  EXPECT_EQ(task->error(), "Failed to perform \"" + server.baseUrl() + "api/e?&password=********\": status 503");
  EXPECT_TRUE(log.Contains("status ProtocolError, code: 503"));
  // The log is searched for the password as well, since masking only the error text would still
  // leave it there.
  EXPECT_FALSE(log.Contains("hunter2"));
}

// Completes the mapping declared next to Echo above; a record added to this file needs both
// macros.
VORL_RECORD_IMPL(Echo)

}  // namespace
