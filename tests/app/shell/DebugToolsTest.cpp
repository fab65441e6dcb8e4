// The debug panel and console. What every build has (log controls, clearing the preferences, the
// read-outs) is tested as built; the server choice and the console commands exist only in debug
// builds, so this program compiles their sources itself as a debug build (the library's copies
// are empty in release builds). Every header comes first, so records are laid out as the
// library's.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>

#include "analytics/HangStatistics.h"
#include "core/utils/log/Logg.h"
#include "app/shell/ConsoleCommandsHelper.h"
#include "app/shell/DebugCommands.h"
#include "app/shell/DebugServerChoice.h"
#include "app/shell/DebugUtils.h"
#include "app/shell/LoggSettings.h"
#include "auth/providers/CredentialPrefs.h"
#include "auth/providers/SocialNetwork.h"
#include "data/config/GameConfig.h"
#include "net/records/PetRecords.h"
#include "net/records/StoreProductRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/ProductType.h"
#include "net/records/Profile.h"
#include "dialogs/games/RoomGameDialogs.h"
#include "engine/device/Preferences.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Routine.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendConnectionSettings.h"
#include "net/records/ClansContactsRecords.h"
#include "net/records/DatingMessengerRecords.h"
#include "net/records/TruthOrDareEventsRecords.h"
#include "platform/DebugConsole.h"
#include "platform/SecretStore.h"
#include "sandbox/DebugRoutes.h"
#include "sandbox/Sandbox.h"
#include "support/TestSupport.h"
#include "ui/framework/UiTypes.h"
#include "ui/facade/VorlUI.h"

#ifdef NDEBUG
// Defined only when the build has NDEBUG, and it decides whether the release-only test further
// down is compiled. In a debug build the two sources stay out of this program, because the
// library's own copies then have their bodies.
#define VORL_RELEASE_LIBRARY 1
#undef NDEBUG
#include "app/shell/DebugCommands.cpp"
#include "app/shell/DebugServerChoice.cpp"
#define NDEBUG
#endif

namespace vorltest {
namespace {

using Vorl::DebugUtils;
using Vorl::LogLevelType;
using Vorl::Network::BackendConnectionSettings;

// Puts the debug panel's component on one object together with the components it acts on, so a
// test calls utils or a console command and reads the effect on a neighbour. Preferences, stored
// secrets, console commands, log filters and the frame rate belong to the process, not to that
// object, so they are reset around the tests and not left to the engine's own clean-up.
class DebugToolsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The preference-clearing test writes a real token, so the store is set to the user-file
    // backend here; TearDown calls the same reset without naming a backend.
    platform::SecretStore::ResetForTests(platform::SecretStore::Backend::UserFile);
    platform::DebugConsole::ResetForTests();
    engine::Preferences::DeleteAll();
    boot = engine::SceneObject::Create("Boot");
    settings = boot->MakeComponent<BackendConnectionSettings>();
    // The order matters: the server tests pick and store entries by index, with Product 0, Stage 1
    // and Local 2.
    settings->serversSettings = {{"Product", "https://a.example.invalid/", ""},
                                 {"Stage", "https://b.example.invalid/", ""},
                                 {"Local", "http://127.0.0.1:1/", ""}};
    // Starting on entry 0 makes a later switch to Local or Stage visible as a change.
    settings->SetCurrentServer("Product");
    // A key that is not empty lets the server choice test tell a header left alone from one
    // overwritten with an empty stored value.
    settings->requestsAdditionalHeaderKey = "X-Kept";
    settings->testCommandsFail = false;
    logging = boot->MakeComponent<Vorl::LoggSettings>();
    socnet = boot->MakeComponent<Merovint::Socnet::SocialNetwork>();
    player = boot->MakeComponent<Vorl::PlayerStats>();
    // Nothing hands the other components to the utils, yet the tests see logging change through
    // it, so they have to be alive whenever it is used.
    utils = boot->MakeComponent<DebugUtils>();
  }
  void TearDown() override {
    // The filters and the colour mode are static. The level test ends with trace switched off, and
    // a level left raised could hide lines that a later test waits for in the log.
    Vorl::Logg::EnableAllFilters();
    Vorl::Logg::IsColoredModeActive = false;
    // The console test goes down to 12 and 9 frames a second, and a failed assertion may leave it
    // there; the read-out test expects 59 or 60.
    engine::Application::SetTargetFrameRate(60);
    // Commands go before the base TearDown, while the objects they were registered for still
    // exist.
    platform::DebugConsole::ResetForTests();
    engine::Preferences::DeleteAll();
    EngineTest::TearDown();
    platform::SecretStore::ResetForTests();
  }

