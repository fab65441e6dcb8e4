/*
 * Runs WebRequest against a Sandbox server on this machine and checks both ends: what the caller
 * reads from the finished request and what the server received. A test usually registers an answer
 * for a path, sends a request and then steps engine frames until it is done, because answers
 * arrive through the event loop. Requests refused up front, for a bad address or a forbidden
 * scheme or host, are finished when SendWebRequest returns. The cookie jar and the count of active
 * requests are shared by all requests, so several tests check that count at the end.
 */
#include "engine/net/WebRequest.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "engine/net/LoopbackOnly.h"
#include "sandbox/Sandbox.h"
#include "support/TestSupport.h"

using engine::WebRequest;
using sandbox::Answer;

namespace {

// The server is a member, so it outlives the requests, which are locals of the test bodies.
class WebRequestTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(server.Start());
  }

  // Sends and steps frames until the request is done; false when it never ends.
  static bool Run(WebRequest& request, int maxFrames = 600) {
    request.SendWebRequest();
    return engine::Engine::StepUntil([&] { return request.isDone(); }, maxFrames);
  }

  // The base address already ends in a slash.
  std::string Url(const std::string& path) const { return server.baseUrl() + path; }

  sandbox::Sandbox server;
};

TEST_F(WebRequestTest, GetSendsHeadersInOrderAndReadsTheAnswer) {
  Answer answer = Answer::Json({{"ok", true}});
  answer.headers.emplace_back("X-Answer", "42");
  server.SetAnswer("api/thing", answer);

  // The & straight after the ? leaves an empty piece that must not count as a parameter. The
  // escaped text contains &, = and #, which would otherwise split or cut the query.
  auto request = WebRequest::Get(Url("api/thing?&a=1&text=" + WebRequest::EscapeURL("x&y=z #?")));
  request->SetRequestHeader("User-Agent", "agent");
  request->SetRequestHeader("X-Second", "2");
  request->SetRequestHeader("Authorization", "Basic abc");
  request->SetRequestHeader("X-Second", "two");  // replaces, keeps its place
  ASSERT_TRUE(Run(*request));

  EXPECT_EQ(request->result(), WebRequest::Result::Success);
  EXPECT_EQ(request->responseCode(), 200);
  EXPECT_EQ(request->error(), "");
  EXPECT_EQ(request->text(), R"({"ok":true})");
  // Sent as X-Answer and looked up in lower case: header lookup ignores case.
  EXPECT_EQ(request->GetResponseHeader("x-answer"), "42");
  EXPECT_EQ(request->GetResponseHeader("Content-Type"), "application/json");
  EXPECT_FLOAT_EQ(request->progress(), 1.0f);

  auto got = server.LastRequest("api/thing");
  ASSERT_TRUE(got);
  EXPECT_EQ(got->method, "GET");
  EXPECT_EQ(got->Query("a"), "1");
  EXPECT_EQ(got->Query("text"), "x&y=z #?");
  // Just a and text: the empty piece is gone and the escaped & has not made a third.
  EXPECT_EQ(got->query.size(), 2u);
  std::vector<std::string> ours;
  // The client adds headers of its own, so the list is narrowed to the ones set here. Collecting
  // them in a vector keeps the order in which they arrived.
  for (auto& [name, value] : got->headers)
    if (name == "User-Agent" || name == "X-Second" || name == "Authorization") ours.push_back(name + "=" + value);
  EXPECT_EQ(ours, (std::vector<std::string>{"User-Agent=agent", "X-Second=two", "Authorization=Basic abc"}));
}

TEST_F(WebRequestTest, PostSendsTheRawBodyWithItsContentType) {
  server.SetAnswer("api/post", Answer::Text("done"));
  const std::string body = R"({"x":1,"name":"caf\u00e9"})";
  auto request = WebRequest::Post(Url("api/post"), body, "application/json");
  ASSERT_TRUE(Run(*request));

  EXPECT_EQ(request->result(), WebRequest::Result::Success);
  EXPECT_EQ(request->text(), "done");
  auto got = server.LastRequest("api/post");
  ASSERT_TRUE(got);
  EXPECT_EQ(got->method, "POST");
  // The body must arrive byte for byte, neither re-encoded nor treated as a form.
  EXPECT_EQ(got->body, body);
  EXPECT_EQ(got->Header("Content-Type"), "application/json");
}

