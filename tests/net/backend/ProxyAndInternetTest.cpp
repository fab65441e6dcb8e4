/*
 * Runs proxy discovery and the connectivity check against a sandbox server whose answers each test
 * scripts beforehand. A discovery test prepares the server entries, selects one, runs the check as
 * an engine routine until it ends, and then looks at the selected entry, the progress state and
 * the requests received. The connectivity tests aim the check URL at the same kind of server and
 * collect results through callbacks while the engine is stepped. Answers have to be set before a
 * check starts.
 */
#include <gtest/gtest.h>

#include "net/backend/BackendProxyController.h"
#include "net/backend/InternetChecker.h"
#include "net/backend/BackendTestSupport.h"

using namespace backend_test;

namespace {

class ProxyTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    Vorl::BackendProxyController::Settings s;
    // The default and the reserve address lead to different paths of one server, so a test can
    // script and count them separately.
    s.defaultProxyUrl = server.baseUrl() + "check_headers";
    s.reserveProxyUrl = server.baseUrl() + "reserve/check_headers";
    s.socketHostLabel = "ws";
    s.allowedHosts = {"edge.example.org", "edge2.example.org"};
    settings->proxy = s;  // discovery reads the connection settings
    proxy.SetupDependencies(backend);
    // The flag is changed before the entry is selected. The test that clears it selects again
    // afterwards too, so keep that order.
    settings->serversSettings[1].isNeedGetProxy = true;
    settings->SetCurrentServer("Sandbox");
  }
  // Runs the start-up step and returns its state.
  Merovint::Utils::ProgressStatePtr Discover() {
    // The returned state is the child that covers 0.05 of the root, so a progress of 1.0 means
    // this step is complete, not the whole start-up.
    auto root = std::make_shared<Merovint::Utils::ProgressState>();
    auto state = root->SubProgress(0.05f);
    auto handle = engine::Routines::Start(nullptr, root->SafeContinue(proxy.CheckProxy(state)));
    // The limit turns a check that never ends into a test failure instead of a hang. ASSERT_TRUE
    // can't be used here because the method returns a value.
    EXPECT_TRUE(engine::Engine::StepUntil([&] { return !handle.IsRunning(); }, 1200));
    return state;
  }
  Vorl::BackendProxyController proxy;
};

TEST_F(ProxyTest, EntryWithoutProxyFlagCompletesAtOnceAndSendsNothing) {
  settings->serversSettings[1].isNeedGetProxy = false;
  settings->SetCurrentServer("Sandbox");
  auto state = Discover();
  EXPECT_FLOAT_EQ(state->progress(), 1.0f);
  // Counts can't be negative, so a sum of zero means that neither address was asked.
  EXPECT_EQ(server.RequestCount("check_headers") + server.RequestCount("reserve/check_headers"), 0);
}

// In the refused rows the reserve answers 404, so a refused default address leaves nothing else to
// select.
TEST_F(ProxyTest, AnswersSelectAnAllowedAddressOrLeaveTheEntryAlone) {
  struct Case {
    const char* label;
    sandbox::Answer first;
    sandbox::Answer reserve;
    const char* expectedServerUrl;  // nullptr: the sandbox entry stays selected
    const char* expectedSocketUrl;
  };
  const std::vector<Case> cases{
      {"reserve answers after the default fails", sandbox::Answer::Error(500, 1, "down"),
       sandbox::Answer::Envelope({{"serverUrl", "https://edge.example.org/"}}), "https://edge.example.org/",
       "wss://ws.edge.example.org/v1"},
      {"both fail", sandbox::Answer::Error(500, 1, "down"), sandbox::Answer::Dropped(), nullptr, nullptr},
      {"empty address counts as a failure", sandbox::Answer::Envelope({{"serverUrl", ""}}),
       sandbox::Answer::Error(404, 1, "x"), nullptr, nullptr},
      {"plain http is refused", sandbox::Answer::Envelope({{"serverUrl", "http://edge.example.org/"}}),
       sandbox::Answer::Error(404, 1, "x"), nullptr, nullptr},
      {"a host off the allow-list is refused", sandbox::Answer::Envelope({{"serverUrl", "https://evil.example.com/"}}),
       sandbox::Answer::Error(404, 1, "x"), nullptr, nullptr},
      {"userinfo tricks are refused", sandbox::Answer::Envelope({{"serverUrl", "https://edge.example.org@evil.example.com/"}}),
       sandbox::Answer::Error(404, 1, "x"), nullptr, nullptr},
  };
  const std::string sandboxUrl = server.baseUrl();
  for (const auto& c : cases) {
    // A successful row leaves "Proxy" selected. Cutting the list back to two entries and selecting
    // "Sandbox" again gives each row the same start.
    settings->serversSettings.resize(2);
    settings->SetCurrentServer("Sandbox");
    server.SetAnswer("check_headers", c.first);
    server.SetAnswer("reserve/check_headers", c.reserve);
    auto state = Discover();
    // Finding no proxy is not a start-up failure: the step still reaches 1.0 and is not marked
    // failed, even when both addresses give nothing usable.
    EXPECT_FLOAT_EQ(state->progress(), 1.0f) << c.label;
    EXPECT_FALSE(state->isFailed()) << c.label;
    if (c.expectedServerUrl) {
      EXPECT_EQ(settings->CurrentServer(), "Proxy") << c.label;
      EXPECT_EQ(settings->serverUrl(), c.expectedServerUrl) << c.label;
      EXPECT_EQ(settings->socketUrl(), c.expectedSocketUrl) << c.label;
    } else {
      EXPECT_EQ(settings->CurrentServer(), "Sandbox") << c.label;
      EXPECT_EQ(settings->serverUrl(), sandboxUrl) << c.label;
    }
  }
}

