// A truth-or-dare competition at the sandbox's table, through the app: the server starts it, the
// room's banner opens its table with the round's marks and the pairs the server ranks, its end
// opens the result with the winners, the player's own result and the participants on request;
// a table the server refuses leaves the spinner up.
#include <algorithm>
#include <string>

#include "app/Game.h"
#include "app/room/RoomScreenTestSupport.h"
#include "app/room/ToDTableTestSupport.h"
#include "support/TestSupport.h"
#include "net/records/SendChatParameters.h"
#include "ui/dialogs/common/AppStateDialogs.h"
#include "data/player/IToDCompetitionBoard.h"
#include "dialogs/games/ToDCompetitionDialogs.h"
#include "games/room_games/ToDController.h"
#include "net/records/TruthOrDareRecords.h"
#include "data/config/GameConfig.h"
#include "sandbox/OptionsWorld.h"
#include "sandbox/RoomTable.h"
#include "sandbox/ToDTable.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiProbe.h"
#include "room/chat/RoomChatView.h"
#include "ui/widgets/AdvancedInputPanel.h"
#include "games/room_games/ToDCentralInfoPanel.h"
#include "games/room_games/ToDLoopPanel.h"
#include "games/room_games/ToDTutorialLockPanel.h"
#include "platform/SoftKeyboard.h"
#include "dialogs/games/ToDNoticeDialogs.h"
#include "notifications/NotificationViews.h"
#include "room/game/RoomState.h"
#include "room/screen/RoomScreenView.h"
#include "room/screen/ToDHintController.h"