TEST_F(WebRequestTest, MultipartFormCarriesFilesBinaryPartsAndFieldsInOrder) {
  server.SetAnswer("api/upload", Answer::Text("ok"));
  // The length is given because the bytes include a zero, at which a plain literal would stop.
  const std::string image("\x89PNG\r\n\x1a\n\0\x01\x02", 11);
  auto request = WebRequest::PostForm(Url("api/upload"),
                                      {engine::MultipartFormSection::Binary("raw", std::string("\0\xff", 2)),
                                       engine::MultipartFormSection::File("image", "photo \"1\".png", image),
                                       engine::MultipartFormSection::Field("text", "hello & bye"),
                                       engine::MultipartFormSection::Field("bundle_id", "b")});
  ASSERT_TRUE(Run(*request));
  EXPECT_EQ(request->result(), WebRequest::Result::Success);
  EXPECT_FLOAT_EQ(request->uploadProgress(), 1.0f);

  auto got = server.LastRequest("api/upload");
  ASSERT_TRUE(got);
  // The boundary is chosen by the client, so the test looks for the parameter and not its value.
  // That the server could split the parts below shows that it fits the body.
  EXPECT_NE(got->Header("Content-Type").find("multipart/form-data; boundary="), std::string::npos);
  ASSERT_EQ(got->parts.size(), 4u);
  EXPECT_EQ(got->parts[0].name, "raw");
  EXPECT_EQ(got->parts[0].data, std::string("\0\xff", 2));
  // A binary part has no file name, and that is what separates it from a file.
  EXPECT_FALSE(got->parts[0].isFile());
  EXPECT_EQ(got->parts[1].name, "image");
  // A quote in a file name cannot end the parameter.
  EXPECT_EQ(got->parts[1].fileName, "photo %221%22.png");
  EXPECT_EQ(got->parts[1].data, image);
  EXPECT_EQ(got->parts[2].name, "text");
  EXPECT_EQ(got->parts[2].data, "hello & bye");
  EXPECT_EQ(got->parts[3].data, "b");
}

TEST_F(WebRequestTest, OneCookieJarCarriesTheSessionToLaterRequests) {
  server.SetAnswer("api/me", Answer::Text("me"));
  // No answer is registered for this path: the sandbox opens the session itself and sets its
  // cookie.
  auto session = WebRequest::Post(Url("api/session"), R"({"socialId":"s1"})", "application/json");
  ASSERT_TRUE(Run(*session));
  ASSERT_EQ(session->result(), WebRequest::Result::Success);
  ASSERT_EQ(server.sessions().size(), 1u);

  auto later = WebRequest::Get(Url("api/me"));
  ASSERT_TRUE(Run(*later));
  auto got = server.LastRequest("api/me");
  ASSERT_TRUE(got);
  // The cookie was never handed to the second request, so it can have come from the shared jar
  // alone.
  EXPECT_EQ(got->Cookie(sandbox::Sandbox::kSessionCookie), server.sessions()[0]);
  EXPECT_TRUE(server.HasValidSession(*got));
}

