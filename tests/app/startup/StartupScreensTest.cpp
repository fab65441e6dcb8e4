// Start-up's faults with the app's own screens and dialogs, as the player sees them: the screen
// start-up ends on and the dialogs over it. Stepped clock, real sockets.
#include "app/Game.h"
#include "app/startup/StartupTestSupport.h"
#include "auth/accounts/AuthorizationScreen.h"
#include "platform/SocialSdk.h"
#include "ui/dialogs/common/AppStateDialogs.h"
#include "ui/framework/UiTypes.h"

namespace startup_test {
namespace {

class StartupScreensTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    recordScreens = false;
  }
  bool DialogShown(const char* name) const {
    const Vorl::UI::UiTypePtr type = Vorl::UI::UiTypes::FindByName(name);
    return type && uiManager->IsDialogVisible(type);
  }
  template <class T>
  T* Dialog() const {
    for (auto* m : uiManager->visibleDialogs())
      if (Vorl::UI::UiTypes::Of<T>().IsExactTypeOf(m)) return static_cast<T*>(m);
    return nullptr;
  }
  int Sessions() const { return server.RequestCount("api/session"); }
};

TEST_F(StartupScreensTest, RetryOnTheBackendErrorDialogReachesTheLobbyWithOneAttempt) {
  world.faults.dropSession = true;
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return DialogShown("BackendConnectionErrorDialog"); }, 4000, 0.25f));
  world.faults.dropSession = false;
  // The player presses the dialog's retry while the endless retries still run behind it.
  auto* dialog = Dialog<Vorl::UI::Dialogs::BackendConnectionErrorDialog>();
  ASSERT_TRUE(dialog);
  dialog->RetryConnection();
  int mostOpen = 0;
  ASSERT_TRUE(StepUntil([&] {
    mostOpen = std::max(mostOpen, socket.openSockets());
    return CurrentScreen() == "LobbyScreen" && !LoadingVisible();
  }, 4000, 0.1f)) << "current " << CurrentScreen();
  // The attempts that lost the race end quietly: nothing opens over the lobby.
  Step(200, 0.1f);
  EXPECT_EQ(CurrentScreen(), "LobbyScreen");
  EXPECT_FALSE(DialogShown("BackendConnectionErrorDialog"));
  EXPECT_LE(mostOpen, 1);
  EXPECT_EQ(socket.openSockets(), 1);
}

TEST_F(StartupScreensTest, MaintenanceAtStartUpStaysOnItsCountdown) {
  world.faults.maintenanceSeconds = 300;
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "MaintenanceScreen"; }, 2400, 0.05f));
  Step(400, 0.05f);
  EXPECT_EQ(CurrentScreen(), "MaintenanceScreen") << "no failed step opens another screen over it";
  EXPECT_FALSE(LoadingVisible());
}

TEST_F(StartupScreensTest, AForcedUpdateStaysOverWhateverStartUpReached) {
  world.faults.newVersionPopup = true;
  world.faults.newVersionCanClose = false;
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return DialogShown("VersionUpdateDialog"); }, 2400, 0.05f));
  Step(400, 0.05f);
  EXPECT_TRUE(DialogShown("VersionUpdateDialog"));
  EXPECT_NE(CurrentScreen(), "AuthorizationScreen") << "the sign-in screen does not open behind a forced update";
}

TEST_F(StartupScreensTest, LogoutWithAProviderSignsIntoThatProvider) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900));
  const int signIns = platform::GoogleSignIn::signInCalls();
  const uint64_t session = backend->sessionGeneration();
  auto state = std::make_shared<Merovint::Utils::ProgressState>();
  engine::Routines::Start(nullptr, initializer->Logout(state, Vorl::SocnetType::Google));
  ASSERT_TRUE(StepUntil([&] { return platform::GoogleSignIn::signInCalls() > signIns; }, 900))
      << "current " << CurrentScreen();
  EXPECT_EQ(CurrentScreen(), "AuthorizationScreen");
  EXPECT_EQ(backend->sessionGeneration(), session + 1) << "the last account's answers are dropped";
  platform::GoogleSignIn::JoinWorkerForTests();
}

TEST_F(StartupScreensTest, AFailedUserLoadShowsTheErrorDialogAndItsRetryLoadsAgain) {
  // A player the backend knows waits for the real record (a new one starts from the template).
  world.returningPlayer = true;
  world.player.failing.push_back("api/me/get");
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return DialogShown("BackendConnectionErrorDialog"); }, 2400, 0.05f))
      << "current " << CurrentScreen();
  EXPECT_NE(CurrentScreen(), "AuthorizationScreen");
  world.player.failing.clear();
  auto* dialog = Dialog<Vorl::UI::Dialogs::BackendConnectionErrorDialog>();
  ASSERT_TRUE(dialog);
  dialog->RetryConnection();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 2400, 0.05f))
      << "current " << CurrentScreen();
  EXPECT_EQ(socket.openSockets(), 1) << "one session after the retry";
}

TEST_F(StartupScreensTest, TheWaitingScreenAfterALostConnectionTriesUntilAnAttemptSucceeds) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900));
  // The connection comes back, but the user record fails twice before it loads.
  world.player.failing.push_back("api/me/get");
  backend->onConnectionLost.Invoke();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "WaitingConnectionScreen"; }, 300));
  const int gets = server.RequestCount("api/me/get");
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/me/get") >= gets + 2; }, 3000, 0.1f));
  world.player.failing.clear();
  EXPECT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen"; }, 3000, 0.1f)) << "current " << CurrentScreen();
}

}  // namespace
}  // namespace startup_test
