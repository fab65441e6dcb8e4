// The app as main builds it, started against the sandbox until the lobby: nothing the composition
// root should have filled is empty, except what the list below names with the part of the app
// that will fill it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "analytics/MerovintEventLogger.h"
#include "app/Game.h"
#include "app/AppBoot.h"
#include "app/startup/GameInitializer.h"
#include "app/startup/StartupTestSupport.h"
#include "app/startup/WiringReport.h"
#include "engine/loop/Scene.h"
#include "sandbox/Statistics.h"

namespace startup_test {
namespace {

// What stays empty in the running app, each with what fills it.
const std::map<std::string, std::string> kLeftEmpty = {
    {"relationPointsAnimation", "never filled: the relations screens make their own"},
    {"speakersRoomController.voiceRoom()", "voice rooms run without a voice-room object"},
    // The facade's and the dialogs' slots of subsystems still to come; each goes when its
    // controller answers the facade itself.
    {"AccountLinks.resetAutofill", "the platform's credential autofill (none on a desktop yet)"},
    {"AccountLinks.saveCredentials", "the platform's credential autofill (none on a desktop yet)"},
    {"VorlUILinks.quitApp", "unset on purpose: the facade then quits through the engine; tests catch the quit"},
};

class ProductWiringTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    setenv("VORL_SERVER_URL", server.baseUrl().c_str(), 1);
    setenv("VORL_SOCKET_URL", socket.url().c_str(), 1);
    setenv("VORL_EVENT_LOG_URL", (server.baseUrl() + sandbox::kEventLogPath).c_str(), 1);
  }
  void TearDown() override {
    engine::Routines::StopAll();
    engine::Scene::Clear();
    unsetenv("VORL_SERVER_URL");
    unsetenv("VORL_SOCKET_URL");
    unsetenv("VORL_EVENT_LOG_URL");
    StartupTest::TearDown();
  }
};

TEST_F(ProductWiringTest, TheRunningAppLeavesNothingEmptyButTheNamedFew) {
  vorltest::LogCapture log;
  const Vorl::AppBoot app = Vorl::AppBoot::Create();
  uiManager = engine::Scene::FindFirstOfType<Vorl::UI::UIManager>(true);
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900))
      << "current " << CurrentScreen();
  ASSERT_TRUE(log.Contains("Game initialized!"));
  // The event log posts to the address of the connection settings.
  auto* events = engine::Scene::FindFirstOfType<Vorl::MerovintEventLogger>(true);
  ASSERT_NE(events, nullptr);
  EXPECT_EQ(events->settings().Uri, server.baseUrl() + sandbox::kEventLogPath);

  const std::vector<std::string> empty = Vorl::Composition::EmptyWiring(app.initializer->game());
  std::set<std::string> unexpected(empty.begin(), empty.end());
  for (const auto& [name, why] : kLeftEmpty) {
    EXPECT_TRUE(unexpected.count(name)) << name << " is filled now: take it off the list (" << why << ")";
    unexpected.erase(name);
  }
  std::string names;
  for (const auto& name : unexpected) names += "\n  " + name;
  EXPECT_TRUE(unexpected.empty()) << unexpected.size() << " left empty:" << names;
}

}  // namespace
}  // namespace startup_test
