// Plain-HTTP addresses go over the engine's own connections; these tests hold them to what
// callers saw from Qt's path: framings, failures, kept-alive connections, compression, cookies,
// redirects and the headers a server receives.
#include "engine/net/HttpExchange.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/net/WebRequest.h"
#include "sandbox/Sandbox.h"
#include "support/TestSupport.h"

using engine::WebRequest;
using engine::httpwire::HttpExchange;
using sandbox::Answer;

namespace {

// Gives each test its own server. Url() reaches it by address, over the engine's connections, and
// NamedUrl() by host name, over Qt's, so a test picks the path through the address it builds. The
// server is held by pointer so that a test can replace it half way.
class HttpExchangeTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    server = std::make_unique<sandbox::Sandbox>();
    // A fatal failure here makes gtest skip the test body, so tests can use the server without
    // checking it.
    ASSERT_TRUE(server->Start());
  }

  // Sends and steps frames until the request ends. False means the frames ran out first, so
  // callers assert on it before reading results. Frames are 1/60 s of engine time: 600 are 10 s.
  static bool Run(WebRequest& request, int maxFrames = 600) {
    request.SendWebRequest();
    return engine::Engine::StepUntil([&] { return request.isDone(); }, maxFrames);
  }

  // The base address ends in a slash, so paths are given without a leading one.
  std::string Url(const std::string& path) const { return server->baseUrl() + path; }
  // The same server by name: Qt's path.
  std::string NamedUrl(const std::string& path) const {
    return "http://localhost:" + std::to_string(server->port()) + "/" + path;
  }

  std::unique_ptr<sandbox::Sandbox> server;
};

// One scripted answer and what the caller should see of it. The first fields drive the server;
// result, code, text and error are the expectations.
struct WireCase {
  // Becomes part of the gtest name, so it must be unique in the table and hold just letters,
  // digits or underscores.
  std::string name;
  // Sent in order; where one piece ends and the next begins is what exercises the parser's
  // handling of partial input.
  std::vector<std::string> pieces;
  // What the server does with the connection after the last piece.
  Answer::AfterWire after;
  WebRequest::Result result;
  int64_t code;
  std::string text;
  std::string error;
};

// gtest finds this by argument type. Without it a failure would dump the struct's raw bytes.
void PrintTo(const WireCase& c, std::ostream* os) { *os << c.name; }

class WireAnswerTest : public HttpExchangeTest, public ::testing::WithParamInterface<WireCase> {};

TEST_P(WireAnswerTest, ReadsTheAnswerAsFramed) {
  const WireCase& c = GetParam();
  server->SetAnswer("api/wire", Answer::OnWire(c.pieces, c.after));
  auto request = WebRequest::Get(Url("api/wire"));
  ASSERT_TRUE(Run(*request));
  EXPECT_EQ(request->result(), c.result);
  // The code follows the head: once a head has been read its status stays, even if the body then
  // fails, and without a complete head it is 0.
  EXPECT_EQ(request->responseCode(), c.code);
  // A broken answer shows no text at all, even when part of the body had arrived.
  EXPECT_EQ(request->text(), c.text);
  EXPECT_EQ(request->error(), c.error);
  // The spare room behind the body is promised for empty and failed answers too, so it is checked
  // for each row.
  EXPECT_GE(request->text().capacity() - request->text().size(), WebRequest::kBodyPadding);
  // A finished request leaves the active count although the object is still alive here.
  EXPECT_EQ(WebRequest::ActiveCount(), 0);
}

// Ends with the blank line that closes the head, so whatever a case appends is body framing.
const std::string kChunkedHead = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nTransfer-Encoding: chunked\r\n\r\n";
// With the connection left open no close will mark the end, so the answer must be recognised as
// complete, or as broken, from its framing alone.
constexpr auto kWireOpen = Answer::AfterWire::Keep;
constexpr auto kWireShut = Answer::AfterWire::Close;
constexpr auto kWhole = WebRequest::Result::Success;
constexpr auto kBroken = WebRequest::Result::ConnectionError;