  // These six are plain pointers to engine objects that the fixture does not delete. Once a test
  // destroys boot, as the console test does, none of them may be used again.
  engine::SceneObject* boot = nullptr;
  BackendConnectionSettings* settings = nullptr;
  Vorl::LoggSettings* logging = nullptr;
  Merovint::Socnet::SocialNetwork* socnet = nullptr;
  Vorl::PlayerStats* player = nullptr;
  DebugUtils* utils = nullptr;
};

// The level is a threshold: a line passes when its own level is at least the chosen one. Warning
// is 3, so trace 0, debug 1 and the level 2 are off while 3, 4 and 5 stay on.
TEST_F(DebugToolsTest, LogLevelsFilterEverythingBelowThem) {
  struct Case {
    LogLevelType level;
    // One flag for each of the six levels a line can have. The seventh value, none, lies above
    // them all as a threshold and so has no flag of its own.
    std::vector<bool> enabled;  // trace .. critical
  };
  for (const Case& c : {Case{LogLevelType::trace, {true, true, true, true, true, true}},
                        Case{LogLevelType::warning, {false, false, false, true, true, true}},
                        Case{LogLevelType::none, {false, false, false, false, false, false}}}) {
    SCOPED_TRACE(static_cast<int>(c.level));
    logging->logLevel = c.level;
    // Setting the field comes first; this call then carries it to the static filters that
    // IsEnabled asks.
    logging->UpdateLoggData();
    for (int level = 0; level < 6; ++level)
      EXPECT_EQ(Vorl::Logg::IsEnabled(static_cast<LogLevelType>(level)), c.enabled[static_cast<size_t>(level)]) << level;
  }

  // The panel reads the stored level and colour mode back and stores what the tester picks.
  engine::Preferences::SetInt(DebugUtils::kLastSelectedLogLevel, 4);
  // The stored 4 is the enum's number for error. No colour mode is stored at this point, so this
  // call also shows the default.
  utils->SetupLoggData();
  // Six levels and none, in the enum's order, so that the index of a picked name is also the
  // number of its level, as 3 is for warning.
  EXPECT_EQ(utils->logLevelNames.size(), 7u);
  EXPECT_EQ(utils->logLevelNames[3], "warning");
  EXPECT_EQ(logging->logLevel, LogLevelType::error);
  EXPECT_TRUE(logging->isLogColoredEnabled);  // nothing stored: coloured
  EXPECT_TRUE(Vorl::Logg::IsColoredModeActive);
  // Index 1 is debug, so trace (0) falls below the threshold and debug itself still passes.
  utils->SelectLogLevel(1);
  utils->SetLoggColoredModeEnabled(false);
  // The fallback -1 is neither a level nor a colour mode, so a value that was not written fails
  // here and cannot pass for a stored one.
  EXPECT_EQ(engine::Preferences::GetInt(DebugUtils::kLastSelectedLogLevel, -1), 1);
  EXPECT_EQ(engine::Preferences::GetInt(DebugUtils::kLastColoredModeCondition, -1), 0);
  EXPECT_FALSE(Vorl::Logg::IsEnabled(LogLevelType::trace));
  EXPECT_TRUE(Vorl::Logg::IsEnabled(LogLevelType::debug));
  // A second read finds the stored 0, which now wins over the coloured default seen above.
  utils->SetupLoggData();
  EXPECT_FALSE(logging->isLogColoredEnabled);
}

// Clearing has to reach two places, the preferences and the separately kept credentials, and must
// put the address back afterwards.
TEST_F(DebugToolsTest, ClearingThePreferencesKeepsOnlyTheAuthAddress) {
  // The empty case stands for no stored address. The key is expected to exist after clearing even
  // then, holding an empty text.
  for (const char* authUrl : {"https://auth.example.invalid/", ""}) {
    SCOPED_TRACE(authUrl);
    engine::Preferences::SetString("lastUsedNetwork", "MobileDeviceNetwork");
    if (*authUrl) engine::Preferences::SetString(DebugUtils::kAuthUrl, authUrl);
    // Asserted, because the check that the token is gone would prove nothing if it had not been
    // stored in the first place.
    ASSERT_TRUE(Merovint::Socnet::CredentialPrefs::Set("mobileDeviceToken", "device-token"));
    utils->ClearPlayerPrefs();
    EXPECT_FALSE(engine::Preferences::HasKey("lastUsedNetwork"));
    EXPECT_FALSE(Merovint::Socnet::CredentialPrefs::Has("mobileDeviceToken"));
    ASSERT_TRUE(engine::Preferences::HasKey(DebugUtils::kAuthUrl));
    // A missing key would read as "?", which differs from both addresses, the empty one included.
    EXPECT_EQ(engine::Preferences::GetString(DebugUtils::kAuthUrl, "?"), authUrl);
    // The kept address would otherwise carry over, and the empty case would not start without a
    // key.
    engine::Preferences::DeleteAll();
  }
}

