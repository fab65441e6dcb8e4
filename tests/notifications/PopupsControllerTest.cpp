// The server-configured popups: start popups once, round popups by the watched-round count,
// screen popups with their cooldown kept in preferences, each by its name's action.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "data/config/ModulesConfig.h"
#include "data/config/PopupsConfigRecords.h"
#include "engine/device/Preferences.h"
#include "net/backend/ServerTime.h"
#include "notifications/PopupsController.h"
#include "support/TestSupport.h"

namespace vorltest::notifications {
namespace {

using namespace Vorl;

// Runs PopupsController against a module config parsed from JSON text and records which popups it
// shows. Each test loads a config through Popups(), then drives the controller with start checks,
// round ticks or screen entries and compares the names collected in shown. The controller also
// consumes entries of the loaded config, which Start() reads back, so a test can tell a popup that
// was used up from one that still waits. The config is a singleton and the preferences outlast a
// controller, so both are cleared around the tests; the server clock is fixed to make cooldowns
// exact.
class PopupsControllerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Preferences::DeleteAll();
    // A known server time lets the cooldown test write dates relative to now. The value still fits
    // in an int, which is how a shown date is stored in the preferences.
    Network::ServerTime::Initialize(1'800'000'000);
    Config::ModulesConfig::instance().Setup();
    Config::ModulesConfig::instance().Reset();
  }
  void TearDown() override {
    Config::ModulesConfig::instance().Reset();
    EngineTest::TearDown();
  }
  // The argument is pasted unquoted into the module's JSON, so it must itself be a complete JSON
  // object. A test may call this again on the same controller; the config and the actions are then
  // replaced and Initialize starts a new options load.
  void Popups(const std::string& startConfig) {
    Config::ModulesConfig::instance().UpdateModules({Config::Module{"popups", true, {R"({"startConfig":)" + startConfig + "}"}}});
    // Every name the tests use shows by writing itself down.
    PopupsController::PopupActions actions;
    // The name is captured as a pointer by value. It points to a string literal, so the stored
    // action stays valid after the loop ends.
    for (const char* name : {"A", "B", "C", "D", "E", "Bad"}) actions[name] = [this, name] { shown.push_back(name); };
    // Replaces the entry the loop made for this name. It records itself before throwing, so shown
    // proves that the action was reached and not skipped.
    actions["Bad"] = [this] {
      shown.push_back("Bad");
      throw std::runtime_error("broken dialog");
    };
    popups.SetupDependencies(nullptr, nullptr, std::move(actions));
    popups.Initialize();
  }
  // Hands out the live start config that the controller works on, not a snapshot, or null when the
  // popups module is not loaded.
  std::shared_ptr<Config::StartPopupsConfig> Start() const {
    auto p = Config::ModulesConfig::instance().GetModuleConfig<Config::PopupsConfig>();
    return p ? p->startConfig : nullptr;
  }
  void Enter(const std::string& screen) { popups.OnScreenEntered(screen); }