// Chunk sizes are hexadecimal. In Chunked, 5 + 7 bytes make the 12 of "hello, world", while the
// size line's extension and the trailer are left out of the text. In ChunkFramingSplit the size
// line "10" is cut after its 1 and means 16 bytes, the length of "0123456789abcdef".
// ChunkedCutShort announces a, that is 10, and delivers 5 before the close. NoContent has neither
// a length nor chunks, and must end by its status on an open connection.
INSTANTIATE_TEST_SUITE_P(
    Framings, WireAnswerTest,
    ::testing::Values(
        WireCase{"Chunked",
                 {kChunkedHead, "5\r\nhello\r\n", "7;name=value\r\n, world\r\n", "0\r\nX-Trailer: t\r\n\r\n"},
                 kWireOpen, kWhole, 200, "hello, world", ""},
        // Size lines and line ends split between reads.
        WireCase{"ChunkFramingSplit", {kChunkedHead + "1", "0\r\n0123456789abcdef\r", "\n0\r\n", "\r\n"},
                 kWireOpen, kWhole, 200, "0123456789abcdef", ""},
        WireCase{"HeadSplit", {"HTTP/1.1 200 OK\r\nContent-Le", "ngth: 3\r\n\r", "\nabc"}, kWireOpen, kWhole, 200,
                 "abc", ""},
        WireCase{"EndsWithTheConnection", {"HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\nto the ", "end"},
                 kWireShut, kWhole, 200, "to the end", ""},
        WireCase{"ContinueFirst", {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 201 Created\r\nContent-Length: 2\r\n\r\nok"},
                 kWireOpen, kWhole, 201, "ok", ""},
        WireCase{"BareLineFeeds", {"HTTP/1.1 200 OK\nContent-Length: 2\n\nok"}, kWireOpen, kWhole, 200, "ok", ""},
        WireCase{"NoContent", {"HTTP/1.1 204 No Content\r\n\r\n"}, kWireOpen, kWhole, 204, "", ""},
        WireCase{"ChunkedErrorStatusKeepsItsBody",
                 {"HTTP/1.1 503 Service Unavailable\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nbusy\r\n0\r\n\r\n"},
                 kWireOpen, WebRequest::Result::ProtocolError, 503, "busy", "HTTP/1.1 503 Service Unavailable"},
        WireCase{"ChunkedCutShort", {kChunkedHead + "a\r\n01234"}, kWireShut, kBroken, 200, "",
                 "Connection closed by the server"},
        WireCase{"ClosedInTheHead", {"HTTP/1.1 200 OK\r\nContent-Le"}, kWireShut, kBroken, 0, "",
                 "Connection closed by the server"},
        WireCase{"NotHttp", {"SSH-2.0-OpenSSH\r\n\r\n"}, kWireShut, kBroken, 0, "",
                 "Malformed answer from the server"},
        WireCase{"BadChunkSize", {kChunkedHead + "zz\r\n"}, kWireOpen, kBroken, 200, "",
                 "Malformed answer from the server"},
        WireCase{"BadLength", {"HTTP/1.1 200 OK\r\nContent-Length: 12x\r\n\r\n"}, kWireOpen, kBroken, 200, "",
                 "Malformed answer from the server"}),
    [](const auto& info) { return info.param.name; });

TEST_F(HttpExchangeTest, ASecondRequestReusesTheKeptAliveConnection) {
  server->SetAnswer("api/one", Answer::Text("first"));
  server->SetAnswer("api/two", Answer::Json({{"n", 2}}));
  auto first = WebRequest::Get(Url("api/one"));
  ASSERT_TRUE(Run(*first));
  EXPECT_EQ(first->text(), "first");
  // The finished answer hands its connection back to the idle pool, where the next request can
  // find it.
  EXPECT_EQ(HttpExchange::IdleConnectionCount(), 1);

  auto second = WebRequest::Post(Url("api/two"), R"({"x":1})", "application/json");
  ASSERT_TRUE(Run(*second));
  EXPECT_EQ(second->result(), WebRequest::Result::Success) << second->error();
  EXPECT_EQ(second->text(), R"({"n":2})");
  // Had the second request opened a connection of its own, two would be idle now.
  EXPECT_EQ(HttpExchange::IdleConnectionCount(), 1) << "the same connection went back";
  ASSERT_TRUE(server->LastRequest("api/two"));
  EXPECT_EQ(server->LastRequest("api/two")->body, R"({"x":1})");
}

// However soon a failure is known, a caller hears of it from the event loop, never from inside
// SendWebRequest (where it may still be setting up what the done hook uses).
TEST_F(HttpExchangeTest, ARefusedConnectionIsReportedFromTheEventLoop) {
  // Starting and stopping a server yields a port that was just in use and now has no listener, so
  // connecting is refused rather than left hanging.
  sandbox::Sandbox closed;
  ASSERT_TRUE(closed.Start());
  const std::string url = closed.baseUrl() + "api/x";
  closed.Stop();
  auto request = WebRequest::Get(url);
  int calls = 0;
  // The hook counts its calls, so a second report would show as well as a missing one.
  request->SetOnDone([&calls] { ++calls; });
  request->SendWebRequest();
  // No frame has run since sending, so a call counted here would have come from inside
  // SendWebRequest.
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(request->isDone());
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return request->isDone(); }, 60));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(request->error(), "Cannot connect to destination host");
  EXPECT_EQ(WebRequest::ActiveCount(), 0);
}