TEST_F(DebugToolsTest, ReadoutsOnlyWhileSwitchedOn) {
  Vorl::PlayerStats::OwnProfile()->userId = 77;
  // At about 60 frames a second, 61 frames pass one full second, so the texts are not empty merely
  // because too little time went by.
  Step(61);
  EXPECT_FALSE(utils->readoutsVisible());
  EXPECT_TRUE(utils->frameText().empty());
  EXPECT_TRUE(utils->memoryText().empty());
  utils->enableDebugData = true;
  Step(61);
  EXPECT_TRUE(utils->readoutsVisible());
  // The user id set above stands on the first line.
  EXPECT_EQ(utils->userText(), "77\n0");
  // "{frame rate} : {last second} : {average}\n{seconds since start}"
  const std::string frame = utils->frameText();
  // atoi stops at the first character that is not a digit, so it reads just the rate in front of
  // the first " : ".
  const int rate = std::atoi(frame.c_str());
  // A frame measured a hair longer than a sixtieth of a second can come out as 59 when cut to a
  // whole number, so both values pass.
  EXPECT_TRUE(rate >= 59 && rate <= 60) << frame;
  EXPECT_NE(frame.find(" : 0 : 0.0\n"), std::string::npos) << frame;
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test. The figure after it depends on the machine and is not compared.
  EXPECT_EQ(utils->memoryText().rfind("Memory: ", 0), 0u);
  // Drawn over everything, and hidden again with the switch.
  ASSERT_TRUE(utils->readoutsOverlay());
  engine::Text* user = nullptr;
  // Reads the text from the overlay's own part, found by its name, to show that the string from
  // userText() also reaches the screen.
  engine::TemplateParts(utils->readoutsOverlay()).Bind(user, "_userText");
  EXPECT_EQ(user->text(), "77\n0");
  EXPECT_TRUE(utils->readoutsOverlay()->isActive());
  utils->enableDebugData = false;
  // One frame is enough for the switch to take effect. The overlay is made inactive and not
  // destroyed, so it can still be asked about its state.
  Step();
  EXPECT_FALSE(utils->readoutsOverlay()->isActive());
  EXPECT_FALSE(utils->readoutsVisible());
}

#ifdef VORL_RELEASE_LIBRARY
// Checks the library's own behaviour. This program does contain the debug registration functions,
// so the test must not call them; a command found here could only have been registered by the
// library itself.
TEST_F(DebugToolsTest, ReleaseBuildsHaveNoServerChoiceNorCommands) {
  EXPECT_FALSE(utils->ShowSelectServerDialog());
  EXPECT_FALSE(utils->serverChoice());
  auto* helper = boot->MakeComponent<Vorl::ConsoleCommandsHelper>();
  (void)helper;
  // Gives the helper a frame in which it could register commands, so that the empty list means
  // something.
  Step();
  EXPECT_TRUE(platform::DebugConsole::commands().empty());
  EXPECT_FALSE(platform::DebugConsole::RunLine("EnableBackendTestCommandsFail"));
  // Still the value from SetUp, so the refused line had no effect either.
  EXPECT_FALSE(settings->testCommandsFail);
}
#endif

TEST_F(DebugToolsTest, ThePanelsButtonStartsTheStartUpOnce) {
  int started = 0;
  utils->onServerConfirmed = [&] { ++started; };
  // No server choice was shown before, so there is nothing to close, and the callback has to run
  // all the same.
  utils->ConfirmServerChoice();
  EXPECT_EQ(started, 1);
  EXPECT_FALSE(utils->serverChoice());
}