// A way for a request to go wrong and what the caller should then read from it.
struct FailureCase {
  std::string name;
  Answer answer;
  WebRequest::Result result;
  // 0 when the request ended before an answer's head was read.
  int64_t code;
  std::string error;
  // The text the caller sees, which is not always what the server sent: after a connection error
  // it is empty.
  std::string body;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

// Takes the server and helpers from WebRequestTest and adds the table row as its parameter.
class WebRequestFailureTest : public WebRequestTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(WebRequestFailureTest, EndsWithTheRightResultAndText) {
  const FailureCase& c = GetParam();
  server.SetAnswer("api/fail", c.answer);
  auto request = WebRequest::Get(Url("api/fail"));
  // Matters for the stalled row, which has no other way to end; the other rows finish by
  // themselves.
  request->SetTimeout(2.0);
  // 400 frames are 6.7 s of engine time: well past the time-out.
  ASSERT_TRUE(Run(*request, 400));
  EXPECT_EQ(request->result(), c.result);
  EXPECT_EQ(request->responseCode(), c.code);
  EXPECT_EQ(request->error(), c.error);
  EXPECT_EQ(request->text(), c.body);
  EXPECT_EQ(WebRequest::ActiveCount(), 0);
}

// With a ProtocolError a complete answer arrived with a failing status, so its body is kept and
// the error is its status line. With a ConnectionError the exchange itself broke: ResetMidAnswer
// keeps the 200 it had read but loses its partial body, while Dropped and StalledTimesOut never
// got as far as a status.
INSTANTIATE_TEST_SUITE_P(
    Kinds, WebRequestFailureTest,
    ::testing::Values(
        FailureCase{"Http500KeepsTheBody", Answer::Error(500, 110, "banned"), WebRequest::Result::ProtocolError, 500,
                    "HTTP/1.1 500 Internal Server Error", R"({"code":110,"message":"banned"})"},
        FailureCase{"Http404", Answer::Text("", 404), WebRequest::Result::ProtocolError, 404,
                    "HTTP/1.1 404 Not Found", ""},
        FailureCase{"Dropped", Answer::Dropped(), WebRequest::Result::ConnectionError, 0,
                    "Connection closed by the server", ""},
        FailureCase{"ResetMidAnswer", Answer::ResetMidAnswer({{"response", std::string(20000, 'x')}}),
                    WebRequest::Result::ConnectionError, 200, "Connection closed by the server", ""},
        FailureCase{"StalledTimesOut", Answer::Stalled(), WebRequest::Result::ConnectionError, 0, "Request timeout",
                    ""}),
    [](const auto& info) { return info.param.name; });

// Uses the port of a server that has just stopped, where a connection is refused at once.
TEST_F(WebRequestTest, RefusedConnectionIsAConnectionError) {
  sandbox::Sandbox closed;
  ASSERT_TRUE(closed.Start());
  const std::string url = closed.baseUrl() + "api/x";
  closed.Stop();
  auto request = WebRequest::Get(url);
  ASSERT_TRUE(Run(*request));
  EXPECT_EQ(request->result(), WebRequest::Result::ConnectionError);
  EXPECT_EQ(request->error(), "Cannot connect to destination host");
  EXPECT_EQ(request->responseCode(), 0);
}

TEST_F(WebRequestTest, ATestReachesNoHostButThisMachine) {
  // The test programs switch the guard on; a request anywhere else fails before any name lookup.
  ASSERT_TRUE(engine::LoopbackOnly::enabled());
  struct Row {
    const char* url;
    bool allowed;
  };
  // The refused rows cover a name, a private IPv4 address and an IPv6 address. The allowed ones
  // show that the whole 127 range counts as this machine, not just 127.0.0.1.
  const Row rows[] = {
      {"https://content.vorlroom.example/gifts/1.png", false},
      {"http://10.1.2.3:8080/api/x", false},
      {"http://[2001:db8::1]/x", false},
      {"http://127.0.0.1:1/x", true},
      {"http://127.3.4.5:1/x", true},
      {"http://localhost:1/x", true},
      {"http://[::1]:1/x", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.url);
    // A new capture for each row, so that a refusal logged for an earlier row cannot satisfy or
    // spoil this one.
    vorltest::LogCapture log;
    auto request = WebRequest::Get(row.url);
    request->SendWebRequest();
    if (!row.allowed) {
      // No frame has been stepped, so the refusal came from SendWebRequest itself.
      EXPECT_TRUE(request->isDone()) << "refused at once";
      EXPECT_EQ(request->result(), WebRequest::Result::ConnectionError);
      EXPECT_TRUE(log.Contains("[LoopbackOnly] Refused")) << "and said so";
    } else {
      ASSERT_TRUE(Run(*request));
      EXPECT_FALSE(log.Contains("[LoopbackOnly]"));
      // Nothing is expected to listen on port 1. Failing at the connection, with no guard message
      // in the log, shows that the request got past the guard.
      EXPECT_EQ(request->error(), "Cannot connect to destination host");
    }
  }
}

TEST_F(WebRequestTest, TimeOutCountsStalledEngineTimeOnly) {
  // A slow answer that keeps arriving in time is not a stall.
  server.SetAnswer("api/slow", Answer::Text("late").Slow(50));
  auto slow = WebRequest::Get(Url("api/slow"));
  slow->SetTimeout(2.0);
  // The wait is longer than the time-out, so a request wrongly taken for stalled would have time
  // to fail.
  ASSERT_TRUE(Run(*slow, 600));
  EXPECT_EQ(slow->result(), WebRequest::Result::Success) << slow->error() << " code " << slow->responseCode();
  EXPECT_EQ(slow->text(), "late");

  server.SetAnswer("api/stall", Answer::Stalled());
  auto stalled = WebRequest::Get(Url("api/stall"));
  stalled->SetTimeout(1.0);
  stalled->SendWebRequest();
  // One frame short of the limit of 60, so the time-out must come neither early nor, by the 5
  // frames allowed next, late.
  Step(59);  // 0.98 s
  EXPECT_FALSE(stalled->isDone());
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return stalled->isDone(); }, 5));
  EXPECT_EQ(stalled->error(), "Request timeout");
}

