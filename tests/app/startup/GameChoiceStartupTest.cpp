// The first choice of game at start-up, as the login asks for it, against the sandbox: start-up
// waits on the choice dialog, a choice is sent once however often the buttons are pressed, and the
// lobby follows the server's answer; a failed answer leaves the choice up with both buttons, and
// start-up goes on only with the choice the server took.

#include "app/startup/StartupTestSupport.h"

#include "dialogs/games/SelectorGameDialog.h"
#include "engine/ui/UiControls.h"

namespace {

class GameChoiceStartupTest : public startup_test::StartupTest {
 protected:
  void TearDown() override {
    StopApp();
    StartupTest::TearDown();
  }
  Vorl::FeatureDialogs::SelectorGameDialog* ChoiceDialog() const { return Dialog<Vorl::FeatureDialogs::SelectorGameDialog>(); }
  engine::Button* ChoiceButton(const std::string& name) const {
    auto* dialog = ChoiceDialog();
    auto* part = dialog && dialog->view() ? dialog->view()->sceneObject()->FindChild(name, true) : nullptr;
    return part ? part->FindComponent<engine::Button>() : nullptr;
  }
  int ChoiceClicks(const std::string& choice) const {
    int count = 0;
    for (const auto& entry : statistics->sent)
      if (entry.key == "popup_button_click" && entry.value == "SelectorGameDialog" && entry.plc == choice) ++count;
    return count;
  }
  bool InLobby() const { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }
};

TEST_F(GameChoiceStartupTest, StartUpWaitsForOneChoiceSentOnceAndGoesOnWithTheServersAnswer) {
  world.needChooseGame = true;
  server.HoldAnswers("api/me/chooseGame");
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return ChoiceDialog() != nullptr; }, 900)) << "the login asked for a choice";
  ASSERT_TRUE(StepUntil([&] { return ChoiceButton("_todButton") && ChoiceButton("_todButton")->interactable(); }, 120));
  engine::Engine::Step(120);
  EXPECT_FALSE(InLobby()) << "start-up waits on the choice";
  EXPECT_EQ(server.RequestCount("api/me/chooseGame"), 0);

  // Truth or dare, pressed twice, and the bottle straight after: one choice goes.
  ChoiceButton("_todButton")->Click();
  ChoiceButton("_todButton")->Click();
  ChoiceButton("_bottleButton")->Click();
  ASSERT_TRUE(StepUntil([&] { return server.HeldCount("api/me/chooseGame") == 1; }, 300));
  engine::Engine::Step(30);
  EXPECT_EQ(server.HeldCount("api/me/chooseGame"), 1);
  EXPECT_EQ(ChoiceClicks("todRoom"), 1);
  EXPECT_EQ(ChoiceClicks("bottleRoom"), 0);
  EXPECT_FALSE(ChoiceButton("_bottleButton")->interactable()) << "neither choice takes a press while one is sent";
  EXPECT_FALSE(InLobby());

  ASSERT_TRUE(server.ReleaseHeld("api/me/chooseGame"));
  ASSERT_TRUE(StepUntil([&] { return InLobby(); }, 900)) << "start-up goes on once the server answered";
  EXPECT_EQ(world.chosenGames, std::vector<int>{1});
  EXPECT_FALSE(ChoiceDialog());
  EXPECT_EQ(server.RequestCount("api/me/chooseGame"), 1);
}

TEST_F(GameChoiceStartupTest, AFailedChoiceStaysUpWithBothButtonsAndThePressAfterItIsSentAgain) {
  world.needChooseGame = true;
  const auto takesTheChoice = server.HandlerFor("api/me/chooseGame");
  ASSERT_TRUE(takesTheChoice);
  server.SetAnswer("api/me/chooseGame", sandbox::Answer::Error(500, 500, "down"));
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return ChoiceButton("_bottleButton") && ChoiceButton("_bottleButton")->interactable(); }, 900));
  ChoiceButton("_bottleButton")->Click();
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/me/chooseGame") == 1; }, 300));
  ASSERT_TRUE(StepUntil([&] { return ChoiceButton("_bottleButton")->interactable() && ChoiceButton("_todButton")->interactable(); }, 300))
      << "both choices take presses again after the failure";
  engine::Engine::Step(120);
  EXPECT_TRUE(ChoiceDialog()) << "the choice is still asked";
  EXPECT_FALSE(InLobby()) << "start-up does not go on without a choice";
  EXPECT_TRUE(world.needChooseGame);

  // The server is back: the other choice, pressed now, is sent and taken.
  server.SetHandler("api/me/chooseGame", takesTheChoice);
  ChoiceButton("_todButton")->Click();
  ASSERT_TRUE(StepUntil([&] { return InLobby(); }, 900));
  EXPECT_EQ(server.RequestCount("api/me/chooseGame"), 2);
  EXPECT_EQ(world.chosenGames, std::vector<int>{1}) << "the failed choice was never taken";
  EXPECT_EQ(ChoiceClicks("bottleRoom"), 1);
  EXPECT_EQ(ChoiceClicks("todRoom"), 1);
  EXPECT_FALSE(ChoiceDialog());
}

}  // namespace
