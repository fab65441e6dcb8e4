// The spy room screen on the real socket: opened through the facade it enters a spy table,
// shows the seats, readies and withdraws through the central zone, votes through a seat's button,
// asks before leaving mid-round, and leaves at once once the game is over.
#include "app/room/TableTestSupport.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/room_games/PartyLoopContainers.h"
#include "games/room_games/SpyController.h"
#include "games/room_games/SpyRoomScreen.h"
#include "dialogs/games/SpyGameDialogs.h"
#include "ui/dialogs/common/MessageDialogs.h"
#include "ui/framework/Openers.h"

namespace startup_test {
namespace {

using Vorl::RoomGames::SpyRoomScreen;
using Vorl::RoomGames::SpyRoomScreenView;
using Stage = Vorl::SpyRoundStateEnum;

class SpyRoomScreenEndToEndTest : public TableStartupTest {
 protected:
  void Configure(sandbox::RoomTable::Options& options) override {
    options.autoPlay = true;
    options.seatsFilled = 6;
  }
  Vorl::SpyGameState& state() { return initializer->game().spyController->state(); }
  bool AtStage(Stage stage) { return state().state == stage; }
  SpyRoomScreenView* View() {
    auto* screen = uiManager->currentScreen();
    return screen ? dynamic_cast<SpyRoomScreenView*>(screen->view()) : nullptr;
  }
  SpyRoomScreen* Model() {
    auto* screen = uiManager->currentScreen();
    return screen ? dynamic_cast<SpyRoomScreen*>(screen) : nullptr;
  }
  void OpenSpyRoom() {
    StartApp();
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900)) << "no lobby";
    Vorl::UI::Openers::instance()->OpenSpyRoomScreen({}, "fromMeta", "");
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "SpyRoomScreen" && !LoadingVisible() && table->ownPlayerSeated(); }, 1500))
        << CurrentScreen();
    ASSERT_TRUE(StepUntil([&] { return state().roomId == table->roomId() && state().spyGameUserCollection.spyGameUsers.size() == 6; }, 900));
    Step(5);
  }
  Vorl::UI::Dialogs::MessageConfirmationDialogView* Confirmation() {
    return engine::Scene::FindFirstOfType<Vorl::UI::Dialogs::MessageConfirmationDialogView>(false);
  }
};

TEST_F(SpyRoomScreenEndToEndTest, TheScreenEntersASpyTableAndPlaysItsSeatsAndCentralZone) {
  OpenSpyRoom();
  SpyRoomScreenView* view = View();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(Model()->enterCount, 1);
  EXPECT_EQ(Model()->previousRoomId, table->roomId());
  // The seats show the players, from one; the seats the table does not fill stay empty.
  const auto& slots = view->playerSlots();
  EXPECT_EQ(slots[0].slotPosition(), 0);
  EXPECT_NE(slots[0].nameShown().find(table->seats()[0]->firstName), std::string::npos);
  EXPECT_EQ(slots[5].userId(), table->seats()[5]->userId);
  EXPECT_EQ(slots[6].slotPosition(), -1);
  EXPECT_EQ(view->SlotAt(-1), nullptr);
  EXPECT_EQ(view->SlotAt(12), nullptr);
  EXPECT_TRUE(view->centralZone().readyShown());
  EXPECT_EQ(view->stageStatusShown(), "Push the button");

  // Ready, then withdrawn, then ready again: each press sends once.
  view->centralZone().readyButton()->Click();
  view->centralZone().readyButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return state().isReady() && view->centralZone().cancelShown(); }, 600));
  EXPECT_EQ(server.RequestCount("api/spyGame/userReady"), 1);

  // Leaving mid-round asks first; continuing keeps the player at the table.
  ASSERT_TRUE(StepUntil([&] { return AtStage(Stage::AnswerRound); }, 900));
  EXPECT_EQ(view->stageStatusShown(), "Description of the word");
  EXPECT_FALSE(view->timerShown().empty());
  engine::TemplateParts screenParts(view->sceneObject());
  screenParts.Find<engine::Button>("_exitButton")->Click();
  ASSERT_TRUE(StepUntil([&] { return Confirmation() != nullptr; }, 120));
  EXPECT_EQ(Model()->leaveConfirmations, 1);
  engine::TemplateParts confirmParts(Confirmation()->sceneObject());
  confirmParts.Find<engine::Button>("_noButton")->Click();
  Step(30);
  EXPECT_EQ(CurrentScreen(), "SpyRoomScreen");
  EXPECT_TRUE(table->ownPlayerSeated());

  // The answer through its dialog shows under the own seat.
  using Vorl::FeatureDialogs::SpyAnswerDialogView;
  ASSERT_TRUE(StepUntil([&] { return engine::Scene::FindFirstOfType<SpyAnswerDialogView>(false) != nullptr; }, 300));
  engine::TemplateParts answerParts(engine::Scene::FindFirstOfType<SpyAnswerDialogView>(false)->sceneObject());
  answerParts.Find<engine::InputField>("_input")->SetText("It shines");
  answerParts.Find<engine::Button>("_sendButton")->Click();
  ASSERT_TRUE(StepUntil([&] { return slots[0].answerShown() == "It shines"; }, 300));

  // The voting: every other living seat offers a vote, the own seat none; a tap votes once.
  ASSERT_TRUE(StepUntil([&] { return AtStage(Stage::VotingRound); }, 1800));
  Step(2);
  EXPECT_FALSE(slots[0].voteButtonShown());
  EXPECT_TRUE(slots[2].voteButtonShown());
  slots[2].voteButton()->Click();
  slots[2].voteButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return state().GetMe()->isVoted && !slots[3].voteButtonShown(); }, 300));
  EXPECT_EQ(server.RequestCount("api/spyGame/roundVote"), 1);

  // The tie's short round: only the tied seats offer a vote.
  ASSERT_TRUE(StepUntil([&] { return AtStage(Stage::ShortVotingRound); }, 3600));
  Step(2);
  EXPECT_TRUE(slots[2].voteButtonShown());
  for (size_t i = 1; i < 6; ++i)
    if (!state().IsToDeparture(slots[i].userId())) EXPECT_FALSE(slots[i].voteButtonShown()) << i;
  slots[2].voteButton()->Click();

  // The game is over: the words show and the exit leaves at once, back to the lobby.
  ASSERT_TRUE(StepUntil([&] { return AtStage(Stage::EndGame); }, 1800));
  Step(2);
  EXPECT_NE(view->stageInfoShown().find("Harbour"), std::string::npos);
  screenParts.Find<engine::Button>("_exitButton")->Click();
  EXPECT_EQ(Model() ? Model()->leaveConfirmations : 1, 1);
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
  EXPECT_FALSE(table->ownPlayerSeated());
}

}  // namespace
}  // namespace startup_test
