// The facade's screen operations: the home-screen choice, VIP offer, sex check.
#include "ui/framework/FrameworkStatistics.h"
#include "ui/facade/VorlUITestSupport.h"

namespace vorltest::facade {

namespace {

// Runs the facade's screen routines on the stepped engine, on top of the shared VorlUITest fixture
// that supplies the facade, the manager and the log of released dialogs.
class NavigationTest : public VorlUITest {
 protected:
  // Starts the routine and steps until its handle stops running. False means that it was still
  // running after the given number of frames, so the limit is also a way to assert how fast a
  // routine ends.
  bool RunToEnd(engine::Routine routine, int frames = 600) {
    auto h = engine::Routines::Start(nullptr, std::move(routine));
    return engine::Engine::StepUntil([&] { return !h.IsRunning(); }, frames);
  }
};

TEST_F(NavigationTest, HomeRoutineOpensTheLobbyWithItsStatisticOrNothingForCarromWithoutBets) {
  std::vector<std::string> stats;
  FrameworkStatistics::SetListenerForTests([&](const std::string& line) { stats.push_back(line); });
  UseWebEdition(true);
  // These modules stay loaded for both halves of the test, so the edition switch alone makes the
  // difference between no screen and the lobby.
  UseModules({{"mini_games", true, {R"({"miniGames":[{"gameType":"carrom"}]})"}}, {"redesign", true, {R"({"isCarromMainScene":true})"}}});
  auto state = std::make_shared<Merovint::Utils::ProgressState>();
  ASSERT_TRUE(RunToEnd(VorlUI::OpenLobbyScreen(state, false)));
  EXPECT_EQ(manager->currentScreen(), nullptr) << "no bet: nothing opens";
  ui->OpenLobbyScreen();
  // This form returns no routine to wait for, so 30 frames pass before the absence of a screen
  // counts as a result.
  Step(30);
  EXPECT_EQ(manager->currentScreen(), nullptr);

  UseWebEdition(false);
  ASSERT_TRUE(RunToEnd(VorlUI::OpenLobbyScreen(state, false)));
  ASSERT_NE(manager->currentScreen(), nullptr);
  EXPECT_TRUE(UiTypes::Of<LobbyScreen>().IsExactTypeOf(manager->currentScreen()));
  // The listener writes to a local vector by reference, so it is removed before the test ends.
  FrameworkStatistics::SetListenerForTests(nullptr);
  EXPECT_NE(std::find_if(stats.begin(), stats.end(), [](const std::string& s) { return s.find("screen_open|LobbyScreen|start_game") != std::string::npos; }),
            stats.end());
}

TEST_F(NavigationTest, VipOfferForASuperVipWithTheRedesignIsThePaidDialog) {
  UseModules({{"vip_subscription", true, {R"({"vipSubscriptionDesignType":1})"}}});
  SetSuperVip(true);
  ui->ShowVipScreen("shop", "ref");
  Step();
  EXPECT_EQ(released, (std::vector<std::string>{"VipSubscriptionPaidDialog"}));
  EXPECT_EQ(*ParameterAt<std::string>(0), "shop");
}

TEST_F(NavigationTest, SexCheckWaitsUntilTheDialogCompletesItsWaitObject) {
  UsePlayer()->isNeedSex = true;
  UseConfig()->avalaibleExperiments = {"auto_reg_carrom:target"};
  auto h = engine::Routines::Start(nullptr, ui->CheckSexDialog());
  ASSERT_EQ(released, (std::vector<std::string>{"SexSelectDialog"}));
  auto* wait = ParameterAt<Merovint::Utils::WaitCallbackPtr>(0);
  ASSERT_NE(wait, nullptr);
  // Thirty frames without an answer show that the routine waits for the dialog's object and not
  // for a time.
  Step(30);
  EXPECT_TRUE(h.IsRunning());
  (*wait)->Continue();
  Step(2);
  EXPECT_FALSE(h.IsRunning());

  UsePlayer()->isNeedSex = false;
  // The limit of one frame is the check here: a routine that waited for a dialog would exceed it.
  EXPECT_TRUE(RunToEnd(ui->CheckSexDialog(), 1)) << "no choice needed: ends at once";
}

}  // namespace
}  // namespace vorltest::facade
