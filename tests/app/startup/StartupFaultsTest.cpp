// What the player sees when start-up meets each scripted fault of the backend, and that start-up
// always ends: connected, or waiting on its retry screen or dialog. Stepped clock, real sockets.
#include "app/startup/StartupTestSupport.h"
#include "ui/framework/StartupLinks.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "ui/dialogs/account/SignInDialogs.h"
#include "ui/dialogs/common/AppStateDialogs.h"
#include "ui/framework/UiTypes.h"

namespace startup_test {
namespace {

using sandbox::Answer;

class StartupFaultsTest : public StartupTest {
 protected:
  bool AnErrorDialogShown() const {
    for (const char* name : {"NoInternetDialog", "SocnetConnectionErrorDialog", "BackendConnectionErrorDialog", "MessageDialog"})
      if (DialogShown(name)) return true;
    return false;
  }
  // How often a dialog of that name opened, as its statistics tell.
  int Shows(const std::string& name) const {
    int shows = 0;
    for (const auto& e : statistics->sent) shows += e.key == "popup_show" && e.value == name;
    return shows;
  }
  // Runs the app until the loading cover has lifted (start-up ended) or the budget is spent.
  bool RunUntilStartupEnds(int frames = 2400, float dt = 0.05f) {
    StartApp();
    auto started = [this] { return LoadingVisible(); };
    StepUntil(started, 60);
    auto ended = [this] { return !LoadingVisible(); };
    return StepUntil(ended, frames, dt);
  }
  int Sessions() const { return server.RequestCount("api/session"); }
};

TEST_F(StartupFaultsTest, AHealthyBackendEndsInTheLobby) {
  vorltest::LogCapture log;
  ASSERT_TRUE(RunUntilStartupEnds());
  EXPECT_EQ(CurrentScreen(), "LobbyScreen");
  EXPECT_TRUE(initializer->lastConnectSucceeded());
  EXPECT_TRUE(log.Contains("Game initialized!"));
  EXPECT_EQ(Sessions(), 1);
  EXPECT_FALSE(AnErrorDialogShown());
}

TEST_F(StartupFaultsTest, BannedShowsTheBannedDialogAndStopsWithoutRetries) {
  world.faults.sessionRefusalCode = 110;
  world.faults.sessionRefusalMessage = "You have been banned";
  vorltest::LogCapture log;
  ASSERT_TRUE(RunUntilStartupEnds()) << "the ban must not hold the loading screen";
  ASSERT_TRUE(StepUntil([&] { return DialogShown("MessageDialog"); }, 120));
  EXPECT_TRUE(StepUntil([&] { return DialogText("MessageDialog", "_description") == "You have been banned"; }, 60))
      << DialogText("MessageDialog", "_description");
  EXPECT_EQ(Sessions(), 1);
  EXPECT_FALSE(log.Contains("Game initialized!"));
  EXPECT_TRUE(statistics->HasError("can_not_connect_game_server"));
}

// 101 and 121: the provider error dialog with the server's text; the player's choice logs out and
// start-up ends on the authorisation screen, with no retries.
class RefusedTokenTest : public StartupFaultsTest, public ::testing::WithParamInterface<int> {};

TEST_P(RefusedTokenTest, OffersAnotherProviderAndEndsOnTheAuthorisationScreen) {
  world.faults.sessionRefusalCode = GetParam();
  world.faults.sessionRefusalMessage = "Token expired";
  StartApp();
  auto dialog = [this] { return DialogShown("SocnetConnectionErrorDialog"); };
  ASSERT_TRUE(StepUntil(dialog, 600));
  Step(60, 0.5f);
  EXPECT_EQ(Sessions(), 1) << "no retry while the dialog waits";
  auto* choose = Dialog<Vorl::UI::Dialogs::SocnetConnectionErrorDialog>();
  ASSERT_TRUE(choose);
  choose->ChooseOtherSocnet();
  auto ended = [this] { return CurrentScreen() == "AuthorizationScreen" && !LoadingVisible(); };
  ASSERT_TRUE(StepUntil(ended, 600));
  EXPECT_FALSE(initializer->lastConnectSucceeded());
  EXPECT_EQ(Merovint::Socnet::SocialNetwork::instance()->GetLastLoggedNetwork(), Vorl::SocnetType::Disconnected);
}

INSTANTIATE_TEST_SUITE_P(Codes, RefusedTokenTest, ::testing::Values(101, 121));

TEST_F(StartupFaultsTest, StaleCredentialsReloginOnceAndConnect) {
  world.faults.sessionRefusalCode = 123;
  world.faults.sessionRefusals = 1;
  ASSERT_TRUE(RunUntilStartupEnds());
  EXPECT_EQ(CurrentScreen(), "LobbyScreen");
  EXPECT_EQ(Sessions(), 2);
}

TEST_F(StartupFaultsTest, AnUnreachableBackendRetriesThenWaitsOnItsDialogAndRecovers) {
  world.faults.dropSession = true;
  vorltest::LogCapture log;
  StartApp();
  auto dialog = [this] { return DialogShown("BackendConnectionErrorDialog"); };
  ASSERT_TRUE(StepUntil(dialog, 4000, 0.25f));
  int quickRetries = 0;
  for (const auto& line : log.Lines()) quickRetries += line.find("Failed to connect backend, retrying...") != std::string::npos;
  EXPECT_EQ(quickRetries, 5) << "one attempt and five quick retries before the dialog";
  // The endless retries go on behind the dialog; the backend comes back.
  world.faults.dropSession = false;
  auto lobby = [this] { return CurrentScreen() == "LobbyScreen"; };
  ASSERT_TRUE(StepUntil(lobby, 4000, 0.25f));
  Step(80);
  EXPECT_FALSE(DialogShown("BackendConnectionErrorDialog")) << "the dialog goes with the connection";
  EXPECT_TRUE(initializer->lastConnectSucceeded());
}

TEST_F(StartupFaultsTest, ARetryFromTheDialogNeverOpensASecondConnectionBesideTheFirst) {
  world.faults.dropSession = true;
  StartApp();
  auto dialog = [this] { return DialogShown("BackendConnectionErrorDialog"); };
  ASSERT_TRUE(StepUntil(dialog, 4000, 0.25f));
  world.faults.dropSession = false;
  // A second TryConnectGameServer starts while the endless loop is running, then the dialog's
  // retry is pressed.
  Vorl::UI::IStartupConnection* startup = initializer->game().startupConnection;
  ASSERT_TRUE(startup);
  std::make_shared<Merovint::Utils::FunctionalTask>([startup](Merovint::Utils::ProgressStatePtr state) {
    return startup->TryConnectGameServer(std::move(state), true);
  })->Start();
  auto* retry = Dialog<Vorl::UI::Dialogs::BackendConnectionErrorDialog>();
  ASSERT_TRUE(retry);
  retry->RetryConnection();
  int mostOpen = 0;
  auto lobby = [&] {
    mostOpen = std::max(mostOpen, socket.openSockets());
    return CurrentScreen() == "LobbyScreen" && !LoadingVisible();
  };
  ASSERT_TRUE(StepUntil(lobby, 4000, 0.1f));
  Step(40, 0.1f);
  EXPECT_LE(mostOpen, 1);
  EXPECT_EQ(socket.openSockets(), 1);
}

TEST_F(StartupFaultsTest, MaintenanceShowsItsScreenAndStartUpEnds) {
  world.faults.maintenanceSeconds = 300;
  vorltest::LogCapture log;
  ASSERT_TRUE(RunUntilStartupEnds());
  auto shown = [this] { return CurrentScreen() == "MaintenanceScreen"; };
  EXPECT_TRUE(StepUntil(shown, 120));
  EXPECT_TRUE(initializer->isMaintenance());
  EXPECT_TRUE(log.Contains("Maintenance!!! seconds=300"));
  EXPECT_FALSE(log.Contains("Game initialized!"));
}

TEST_F(StartupFaultsTest, AForcedUpdateIsShownOnceAndStopsTheConnection) {
  world.faults.newVersionPopup = true;
  world.faults.newVersionCanClose = false;
  ASSERT_TRUE(RunUntilStartupEnds());
  ASSERT_TRUE(StepUntil([&] { return DialogShown("VersionUpdateDialog"); }, 120));
  Step(200);
  EXPECT_EQ(Shows("VersionUpdateDialog"), 1);
  EXPECT_TRUE(DialogShown("VersionUpdateDialog")) << "it cannot be closed";
  EXPECT_TRUE(initializer->isMaintenance());
  EXPECT_TRUE(initializer->isShowedVersionUpdateDialog());
  EXPECT_NE(backend->currentState(), Vorl::Network::BackendConnection::State::Connected);
  EXPECT_EQ(Sessions(), 0) << "no session is opened behind a dialog that cannot be closed";
}

TEST_F(StartupFaultsTest, AClosableUpdateIsShownWithEveryAnswerAndTheGameGoesOn) {
  world.faults.newVersionPopup = true;
  world.faults.newVersionCanClose = true;
  ASSERT_TRUE(RunUntilStartupEnds());
  EXPECT_EQ(CurrentScreen(), "LobbyScreen");
  // Every answer asks for it, and the one dialog shown stays over the lobby until closed.
  ASSERT_TRUE(StepUntil([&] { return DialogShown("VersionUpdateDialog"); }, 120));
  EXPECT_EQ(Shows("VersionUpdateDialog"), 1) << "a dialog already shown does not queue again";
  EXPECT_FALSE(initializer->isMaintenance());
}

// Without the pre-login answer nobody tells the client to sign the device in: after the time-out
// the chain goes on to the authorisation screen.
TEST_F(StartupFaultsTest, AStalledPreLoginAnswerTimesOutAndStartUpGoesOn) {
  server.SetAnswer("pre_login/get", Answer::Stalled());
  vorltest::LogCapture log;
  ASSERT_TRUE(RunUntilStartupEnds(2400, 0.05f));
  EXPECT_TRUE(log.Contains("Request timeout"));
  EXPECT_TRUE(StepUntil([&] { return CurrentScreen() == "AuthorizationScreen"; }, 120)) << "current " << CurrentScreen();
}

TEST_F(StartupFaultsTest, AStalledClanAnswerOfAReturningPlayerTimesOutAndTheLobbyFollows) {
  engine::Preferences::SetString("lastUsedNetwork", "MobileDeviceNetwork");
  world.returningPlayer = true;
  server.SetAnswer("api/clan/get", Answer::Stalled());
  vorltest::LogCapture log;
  StartApp();
  auto lobby = [this] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); };
  ASSERT_TRUE(StepUntil(lobby, 2400, 0.05f));
  EXPECT_TRUE(log.Contains("Request timeout"));
  EXPECT_EQ(server.RequestCount("api/me/get"), 1) << "the real user came before the first screen";
}

