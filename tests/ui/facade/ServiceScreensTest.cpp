/*
 * Drives the maintenance, waiting-for-connection and low-age screens through a real UIManager,
 * with a scripted start-up in place of the connection code. The fixture hangs that start-up on a
 * Game record and gives the record to the manager, so connection attempts and logouts arrive in
 * lambdas that count or record them. Each test installs its lambdas before it shows the screen
 * they serve, then steps the engine and checks what was called and what is visible. Network
 * reachability and the statistics listener are set through static calls, and TearDown puts both
 * back.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/Game.h"
#include "auth/providers/SocialNetwork.h"
#include "engine/device/Preferences.h"
#include "engine/net/Reachability.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "support/ScriptedStartup.h"
#include "support/TestSupport.h"
#include "ui/framework/FrameworkStatistics.h"
#include "ui/framework/FrameworkTestScreens.h"
#include "ui/framework/FrameworkTestTypes.h"
#include "ui/framework/LoadingScreen.h"
#include "ui/facade/ServiceScreens.h"
#include "ui/framework/StartupLinks.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/TimerBase.h"

namespace vorltest::framework {
namespace {

using Merovint::Utils::AsyncTask;
using Merovint::Utils::ProgressStatePtr;

using vorltest::ScriptedStartup;

class ServiceScreensTest : public EngineTest {
 protected:
  // The order matters: the canvas gets its loading screen before the manager is created, and
  // startupConnection is set before SetupDependencies hands the record on. The closing Step gives
  // the new components a frame before the test body starts.
  void SetUp() override {
    EngineTest::SetUp();
    engine::Prefabs::Instantiate("Scenes/hdpi/LoadingScreen", engine::Ui::canvas());
    manager = engine::SceneObject::Create("UIManager")->MakeComponent<UIManager>();
    // The screens are made with a record whose start-up is the test's.
    game = std::make_unique<Vorl::Game>();
    game->startupConnection = &startup;
    manager->SetupDependencies(game.get());
    Step();
  }
  // The statistics listener may hold references to locals of a test body that has already ended,
  // so it is dropped before the engine is torn down. The record goes last because the manager was
  // given it as a raw pointer.
  void TearDown() override {
    engine::Reachability::ClearOverride();
    FrameworkStatistics::SetListenerForTests(nullptr);
    EngineTest::TearDown();
    game.reset();
  }
  // Waits until the task is Processed or Failed, so a failed show ends the wait as well. The limit
  // of 120 bounds it, and the task comes back in whatever state it reached: a caller that depends
  // on success has to check the state.
  template <class T>
  AsyncTaskPtr Show(std::any parameter = {}) {
    auto task = manager->ShowScreen<T>(std::move(parameter));
    engine::Engine::StepUntil(
        [&] { return task->state() == AsyncTask::State::Processed || task->state() == AsyncTask::State::Failed; }, 120);
    return task;
  }
  // Integer division drops the fraction, so 119.9 s left reads as 119; the callers compare with a
  // tolerance of 2.
  static int64_t SecondsLeft(const Vorl::Widgets::TimerBase* timer) {
    return (timer->endTime() - Vorl::Utils::DateTime::Now()).ticks / Vorl::Utils::DateTime::kTicksPerSecond;
  }
  UIManager* manager = nullptr;
  ScriptedStartup startup;
  std::unique_ptr<Vorl::Game> game;
};

TEST_F(ServiceScreensTest, MaintenanceCountsDownAndANewNoticeMovesTheReconnect) {
  std::vector<int> connects;
  // The device account signed in last.
  engine::SceneObject::Create("SocialNetwork")->MakeComponent<Merovint::Socnet::SocialNetwork>();
  engine::Preferences::SetString(Merovint::Socnet::SocialNetwork::kLastUsedNetworkKey, "MobileDeviceNetwork");
  const int device = static_cast<int>(Vorl::SocnetType::MobileDevice);
  // The routine reaches connects through the lambda's captures, which live in the lambda object
  // and not in the coroutine frame. Keeping the lambda in startup, a fixture member, keeps them
  // valid while the routine runs.
  startup.tryConnect = [&](ProgressStatePtr state, Vorl::SocnetType provider) -> engine::Routine {
    connects.push_back(static_cast<int>(provider));
    state->Complete();
    co_return;
  };
  ASSERT_EQ(Show<MaintenanceScreen>(120)->state(), AsyncTask::State::Processed);
  auto* view = dynamic_cast<MaintenanceScreenView*>(manager->currentScreen()->view());
  ASSERT_NE(view, nullptr);
  EXPECT_NEAR(SecondsLeft(view->timer()), 120, 2);

  Step(60, 1.0f);  // a minute later a new notice of 120 s arrives
  dynamic_cast<MaintenanceScreen*>(manager->currentScreen())->Initialize(120);
  EXPECT_NEAR(SecondsLeft(view->timer()), 120, 2);
  // The first notice would reconnect at 120 s, the second, given at 60 s, at 180 s. These steps
  // reach 125 s, past the old moment and short of the new one; the next 60 reach 185 s, where
  // exactly one connect is expected.
  Step(65, 1.0f);
  EXPECT_TRUE(connects.empty()) << "the first reconnect was moved";
  Step(60, 1.0f);
  ASSERT_EQ(connects, (std::vector<int>{device})) << "one reconnect, with the provider used last";
  engine::Preferences::DeleteKey(Merovint::Socnet::SocialNetwork::kLastUsedNetworkKey);
  auto* loading = engine::Scene::FindFirstOfType<LoadingScreen>(true);
  // Either state passes; what fails is a loading screen that is active but not visible.
  EXPECT_TRUE(loading->visible() || !loading->sceneObject()->isActive());
}

TEST_F(ServiceScreensTest, MaintenanceWithoutSecondsSchedulesNothingAndNeverEntersTheHistory) {
  int connects = 0;
  startup.tryConnect = [&](ProgressStatePtr, Vorl::SocnetType) -> engine::Routine {
    ++connects;
    co_return;
  };
  Show<ScreenA>();
  // The parameter is a text where the countdown test passes a number, so there is no time to count
  // from, and 300 s go by without a connect.
  Show<MaintenanceScreen>(std::string("soon"));
  Show<ScreenB>();
  Step(300, 1.0f);
  EXPECT_EQ(connects, 0);
  // Three screens were shown and ScreenB is the current one, so a history of just ScreenA means
  // the maintenance screen was left out when ScreenB replaced it.
  ASSERT_EQ(manager->shownScreenHistory().size(), 1u);
  EXPECT_EQ(manager->shownScreenHistory()[0].screenType, &UiTypes::Of<ScreenA>());
}

TEST_F(ServiceScreensTest, WaitingScreenRetriesUntilAnAttemptEndsAndShowsTheOfflineNotice) {
  startup.delays = {2, 5};
  int attempts = 0;
  startup.tryConnectGameServer = [&](ProgressStatePtr, bool showErrors) -> engine::Routine {
    EXPECT_FALSE(showErrors);
    // Attempts one and two throw and the third returns. The exact count of 3 below works both
    // ways: fewer would mean an exception stopped the cycle, more that a finished attempt did not.
    if (++attempts < 3) throw std::runtime_error("socket closed");
    co_return;
  };
  engine::Reachability::SetOverride(engine::NetworkReachability::NotReachable);
  Show<WaitingConnectionScreen>();
  auto* view = dynamic_cast<WaitingConnectionScreenView*>(manager->currentScreen()->view());
  ASSERT_NE(view, nullptr);
  // The network is already unreachable here, yet the notice starts hidden; it follows the network
  // while frames run, not at the moment of showing.
  EXPECT_FALSE(view->noInternet()->isActive());
  Step(62);
  EXPECT_TRUE(view->noInternet()->isActive()) << "on within about a second";
  engine::Reachability::SetOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  Step(62);
  EXPECT_FALSE(view->noInternet()->isActive()) << "off again within about a second";

  Step(30, 1.0f);
  EXPECT_EQ(attempts, 3) << "an attempt that ends without an exception ends the cycle";
}

TEST_F(ServiceScreensTest, LowAgeScreenReportsLogsOutAndOffersNoWayBack) {
  std::vector<std::string> sent;
  FrameworkStatistics::SetListenerForTests([&](const std::string& line) {
    // Other statistics lines are skipped, so the exact comparison below covers the sent events and
    // nothing else.
    if (line.rfind("send|", 0) == 0) sent.push_back(line);
  });
  int logouts = 0;
  startup.logoutAsync = [&](ProgressStatePtr state) -> engine::Routine {
    ++logouts;
    // The progress state may be null, so it is checked before use.
    if (state) state->Complete();
    co_return;
  };
  Show<ScreenA>();
  ASSERT_EQ(Show<LowAgeScreen>()->state(), AsyncTask::State::Processed);
  EXPECT_EQ(logouts, 1);
  EXPECT_EQ(sent, (std::vector<std::string>{"send|low_age_screen_open|||"}));
  // ScreenA was shown before this screen and would be the one to return to, yet the call refuses.
  // The ten frames after it would expose a switch that started late.
  EXPECT_FALSE(manager->TryShowPreviousScreen());
  Step(10);
  EXPECT_EQ(manager->currentScreen()->name(), "LowAgeScreen");
  // An offer queued from the start-up stays queued over the signed-out player.
  manager->ShowDialog<DefaultDialog>();
  Step(60);
  EXPECT_FALSE(manager->IsDialogVisible<DefaultDialog>());
}

}  // namespace
}  // namespace vorltest::framework