namespace startup_test {
namespace {

using Vorl::UI::Dialogs::ToDCompetitionLeaderboardDialogView;
using Vorl::UI::Dialogs::ToDCompetitionResultDialogView;

class ToDCompetitionEndToEndTest : public ToDTableTest {
 protected:
  Vorl::ToDCompetitionService& competitions() { return initializer->game().toDController->toDCompetitionService; }
  // The server's competition has reached the client: the room's active state is that one.
  bool CompetitionKnown(int round) {
    auto state = competitions().activeState;
    return state && state->competitionId == table->todTable().competitionId() && state->currentRound == round;
  }
};

TEST_F(ToDCompetitionEndToEndTest, TheBannerOpensTheRunningTableAndTheEndOpensTheResult) {
  ASSERT_NO_FATAL_FAILURE(EnterToDTable());
  table->todTable().StartCompetitionAtNextRound();
  ASSERT_TRUE(StepUntil([&] { return CompetitionKnown(1); }, 60 * 120)) << "no competition arrived: server's " << table->todTable().competitionId() << " round "
      << table->todTable().competitionRound() << ", rounds " << table->todTable().roundsPlayed() << ", client's "
      << (competitions().activeState ? competitions().activeState->competitionId : std::string("none"));
  const std::string id = table->todTable().competitionId();

  // Its table: a mark per round, the first one current, and the server's pairs.
  HideDialogs();
  server.ClearRequests();
  Model()->ToDCompetitionDialogOpen();
  ToDCompetitionLeaderboardDialogView* board = nullptr;
  ASSERT_TRUE(StepUntil([&] { return (board = Shown<ToDCompetitionLeaderboardDialogView>()) && !board->isLoading(); }, 600))
      << Names() << " requests " << server.RequestCount("api/TruthOrDare/getCompetitionLeaderboard");
  EXPECT_EQ(server.RequestCount("api/TruthOrDare/getCompetitionLeaderboard"), 1);
  EXPECT_EQ(board->progressMarks(), "◉○○");
  const auto& pairs = competitions().stateContainer.GetState(id)->leaderboard;
  ASSERT_FALSE(pairs.empty());
  EXPECT_EQ(board->rowsShown(), static_cast<int>(pairs.size()));
  EXPECT_EQ(board->isWinnerShown(), pairs.front()->isMe());
  // A status change while it shows asks for the table again.
  ASSERT_TRUE(StepUntil([&] { return CompetitionKnown(2); }, 60 * 120)) << "no second round";
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/TruthOrDare/getCompetitionLeaderboard") >= 2 && !board->isLoading(); }, 600));
  EXPECT_EQ(board->progressMarks(), "●◉○");
  HideDialogs();

  // Its end: the result with the winners and, on request, the participants and their ranks.
  ASSERT_TRUE(StepUntil([&] { return competitions().activeState && competitions().activeState->isFinished; }, 60 * 300)) << "no finish";
  EXPECT_FALSE(competitions().isLockToExitRoom);
  Model()->ToDCompetitionDialogOpen();
  ToDCompetitionResultDialogView* result = nullptr;
  ASSERT_TRUE(StepUntil([&] { return (result = Shown<ToDCompetitionResultDialogView>()) != nullptr; }, 600));
  auto state = competitions().stateContainer.GetState(id);
  ASSERT_TRUE(state && state->leaderPair);
  EXPECT_EQ(result->isWinnerShown(), state->leaderPair->isMe());
  EXPECT_FALSE(result->isLeaderboardShown());
  server.ClearRequests();
  result->OnShowLeadersPressed();
  ASSERT_TRUE(StepUntil([&] { return result->isLeaderboardShown() && !result->isLoading(); }, 600));
  EXPECT_EQ(server.RequestCount("api/TruthOrDare/getCompetitionLeaderboard"), 1);
  EXPECT_EQ(result->rowsShown(), static_cast<int>(state->leaderboard.size()));
  // The ranks, by the options' order (the first place's before the next two's), and a rank's meaning on a press.
  const auto titles = result->rankTitles();
  ASSERT_EQ(titles.size(), state->userRankItems.size());
  ASSERT_FALSE(titles.empty());
  EXPECT_TRUE(std::is_sorted(titles.begin(), titles.end(), [](const std::string& a, const std::string& b) { return a == "Star" && b == "Bold"; }))
      << titles.front();
  EXPECT_EQ(titles.front(), "Star");
  auto first = *std::find_if(state->userRankItems.begin(), state->userRankItems.end(),
                             [](const auto& item) { return item->rankInfo && item->rankInfo->title == "Star"; });
  result->OnPressed(first);
  EXPECT_EQ(result->popupText(), "Star: The first place");
  // The table now known, a second look asks nothing.
  result->OnBackPressed();
  EXPECT_FALSE(result->isLeaderboardShown());
  result->OnShowLeadersPressed();
  Step(30);
  EXPECT_TRUE(result->isLeaderboardShown());
  EXPECT_EQ(server.RequestCount("api/TruthOrDare/getCompetitionLeaderboard"), 1);
  HideDialogs();

  // A competition the server does not know: its table is refused, the spinner gives way to a retry,
  // and the retry asks once more.
  auto unknown = std::make_shared<Vorl::ToDCompetitionState>();
  unknown->competitionId = "gone";
  unknown->isActive = true;
  unknown->totalRounds = 2;
  unknown->currentRound = 1;
  competitions().stateContainer.SetState(unknown);
  Model()->OnTodCompetitionMsgClicked("round", "gone");
  ASSERT_TRUE(StepUntil([&] { return Shown<ToDCompetitionLeaderboardDialogView>() != nullptr; }, 600));
  auto* refused = Shown<ToDCompetitionLeaderboardDialogView>();
  ASSERT_TRUE(StepUntil([&] { return refused->isRetryShown(); }, 600)) << "no way to ask again";
  EXPECT_FALSE(refused->isLoading()) << "the spinner went with the failure";
  EXPECT_EQ(refused->rowsShown(), 0);
  const int asked = server.RequestCount("api/TruthOrDare/getCompetitionLeaderboard");
  refused->retryButton()->Click();
  EXPECT_TRUE(refused->isLoading());
  EXPECT_FALSE(refused->isRetryShown());
  ASSERT_TRUE(StepUntil([&] { return refused->isRetryShown(); }, 600));
  EXPECT_EQ(server.RequestCount("api/TruthOrDare/getCompetitionLeaderboard"), asked + 1);
}

// The player's own rounds come first: one left without a choice brings the server's check whether
// the player is still there, answered once from its dialog; the first answer brings a new quest.
class ToDOwnRoundsEndToEndTest : public ToDCompetitionEndToEndTest {
 protected:
  void Configure(sandbox::RoomTable::Options& options) override {
    options.autoPlay = true;
    options.ownRoundsFirst = 5;
  }
  bool HasQuest(const std::string& title) {
    auto* context = initializer->game().toDController->dailyTaskService.dailyTaskContext();
    if (!context) return false;
    for (const auto& task : context->dailyTasksData())
      if (task && task->GetTitle() == title) return true;
    return false;
  }
};

TEST_F(ToDOwnRoundsEndToEndTest, AChoiceLeftUntakenAsksWhetherThePlayerIsThereAndAFirstAnswerBringsAQuest) {
  ASSERT_NO_FATAL_FAILURE(EnterToDTable());
  server.ClearRequests();
  Vorl::UI::Dialogs::UserInactivityDialogView* check = nullptr;
  ASSERT_TRUE(StepUntil([&] { return (check = Shown<Vorl::UI::Dialogs::UserInactivityDialogView>()) != nullptr; }, 60 * 120))
      << "no check came; dialogs " << Names();
  check->OnPressed(true);
  check->OnPressed(true);
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/TruthOrDare/OnlineCheck") >= 1; }, 600));
  Step(60);
  EXPECT_EQ(server.RequestCount("api/TruthOrDare/OnlineCheck"), 1) << "one answer a check";
  // The dare the server chose for the player is answered in the chat: the quest follows.
  EXPECT_FALSE(HasQuest("Complete a dare"));
  auto& tod = initializer->game().toDController;
  ASSERT_TRUE(StepUntil([&] { return tod->isChatOverrideActivitySend(); }, 60 * 30)) << "no task in words to answer";
  Vorl::SendChatParameters answer;
  answer.message = "Done it";
  Model()->SendToDChatAnswer(&answer);
  ASSERT_TRUE(StepUntil([&] { return HasQuest("Complete a dare"); }, 60 * 30)) << "no quest came";
}

// A task in words still being typed as its time runs out goes whole: the answer sent for the
// player a second before the stage's end waits for the typing to pause, and nothing of it is left
// for the chat.
TEST_F(ToDOwnRoundsEndToEndTest, AnAnswerTypedAsItsTimeRunsOutGoesWhole) {
  ASSERT_NO_FATAL_FAILURE(EnterToDTable());
  auto& tod = initializer->game().toDController;
  ASSERT_TRUE(StepUntil([&] { return tod->isChatOverrideActivitySend(); }, 60 * 120)) << "no task in words to answer";
  auto* chat = engine::Scene::FindFirstOfType<Vorl::Chat::RoomChatView>(true);
  ASSERT_TRUE(chat && chat->inputPanel());
  server.ClearRequests();
  const int stage = tod->state().currentStageDuration();
  ASSERT_GE(stage, 2);
  // Typing starts just before the answer would go by itself and goes on past that moment.
  Step(60 * (stage - 1) - 12);
  chat->inputPanel()->ShowKeyboard();
  Step(2);
  ASSERT_TRUE(engine::UiProbe::TypeText("It w"));
  for (const char* more : {"a", "s", " ", "S", "a", "m"}) {
    Step(6);
    ASSERT_TRUE(engine::UiProbe::TypeText(more));
  }
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/TruthOrDare/answer") == 1; }, 120));
  const auto sent = server.LastRequest("api/TruthOrDare/answer")->Json();
  EXPECT_EQ(sent["context"].value("message", ""), "It was Sam");
  EXPECT_EQ(chat->inputPanel()->text(), "") << "nothing of the answer is left for the chat";
}

// ---- The tutorial round and the hints

// Observes the task lines the room's chat is told of.
struct ToDLinesSeen : Vorl::IToDChatEvents {
  std::vector<std::shared_ptr<Vorl::Config::ShortToDContext>> lines;
  void OnToDMessage(const std::shared_ptr<Vorl::Config::ShortToDContext>& c, const std::shared_ptr<Vorl::ToDVoting>&, bool) override {
    lines.push_back(c);
  }
  void OnToDFailMessage(const std::shared_ptr<Vorl::Config::ShortToDContext>&) override {}
};

class ToDHintsEndToEndTest : public ToDCompetitionEndToEndTest {
 protected:
  void TearDown() override {
    platform::SoftKeyboard::ReportKeyboardHeight(0);
    ToDCompetitionEndToEndTest::TearDown();
  }
  Vorl::ToDController& tod() { return *initializer->game().toDController; }
  Vorl::ToDHintController* hints() { return View()->toDHintController(); }
  Vorl::ToDTutorialLockPanel* lock() { return hints()->tutorialLockPanel(); }
  engine::Button* ShownButton(const char* name) {
    auto* button = engine::TemplateParts(View()->sceneObject()).Find<engine::Button>(name);
    return button && button->sceneObject()->isActiveInTree() ? button : nullptr;
  }
  static void Seconds(double n) { Step(static_cast<int>(n * 60)); }
  // Steps until the own choice shows; the round's step is then WaitingForChoice.
  engine::Button* WaitForOwnChoice(int seconds = 60) {
    engine::Button* dare = nullptr;
    EXPECT_TRUE(StepUntil([&] { return (dare = ShownButton("_dareButton")) != nullptr; }, 60 * seconds)) << "no own choice";
    return dare;
  }
};

class ToDTutorialRoundEndToEndTest : public ToDHintsEndToEndTest {
 protected:
  void SetUp() override {
    world.options.truthOrDareTutorialRound = true;
    ToDHintsEndToEndTest::SetUp();
  }
  void Configure(sandbox::RoomTable::Options& options) override {
    options.autoPlay = true;
    options.todTutorialRound = true;
  }
};

// A new player's first round is the tutorial's: the table shaded around its middle, the choice
// explained 5 s after it starts and hidden at the choice, the typed answer explained 30 s later
// (following the keyboard within a second), the tutorial's own requests, the answer's line; then
// the shade goes and the table's real rounds reach the client.
TEST_F(ToDTutorialRoundEndToEndTest, TheTutorialRoundShadesTheTableExplainsEachStepAndHandsOverToTheRealRounds) {
  ASSERT_NO_FATAL_FAILURE(EnterToDTable());
  ASSERT_TRUE(tod().tutorialRoundService.isActive());
  ASSERT_TRUE(hints() && lock());
  ASSERT_TRUE(hints()->isListeningToKeyboard()) << "the task list is active, so the keyboard is heard";
  ToDLinesSeen seen;
  auto* room = engine::Scene::FindFirstOfType<Vorl::RoomState>();
  ASSERT_TRUE(room);
  room->toDLoopContainer().AddToDChatEventsDelegate(&seen);
  server.ClearRequests();

  engine::Button* dare = WaitForOwnChoice();
  ASSERT_TRUE(dare);
  EXPECT_TRUE(lock()->isShown());
  EXPECT_STREQ(lock()->sortingLayer(), "Tutorial");
  EXPECT_TRUE(View()->toDLoopPanel()->toDCentralInfoPanel()->isSetupTutorial()) << "the middle is lifted above the shade";
  Seconds(4);
  EXPECT_EQ(hints()->currentHint(), "") << "the choice's hint waits 5 s";
  Seconds(1.5);
  EXPECT_EQ(hints()->currentHint(), "choiceHintTutorial");

  dare->Click();
  ASSERT_TRUE(StepUntil([&] { return room->toDLoopContainer().roundState().roundState() == Vorl::ToDRoundLoopStateEnum::Choiced; }, 600));
  EXPECT_EQ(server.RequestCount("api/TruthOrDare/tutorialRoundChoice"), 1);
  EXPECT_EQ(server.RequestCount("api/TruthOrDare/Choice"), 0) << "the tutorial's choice has its own request";
  EXPECT_EQ(hints()->currentHint(), "") << "the choice hides its hint";
  EXPECT_TRUE(tod().isChatOverrideActivitySend()) << "the tutorial's task is answered in the chat";
  Seconds(28);
  EXPECT_EQ(hints()->currentHint(), "");
  Seconds(2.5);
  EXPECT_EQ(hints()->currentHint(), "answerHintTutorial");
  EXPECT_TRUE(hints()->isAnswerHintShowed());

  // The keyboard opens or closes: the hint goes and comes back within a second, at the other place.
  const bool wasOpen = hints()->isKeyboardOpened();
  platform::SoftKeyboard::ReportKeyboardHeight(wasOpen ? 0 : 320);
  EXPECT_NE(hints()->isKeyboardOpened(), wasOpen);
  EXPECT_EQ(hints()->currentHint(), "");
  Seconds(1.2);
  EXPECT_EQ(hints()->currentHint(), "answerHintTutorial");

  Vorl::SendChatParameters answer;
  answer.message = "Why did the bottle spin? <b>To find you</b>";
  Model()->SendToDChatAnswer(&answer);
  ASSERT_TRUE(StepUntil([&] { return !tod().tutorialRoundService.isActive(); }, 600)) << "the tutorial did not end";
  EXPECT_EQ(server.RequestCount("api/TruthOrDare/tutorialRoundAnswer"), 1);
  EXPECT_EQ(server.RequestCount("api/TruthOrDare/answer"), 0);
  ASSERT_TRUE(StepUntil([&] { return !seen.lines.empty(); }, 600)) << "no line of the tutorial's answer";
  auto line = std::dynamic_pointer_cast<Vorl::Config::ToDAnswerContext>(seen.lines.back());
  ASSERT_TRUE(line);
  EXPECT_EQ(line->answer, answer.message) << "as typed";
  EXPECT_FALSE(lock()->isShown()) << "the shade goes with the tutorial";
  EXPECT_EQ(hints()->currentHint(), "");

  // The table's own rounds reach the client now, and none of the tutorial's hints shows there.
  ASSERT_TRUE(StepUntil([&] { return !table->todTable().roundId().empty() && tod().state().roundId == table->todTable().roundId(); }, 60 * 20));
  ASSERT_TRUE(WaitForOwnChoice());
  Seconds(6);
  EXPECT_EQ(hints()->currentHint(), "") << "no tutorial hint outside the tutorial";
  room->toDLoopContainer().RemoveToDChatEventsDelegate(&seen);
}

// The task's hints in the table's rounds: the shade at the own choice, the hint about the answer,
// a failed answer's hint locked for 8 s through a new round, the vote hint on the own completed
// line and on a bot's line with the hand visiting its vote buttons 2.6 s each; the task's end
// hides them at once.
class ToDTaskHintsEndToEndTest : public ToDHintsEndToEndTest {
 protected:
  // The first task lists every task hint.
  void SetUp() override {
    auto tasks = sandbox::ToDQuestList();
    tasks[0]["hints"] = {"centralZoneShadow", "answerImpressHint", "failedYouAnswer", "voteForYouAnswerHint", "voteForAnswerTutorial"};
    world.options.truthOrDareTasks = tasks;
    ToDHintsEndToEndTest::SetUp();
  }
  // Two first rounds of the player's own; the one let pass gives a third.
  void Configure(sandbox::RoomTable::Options& options) override {
    options.autoPlay = true;
    options.todOwnFirstRounds = 2;
  }
};

TEST_F(ToDTaskHintsEndToEndTest, TheTasksHintsShowAtTheirStepsAndAFailedAnswersHintOutlastsANewRound) {
  ASSERT_NO_FATAL_FAILURE(EnterToDTable());
  ASSERT_FALSE(tod().tutorialRoundService.isActive());
  ASSERT_TRUE(hints() && lock());

  // The first round is the player's own; nobody chooses, so the server chooses a dare.
  ASSERT_TRUE(WaitForOwnChoice());
  EXPECT_TRUE(lock()->isShown()) << "the central shade";
  EXPECT_EQ(hints()->currentHint(), "") << "the shade has no bubble";
  ASSERT_TRUE(StepUntil([&] { return hints()->currentHint() == "answerImpressHint"; }, 60 * 15)) << "no hint at the choice";
  HideDialogs();
  // Nobody answers: the failed line locks its hint for 8 s, through the next round's start.
  ASSERT_TRUE(StepUntil([&] { return lock()->isLocked(); }, 60 * 40)) << "no failed answer's hint";
  EXPECT_EQ(hints()->currentHint(), "failedYouAnswer");
  EXPECT_STREQ(lock()->sortingLayer(), "GameField");
  const std::string failedRound = tod().state().roundId;
  ASSERT_TRUE(StepUntil([&] { return tod().state().roundId != failedRound && !tod().state().roundId.empty(); }, 60 * 7))
      << "no new round within the lock";
  EXPECT_TRUE(lock()->isShown() && lock()->isLocked());
  EXPECT_EQ(hints()->currentHint(), "failedYouAnswer") << "a new round leaves the locked hint";
  ASSERT_TRUE(StepUntil([&] { return !lock()->isLocked(); }, 60 * 8));
  EXPECT_EQ(hints()->currentHint(), "") << "the lock's end takes the hint away";
  // The game field's shade goes with it; the next own choice may shade the middle again.
  EXPECT_TRUE(!lock()->isShown() || std::string(lock()->sortingLayer()) == "Tutorial");

  // The second own round, the first the player plays: its task in words, answered in the chat;
  // the own completed line asks for votes.
  engine::Button* choice = WaitForOwnChoice();
  ASSERT_TRUE(choice);
  choice->Click();
  ASSERT_TRUE(StepUntil([&] { return tod().isChatOverrideActivitySend(); }, 60 * 10));
  Vorl::SendChatParameters answer;
  answer.message = "Something nice";
  Model()->SendToDChatAnswer(&answer);
  ASSERT_TRUE(StepUntil([&] { return hints()->currentHint() == "voteForYouAnswerHint"; }, 60 * 10));
  EXPECT_TRUE(lock()->isShown());
  // The third, the one the round let pass gave: a picture task answered by a tap.
  choice = WaitForOwnChoice();
  ASSERT_TRUE(choice);
  choice->Click();
  ASSERT_TRUE(StepUntil([&] { return tod().currentActivityType() == Vorl::ActivityTypeEnum::WhatPictureYouLike; }, 60 * 10));
  Model()->OnToDImageSelected("pic_1");
  ASSERT_TRUE(StepUntil([&] { return tod().state().toUserId != 0 && !tod().isMyTurn(); }, 60 * 30)) << "no bot's round";

  // A bot's completed line with its voting: the vote hint and the hand over each vote button.
  ASSERT_TRUE(StepUntil([&] { return hints()->isVoteHandRunning(); }, 60 * 20)) << "no vote hand";
  EXPECT_EQ(hints()->currentHint(), "voteForAnswerTutorial");
  std::vector<std::pair<engine::RectTransform*, int>> visits;
  for (int frame = 0; frame < 60 * 10 && visits.size() < 3; ++frame) {
    engine::RectTransform* at = hints()->handTarget();
    if (at && (visits.empty() || visits.back().first != at)) visits.push_back({at, frame});
    Step(1);
  }
  ASSERT_EQ(visits.size(), 3u) << "the hand visits the vote buttons one after another";
  EXPECT_NE(visits[1].first, visits[0].first);
  EXPECT_NE(visits[2].first, visits[1].first);
  // The hand shows 0.1 s after it reaches a button, stays 2.5 s, and moves on: 2.6 s a button.
  EXPECT_NEAR(visits[1].second - visits[0].second, 150, 3);
  EXPECT_NEAR(visits[2].second - visits[1].second, 156, 3) << "2.6 s a button";

  // The server completes the task: every hint and the hand go at once.
  EXPECT_EQ(hints()->currentHint(), "voteForAnswerTutorial");
  table->Push("tod.questProgress", {{"taskId", 21}, {"completedStages", 3}});
  ASSERT_TRUE(StepUntil([&] { return hints()->currentHint().empty(); }, 30)) << "the task's end leaves its hint";
  EXPECT_FALSE(lock()->isShown());
  EXPECT_FALSE(hints()->isVoteHandRunning());
  EXPECT_EQ(hints()->handTarget(), nullptr) << "the hand is put away";
}

// The server's notices at the table: a verdict as a dialog with its own texts (OK closes it), as a
// toast only, or none; the strike warning and the voting's explanation.
TEST_F(ToDCompetitionEndToEndTest, TheServersNoticesOpenTheirDialogsOrTheVerdictsToast) {
  using Vorl::UI::Dialogs::ToDStrikeWarningDialogView;
  using Vorl::UI::Dialogs::ToDVoteInfoDialogView;
  using Vorl::UI::Dialogs::ToDVoteOptionsDialogView;
  ASSERT_NO_FATAL_FAILURE(EnterToDTable());
  HideDialogs();
  auto toastShown = [] {
    auto* toast = engine::Scene::FindFirstOfType<Vorl::ToDVoteInfoNotificationView>();
    return toast && toast->sceneObject()->isActiveInTree();
  };
  table->Push("tod.showInfo", {{"viewType", 2}, {"infoId", 3}});
  ASSERT_TRUE(StepUntil(toastShown, 300)) << "no toast for a verdict sent as one";
  EXPECT_EQ(Shown<ToDVoteInfoDialogView>(), nullptr) << "a toast, not the dialog";
  table->Push("tod.showInfo", {{"viewType", 0}, {"infoId", 1}});
  Step(60);
  EXPECT_EQ(Shown<ToDVoteInfoDialogView>(), nullptr) << "view type 0 shows nothing";

  table->Push("tod.showInfo", {{"viewType", 1}, {"infoId", 4}});
  ToDVoteInfoDialogView* verdict = nullptr;
  ASSERT_TRUE(StepUntil([&] { return (verdict = Shown<ToDVoteInfoDialogView>()) != nullptr; }, 300)) << "dialogs " << Names();
  EXPECT_EQ(verdict->shownTitle(), "You missed the vote");
  EXPECT_EQ(verdict->shownDescription(), "Vote on the next task to earn points.");
  auto* ok = engine::TemplateParts(verdict->sceneObject()).Find<engine::Button>("_okButton");
  ASSERT_TRUE(ok);
  ok->Click();
  ASSERT_TRUE(StepUntil([&] { return Shown<ToDVoteInfoDialogView>() == nullptr; }, 120)) << "OK closes the verdict";
  // A verdict number this build does not know is left with a clear error: no dialog, no crash.
  {
    vorltest::LogCapture log;
    table->Push("tod.showInfo", {{"viewType", 1}, {"infoId", 77}});
    Step(60);
    EXPECT_EQ(Shown<ToDVoteInfoDialogView>(), nullptr);
    EXPECT_TRUE(log.Contains("Unknown value 77"));
  }

  table->Push("tod.showStrikeModal", nlohmann::json::object());
  ASSERT_TRUE(StepUntil([&] { return Shown<ToDStrikeWarningDialogView>() != nullptr; }, 300)) << "dialogs " << Names();
  HideDialogs();
  table->Push("tod.voteInfoModal", nlohmann::json::object());
  ToDVoteOptionsDialogView* options = nullptr;
  ASSERT_TRUE(StepUntil([&] { return (options = Shown<ToDVoteOptionsDialogView>()) != nullptr; }, 300)) << "dialogs " << Names();
  auto* perfect = engine::TemplateParts(options->sceneObject()).Find<engine::Button>("_okButton");
  ASSERT_TRUE(perfect);
  perfect->Click();
  perfect->Click();
  ASSERT_TRUE(StepUntil([&] { return Shown<ToDVoteOptionsDialogView>() == nullptr; }, 120));
}

}  // namespace
}  // namespace startup_test