TEST_F(StartupFaultsTest, NoInternetWaitsOnItsDialogAndGoesOnWhenTheNetworkReturns) {
  engine::Reachability::SetOverride(engine::NetworkReachability::NotReachable);
  StartApp();
  auto dialog = [this] { return DialogShown("NoInternetDialog"); };
  ASSERT_TRUE(StepUntil(dialog, 2000, 0.25f));
  EXPECT_EQ(Sessions(), 0);
  engine::Reachability::ClearOverride();
  auto lobby = [this] { return CurrentScreen() == "LobbyScreen"; };
  // Short frames from here: the start-up's requests time out after three stepped seconds, and a
  // quarter-second frame would leave a busy machine only twelve frames to bring each answer.
  ASSERT_TRUE(StepUntil(lobby, 4000, 0.05f));
  Step(80);
  EXPECT_FALSE(DialogShown("NoInternetDialog")) << "the dialog goes when the network returns";
}

TEST_F(StartupFaultsTest, ADroppedSocketAfterStartIsReopenedAndTheLobbyStays) {
  ASSERT_TRUE(RunUntilStartupEnds());
  ASSERT_EQ(CurrentScreen(), "LobbyScreen");
  const int accepted = socket.connectionsAccepted();
  socket.CloseAll();
  auto reopened = [&] { return socket.connectionsAccepted() > accepted && socket.openSockets() == 1; };
  ASSERT_TRUE(StepUntil(reopened, 1200, 0.1f));
  EXPECT_EQ(CurrentScreen(), "LobbyScreen");
}