// A body past what the socket takes at once goes out as the socket drains.
TEST_F(HttpExchangeTest, ALargePostBodyArrivesWhole) {
  // 12 MiB, meant to be more than a socket accepts in one write, so the rest has to wait for it to
  // drain.
  std::string body(12 * 1024 * 1024, '\0');
  // 7919 % 26 is 15, which shares no factor with 26, so the letters go through the whole alphabet
  // before repeating: a, p, e, t and so on. Pieces sent out of order would therefore show.
  for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>('a' + (i * 7919) % 26);
  server->SetAnswer("api/upload", Answer::Text("stored"));
  auto request = WebRequest::Post(Url("api/upload"), body, "application/octet-stream");
  request->SendWebRequest();
  bool partway = false;
  // The condition is evaluated as frames go by, which makes it a place to sample the progress as
  // well as to test for the end.
  ASSERT_TRUE(engine::Engine::StepUntil([&] {
    const float up = request->uploadProgress();
    // Once set it stays set. A finished request is left out, so the value must have been between 0
    // and 1 while the upload was running.
    partway = partway || (!request->isDone() && up > 0.0f && up < 1.0f);
    return request->isDone();
  }));
  EXPECT_EQ(request->result(), WebRequest::Result::Success) << request->error();
  EXPECT_EQ(request->text(), "stored");
  EXPECT_EQ(request->uploadedBytes(), body.size());
  EXPECT_TRUE(partway) << "the upload was seen under way";
  auto got = server->LastRequest("api/upload");
  ASSERT_TRUE(got);
  // Compares inside EXPECT_TRUE so that a mismatch prints two sizes instead of two bodies of 12
  // MiB.
  EXPECT_TRUE(got->body == body) << got->body.size() << " of " << body.size() << " bytes";
}

// Covers both ways of losing an idle connection: the client finds out when it tries to use it, or
// its loop notices the close earlier.
TEST_F(HttpExchangeTest, AConnectionTheServerClosedWhileIdleIsReplaced) {
  server->SetAnswer("api/one", Answer::Text("first"));
  auto first = WebRequest::Get(Url("api/one"));
  ASSERT_TRUE(Run(*first));
  ASSERT_EQ(HttpExchange::IdleConnectionCount(), 1);

  // The server goes with its connections, at once and unseen by the client, and comes back on
  // the same port.
  const int port = server->port();
  // The new server object is built before the assignment destroys the old one, but it takes the
  // port in Start, after the old one is gone. No frame runs from here until the second request is
  // sent, so the client still counts its dead connection as idle.
  server = std::make_unique<sandbox::Sandbox>();
  ASSERT_TRUE(server->Start(port));
  server->SetAnswer("api/two", Answer::Text("second"));
  // A POST is the harder case, since sending a body again could make a server act twice.
  auto second = WebRequest::Post(Url("api/two"), "body", "text/plain");
  ASSERT_TRUE(Run(*second));
  EXPECT_EQ(second->result(), WebRequest::Result::Success) << second->error();
  EXPECT_EQ(second->text(), "second");
  // The retry must reach the new server exactly once.
  EXPECT_EQ(server->RequestCount("api/two"), 1);

  // Closed while the client's loop runs: the idle connection is let go before anyone uses it.
  server->SetAnswer("api/three",
                    Answer::OnWire({"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"}, Answer::AfterWire::Close));
  auto third = WebRequest::Get(Url("api/three"));
  ASSERT_TRUE(Run(*third));
  EXPECT_EQ(third->text(), "ok");
  // The close reaches the client as an event, perhaps after the answer is done, so frames are
  // stepped until the pool is empty.
  EXPECT_TRUE(engine::Engine::StepUntil([] { return HttpExchange::IdleConnectionCount() == 0; }, 60));
}

