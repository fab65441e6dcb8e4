// A whole spy game through the real socket: the table's server moves the player to a spy table,
// the channel's snapshot and the game's pushes reach the controller, and the player readies,
// answers in the answer dialog, votes through the tie and its short round to the end and its
// reward. The server refuses what it refuses, and the client asks nothing twice.
#include <algorithm>

#include "app/room/TableTestSupport.h"
#include "dialogs/games/SpyGameDialogs.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/room_games/PartyLoopContainers.h"
#include "games/room_games/SpyController.h"
#include "platform/Vibration.h"
#include "ui/widgets/timers/Countdowns.h"

namespace startup_test {
namespace {

class SpyGameEndToEndTest : public TableStartupTest {
 protected:
  void Configure(sandbox::RoomTable::Options& options) override {
    options.autoPlay = true;
    options.seatsFilled = 6;
  }
  Vorl::SpyController& spy() { return *initializer->game().spyController; }
  Vorl::SpyGameState& state() { return spy().state(); }
  bool AtStage(Vorl::SpyRoundStateEnum stage) const { return const_cast<SpyGameEndToEndTest*>(this)->state().state == stage; }
};

TEST_F(SpyGameEndToEndTest, AWholeGamePlaysThroughTheTieToTheEndAndItsReward) {
  EnterTable();
  table->MovePlayerToNewRoom(sandbox::RoomTable::Kind{false, 2}, false);
  ASSERT_TRUE(StepUntil([&] { return state().roomId == table->roomId() && state().spyGameUserCollection.spyGameUsers.size() == 6; }, 900))
      << "no spy snapshot";
  using Stage = Vorl::SpyRoundStateEnum;
  EXPECT_EQ(state().state, Stage::WaitingGame);
  EXPECT_FALSE(state().isLockExit());

  // Ready: the bots are too, the countdown runs, the round starts with the word.
  spy().ReadySend();
  ASSERT_TRUE(StepUntil([&] { return AtStage(Stage::ReadyGame); }, 600));
  EXPECT_TRUE(state().isReady());
  const int vibrationsBeforeAnswer = Vorl::Platform::Vibration::requests();
  ASSERT_TRUE(StepUntil([&] { return AtStage(Stage::AnswerRound); }, 900));
  EXPECT_EQ(state().word, "Lighthouse");
  EXPECT_TRUE(state().isLockExit());
  EXPECT_EQ(spy().opened.answer, 1u);

  // The answer dialog: an empty send is refused in place, then the answer goes once.
  using Vorl::FeatureDialogs::SpyAnswerDialogView;
  ASSERT_TRUE(StepUntil([&] { return engine::Scene::FindFirstOfType<SpyAnswerDialogView>(false) != nullptr; }, 300));
  auto* dialog = engine::Scene::FindFirstOfType<SpyAnswerDialogView>(false);
  engine::TemplateParts parts(dialog->sceneObject());
  EXPECT_EQ(parts.Find<engine::Text>("_wordText")->text(), "Lighthouse");
  EXPECT_EQ(Vorl::Platform::Vibration::requests() - vibrationsBeforeAnswer, 1) << "the answer dialog vibrates once";
  EXPECT_NE(dialog->inputBorderColor(), SpyAnswerDialogView::kWrongBorder);
  parts.Find<engine::Button>("_sendButton")->Click();
  EXPECT_TRUE(dialog->isInputWrong());
  EXPECT_EQ(dialog->inputBorderColor(), SpyAnswerDialogView::kWrongBorder);
  EXPECT_EQ(dialog->inputBackgroundColor(), SpyAnswerDialogView::kWrongBackground);
  EXPECT_EQ(server.RequestCount("api/spyGame/roundAnswer"), 0);
  parts.Find<engine::InputField>("_input")->SetText("It <b>shines</b>");
  parts.Find<engine::Button>("_sendButton")->Click();
  parts.Find<engine::Button>("_sendButton")->Click();
  ASSERT_TRUE(StepUntil([&] { return state().GetMe() && state().GetMe()->answer == "It <b>shines</b>"; }, 300));
  EXPECT_EQ(server.RequestCount("api/spyGame/roundAnswer"), 1) << "a double tap sends once";

  // The voting: one vibration; a vote for oneself is refused, the vote for the spy taken once.
  const int vibrations = Vorl::Platform::Vibration::requests();
  ASSERT_TRUE(StepUntil([&] { return AtStage(Stage::VotingRound); }, 1800));
  EXPECT_EQ(Vorl::Platform::Vibration::requests() - vibrations, 1);
  std::string error;
  spy().SendVote(state().GetMe()->userId, nullptr, [&](const std::string& e) { error = e; });
  ASSERT_TRUE(StepUntil([&] { return !error.empty(); }, 300));
  EXPECT_FALSE(state().GetMe()->isVoted);
  const uint64_t spyId = table->seats()[2]->userId;
  bool voted = false;
  spy().SendVote(spyId, [&] { voted = true; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return voted; }, 300));
  EXPECT_TRUE(state().GetMe()->isVoted);
  error.clear();
  spy().SendVote(spyId, nullptr, [&](const std::string& e) { error = e; });
  ASSERT_TRUE(StepUntil([&] { return !error.empty(); }, 300)) << "a second vote is refused";