TEST_F(StartupFaultsTest, AReconnectAfterMaintenanceClearsItAndReachesTheLobby) {
  world.faults.maintenanceSeconds = 2;
  ASSERT_TRUE(RunUntilStartupEnds());
  auto shown = [this] { return CurrentScreen() == "MaintenanceScreen"; };
  ASSERT_TRUE(StepUntil(shown, 120));
  ASSERT_TRUE(initializer->isMaintenance());
  // The maintenance ends; the screen's countdown starts TryConnect with the stored provider.
  world.faults.maintenanceSeconds = 0;
  auto lobby = [this] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); };
  ASSERT_TRUE(StepUntil(lobby, 2400, 0.05f));
  EXPECT_FALSE(initializer->isMaintenance());
  EXPECT_TRUE(initializer->lastConnectSucceeded());
}

// A maintenance told mid-game whose window outlasts the countdown told: the reconnect at the
// countdown's end meets the notice again; once the window is over the lobby comes back promptly.
TEST_F(StartupFaultsTest, AMaintenanceOutlastingItsCountdownReturnsToTheLobbySoonAfterItEnds) {
  ASSERT_TRUE(RunUntilStartupEnds());
  ASSERT_EQ(CurrentScreen(), "LobbyScreen");
  world.faults.maintenanceSeconds = 2;
  socket.Push("ping.send", R"({"response":{"result":{}},"maintenance":{"seconds":2}})");
  ASSERT_TRUE(StepUntil([this] { return CurrentScreen() == "MaintenanceScreen"; }, 200, 0.05f));
  Step(70, 0.05f);  // the countdown ends and its reconnect meets the window still open
  world.faults.maintenanceSeconds = 0;
  const double ended = engine::Time::time();
  auto lobby = [this] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); };
  ASSERT_TRUE(StepUntil(lobby, 2400, 0.05f));
  // Without the retries it never comes; a socket waited out under its session start took a minute.
  EXPECT_LT(engine::Time::time() - ended, 20.0) << "seconds from the window's end to the lobby";
  EXPECT_FALSE(initializer->isMaintenance());
}

}  // namespace
}  // namespace startup_test