TEST_F(ProxyTest, AnAddressOfAConfiguredEntrySelectsThatEntry) {
  // The host is on the allow-list and the address equals the one answered below, so discovery can
  // pick this entry by its address.
  settings->serversSettings.push_back({"Edge", "https://edge2.example.org/", "wss://edge2.example.org/", "", "", false});
  server.SetAnswer("check_headers", sandbox::Answer::Envelope({{"serverUrl", "https://edge2.example.org/"}}));
  server.SetAnswer("reserve/check_headers", sandbox::Answer::Stalled());
  Discover();
  EXPECT_EQ(settings->CurrentServer(), "Edge");
  // Two entries from the set-up plus "Edge" make three, so no separate "Proxy" entry was added.
  EXPECT_EQ(settings->serversSettings.size(), 3u);
  EXPECT_TRUE(server.LastRequest("check_headers")->HasHeader("Device-Uid"));
}

class InternetCheckerTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    // The URL is set through the class, not through a component, and before the component is
    // created.
    Utils::InternetChecker::SetCheckUrl(server.baseUrl() + "ping-check");
    checker = engine::SceneObject::Create("Checker")->MakeComponent<Utils::InternetChecker>();
  }
  Utils::InternetChecker* checker = nullptr;
};

TEST_F(InternetCheckerTest, OnePingServesEveryWaitingListener) {
  // The delay keeps the ping unanswered while the three calls below are made, so they all wait for
  // the same request.
  server.SetAnswer("ping-check", sandbox::Answer::Text("pong").Slow(50));
  std::vector<bool> results;
  for (int i = 0; i < 3; ++i) checker->Check([&](const bool& r) { results.push_back(r); });
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return results.size() == 3; }));
  EXPECT_EQ(results, (std::vector<bool>{true, true, true}));
  EXPECT_EQ(server.RequestCount("ping-check"), 1);
  EXPECT_EQ(checker->Result(), true);
  EXPECT_FALSE(server.LastRequest("ping-check")->rawQuery.empty());  // no cache can answer
}

// The body must be exactly "pong" and the status a success: "pong\n" fails on the body alone, and
// the 500 answer fails although its body is right.
TEST_F(InternetCheckerTest, AnythingButPongIsOffline) {
  struct Case {
    const char* label;
    sandbox::Answer answer;
  };
  for (const auto& c : {Case{"trailing line break", sandbox::Answer::Text("pong\n")},
                        Case{"error status", sandbox::Answer::Text("pong", 500)}, Case{"dropped", sandbox::Answer::Dropped()}}) {
    server.SetAnswer("ping-check", c.answer);
    // The optional tells "not answered yet" from "answered false"; a plain bool would let the wait
    // below end too early or never.
    std::optional<bool> result;
    checker->Check([&](const bool& r) { result = r; });
    ASSERT_TRUE(engine::Engine::StepUntil([&] { return result.has_value(); })) << c.label;
    EXPECT_FALSE(*result) << c.label;
  }
}

}  // namespace
