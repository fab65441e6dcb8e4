// Every way a request can fail ends in its error text and callbacks, once, without a hang.

#include "net/backend/BackendTestSupport.h"

namespace backend_test {
namespace {

using sandbox::Answer;

// One way to fail, used by both forms of sending below, so the two are held to the same text and
// the same statistics.
struct FailureCase {
  // Becomes part of the test's name, so it must be unique and hold only letters and digits.
  std::string name;
  Answer answer;
  // Exact error text, or its beginning when `prefixOnly`.
  std::string error;
  // Set for messages with a variable tail, such as a parser's own wording, of which only the
  // beginning is fixed.
  bool prefixOnly = false;
  // Failures of the HTTP phase (transport, status, decoding) send one error statistic.
  bool httpPhase = true;
};

// gtest finds this by argument lookup and prints the case's name in place of the raw bytes of the
// struct.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

// The order in which an answer is judged shows in the last rows: an error text fails the request
// even with success true, and with success false it is reported in place of "success is false".
// Those three rows expect no statistic, because the answer was received and decoded properly and
// it is the server that says no.
std::vector<FailureCase> Cases() {
  return {
      {"Http500BodyVerbatim", Answer::Error(500, 110, "banned"), R"({"code":110,"message":"banned"})"},
      {"Http500EmptyBody", Answer::Text("", 500), "Failed to perform \"", true},
      {"ResetMidAnswer", Answer::ResetMidAnswer({{"response", {{"success", true}, {"name", std::string(5000, 'n')}}}}),
       "Connection closed by the server"},
      {"DroppedConnection", Answer::Dropped(), "Connection closed by the server"},
      {"TimeOut", Answer::Stalled(), "Request timeout"},
      {"NonJsonBody", Answer::InvalidJson(), "Invalid JSON: ", true},
      {"EmptyBody", Answer::Text("", 200, "application/json"), "Response is empty!"},
      {"JsonNull", Answer::Text("null"), "Empty server response"},
      {"ResponseOfAnotherKind", Answer::Json({{"response", "seven"}}), "Error reading 'response': expected object", true},
      {"ErrorThatIsNoText", Answer::Envelope({{"success", true}, {"error", {{"code", 5}}}}),
       "Error reading 'response.error': expected text", true},
      {"SuccessFalse", Answer::Envelope({{"success", false}}), "success is false", false, false},
      {"ErrorText", Answer::Envelope({{"success", true}, {"error", "moderation_name_error"}}), "moderation_name_error",
       false, false},
      {"ErrorTextBeforeSuccess", Answer::Envelope({{"success", false}, {"error", "no coins"}}), "no coins", false,
       false},
  };
}

class BackendFailureTest : public BackendTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(BackendFailureTest, ProgressStateForm) {
  const FailureCase& c = GetParam();
  server.SetAnswer("api/test/get", c.answer);
  auto state = Send<ThingResponse>(ThingGetRequest{}, 400);
  EXPECT_TRUE(state->isFailed());
  // The braces matter: gtest macros expand to an if/else of their own, so they keep the following
  // else tied to this condition.
  if (c.prefixOnly) { EXPECT_EQ(state->error().rfind(c.error, 0), 0u) << state->error(); }
  else EXPECT_EQ(state->error(), c.error);
  // Progress ends at 1 on failure too, so code waiting for the end of the request does not wait
  // forever.
  EXPECT_FLOAT_EQ(state->progress(), 1.0f);
  EXPECT_EQ(FailedRequestStatistics(), c.httpPhase ? 1 : 0);
  if (c.httpPhase) {
    ASSERT_FALSE(statistics->errors.empty());
    EXPECT_EQ(statistics->errors.back().value, "api/test/get");
    // The statistic has to carry the same text as the caller sees, along with the request's path
    // as its value.
    EXPECT_EQ(statistics->errors.back().error, state->error());
  }
  // Exactly one report, and it is false: a second report or a missing one fails here as well.
  EXPECT_EQ(hangs->results, std::vector<bool>{false});
  // No request may stay open after the failure, including the one that timed out.
  EXPECT_EQ(engine::WebRequest::ActiveCount(), 0);
}

TEST_P(BackendFailureTest, CallbackForm) {
  const FailureCase& c = GetParam();
  server.SetAnswer("api/test/get", c.answer);
  int successes = 0;
  // A list and not a flag, so that a failure reported twice is noticed.
  std::vector<std::string> failures;
  backend->SendServerRequestAsync<ThingGetRequest, ThingResponse>(
      ThingGetRequest{}, [&](const std::shared_ptr<ThingResponse>&) { ++successes; },
      [&](const std::string& error) { failures.push_back(error); });
  // Either callback ends the wait, so a wrong success fails on the check below and does not use up
  // all the steps.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !failures.empty() || successes; }, 400));
  // Gives a second callback the time to arrive before the counts are compared.
  Step(5);
  EXPECT_EQ(successes, 0);
  ASSERT_EQ(failures.size(), 1u);
  if (c.prefixOnly) { EXPECT_EQ(failures[0].rfind(c.error, 0), 0u) << failures[0]; }
  else EXPECT_EQ(failures[0], c.error);
  EXPECT_EQ(FailedRequestStatistics(), c.httpPhase ? 1 : 0);
}

// The lambda replaces gtest's numbering with the case names, so a failing test reads as "TimeOut"
// and not as an index.
INSTANTIATE_TEST_SUITE_P(Kinds, BackendFailureTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

TEST_F(BackendTest, RefusedConnectionFailsWithTheTransportText) {
  // Starting a sandbox and stopping it again gives an address that was just in use and at which
  // nothing listens any more. The address is put into the settings while the sandbox still runs.
  sandbox::Sandbox closed;
  ASSERT_TRUE(closed.Start());
  ASSERT_TRUE(settings->LoadSettingsJson(SettingsJson(closed.baseUrl())));
  closed.Stop();
  auto state = Send<ThingResponse>(ThingGetRequest{});
  EXPECT_EQ(state->error(), "Cannot connect to destination host");
  EXPECT_EQ(FailedRequestStatistics(), 1);
}

TEST_F(BackendTest, NonJsonBodyGivesOneReadableError) {
  server.SetAnswer("api/test/get", Answer::InvalidJson());
  auto state = Send<ThingResponse>(ThingGetRequest{});
  // The failed parse must not be followed by the message meant for a null answer.
  EXPECT_EQ(state->error().find("Empty server response"), std::string::npos) << state->error();
  EXPECT_FALSE(state->result());
}

// A bad value costs only itself: it is logged with its path, keeps its default, and the rest of
// the answer applies. A status with a bad value is not applied at all (its defaults would zero
// the player's coins).
TEST_F(BackendTest, AWrongFieldKeepsItsDefaultTheRestAppliesAndAHalfReadStatusIsLeftOut) {
  auto status = Answer::DefaultStatus();
  status["money"] = 1000;
  server.SetAnswer("api/test/get", Answer::Envelope({{"success", true}, {"value", "seven"}, {"name", "kept"}}, status));
  ASSERT_TRUE(Send<ThingResponse>(ThingGetRequest{})->isSuccess());
  // The first answer's status is good and sets 1000, so the same number at the end shows that the
  // second status was left out, not that money was never set.
  ASSERT_EQ(playerStats->money().value(), 1000u);
  // Starts after the first answer, whose "value" is just as wrong, so the entries found come from
  // the second.
  vorltest::LogCapture log;
  status["money"] = "lots";
  server.SetAnswer("api/test/get", Answer::Envelope({{"success", true}, {"value", "seven"}, {"name", "kept"}}, status));
  auto state = Send<ThingResponse>(ThingGetRequest{});
  ASSERT_TRUE(state->isSuccess()) << state->error();
  EXPECT_EQ(state->result()->value, 0);
  EXPECT_EQ(state->result()->name, "kept");
  EXPECT_TRUE(log.Contains("path: response.value, erMsg: Error reading 'response.value': expected integer"));
  EXPECT_TRUE(log.Contains("path: status.money"));
  EXPECT_EQ(playerStats->money().value(), 1000u) << "the half-read status is not applied";
  // A skipped field is not a failed request, so no error statistic is sent.
  EXPECT_EQ(FailedRequestStatistics(), 0);
}

TEST_F(BackendTest, ForcedFailureSettingFailsWithTest) {
  settings->testCommandsFail = true;
  // The server would answer with success, so the failure can come only from the setting.
  server.SetAnswer("api/test/get", Answer::Envelope({{"success", true}}));
  vorltest::LogCapture log;
  auto state = Send<ThingResponse>(ThingGetRequest{});
  EXPECT_EQ(state->error(), "test");
  EXPECT_TRUE(log.Contains("Failing request as test: " + server.baseUrl() + "api/test/get"));
  EXPECT_EQ(FailedRequestStatistics(), 0);
}

// Counterpart of the TimeOut case: an answer that is merely late must not be taken for a stalled
// one.
TEST_F(BackendTest, ASlowAnswerWithinTheTimeOutSucceeds) {
  server.SetAnswer("api/test/get", Answer::Envelope({{"success", true}, {"value", 3}}).Slow(100));
  auto state = Send<ThingResponse>(ThingGetRequest{});
  ASSERT_TRUE(state->isSuccess()) << state->error();
  EXPECT_EQ(state->result()->value, 3);
}

}  // namespace
}  // namespace backend_test
