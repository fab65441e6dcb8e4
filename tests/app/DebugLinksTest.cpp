// The testers' links that switch failure modes, on the stepped clock. Release builds carry none
// of them, so this program compiles their source itself as a debug build (the library's copy is
// empty there); every header is included first, so the records are laid out as the library's.
#include <gtest/gtest.h>

#include <map>

#include "app/DebugLinks.h"
#include "app/OstrelDeeplinks.h"
#include "auth/providers/SocialNetwork.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendConnectionSettings.h"
#include "support/TestSupport.h"

#ifdef NDEBUG
#undef NDEBUG
#include "app/DebugLinks.cpp"
#define NDEBUG
#endif

namespace vorltest {
namespace {

using Vorl::Network::BackendConnectionSettings;

// Applies link texts to real components in a scene and reads the switched flags and addresses
// straight from them.
class DebugLinksTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* boot = engine::SceneObject::Create("Boot");
    settings = boot->MakeComponent<BackendConnectionSettings>();
    // Dev is listed first but Product is selected, so a test can tell a change to the product
    // entry from one to the first entry.
    settings->serversSettings = {{"Dev", "https://dev.example.invalid/", "wss://dev.example.invalid/v1"},
                                 {"Product", "https://play.example.invalid/", "wss://play.example.invalid/v1"}};
    settings->SetCurrentServer("Product");
    // All off at the start, so a flag found set was set by a link.
    settings->testConnectionFail = settings->testCommandsFail = settings->testSocketMessageFail = false;
    socnet = boot->MakeComponent<Merovint::Socnet::SocialNetwork>();
    links = boot->MakeComponent<Vorl::OstrelDeeplinks>();
    Step();
  }
  // Returns whether the text was recognised. Timed effects go by name through RunDelayedOnce on
  // the component, which is what lets a repeated link be noticed.
  bool Apply(const std::string& text) {
    return Vorl::DebugLinks::Apply(text, [this](const std::string& name, double seconds, std::function<void()> action) {
      links->RunDelayedOnce(name, seconds, std::move(action));
    });
  }
  // Two steps of 0.5 s for each second. The cast cuts fractions, so pass multiples of 0.5: 19.5
  // gives 39 steps.
  static void Seconds(double seconds) { Step(static_cast<int>(seconds * 2), 0.5f); }

  BackendConnectionSettings* settings = nullptr;
  Merovint::Socnet::SocialNetwork* socnet = nullptr;
  Vorl::OstrelDeeplinks* links = nullptr;
};

TEST_F(DebugLinksTest, SwitchesAndTheirTimedResets) {
  // The pointer to member lets one loop check links that switch different flags.
  struct Case {
    const char* link;
    bool BackendConnectionSettings::*flag;
  };
  for (const Case& c : {Case{"enable_backend_test_connect_error", &BackendConnectionSettings::testConnectionFail},
                        Case{"enable_sockets_test_error_message", &BackendConnectionSettings::testSocketMessageFail}}) {
    SCOPED_TRACE(c.link);
    ASSERT_TRUE(Apply(c.link));
    EXPECT_TRUE(settings->*(c.flag));
    Seconds(100);
    EXPECT_TRUE(settings->*(c.flag));  // no reset without the timed form
    // Cleared by hand, since nothing else does it; left on, the flag would make the check after
    // the timed link meaningless.
    settings->*(c.flag) = false;
  }
  for (const Case& c : {Case{"enable_backend_test_connect_error_and_disable_after_20_seconds",
                             &BackendConnectionSettings::testConnectionFail},
                        Case{"enable_sockets_test_error_message_and_disable_after_20_seconds",
                             &BackendConnectionSettings::testSocketMessageFail}}) {
    SCOPED_TRACE(c.link);
    ASSERT_TRUE(Apply(c.link));
    // Brackets the reset: still on at 19.5 s, off at 20.5 s, without relying on the exact step at
    // 20.
    Seconds(19.5);
    EXPECT_TRUE(settings->*(c.flag));
    Seconds(1);
    EXPECT_FALSE(settings->*(c.flag));
  }
  // The whole text must match, so even a trailing space makes it an unknown link.
  EXPECT_FALSE(Apply("enable_backend_test_connect_error "));
  EXPECT_FALSE(Apply("league"));
}

TEST_F(DebugLinksTest, TheSameTimedLinkTwiceSchedulesOneReset) {
  ASSERT_TRUE(Apply("enable_socnet_test_login_error_and_disable_after_20_seconds"));
  EXPECT_TRUE(socnet->testLoginFail);
  Seconds(10);
  // Sent while the first reset is pending. That reset keeps its time, so the flag is off at 10 +
  // 10.5 = 20.5 s; a restarted delay would still hold it on.
  ASSERT_TRUE(Apply("enable_socnet_test_login_error_and_disable_after_20_seconds"));
  Seconds(10.5);
  EXPECT_FALSE(socnet->testLoginFail);
  // A second reset would come at 30 s.
  socnet->testLoginFail = true;
  // Reaches 35.5 s. The flag was set by hand, so a leftover reset at 30 s would show by clearing
  // it.
  Seconds(15);
  EXPECT_TRUE(socnet->testLoginFail);
}

TEST_F(DebugLinksTest, WrongProductAddressesAndCommandFailures) {
  // One link is timed and the other is not. After 20.5 s the server address loses its extra
  // underscore while the socket address keeps it.
  ASSERT_TRUE(Apply("enable_product_server_wrong_url_and_disable_after_20_seconds"));
  ASSERT_TRUE(Apply("enable_product_socket_wrong_url"));
  EXPECT_EQ(settings->serverUrl(), "https://play.example.invalid/_");
  EXPECT_EQ(settings->socketUrl(), "wss://play.example.invalid/v1_");
  // The entry that is not the product server stays as it was.
  EXPECT_EQ(settings->serversSettings[0].serverUrl, "https://dev.example.invalid/");
  Seconds(20.5);
  EXPECT_EQ(settings->serverUrl(), "https://play.example.invalid/");
  EXPECT_EQ(settings->socketUrl(), "wss://play.example.invalid/v1_");

  ASSERT_TRUE(Apply("enable_commands_test_fail_after_30_seconds_and_disable_after_60_seconds"));
  Seconds(29.5);
  EXPECT_FALSE(settings->testCommandsFail);
  Seconds(1);
  EXPECT_TRUE(settings->testCommandsFail);
  // The 60 s count from the moment the failure is switched on, not from the link: on at 30 s,
  // still on at 89.5 s, off by 90.5 s.
  Seconds(59);
  EXPECT_TRUE(settings->testCommandsFail);
  Seconds(1);
  EXPECT_FALSE(settings->testCommandsFail);
}

}  // namespace
}  // namespace vorltest