  // The bots keep the tie: a short round between the spy and a civilian, the round's result 2 s later.
  ASSERT_TRUE(StepUntil([&] { return AtStage(Stage::VoteResultRound); }, 1800));
  EXPECT_EQ(state().lastRoundEndState, Vorl::Config::SpyRoundEndState::Draw);
  EXPECT_TRUE(state().IsToDeparture(spyId));
  ASSERT_TRUE(StepUntil([&] { return spy().opened.roundEnd == 1; }, 300));
  {
    using Vorl::FeatureDialogs::SpyRoundEndDialogView;
    SpyRoundEndDialogView* roundEnd = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (roundEnd = engine::Scene::FindFirstOfType<SpyRoundEndDialogView>(false)) != nullptr; }, 120));
    auto* model = dynamic_cast<Vorl::FeatureDialogs::SpyRoundEndDialog*>(roundEnd->model());
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->statReference(), "Draw");
    EXPECT_EQ(roundEnd->title(), "A tie");
    EXPECT_TRUE(roundEnd->playersShown());
    EXPECT_EQ(roundEnd->players().size(), 2u) << "both tied players";
  }
  ASSERT_TRUE(StepUntil([&] { return AtStage(Stage::ShortAnswerRound); }, 900));
  EXPECT_TRUE(state().isShortRound);
  EXPECT_EQ(spy().opened.answer, 1u) << "only the tied players answer in the short round";
  ASSERT_TRUE(StepUntil([&] { return AtStage(Stage::ShortVotingRound); }, 1800));
  voted = false;
  spy().SendVote(spyId, [&] { voted = true; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return voted; }, 300));

  // The spy is found: the civilians win, the reward is the player's.
  const uint64_t points = initializer->game().playerStats->profile().spyPointsCount;
  ASSERT_TRUE(StepUntil([&] { return AtStage(Stage::EndGame); }, 1800));
  EXPECT_EQ(state().gameEndState, Vorl::Config::SpyGameEndState::FreemanWin);
  EXPECT_EQ(state().spyWord, "Harbour");
  EXPECT_EQ(initializer->game().playerStats->profile().spyPointsCount, points + 40);
  EXPECT_EQ(world.player.profile.value("spyPointsCount", uint64_t{0}), 40u) << "the server gave what the end announced";
  EXPECT_EQ(spy().opened.gameEnd, 1u);
  {
    using Vorl::FeatureDialogs::SpyGameEndDialogView;
    SpyGameEndDialogView* gameEnd = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (gameEnd = engine::Scene::FindFirstOfType<SpyGameEndDialogView>(false)) != nullptr; }, 120));
    auto* model = dynamic_cast<Vorl::FeatureDialogs::SpyGameEndDialog*>(gameEnd->model());
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->statReference(), "FreemanWin");
    EXPECT_EQ(gameEnd->reward(), "+40");
    EXPECT_FALSE(gameEnd->players().empty());
  }
  EXPECT_FALSE(state().isLockExit());
  EXPECT_EQ(server.RequestCount("api/spyGame/roundVote"), 4);
}

// The answer's seconds run on a bar that shrinks over the stage and turns to its alert colours in
// the last five; a player who does not answer sees the dialog close after the second 0, having
// sent nothing.
TEST_F(SpyGameEndToEndTest, TheAnswerBarRunsDownWithTheStageAndClosesTheUnansweredDialog) {
  EnterTable();
  table->MovePlayerToNewRoom(sandbox::RoomTable::Kind{false, 2}, false);
  ASSERT_TRUE(StepUntil([&] { return state().roomId == table->roomId() && state().spyGameUserCollection.spyGameUsers.size() == 6; }, 900));
  spy().ReadySend();
  ASSERT_TRUE(StepUntil([&] { return AtStage(Vorl::SpyRoundStateEnum::AnswerRound); }, 1800));
  using Vorl::FeatureDialogs::SpyAnswerDialogView;
  SpyAnswerDialogView* dialog = nullptr;
  ASSERT_TRUE(StepUntil([&] { return (dialog = engine::Scene::FindFirstOfType<SpyAnswerDialogView>(false)) != nullptr; }, 300));
  Vorl::Widgets::SecCountdownTimerBack* timer = dialog->timer();
  ASSERT_TRUE(timer && timer->_background && timer->_timerText);
  const int total = std::stoi(timer->_timerText->text());
  EXPECT_GE(total, 15) << "the stage's seconds, less what the answer push took to arrive";
  EXPECT_FALSE(timer->isAlert());
  const float fullWidth = timer->_background->rectTransform()->width();
  EXPECT_NEAR(fullWidth, timer->_startWidth, 8);

  // Half way the bar is half way down, still in the stage's colours.
  Step(60 * total / 2);
  EXPECT_LT(timer->_background->rectTransform()->width(), fullWidth - 40);
  EXPECT_GT(timer->_background->rectTransform()->width(), timer->_minWidth + 20);
  EXPECT_FALSE(timer->isAlert());
  // The last seconds: the alert colours.
  ASSERT_TRUE(StepUntil([&] { return timer->_timerText->text() == Vorl::Widgets::SecondsText(5, ""); }, 60 * total));
  EXPECT_TRUE(timer->isAlert());
  // After 0 the dialog goes by itself.
  ASSERT_TRUE(StepUntil([&] { return timer->_timerText->text() == Vorl::Widgets::SecondsText(0, ""); }, 60 * 6));
  EXPECT_NEAR(timer->_background->rectTransform()->width(), timer->_minWidth, 8);
  Step(30);
  EXPECT_NE(engine::Scene::FindFirstOfType<SpyAnswerDialogView>(false), nullptr) << "0 is shown for its whole second";
  EXPECT_TRUE(StepUntil([&] { return engine::Scene::FindFirstOfType<SpyAnswerDialogView>(false) == nullptr; }, 60 * 2))
      << "the unanswered dialog stayed";
  EXPECT_EQ(server.RequestCount("api/spyGame/roundAnswer"), 0);
}

}  // namespace
}  // namespace startup_test