  PopupsController popups;
  std::vector<std::string> shown;
};

TEST_F(PopupsControllerTest, StartPopupsRunOnceInOrderAndAFailingOneBlocksNothing) {
  // "nope" has no registered action and "Bad" throws, and both stand before "B", so "B" appears
  // only if the run goes on past an unknown name and past an exception.
  Popups(R"({"enabled":true,"start":[{"popupName":"A"},{"popupName":"nope"},{"popupName":"Bad"},{"popupName":"B"}]})");
  int events = 0;
  popups.onStartupPopupsShowed.Add([&] { ++events; });
  vorltest::LogCapture log;
  popups.CheckStartPopups();
  EXPECT_EQ(shown, (std::vector<std::string>{"A", "Bad", "B"}));
  EXPECT_EQ(events, 1);
  EXPECT_TRUE(popups.startPopupsShowed()) << "a show that throws does not keep the screen popups blocked";
  EXPECT_TRUE(log.Contains("[PopupsController] The popup Bad failed: broken dialog"));
  // Entries are taken out of the config as they are handled, including the unknown and the failed
  // one. That is why the second check below finds nothing and the size stays 3.
  EXPECT_TRUE(Start()->start.empty());
  popups.CheckStartPopups();
  EXPECT_EQ(shown.size(), 3u);
}

TEST_F(PopupsControllerTest, SwitchedOffNothingRuns) {
  Popups(R"({"enabled":false,"start":[{"popupName":"A"}],"round":[{"popupName":"B","roundCount":0}]})");
  int events = 0;
  popups.onStartupPopupsShowed.Add([&] { ++events; });
  popups.CheckStartPopups();
  // With the config disabled the check neither raises the event nor sets the flag, so the flag
  // means that the start popups were handled, not just that the check was called.
  EXPECT_EQ(events, 0);
  EXPECT_FALSE(popups.startPopupsShowed());
  EXPECT_TRUE(shown.empty());
}

TEST_F(PopupsControllerTest, RoundPopupsFireWhenTheCountIsReachedAndTheCountRestartsAtAnOptionsLoad) {
  // A and C share the count 3 and stand on both sides of B, so tick 3 must show both in config
  // order, and B follows alone at tick 5.
  Popups(R"({"enabled":true,"round":[{"popupName":"A","roundCount":3},{"popupName":"B","roundCount":5},{"popupName":"C","roundCount":3}]})");
  for (int i = 0; i < 2; ++i) popups.RoundTick();
  EXPECT_TRUE(shown.empty());
  popups.RoundTick();
  EXPECT_EQ(shown, (std::vector<std::string>{"A", "C"}));
  popups.RoundTick();
  popups.RoundTick();
  EXPECT_EQ(shown.back(), "B");
  // A second Initialize stands for a new options load: the count goes from 5 back to 0.
  popups.Initialize();
  EXPECT_EQ(popups.roundCount(), 0);
}

TEST_F(PopupsControllerTest, ScreenPopupsWaitForTheStartPopupsAndKeepTheirCooldown) {
  // The cooldown is in minutes while the stored date is in seconds: 60 gives 60 * 60 = 3600 s, so
  // 3599 s ago is still blocked and exactly 3600 s ago shows again.
  struct Row {
    const char* name;
    int cooldown;
    int storedSecondsAgo;  // -1: never shown
    bool shows;
  };
  const std::vector<Row> rows = {
      {"just inside the hour", 60, 3599, false},
      {"the hour is over", 60, 3600, true},
      {"no cooldown", 0, 10, true},
      {"never shown", 60, -1, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    shown.clear();
    engine::Preferences::DeleteAll();
    // The same controller serves every row, so this reload must also close the gate that the
    // previous row's start check opened. Otherwise the first Enter below would already show D in
    // the second row.
    Popups(R"({"enabled":true,"screen":[{"popupName":"D","trigger":0,"screenName":"LobbyScreen","cooldown":)" +
           std::to_string(row.cooldown) + R"(},{"popupName":"E","trigger":1,"screenName":"LobbyScreen"}]})");
    const int now = static_cast<int>(Network::ServerTime::time());
    if (row.storedSecondsAgo >= 0) engine::Preferences::SetInt("dialogShowedDateD", now - row.storedSecondsAgo);
    Enter("LobbyScreen");
    EXPECT_TRUE(shown.empty()) << "nothing before the start popups";
    // This config lists no start popups, yet the check still has to run once to let the screen
    // popups through.
    popups.CheckStartPopups();
    Enter("MiniGamesLobbyScreen");  // the lobby's key too
    EXPECT_EQ(shown, row.shows ? std::vector<std::string>{"D"} : std::vector<std::string>{}) << "an exit trigger never shows";
    // A shown entry leaves the list, so D is gone and only E remains. An entry held back by its
    // cooldown stays for a later visit.
    EXPECT_EQ(Start()->screen.size(), row.shows ? 1u : 2u);
    if (row.shows) { EXPECT_EQ(engine::Preferences::GetInt("dialogShowedDateD"), now); }
  }
}

TEST_F(PopupsControllerTest, AServerNameBecomesASafePreferenceKey) {
  EXPECT_EQ(PopupsController::ShowedDateKey("VipPromoDialog"), "dialogShowedDateVipPromoDialog");
  // Dots, slashes, the space and the quote are dropped and the letters are kept in order, which
  // leaves "abcd" behind the prefix.
  EXPECT_EQ(PopupsController::ShowedDateKey("../a/b c\"d"), "dialogShowedDateabcd");
}

}  // namespace
}  // namespace vorltest::notifications