// Three choice objects in a row stand for three runs of the program: what passes from one to the
// next goes through the preferences.
TEST_F(DebugToolsTest, ServerChoiceRemembersTheEntryAndHeader) {
  Vorl::DebugServerChoice choice;
  // With no index stored, the first entry is selected.
  choice.Show(*settings);
  EXPECT_EQ(choice.serverNames, (std::vector<std::string>{"Product", "Stage", "Local"}));
  EXPECT_EQ(choice.selectedIndex, 0);
  // An empty stored header key leaves the backend's header key as it was.
  EXPECT_EQ(settings->requestsAdditionalHeaderKey, "X-Kept");
  // A pick takes effect at once: it changes the current server and stores index 2, with no
  // separate confirmation.
  choice.Pick(2);
  choice.EditHeaderKey("X-VORL-BECOME");
  choice.EditHeaderValue("4242");
  EXPECT_EQ(settings->CurrentServer(), "Local");
  EXPECT_EQ(engine::Preferences::GetInt(Vorl::DebugServerChoice::kLastSelectedServer, -1), 2);

  // The next run with the panel preselects it and applies the stored header.
  settings->SetCurrentServer("Product");
  // The settings go back to a state without the choice, so that the server and header found by the
  // next object can only come from the preferences.
  settings->requestsAdditionalHeaderKey.clear();
  settings->requestsAdditionalHeaderValue.clear();
  Vorl::DebugServerChoice next;
  next.Show(*settings);
  EXPECT_EQ(next.selectedIndex, 2);
  EXPECT_EQ(settings->CurrentServer(), "Local");
  EXPECT_EQ(settings->requestsAdditionalHeaderKey, "X-VORL-BECOME");
  EXPECT_EQ(settings->requestsAdditionalHeaderValue, "4242");

  // A stored index beyond the list selects the nearest entry.
  engine::Preferences::SetInt(Vorl::DebugServerChoice::kLastSelectedServer, 9);
  // Two entries are left, Product 0 and Stage 1, so the stored 9 is brought down to 1, the last
  // valid index.
  settings->serversSettings.pop_back();
  Vorl::DebugServerChoice shorter;
  shorter.Show(*settings);
  EXPECT_EQ(shorter.selectedIndex, 1);
  EXPECT_EQ(settings->CurrentServer(), "Stage");
}

TEST_F(DebugToolsTest, ConsoleCommandsByName) {
  // Registered by direct calls, which reach the debug bodies compiled into this program when the
  // library's copies are empty.
  Vorl::DebugCommands::RegisterDebugUtils(*utils);
  auto* helper = boot->MakeComponent<Vorl::ConsoleCommandsHelper>();
  Vorl::DebugCommands::RegisterConsoleCommandsHelper(*helper);

  // Pairs a typed line with a check on the component or frame rate it should have changed.
  struct Case {
    const char* line;
    std::function<bool()> effect;
  };
  // The order matters. Each Enable line comes right before its Disable line, and DropFps before
  // RestoreFps, so the second of a pair has something to undo and does not pass on the initial
  // value.
  const Case cases[] = {
      {"EnableSocnetLoginFailTest", [&] { return socnet->testLoginFail; }},
      {"DisableSocnetLoginFailTest", [&] { return !socnet->testLoginFail; }},
      {"EnableBackentTestConnectionFail", [&] { return settings->testConnectionFail; }},
      {"DisableBackentTestConnectionFail", [&] { return !settings->testConnectionFail; }},
      {"EnableTestSocketMessageFail", [&] { return settings->testSocketMessageFail; }},
      {"DisableTestSocketMessageFail", [&] { return !settings->testSocketMessageFail; }},
      {"EnableBackendTestCommandsFail", [&] { return settings->testCommandsFail; }},
      {"DisableBackendTestCommandsFail", [&] { return !settings->testCommandsFail; }},
      {"DropFps 12", [] { return engine::Application::targetFrameRate() == 12; }},
      {"RestoreFps", [] { return engine::Application::targetFrameRate() == 60; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // True means that a command of that name was found and run; whether it did its work is for the
    // effect to say.
    EXPECT_TRUE(platform::DebugConsole::RunLine(c.line));
    EXPECT_TRUE(c.effect());
  }
  // An unknown name is reported by the result.
  EXPECT_FALSE(platform::DebugConsole::RunLine("NoSuchCommand"));

  // The hang test drops the frame rate and restores 60 five seconds later.
  EXPECT_TRUE(platform::DebugConsole::RunLine("TestHangDetectionOnEffect 9"));
  // The argument 9 is the frame rate to drop to.
  EXPECT_EQ(engine::Application::targetFrameRate(), 9);
  // Nine frames of half a second make 4.5 seconds, still short of the five, so the low rate must
  // hold.
  Step(9, 0.5f);
  EXPECT_EQ(engine::Application::targetFrameRate(), 9);
  // Two more frames bring the total to 5.5 seconds, past the five, and 60 is back.
  Step(2, 0.5f);
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);

  // A destroyed owner takes its commands along.
  engine::SceneObject::Destroy(boot);
  // The destruction is given a frame to complete. Both owners, the utils and the helper, sat on
  // boot, so no command may remain.
  Step();
  EXPECT_TRUE(platform::DebugConsole::commands().empty());
}

// Runs the developer commands against a local server, then checks both the log lines and what the
// server received.
TEST_F(DebugToolsTest, DeveloperRequestsLogOnlyTheirSuccess) {
  sandbox::Sandbox server;
  sandbox::InstallDebugRoutes(server);
  ASSERT_TRUE(server.Start());
  std::string error;
  // The settings can be written only after the server has started, since its base address goes
  // into the text. Loading them replaces the fixture's three entries.
  ASSERT_TRUE(settings->LoadSettingsJson(
      R"({"defaultServerName":"Sandbox","requestTimeoutSeconds":2,"serversSettings":[{"name":"Sandbox","serverUrl":")" +
          server.baseUrl() + R"(","socketUrl":"ws://127.0.0.1:1/"}]})",
      &error))
      << error;
  // Made after the sandbox settings are loaded, so that requests go to the local server and not to
  // the fixture's addresses.
  auto* backend = boot->MakeComponent<Vorl::Network::BackendConnection>();
  backend->SetupDependencies(player);
  Step();
  Vorl::DebugCommands::RegisterDebugUtils(*utils);
  // The capture has to exist before the commands run, or the first success lines could be missed.
  LogCapture log;
  for (const char* command : {"AddEnergy", "AddSpins", "DatingCompleteCurrentQuest", "DatingResetProgress"})
    EXPECT_TRUE(platform::DebugConsole::Run(command));
  // The four requests travel at once and their answers may come in any order.
  for (const char* line : {"[TestDatingRoutesCompleteCurrentQuest] success", "[TestDatingRoutesResetProgress] success",
                           "[TestAddSpins] success", "[TestAddEnergy] success"})
    ASSERT_TRUE(engine::Engine::StepUntil([&] { return log.Contains(line); }, 600)) << line;
  // AddEnergy and AddSpins share this route, which is why two requests are expected.
  ASSERT_EQ(server.RequestCount("api/SlotMachine/add"), 2);
  std::vector<std::pair<int, int>> sent;
  for (const auto& request : server.RequestsTo("api/SlotMachine/add"))
    sent.emplace_back(request.Json().value("type", 0), request.Json().value("count", 0));
  // The requests may arrive in either order, so the pairs are sorted by type before they are
  // compared. A missing field reads as 0 and fails the comparison.
  std::sort(sent.begin(), sent.end());
  EXPECT_EQ(sent, (std::vector<std::pair<int, int>>{{51, 30}, {52, 10}}));
  server.Stop();
}