TEST_F(WebRequestTest, AbortAndDestructionEndARequestInFlight) {
  server.SetAnswer("api/stall", Answer::Stalled());
  auto request = WebRequest::Get(Url("api/stall"));
  // Rules out the time-out as the reason for the end.
  request->SetTimeout(0);
  request->SendWebRequest();
  Step(3);
  request->Abort();
  // No frame since Abort: the request is finished when the call returns.
  EXPECT_TRUE(request->isDone());
  EXPECT_EQ(request->error(), "Request aborted");

  auto dropped = WebRequest::Get(Url("api/stall"));
  dropped->SendWebRequest();
  Step(3);
  // Destroys a request that still waits for its answer. The frames after it give leftover events a
  // chance to arrive, and they must not touch the destroyed object.
  dropped.reset();
  Step(3);
  EXPECT_EQ(WebRequest::ActiveCount(), 0);
}

TEST_F(WebRequestTest, InvalidUrlFailsWithoutSending) {
  auto request = WebRequest::Get("not a url");
  // The address is rejected before a connection is tried, so the request is done without stepping
  // a frame.
  request->SendWebRequest();
  EXPECT_TRUE(request->isDone());
  EXPECT_EQ(request->result(), WebRequest::Result::ConnectionError);
  EXPECT_EQ(request->error(), "Invalid URL");
}

// Only the web's schemes are fetched, whatever their case: a local file, an app resource or another
// protocol fails at once and nothing is read.
TEST_F(WebRequestTest, OnlyHttpAndHttpsAddressesAreFetched) {
  // A real file with known content, so the empty text below means that it was not read rather than
  // not found.
  const std::string file = vorltest::TestDataRoot() + "/secret.txt";
  { std::ofstream(file, std::ios::binary) << "secret"; }
  // The ftp address points at this machine, so the loopback guard has no reason to refuse it; the
  // scheme is the reason.
  for (const std::string& url : std::vector<std::string>{"file://" + file, "FILE://" + file, "qrc:/assets/main.qml",
                                                         "ftp://127.0.0.1/x", "data:text/plain,secret"}) {
    SCOPED_TRACE(url);
    auto request = WebRequest::Get(url);
    request->SendWebRequest();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), WebRequest::Result::ConnectionError);
    EXPECT_EQ(request->text(), "");
  }
  server.SetAnswer("api/upper", Answer::Text("fetched"));
  std::string upper = server.baseUrl() + "api/upper";
  // Replaces the four letters of http and leaves the rest of the address alone.
  upper.replace(0, 4, "HTTP");
  auto request = WebRequest::Get(upper);
  ASSERT_TRUE(Run(*request));
  EXPECT_EQ(request->text(), "fetched") << "a scheme's case does not matter";
}

