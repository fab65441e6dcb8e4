// A truth-or-dare competition at the sandbox's table, through the app: the server starts it, the
// room's banner opens its table with the round's marks and the pairs the server ranks, its end
// opens the result with the winners, the player's own result and the participants on request;
// a table the server refuses leaves the spinner up.
#include <algorithm>
#include <string>

#include "app/Game.h"
#include "app/room/RoomScreenTestSupport.h"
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

namespace startup_test {
namespace {

using Vorl::UI::Dialogs::ToDCompetitionLeaderboardDialogView;
using Vorl::UI::Dialogs::ToDCompetitionResultDialogView;

class ToDCompetitionEndToEndTest : public RoomScreenTableTest {
 protected:
  void SetUp() override {
    // The lobby offers truth or dare where no speakers rooms are on.
    world.options.disabledModules.push_back("speakers_room");
    world.options.truthOrDareTasks = sandbox::ToDQuestList();
    RoomScreenTableTest::SetUp();
  }
  // The table plays its rounds on its clock, as the run's table does.
  void Configure(sandbox::RoomTable::Options& options) override { options.autoPlay = true; }
  Vorl::ToDCompetitionService& competitions() { return initializer->game().toDController->toDCompetitionService; }
  template <class TView>
  static TView* Shown() {
    TView* view = engine::Scene::FindFirstOfType<TView>();
    return view && view->sceneObject()->isActiveInTree() && view->model() && view->model()->isVisible() ? view : nullptr;
  }
  std::string Names() const {
    std::string names;
    for (auto* d : uiManager->visibleDialogs()) names += d->typeName() + " ";
    return names;
  }
  void HideDialogs() {
    for (auto* d : uiManager->visibleDialogs()) d->view()->Hide();
    Step(60);
  }
  void EnterToDTable() {
    StartApp();
    ASSERT_TRUE(StepUntil([&] { return InLobby(); }, 900)) << "no lobby, current " << CurrentScreen();
    auto* lobby = dynamic_cast<Vorl::UI::LobbyScreenView*>(uiManager->currentScreen()->view());
    ASSERT_TRUE(lobby && lobby->playButtonsPanel() && lobby->playButtonsPanel()->toDButton());
    // The game's module comes with the options' later groups; the lobby's button shows once it is there.
    ASSERT_TRUE(StepUntil([&] { return Vorl::GameConfig::ModuleConfig<Vorl::Config::ToDConfig>() != nullptr; }, 900));
    Step(30);
    ASSERT_TRUE(lobby->playButtonsPanel()->toDButton()->sceneObject()->isActiveInTree()) << "no Truth or Dare button";
    lobby->playButtonsPanel()->toDButton()->Click();
    ASSERT_TRUE(StepUntil([&] { return AtTable() && table->kind().roomPlayType == 1; }, 1500)) << "current " << CurrentScreen();
  }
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

  // A competition the server does not know: its table is refused and the spinner stays.
  auto unknown = std::make_shared<Vorl::ToDCompetitionState>();
  unknown->competitionId = "gone";
  unknown->isActive = true;
  unknown->totalRounds = 2;
  unknown->currentRound = 1;
  competitions().stateContainer.SetState(unknown);
  Model()->OnTodCompetitionMsgClicked("round", "gone");
  ASSERT_TRUE(StepUntil([&] { return Shown<ToDCompetitionLeaderboardDialogView>() != nullptr; }, 600));
  Step(120);
  EXPECT_TRUE(Shown<ToDCompetitionLeaderboardDialogView>()->isLoading());
  EXPECT_EQ(Shown<ToDCompetitionLeaderboardDialogView>()->rowsShown(), 0);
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

}  // namespace
}  // namespace startup_test