// An answer that stops half way: its head and part of its body arrive, the rest never does.
Answer HangingMidBody() {
  return Answer::OnWire({"HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n" + std::string(30000, 'x')},
                        Answer::AfterWire::Hang);
}

TEST_F(HttpExchangeTest, AbortMidBodyEndsAtOnceAndDropsTheConnection) {
  server->SetAnswer("api/half", HangingMidBody());
  auto request = WebRequest::Get(Url("api/half"));
  // Keeps the time-out from ending the request, so that Abort is what ends it.
  request->SetTimeout(0);
  request->SendWebRequest();
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return request->downloadedBytes() == 30000; }, 600));
  EXPECT_FALSE(request->isDone());
  // 30000 of 100000 bytes; the total comes from Content-Length.
  EXPECT_NEAR(request->downloadProgress(), 0.3f, 1e-6);
  // Abort finishes the request before it returns: no frame is stepped between here and the checks.
  request->Abort();
  EXPECT_TRUE(request->isDone());
  EXPECT_EQ(request->result(), WebRequest::Result::ConnectionError);
  EXPECT_EQ(request->error(), "Request aborted");
  // The 30000 bytes already received are dropped, not handed over as a short body.
  EXPECT_EQ(request->text(), "");
  EXPECT_EQ(WebRequest::ActiveCount(), 0);
  EXPECT_EQ(HttpExchange::IdleConnectionCount(), 0) << "a half-read answer cannot carry another";

  server->SetAnswer("api/after", Answer::Text("fresh"));
  // The next request has to open a new connection and must not be fed leftovers of the aborted
  // answer.
  auto after = WebRequest::Get(Url("api/after"));
  ASSERT_TRUE(Run(*after));
  EXPECT_EQ(after->text(), "fresh");
}

TEST_F(HttpExchangeTest, AStallMidBodyTimesOutOnTheEngineClock) {
  server->SetAnswer("api/half", HangingMidBody());
  auto request = WebRequest::Get(Url("api/half"));
  request->SetTimeout(1.0);
  request->SendWebRequest();
  // Waits for the last byte that will come; the silence that the time-out measures starts here.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return request->downloadedBytes() == 30000; }, 30));
  // 58 frames are 0.97 s, just under the limit of 1 s. The step after allows 5 more frames, so the
  // end must fall close to 60.
  Step(58);
  EXPECT_FALSE(request->isDone());
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return request->isDone(); }, 5));
  EXPECT_EQ(request->error(), "Request timeout");
  // The head had arrived, so its status remains although the request failed and its text is empty.
  EXPECT_EQ(request->responseCode(), 200);
  EXPECT_EQ(request->text(), "");
}