// Adds nothing of its own; routines are started on a component, so the test needs one.
class WebRequestHost : public engine::Component {};

// Waits for a request inside a routine. The url is taken by value because the routine goes on
// after the call that made it has returned. The request lives in the coroutine's frame and so
// survives the wait. The string behind out belongs to the caller and must outlive the routine.
engine::Routine Fetch(std::string url, std::string& out) {
  auto request = WebRequest::Get(std::move(url));
  request->SendWebRequest();
  co_await engine::WaitFor(*request);
  out = request->text();
}

TEST_F(WebRequestTest, RoutinesWaitForARequest) {
  server.SetAnswer("api/r", Answer::Text("routine"));
  auto* host = engine::SceneObject::Create("host")->MakeComponent<WebRequestHost>();
  std::string got;
  auto handle = host->StartRoutine(Fetch(Url("api/r"), got));
  // Waits for the routine and not for the request: the text is copied out after the wait, so the
  // request being done would be too early a signal.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !handle.IsRunning(); }, 600));
  EXPECT_EQ(got, "routine");
}

TEST_F(WebRequestTest, LargeAnswerReportsDownloadProgress) {
  const std::string big(2 * 1024 * 1024, 'a');
  server.SetAnswer("api/big", Answer::Text(big));
  auto request = WebRequest::Get(Url("api/big"));
  request->SendWebRequest();
  float seen = 0;
  ASSERT_TRUE(engine::Engine::StepUntil([&] {
    // Keeps the highest value seen before the end. How often the condition runs during the
    // transfer depends on timing, so just the upper limit is checked below.
    if (!request->isDone()) seen = std::max(seen, request->downloadProgress());
    return request->isDone();
  }));
  EXPECT_EQ(request->text().size(), big.size());
  EXPECT_EQ(request->downloadedBytes(), big.size());
  EXPECT_LE(seen, 1.0f);
}

// Block parsers read an answer where it is: its storage runs on past its end, also once taken.
TEST_F(WebRequestTest, BodiesKeepRoomForBlockParsersBehindThem) {
  // An empty body, a tiny one, and one of 3145735 bytes, a size that is not a round number, so
  // that spare room does not come about by chance.
  for (const std::string& body : {std::string(), std::string("ok"), std::string(3 * 1024 * 1024 + 7, 'b')}) {
    server.SetAnswer("api/sized", Answer::Text(body));
    auto request = WebRequest::Get(Url("api/sized"));
    ASSERT_TRUE(Run(*request));
    ASSERT_EQ(request->result(), WebRequest::Result::Success) << request->error();
    // On a mismatch this prints the two sizes, not megabytes of text.
    EXPECT_TRUE(request->text() == body) << "size " << request->text().size() << " of " << body.size();
    EXPECT_GE(request->text().capacity() - request->text().size(), WebRequest::kBodyPadding);
    // Taking the text must hand over its storage as it is: a copy cut to fit would lose the room
    // behind the end.
    const std::string taken = request->TakeText();
    EXPECT_GE(taken.capacity() - taken.size(), WebRequest::kBodyPadding);
  }
}

TEST_F(WebRequestTest, AFollowedRedirectAnswersWithItsTargetsBody) {
  Answer moved = Answer::Text("moved away", 302);
  moved.headers.emplace_back("Location", Url("api/target"));
  server.SetAnswer("api/old", moved);
  server.SetAnswer("api/target", Answer::Text("the target"));
  auto request = WebRequest::Get(Url("api/old"));
  ASSERT_TRUE(Run(*request));
  EXPECT_EQ(request->result(), WebRequest::Result::Success) << request->error();
  EXPECT_EQ(request->responseCode(), 200);
  // The redirect had a body of its own, "moved away", which must not show up here or in front of
  // this text.
  EXPECT_EQ(request->text(), "the target");
}

