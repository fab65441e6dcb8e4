// The spy table and the app's pauses on the real socket: going to the background while the table
// shows leaves it the passive way (the seat kept, the countdown stopped even as the game's pushes
// go on), coming back loads the room again and the game's countdown runs again; a hidden table
// hears neither; a room the server no longer gives opens the lobby with the can't-find-room dialog.
#include "app/minigames/SpyTableTestSupport.h"

#include "engine/loop/ApplicationState.h"
#include "games/room_games/SpyController.h"
#include "games/room_games/SpyRoomScreen.h"
#include "sandbox/SpyTable.h"
#include "ui/framework/Openers.h"

namespace startup_test {
namespace {


class SpyTablePauseEndToEndTest : public SpyTableStartupTest {
 protected:
  void TearDown() override {
    engine::ApplicationState::NotifyPause(false);
    SpyTableStartupTest::TearDown();
  }
  bool AtTable() { return CurrentScreen() == "SpyRoomScreen" && !LoadingVisible() && View() != nullptr; }
  // Ready, and on into the answers, whose countdown runs.
  void PlayIntoTheAnswers() {
    View()->centralZone().readyButton()->Click();
    ASSERT_TRUE(StepUntil([&] { return state().state == Stage::AnswerRound && !View()->timerShown().empty(); }, 1800))
        << View()->timerShown();
  }
  int Reloads() const { return server.RequestCount("api/room/get"); }
};

TEST_F(SpyTablePauseEndToEndTest, GoingToTheBackgroundAndBackReloadsTheTableAndItsCountdown) {
  OpenSpyRoom();
  PlayIntoTheAnswers();
  const int reloads = Reloads();
  const int entries = Model()->enterCount;
  vorltest::LogCapture log;
  engine::ApplicationState::NotifyPause(true);
  Step(30);
  EXPECT_TRUE(log.Contains("[SpyRoomScreen]-App lost focus"));
  EXPECT_EQ(View()->timerShown(), "") << "the countdown stops with the app";
  EXPECT_EQ(CurrentScreen(), "SpyRoomScreen") << "the screen stays";
  EXPECT_TRUE(table->ownPlayerSeated()) << "a passive exit keeps the seat";
  // The game goes on at the table meanwhile, and its pushes still arrive: the voting that begins
  // while the app is away draws the seats but starts no countdown.
  ASSERT_TRUE(StepUntil([&] { return state().state == Stage::VotingRound; }, 1800)) << static_cast<int>(state().state);
  Step(5);
  EXPECT_EQ(View()->timerShown(), "") << "a stage begun in the background started the countdown";

  engine::ApplicationState::NotifyPause(false);
  EXPECT_TRUE(log.Contains("[SpyRoomScreen]+App resume"));
  ASSERT_TRUE(StepUntil([&] { return Reloads() == reloads + 1 && AtTable() && !View()->timerShown().empty(); }, 1500))
      << "the table did not load again, current " << CurrentScreen();
  EXPECT_EQ(Model()->enterCount, entries) << "reloaded, not entered again";
  EXPECT_EQ(state().roomId, table->roomId());
  EXPECT_EQ(View()->playerSlots()[1].userId(), table->seats()[1]->userId);
  EXPECT_TRUE(table->ownPlayerSeated());
  // The countdown runs on after the return.
  const std::string shown = View()->timerShown();
  ASSERT_TRUE(StepUntil([&] { return View()->timerShown() != shown; }, 180)) << shown;

  // Hidden behind the lobby, the table hears no pause.
  Vorl::UI::Openers::instance()->OpenLobbyScreen();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
  vorltest::LogCapture lobbyLog;
  engine::ApplicationState::NotifyPause(true);
  Step(5);
  engine::ApplicationState::NotifyPause(false);
  Step(30);
  EXPECT_FALSE(lobbyLog.Contains("[SpyRoomScreen]-App lost focus")) << "a hidden table left again";
  EXPECT_FALSE(lobbyLog.Contains("[SpyRoomScreen]+App resume"));
  EXPECT_EQ(CurrentScreen(), "LobbyScreen");
}

// A stage that began while the app was away counts down, on the return, from what is left of it.
TEST_F(SpyTablePauseEndToEndTest, BackFromTheBackgroundTheCountdownShowsWhatIsLeftOfTheStage) {
  OpenSpyRoom();
  PlayIntoTheAnswers();
  engine::ApplicationState::NotifyPause(true);
  ASSERT_TRUE(StepUntil([&] { return state().state == Stage::VotingRound; }, 1800)) << static_cast<int>(state().state);
  const int away = 6;
  Step(away * 60);
  engine::ApplicationState::NotifyPause(false);
  ASSERT_TRUE(StepUntil([&] { return AtTable() && !View()->timerShown().empty(); }, 600)) << CurrentScreen();
  const int shown = std::stoi(View()->timerShown());
  EXPECT_LE(shown, static_cast<int>(sandbox::SpyTable::kVoteSeconds) - away + 1) << "the countdown began the stage afresh";
  EXPECT_GE(shown, static_cast<int>(sandbox::SpyTable::kVoteSeconds) - away - 2);
}

TEST_F(SpyTablePauseEndToEndTest, ARoomTheServerNoLongerGivesOpensTheLobbyWithTheCantFindRoomDialog) {
  OpenSpyRoom();
  engine::ApplicationState::NotifyPause(true);
  Step(30);
  table->FailPath("api/room/get", 5);
  vorltest::LogCapture log;
  engine::ApplicationState::NotifyPause(false);
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible() && DialogShown("CantFindRoomDialog"); }, 1500))
      << CurrentScreen();
  EXPECT_TRUE(log.Contains("Reload room failed - "));
  EXPECT_EQ(Model(), nullptr);
}

}  // namespace
}  // namespace startup_test