// Compresses a text in one go. windowBits also selects the wrapping in zlib: 15 writes a zlib
// header, 15 + 16 a gzip header, and -15 no header at all.
std::string Deflated(const std::string& text, int windowBits) {
  z_stream z{};
  deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
  // The single Z_FINISH call below needs room for the complete output, so the size is zlib's own
  // upper bound plus some slack.
  std::string out(deflateBound(&z, static_cast<uLong>(text.size())) + 32, '\0');
  // zlib's interface takes a non-const pointer, though it does not write to its input.
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  z.avail_in = static_cast<uInt>(text.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  deflate(&z, Z_FINISH);
  // Cuts the buffer from the upper bound to the bytes actually written.
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

TEST_F(HttpExchangeTest, CompressedAnswersArriveDecoded) {
  std::string text;
  // Comes to 248890 bytes of very regular text, far more than its compressed form, so the decoder
  // has to produce much more than it reads.
  for (int i = 0; i < 20000; ++i) text += "{\"id\":" + std::to_string(i) + "},";
  struct Case {
    std::string encoding;
    std::string body;
  };
  // The last two cases carry the same encoding name, so the client can tell them apart by the
  // bytes alone.
  const std::vector<Case> cases = {
      {"gzip", Deflated(text, 15 + 16)},
      {"deflate", Deflated(text, 15)},
      {"deflate", Deflated(text, -15)},  // raw deflate, as some servers send it
  };
  for (const Case& c : cases) {
    Answer answer = Answer::Text(c.body);
    answer.headers.emplace_back("Content-Encoding", c.encoding);
    server->SetAnswer("api/packed", answer);
    auto request = WebRequest::Get(Url("api/packed"));
    ASSERT_TRUE(Run(*request));
    EXPECT_EQ(request->result(), WebRequest::Result::Success) << c.encoding << ": " << request->error();
    EXPECT_TRUE(request->text() == text) << c.encoding << " gave " << request->text().size() << " bytes";
    // The room behind the body must exist after decoding, not just behind the bytes received.
    EXPECT_GE(request->text().capacity() - request->text().size(), WebRequest::kBodyPadding);
  }
  // The caller set no such header, so this is what the client offers by itself.
  EXPECT_EQ(server->LastRequest("api/packed")->Header("Accept-Encoding"), "gzip, deflate");

  // The first 100 bytes are proper gzip and the next 50 are not, so decoding starts well and then
  // fails. Whatever was decoded by then must not reach the caller.
  Answer broken = Answer::Text(Deflated(text, 15 + 16).substr(0, 100) + std::string(50, '!'));
  broken.headers.emplace_back("Content-Encoding", "gzip");
  server->SetAnswer("api/broken", broken);
  auto request = WebRequest::Get(Url("api/broken"));
  ASSERT_TRUE(Run(*request));
  EXPECT_EQ(request->result(), WebRequest::Result::ConnectionError);
  EXPECT_EQ(request->text(), "");

  // A caller that asks for an encoding itself gets the bytes as sent.
  Answer packed = Answer::Text(Deflated("abc", 15 + 16));
  packed.headers.emplace_back("Content-Encoding", "gzip");
  server->SetAnswer("api/asked", packed);
  auto asked = WebRequest::Get(Url("api/asked"));
  // Setting this header takes over the negotiation, so the answer is left compressed.
  asked->SetRequestHeader("Accept-Encoding", "gzip");
  ASSERT_TRUE(Run(*asked));
  EXPECT_EQ(asked->text(), packed.body);
}

TEST_F(HttpExchangeTest, RepeatedHeadersAreJoinedAndEveryCookieIsKept) {
  // The jar is shared by all requests and outlives them, so cookies left by earlier ones have to
  // go first.
  WebRequest::ClearCookies();
  server->SetAnswer("api/h", Answer::OnWire({"HTTP/1.1 200 OK\r\nX-A: 1\r\nSet-Cookie: a=1; Path=/\r\nX-B: b\r\n"
                                             "x-a: 2\r\nSet-Cookie: b=2; Path=/\r\nContent-Length: 0\r\n\r\n"}));
  auto request = WebRequest::Get(Url("api/h"));
  ASSERT_TRUE(Run(*request));
  // Names are matched without regard to case, so X-A and x-a are one header with its values joined
  // in order.
  EXPECT_EQ(request->GetResponseHeader("X-A"), "1, 2");
  std::vector<std::string> names;
  for (const auto& [name, value] : request->GetResponseHeaders()) names.push_back(name);
  // A repeated header is listed once, at the place and in the spelling of its last appearance: X-A
  // gives way to x-a, after X-B.
  EXPECT_EQ(names, (std::vector<std::string>{"X-B", "x-a", "Set-Cookie", "Content-Length"}));
  // Set-Cookie is listed once above, yet both cookies must be in the jar.
  const std::string cookies = WebRequest::CookieHeaderFor(Url(""));
  EXPECT_NE(cookies.find("a=1"), std::string::npos) << cookies;
  EXPECT_NE(cookies.find("b=2"), std::string::npos) << cookies;

  server->SetAnswer("api/next", Answer::Text("n"));
  auto next = WebRequest::Get(Url("api/next"));
  ASSERT_TRUE(Run(*next));
  EXPECT_EQ(server->LastRequest("api/next")->Cookie("b"), "2");
}

// What a redirect status does to a POST: the method and body that should arrive at the target.
struct RedirectCase {
  int status;
  std::string method;  // as the target receives it
  std::string body;
};

TEST_F(HttpExchangeTest, RedirectsChangeAPostAsQtDoes) {
  // 301, 302 and 303 turn the POST into a GET without a body; 307 and 308 repeat it unchanged.
  const std::vector<RedirectCase> cases = {
      {301, "GET", ""}, {302, "GET", ""}, {303, "GET", ""}, {307, "POST", "payload"}, {308, "POST", "payload"},
  };
  server->SetAnswer("api/target", Answer::Text("the target"));
  for (const RedirectCase& c : cases) {
    Answer moved = Answer::Text("moved", c.status);
    // The address is relative, so it has to be resolved against the request's own. The query marks
    // the round, which shows that the last request at the target belongs to this status and not to
    // the one before.
    moved.headers.emplace_back("Location", "/api/target?from=" + std::to_string(c.status));
    server->SetAnswer("api/moved", moved);
    auto request = WebRequest::Post(Url("api/moved"), "payload", "text/plain");
    ASSERT_TRUE(Run(*request));
    EXPECT_EQ(request->result(), WebRequest::Result::Success) << c.status << ": " << request->error();
    // The caller sees the target's status, not that of the redirect.
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->text(), "the target");
    auto got = server->LastRequest("api/target");
    ASSERT_TRUE(got);
    EXPECT_EQ(got->Query("from"), std::to_string(c.status));
    EXPECT_EQ(got->method, c.method) << c.status;
    EXPECT_EQ(got->body, c.body) << c.status;
  }
}

TEST_F(HttpExchangeTest, RedirectsCrossBetweenThePathsAndLoopsEnd) {
  // From the engine's connections to Qt's (a host name), which follows the rest itself.
  Answer toNamed = Answer::Text("", 302);
  toNamed.headers.emplace_back("Location", NamedUrl("api/named"));
  server->SetAnswer("api/start", toNamed);
  Answer toPlain = Answer::Text("", 307);
  toPlain.headers.emplace_back("Location", Url("api/end"));
  server->SetAnswer("api/named", toPlain);
  server->SetAnswer("api/end", Answer::Text("end"));
  auto request = WebRequest::Get(Url("api/start"));
  ASSERT_TRUE(Run(*request));
  EXPECT_EQ(request->result(), WebRequest::Result::Success) << request->error();
  EXPECT_EQ(request->text(), "end");
  // (Qt may ask a name on more than one connection when it is slow to connect: at least once.)
  EXPECT_GE(server->RequestCount("api/named"), 1);

  Answer loop = Answer::Text("", 302);
  loop.headers.emplace_back("Location", "/api/loop");
  server->SetAnswer("api/loop", loop);
  auto looping = WebRequest::Get(Url("api/loop"));
  ASSERT_TRUE(Run(*looping));
  EXPECT_EQ(looping->result(), WebRequest::Result::ConnectionError);
  EXPECT_EQ(looping->error(), "Redirect limit exceeded");
  // The first request plus 50 followed redirects; the next redirect is the one refused.
  EXPECT_EQ(server->RequestCount("api/loop"), 51);
}

// The server cannot tell the two paths apart by the headers it receives.
TEST_F(HttpExchangeTest, TheServerSeesTheHeadersQtsPathSends) {
  WebRequest::ClearCookies();
  // A session on each name of the server: the jar keeps cookies by host.
  for (const std::string& url : {Url("api/session"), NamedUrl("api/session")}) {
    auto session = WebRequest::Post(url, R"({"socialId":"s"})", "application/json");
    ASSERT_TRUE(Run(*session));
  }
  server->SetAnswer("api/seen", Answer::Text("seen"));
  const auto headersSeen = [this](const std::string& url, bool post) {
    auto request = post ? WebRequest::Post(url, R"({"a":1})", "application/json") : WebRequest::Get(url);
    request->SetRequestHeader("X-Mine", "1");
    // EXPECT and not ASSERT, since ASSERT returns without a value and this lambda returns a map.
    EXPECT_TRUE(Run(*request));
    EXPECT_EQ(request->result(), WebRequest::Result::Success) << url << ": " << request->error();
    std::map<std::string, std::string> seen;
    auto got = server->LastRequest("api/seen");
    if (!got) return seen;
    // Takes copies, as the name is changed in the next step.
    for (auto [name, value] : got->headers) {
      // Header names are case-insensitive, so a different spelling must not count as a difference.
      // The unsigned char matters because tolower is undefined for negative values.
      std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
      // Qt offers the encodings its build decodes; these connections offer gzip and deflate,
      // which every server that compresses speaks.
      seen[name] = name == "host" || name == "cookie" || name == "accept-encoding" ? "" : value;
    }
    return seen;
  };
  for (bool post : {false, true}) {
    const auto plain = headersSeen(Url("api/seen"), post);
    const auto qt = headersSeen(NamedUrl("api/seen"), post);
    EXPECT_EQ(plain, qt) << (post ? "POST" : "GET");
    // Two paths that both forgot the cookie would compare equal, so its presence is checked too.
    // Checking one side is enough, given that the maps match.
    EXPECT_EQ(plain.count("cookie"), 1u);
  }
}

}  // namespace