// The done hook runs once, with the result already final, however the request ends; an answer's
// hook runs as the answer is handled, with no frame needed in between.
TEST_F(WebRequestTest, TheDoneHookRunsOnceWhenTheResultIsFinal) {
  server.SetAnswer("api/ok", Answer::Text("fine"));
  server.SetAnswer("api/stall", Answer::Stalled());
  // What the hook saw at the moment it ran. The checks use these copies, since the request could
  // look finished later even if the hook had come too early.
  struct Seen {
    int calls = 0;
    bool done = false;
    WebRequest::Result result = WebRequest::Result::InProgress;
    std::string text;
  };
  // The hook holds plain references, so the Seen must outlive the request; the tests below declare
  // it first for that reason.
  const auto watch = [](WebRequest& request, Seen& seen) {
    request.SetOnDone([&request, &seen] {
      ++seen.calls;
      seen.done = request.isDone();
      seen.result = request.result();
      seen.text = request.text();
    });
  };

  Seen answered;
  auto ok = WebRequest::Get(Url("api/ok"));
  watch(*ok, answered);
  ok->SendWebRequest();
  // Handles events without stepping a frame, so a hook that waited for the next frame would never
  // be called here.
  for (int i = 0; i < 600 && answered.calls == 0; ++i) engine::Engine::ProcessEvents(5);
  EXPECT_EQ(answered.calls, 1);
  EXPECT_TRUE(answered.done);
  EXPECT_EQ(answered.result, WebRequest::Result::Success);
  EXPECT_EQ(answered.text, "fine");

  // Three ends without an answer: an address that cannot be used, an abort before sending, and an
  // abort in flight.
  Seen invalid, unsent, aborted;
  auto bad = WebRequest::Get("not a url");
  watch(*bad, invalid);
  bad->SendWebRequest();
  auto never = WebRequest::Get(Url("api/ok"));
  watch(*never, unsent);
  // Aborting a request that was never sent still finishes it and runs its hook.
  never->Abort();
  auto stalled = WebRequest::Get(Url("api/stall"));
  watch(*stalled, aborted);
  stalled->SendWebRequest();
  Step(3);
  // Still waiting after three frames, so the one call counted later comes from Abort.
  EXPECT_EQ(aborted.calls, 0);
  stalled->Abort();
  // Gives a second, late call the chance to show up before the counts are checked.
  Step(3);
  for (const Seen* seen : {&invalid, &unsent, &aborted}) {
    EXPECT_EQ(seen->calls, 1);
    EXPECT_TRUE(seen->done);
    EXPECT_EQ(seen->result, WebRequest::Result::ConnectionError);
  }
  // The first request's hook has not run again during the steps made for the others.
  EXPECT_EQ(answered.calls, 1);
}

// Used in both directions: in escapes to out, and out unescapes to in.
struct EscapeCase {
  std::string in;
  std::string out;
};

// A plain TEST without the fixture, since these are static functions that need neither engine nor
// server.
TEST(WebRequestEscape, EscapesEverythingOutsideTheUnreservedSet) {
  // Escaping works on bytes, not characters: the two-byte UTF-8 character becomes two escapes, and
  // a zero byte becomes %00. A space becomes %20, not a plus sign.
  const std::vector<EscapeCase> cases = {
      {"abcXYZ019-._~", "abcXYZ019-._~"},
      {"a b", "a%20b"},
      {"a&b=c", "a%26b%3Dc"},
      {"#?/+:@!*'()", "%23%3F%2F%2B%3A%40%21%2A%27%28%29"},
      {"\xc3\xa9", "%C3%A9"},
      {std::string("\0", 1), "%00"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WebRequest::EscapeURL(c.in), c.out) << c.in;
    // The way back has to restore the input exactly, including the zero byte, which std::string
    // compares like any other.
    EXPECT_EQ(WebRequest::UnEscapeURL(c.out), c.in) << c.out;
  }
  // A percent sign without two hexadecimal digits after it is kept as it stands; unescaping
  // neither fails nor drops it.
  EXPECT_EQ(WebRequest::UnEscapeURL("100%"), "100%");
  EXPECT_EQ(WebRequest::UnEscapeURL("%zz"), "%zz");
}

}  // namespace
