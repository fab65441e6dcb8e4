// What a request record becomes on the wire: address, query, body, form and headers.

#include <clocale>

#include "analytics/ChannelUtils.h"
#include "net/backend/BackendTestSupport.h"
#include "core/mapping/RecordImpl.h"

namespace backend_test {
namespace {

using sandbox::Answer;

// The outer loop walks the received headers, so the result keeps the order on the wire, not the
// order of `wanted`. Names match without regard to case but are returned in the spelling of
// `wanted`. A header that came twice is listed twice, and one that did not come is left out.
std::vector<std::string> HeaderNames(const sandbox::ReceivedRequest& r, const std::vector<std::string>& wanted) {
  std::vector<std::string> names;
  for (const auto& [name, value] : r.headers)
    for (const auto& w : wanted)
      if (Vorl::Records::KeyEqualsIgnoreCase(name, w)) names.push_back(w);
  return names;
}

TEST_F(BackendTest, GetSendsOwnFieldsThenTheBundleIdEscapedAndInvariant) {
  // A device locale with a decimal comma must not reach the query.
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  // The string is copied because a later setlocale call may overwrite the buffer behind the
  // returned pointer.
  const std::string saved = previous ? previous : "C";
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  ThingGetRequest request;
  request.text = "a&b=c #?";
  request.bundleId = "b";
  server.SetAnswer("api/test/get", Answer::Envelope({{"success", true}, {"value", 5}}));
  auto state = Send<ThingResponse>(request);
  // Restored before the first check: a failing ASSERT returns from the test at once and would
  // leave the changed locale to the tests after it.
  std::setlocale(LC_NUMERIC, saved.c_str());

  EXPECT_TRUE(state->isSuccess()) << state->error();
  auto got = server.LastRequest("api/test/get");
  ASSERT_TRUE(got);
  EXPECT_EQ(got->method, "GET");
  // The whole raw query is compared, so field order and the leading "&" count too. In "a&b=c #?"
  // the "&" becomes %26, "=" %3D, the space %20 and not "+", "#" %23 and "?" %3F. The ratio keeps
  // its decimal point, and bundle_id follows the record's own fields.
  EXPECT_EQ(got->rawQuery, "&a=1&flag=true&text=a%26b%3Dc%20%23%3F&ratio=1.5&kind=Second&bundle_id=b");
  EXPECT_EQ(got->Query("text"), "a&b=c #?");
  EXPECT_FALSE(got->Query("list"));
  EXPECT_FALSE(got->Query("requestName"));
  EXPECT_EQ(got->body, "");
}

TEST_F(BackendTest, HeadersComeInTheirFixedOrder) {
  settings->requestsAdditionalHeaderKey = "X-Extra";
  settings->requestsAdditionalHeaderValue = "1";
  server.SetAnswer("api/test/get", Answer::Envelope({{"success", true}}));
  Send<ThingResponse>(ThingGetRequest{});
  auto got = server.LastRequest("api/test/get");
  ASSERT_TRUE(got);
  // Device-Uid and smartetag are asked for but not expected, so this one comparison checks both
  // the order of the three headers and the absence of the other two.
  EXPECT_EQ(HeaderNames(*got, {"User-Agent", "Device-Uid", "X-Extra", "Authorization", "smartetag"}),
            (std::vector<std::string>{"User-Agent", "X-Extra", "Authorization"}));
  EXPECT_EQ(got->Header("User-Agent"), "vuzeroda-vararu");
  EXPECT_EQ(got->Header("Authorization"), "Basic dGVzdGVyOnBhOnNz");  // tester:pa:ss
}

class FullUrlRequest : public ServerFullUrlRequestBase {
 public:
  std::string url;
  // The address travels as the request name, which is how the test's full URL reaches the client.
  std::string requestName() const override { return url; }
};
VORL_RECORD_DERIVED(FullUrlRequest, ServerFullUrlRequestBase)

TEST_F(BackendTest, FullUrlRequestGoesToItsOwnAddressWithTheDeviceId) {
  server.SetAnswer("discover", Answer::Envelope({{"value", 1}}));
  FullUrlRequest request;
  request.url = server.baseUrl() + "discover";
  settings->SetCurrentServer("Product");  // its server address is never used
  auto state = Send<PlainResponse>(request);
  EXPECT_TRUE(state->isSuccess()) << state->error();
  auto got = server.LastRequest("discover");
  ASSERT_TRUE(got);
  EXPECT_EQ(got->Header("Device-Uid"), Vorl::ChannelUtils::deviceUid());
  // The reverse of an ordinary request, which carries Authorization and no Device-Uid.
  EXPECT_FALSE(got->HasHeader("Authorization"));
}

TEST_F(BackendTest, ImpersonationHeaderIsSentByDebugBuildsOnly) {
  settings->requestsAdditionalHeaderKey = "X-VORL-BECOME";
  settings->requestsAdditionalHeaderValue = "12345";
  server.SetAnswer("api/test/get", Answer::Envelope({{"success", true}}));
  Send<ThingResponse>(ThingGetRequest{});
  auto got = server.LastRequest("api/test/get");
  ASSERT_TRUE(got);
  // Compared with the build constant, so one test holds in both kinds of build: the header must be
  // there in a debug build and must be missing in any other.
  EXPECT_EQ(got->HasHeader("X-VORL-BECOME"), BackendConnectionSettings::kDebugBuild);
}

struct BodyCase {
  std::string name;
  // Each case sends another request type through the Send template. The callback hides that type,
  // so the cases fit in one vector.
  std::function<void(BackendTest&)> send;
  // Used twice: to set the server's answer before sending and to find the received request
  // afterwards.
  std::string path;
  nlohmann::json expected;
};

TEST_F(BackendTest, PostBodyIsTheRecordWithItsVisibleProperties) {
  const std::vector<BodyCase> cases = {
      {"hides neither", [](BackendTest& t) { t.Send<ThingResponse>(ThingPostRequest{}); }, "api/test/post",
       {{"bundle_id", ServerRequestBase::AppBundleId()},
        {"x", 7},
        {"off", false},
        {"accessToken", "secret-token-1"},
        {"password", "secret-password-1"},
        {"requestName", "api/test/post"},
        {"httpMethod", 1}}},
      {"hides both", [](BackendTest& t) { t.Send<ThingResponse>(HiddenPostRequest{}); }, "api/test/hidden",
       {{"bundle_id", ServerRequestBase::AppBundleId()}, {"x", 7}}},
      {"empty file stays in JSON", [](BackendTest& t) {
         UploadRequest r;
         // The image has a name but no bytes. That is not enough to switch to a form, so both
         // files stay in the JSON, each with an empty "data".
         r.image = FileVorl("a.png", {});
         t.Send<ThingResponse>(r);
       },
       "api/test/upload",
       {{"bundle_id", ServerRequestBase::AppBundleId()},
        {"text", "caption & more"},
        {"image", {{"fileName", "a.png"}, {"data", ""}}},
        {"voice", {{"fileName", ""}, {"data", ""}}},
        {"seconds", 3},
        {"requestName", "api/test/upload"},
        {"httpMethod", 1}}},
  };
  for (const auto& c : cases) {
    server.SetAnswer(c.path, Answer::Envelope({{"success", true}}));
    c.send(*this);
    auto got = server.LastRequest(c.path);
    ASSERT_TRUE(got) << c.name;
    EXPECT_EQ(got->method, "POST") << c.name;
    EXPECT_EQ(got->Header("Content-Type"), "application/json") << c.name;
    // The JSON is compared as a whole, so an extra property fails the case just as a missing one
    // does. This is what proves that the hidden properties are gone.
    EXPECT_EQ(got->Json(), c.expected) << c.name;
  }
}

TEST_F(BackendTest, FirstFileWithDataTurnsThePostIntoAForm) {
  server.SetAnswer("api/test/upload", Answer::Envelope({{"success", true}}));
  UploadRequest request;
  // The bytes include a zero, to show that file data is sent by length and not cut at the first
  // zero.
  request.image = FileVorl("photo.jpg", {0xff, 0xd8, 0x00, 0x01});
  request.voice = FileVorl("voice.ogg", {1, 2, 3});
  request.bundleId = "b";
  auto state = Send<ThingResponse>(request);
  EXPECT_TRUE(state->isSuccess()) << state->error();

  auto got = server.LastRequest("api/test/upload");
  ASSERT_TRUE(got);
  // Four parts: the image, then text, seconds and bundle_id. The voice file also has data, yet it
  // gets no part, because the image comes first.
  ASSERT_EQ(got->parts.size(), 4u);
  EXPECT_EQ(got->parts[0].name, "image");
  EXPECT_EQ(got->parts[0].fileName, "photo.jpg");
  // The explicit length is needed: without it the string would end at the zero byte and hold two
  // bytes instead of four.
  EXPECT_EQ(got->parts[0].data, std::string("\xff\xd8\x00\x01", 4));
  // The text fields, own fields first, the second file left out.
  std::vector<std::pair<std::string, std::string>> fields;
  // Starts at 1 because part 0 is the file, checked above.
  for (size_t i = 1; i < got->parts.size(); ++i) fields.emplace_back(got->parts[i].name, got->parts[i].data);
  EXPECT_EQ(fields, (std::vector<std::pair<std::string, std::string>>{
                        {"text", "caption & more"}, {"seconds", "3"}, {"bundle_id", "b"}}));
}

TEST_F(BackendTest, SessionCookieTravelsWithLaterRequests) {
  SessionStartRequest session;
  session.socialId = "social-1";
  auto started = Send<SessionStartResponse>(session);
  ASSERT_TRUE(started->isSuccess()) << started->error();
  ASSERT_TRUE(started->result());
  EXPECT_EQ(started->result()->sid, server.sessions().at(0));

  server.SetAnswer("api/test/get", Answer::Envelope({{"success", true}}));
  Send<ThingResponse>(ThingGetRequest{});
  auto got = server.LastRequest("api/test/get");
  ASSERT_TRUE(got);
  // Nothing in the request names the session. The client itself has to send back the cookie it got
  // from the session start.
  EXPECT_TRUE(server.HasValidSession(*got));
}

TEST_F(BackendTest, AFieldWithoutAValueFailsBeforeAnythingIsSent) {
  auto state = Send<ThingResponse>(MaybeGetRequest{});
  EXPECT_EQ(state->error(), "Exception: Request field \"id\" has no value");
  EXPECT_EQ(server.RequestCount("api/test/maybe"), 0);

  std::string failure;
  bool done = false;
  // The callback form must report the same text through its failure handler. Both handlers set
  // `done`, so a wrong success ends the wait too and then fails on the empty `failure`.
  backend->SendServerRequestAsync<MaybeGetRequest, ThingResponse>(
      MaybeGetRequest{}, [&](const std::shared_ptr<ThingResponse>&) { done = true; },
      [&](const std::string& error) {
        failure = error;
        done = true;
      });
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return done; }, 60));
  EXPECT_EQ(failure, "Exception: Request field \"id\" has no value");

  // The same record with its field filled goes through, so the failures above come from the
  // missing value and not from the request type.
  MaybeGetRequest filled;
  filled.id = 4;
  server.SetAnswer("api/test/maybe", Answer::Envelope({{"success", true}}));
  EXPECT_TRUE(Send<ThingResponse>(filled)->isSuccess());
  EXPECT_EQ(server.LastRequest("api/test/maybe")->Query("id"), "4");
}

VORL_RECORD_IMPL(FullUrlRequest)

}  // namespace
}  // namespace backend_test