TEST_F(DebugToolsTest, AnInjectedSocketMessageArrivesAsIfFromTheServer) {
  auto* backend = boot->MakeComponent<Vorl::Network::BackendConnection>();
  backend->SetupDependencies(player);
  auto* helper = boot->MakeComponent<Vorl::ConsoleCommandsHelper>();
  // The helper is given its connection by hand before its commands are registered.
  helper->bc = backend;
  Vorl::DebugCommands::RegisterConsoleCommandsHelper(*helper);
  Step();
  // Runs before the listener is added, so that an event left over from the set-up is not taken for
  // the injected one.
  backend->ProcessDelayedEvents();
  // Shared with the listener's lambda, which holds its own copy of the pointer, so the list lives
  // as long as either of them does.
  auto widgets = std::make_shared<std::vector<std::string>>();
  Vorl::Network::BackendEventDispatch::Listener<Vorl::Network::Events::ChangeWidget> listener(
      [widgets](const Vorl::Network::Events::ChangeWidget& e) { widgets->push_back(e.widgetType); });
  Vorl::Network::BackendConnection::AddEventsListener<Vorl::Network::Events::ChangeWidget>(listener);
  LogCapture log;
  EXPECT_TRUE(platform::DebugConsole::Run("SuperVipChangeWidget"));
  // The message need not arrive within the command's own call, so up to 60 frames are allowed.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !widgets->empty(); }, 60));
  // Comparing the whole list also shows that the message arrived once and not twice.
  EXPECT_EQ(*widgets, std::vector<std::string>{"supervip"});
  EXPECT_TRUE(log.Contains("Fake Socket message sended: "));
  // Listeners are added through a static function and are not tied to the backend object, so this
  // one is taken off before the test ends.
  Vorl::Network::BackendConnection::RemoveListener<Vorl::Network::Events::ChangeWidget>(listener);
}

}  // namespace
}  // namespace vorltest
