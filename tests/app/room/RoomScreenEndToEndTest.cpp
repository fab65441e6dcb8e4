// The room screen against the sandbox's table, as the app runs it: Play seats the player at a
// full table whose seats show who sits there, and a round plays on screen: the spinner is marked,
// the bottle turns to the chosen player, the pair moves to the centre, the player's yes goes out
// once however often it is pressed, and the partner's yes makes a vorl. The table's picture is
// kept in the build folder (room-round.png).
#include <cmath>

#include "app/room/RoomScreenTestSupport.h"
#include "engine/device/Folders.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "app/Game.h"
#include "data/player/PlayerStats.h"
#include "ui/lobby/top/TopPanel.h"
#include "room/game/RoomState.h"
#include "room/screen/AnswerButtons.h"
#include "room/screen/Bottle.h"
#include "room/screen/CentralZone.h"
#include "room/screen/PlayerSlot.h"
#include "room/screen/RoomScreen.h"
#include "room/screen/RoomScreenView.h"
#include "room/screen/RoundTimer.h"
#include "sandbox/LobbyRoutes.h"
#include "sandbox/RoomTable.h"

namespace startup_test {
namespace {

using Vorl::Room::RoomScreenView;

class RoomScreenEndToEndTest : public RoomScreenTableTest {
 protected:
  // The test plays the round move by move; the pair's bot answers only when the test says so.
  void Configure(sandbox::RoomTable::Options& options) override {
    options.botAnswerDelay = 1000;
    options.timeoutAnswer = 6;
  }
};

TEST_F(RoomScreenEndToEndTest, ARoundPlaysOnTheTableAndThePlayersYesGoesOutOnce) {
  EnterTable();
  ExpectSeatsMatchTable();
  const uint64_t own = world.player.userId;
  const uint64_t bot = SomeBot();
  ASSERT_NE(bot, 0u);
  const int ownSeat = table->SeatOf(own);
  const int botSeat = table->SeatOf(bot);
  RoomScreenView* view = View();

  // The bot spins: its seat is marked and the timer names it.
  table->StartRound(bot);
  ASSERT_TRUE(StepUntil([&] { return view->playerSlots()[botSeat]->isSelected(); }, 120)) << "the spinner is not marked";
  for (int i = 0; i < 12; ++i) EXPECT_EQ(view->playerSlots()[i]->isSelected(), i == botSeat) << "seat " << i;
  EXPECT_NE(view->centralZone()->roundTimer()->caption().find(table->FindSeat(bot)->firstName), std::string::npos)
      << view->centralZone()->roundTimer()->caption();

  // The bottle turns to the player and stops pointing at the player's seat.
  table->Spin(own);
  auto* bottle = view->bottle();
  ASSERT_TRUE(StepUntil([&] { return bottle->currentTargetPosition() == ownSeat; }, 120)) << "the bottle never turned";
  ASSERT_TRUE(StepUntil([&] { return bottle->currentTargetPosition() == -1; }, 600)) << "the spin never ended";
  const float pointing = std::fmod(bottle->angle() - bottle->DirectionTo(ownSeat) + 720.0f, 360.0f);
  EXPECT_TRUE(pointing < 1.0f || pointing > 359.0f) << "the bottle stopped at " << bottle->angle() << ", the seat is at "
                                                     << bottle->DirectionTo(ownSeat);

  // The pair in the centre, the player's buttons up; a double tap on yes answers once.
  auto* buttons = view->centralZone()->answerButtons();
  ASSERT_TRUE(StepUntil([&] { return buttons->isVisible(); }, 300)) << "no answer buttons";
  EXPECT_TRUE(view->playerSlots()[ownSeat]->isInAnswerPlace());
  EXPECT_TRUE(view->playerSlots()[botSeat]->isInAnswerPlace());
  buttons->yesButton()->Click();
  buttons->yesButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return table->FindSeat(own)->answer != 0; }, 300)) << "the answer never reached the table";
  Step(60);
  EXPECT_EQ(server.RequestCount("api/room/answer"), 1) << "the double tap answered twice";
  EXPECT_EQ(table->FindSeat(own)->answer, 2) << "the press was yes";
  EXPECT_FALSE(buttons->isVisible());
  auto* myPlace = view->centralZone()->answerSpinnedToPlace();
  EXPECT_TRUE(myPlace->hasShownAnswer());
  EXPECT_EQ(myPlace->shownAnswer(), Vorl::PlayerAnswer::Yes);
  engine::Ui::SaveScreenshot("room-round.png");

  // The bot says yes too: both places show the vorl once the answers are in.
  table->Answer(bot, 2);
  ASSERT_TRUE(StepUntil([&] { return myPlace->isVorling(); }, 300)) << "no vorl shown";
  EXPECT_TRUE(view->centralZone()->answerSpinnedPlace()->isVorling());
  // The round ends: everybody back in their seats, and the table still matches the sandbox's.
  ASSERT_TRUE(StepUntil([&] { return !view->playerSlots()[ownSeat]->isInAnswerPlace(); }, 600));
  Step(60);
  ExpectSeatsMatchTable();
}

TEST_F(RoomScreenEndToEndTest, SeatsFollowPlayersComingAndGoing) {
  EnterTable();
  const uint64_t bot = SomeBot();
  const int seat = table->SeatOf(bot);
  table->BotLeaves(bot);
  ASSERT_TRUE(StepUntil([&] { return View()->playerSlots()[seat]->isEmpty(); }, 300)) << "the left seat still shows a player";
  ExpectSeatsMatchTable();
  table->BotEnters(seat, 0);
  ASSERT_TRUE(StepUntil([&] { return !View()->playerSlots()[seat]->isEmpty(); }, 300)) << "the new player is not shown";
  ExpectSeatsMatchTable();
}

// The player's whole way through the room screen, with the screen's seats held to the sandbox's
// table after every step: Play, a round with the player in it, the next table by the change-room
// control, home by the leave button, and Play again.
TEST_F(RoomScreenEndToEndTest, PlayARoundChangeTablesLeaveAndPlayAgain) {
  EnterTable();
  ExpectSeatsMatchTable();
  RoomScreenView* view = View();
  const uint64_t own = world.player.userId;
  const uint64_t bot = SomeBot();
  ASSERT_NE(bot, 0u);

  // A full round on screen: the bot spins to the player, both say yes, the vorl shows.
  table->StartRound(bot);
  table->Spin(own);
  auto* buttons = view->centralZone()->answerButtons();
  ASSERT_TRUE(StepUntil([&] { return buttons->isVisible(); }, 900)) << "no answer buttons";
  buttons->yesButton()->Click();
  table->Answer(bot, 2);
  auto* myPlace = view->centralZone()->answerSpinnedToPlace();
  ASSERT_TRUE(StepUntil([&] { return myPlace->isVorling(); }, 600)) << "no vorl shown";
  const int ownSeat = table->SeatOf(own);
  ASSERT_TRUE(StepUntil([&] { return !view->playerSlots()[ownSeat]->isInAnswerPlace(); }, 900));
  Step(30);
  ExpectSeatsMatchTable();

  // The change-room control: the next table, announced by the server and shown seat by seat.
  const int first = table->roomId();
  auto* change = engine::TemplateParts(view->sceneObject()).Find<engine::Button>("_changeRoomButton");
  ASSERT_TRUE(change);
  engine::Animator* cover = view->tableAnimator();
  ASSERT_TRUE(cover);
  const int reveals = cover->GetInteger(RoomScreenView::kOnlyEnterTrigger);
  change->Click();
  change->Click();
  // The table is covered while the next one is set, and uncovered once it is.
  ASSERT_TRUE(StepUntil([&] { return cover->GetBool(RoomScreenView::kRoomChangingParameter); }, 900)) << "the change did not cover the table";
  // Under the cover, once the next table's snapshot is in: two of its players leave and a new one
  // sits down in one of their seats. The seats show the table as it is then, not as it was.
  auto* roomState = engine::Scene::FindFirstOfType<Vorl::RoomState>(true);
  ASSERT_TRUE(roomState);
  ASSERT_TRUE(StepUntil([&] {
    return table->roomId() != first && roomState->isRoomReady && roomState->roomId == table->roomId() && view->isEntering() &&
           cover->GetBool(RoomScreenView::kRoomChangingParameter);
  }, 900)) << "the next table never came under the cover";
  std::vector<uint64_t> leaving;
  for (const auto& seat : table->seats())
    if (seat && seat->isBot && leaving.size() < 2) leaving.push_back(seat->userId);
  ASSERT_EQ(leaving.size(), 2u);
  const int freed = table->SeatOf(leaving[0]);
  for (uint64_t gone : leaving) table->BotLeaves(gone);
  const uint64_t newcomer = table->BotEnters(freed, 1);
  ASSERT_NE(newcomer, 0u);
  ASSERT_TRUE(StepUntil([&] { return roomState->FindUserPlayer(newcomer) != nullptr; }, 120)) << "the newcomer never arrived";
  ASSERT_TRUE(view->isEntering()) << "the pushes landed after the cover";
  ASSERT_TRUE(StepUntil([&] { return table->roomId() != first && AtTable(); }, 900)) << "no new table";
  EXPECT_FALSE(cover->GetBool(RoomScreenView::kRoomChangingParameter)) << "the next table stayed covered";
  EXPECT_FALSE(view->isRoomChanging());
  Step(30);
  EXPECT_EQ(View(), view) << "the same screen shows the next table";
  ExpectSeatsMatchTable();
  EXPECT_TRUE(table->refusals().empty()) << table->refusals().front();
  EXPECT_EQ(cover->GetInteger(RoomScreenView::kOnlyEnterTrigger), reveals) << "a room change is no first entry";

  // Home by the leave button; the left table lets the seat go.
  PressLeave();
  ASSERT_TRUE(StepUntil([&] { return !table->ownPlayerSeated(); }, 300)) << "the table kept the seat";

  // Play again: a table, with the screen showing it as the sandbox seats it, revealed as the
  // first one was.
  PressPlay();
  ExpectSeatsMatchTable();
  ASSERT_TRUE(View()->tableAnimator());
  EXPECT_EQ(View()->tableAnimator()->GetInteger(RoomScreenView::kOnlyEnterTrigger), View() == view ? reveals + 1 : 1)
      << "the table after the lobby was not revealed";
  EXPECT_TRUE(table->refusals().empty()) << table->refusals().front();
}

// The table's header shows the player's coins as the lobby's does, and what it opens tells it
// came from the room's header.
TEST_F(RoomScreenEndToEndTest, TheHeaderShowsThePlayersCoinsAsTheRooms) {
  EnterTable();
  Vorl::UI::TopPanelSwitcher* header = View()->topPanelSwitcher();
  ASSERT_TRUE(header && header->topPanel());
  EXPECT_TRUE(header->topPanel()->sceneObject()->isActiveInTree());
  EXPECT_EQ(header->topPanel()->statisticPlace(), "fromRoomHeaderInfo");
  engine::SceneObject* coins = engine::TemplateParts(header->topPanel()->sceneObject()).FindObject("_coinsPanel");
  auto* value = coins ? engine::TemplateParts(coins).Find<engine::Text>("_valueText") : nullptr;
  ASSERT_TRUE(value);
  std::string digits;
  for (char c : value->text())
    if (c >= '0' && c <= '9') digits += c;
  EXPECT_EQ(digits, std::to_string(initializer->game().playerStats->money().value()));
}

// No table to be found: the player is back in the lobby with the reason, and the next Play, with
// tables again, seats the player.
TEST_F(RoomScreenEndToEndTest, ATableThatCannotBeFoundLeavesThePlayerInTheLobbyWithTheReason) {
  StartApp();
  bool noTables = true;
  server.SetAnswerFilter([&noTables](const sandbox::ReceivedRequest& request, sandbox::Answer& answer) {
    if (noTables && request.path == "api/room/search") answer = sandbox::Answer::Error(500, 1, "No tables");
  });
  ASSERT_TRUE(StepUntil([&] { return InLobby(); }, 900)) << "no lobby, current " << CurrentScreen();
  auto* lobby = dynamic_cast<Vorl::UI::LobbyScreenView*>(uiManager->currentScreen()->view());
  ASSERT_TRUE(lobby && lobby->playButtonsPanel() && lobby->playButtonsPanel()->vorlRoomButton());
  lobby->playButtonsPanel()->vorlRoomButton()->Click();
  const Vorl::UI::UiTypePtr cantFind = Vorl::UI::UiTypes::FindByName("CantFindRoomDialog");
  ASSERT_TRUE(cantFind) << "the dialog is not registered";
  ASSERT_TRUE(StepUntil([&] { return uiManager->IsDialogVisible(cantFind) && InLobby(); }, 2400))
      << "current " << CurrentScreen();

  noTables = false;
  uiManager->HideDialog(cantFind);
  PressPlay();
  ExpectSeatsMatchTable();
  server.SetAnswerFilter(nullptr);
}

// The run command's table: rounds start, spin and end by themselves, and when the bottle brings
// the player into a round the buttons come up and the answer reaches the table.
class PlayingTableEndToEndTest : public RoomScreenEndToEndTest {
 protected:
  void Configure(sandbox::RoomTable::Options& options) override {
    options.autoPlay = true;
    options.botLeaveChance = 0;
  }
};

TEST_F(PlayingTableEndToEndTest, RoundsGoOnByThemselvesAndThePlayerAnswersWhenBroughtIn) {
  EnterTable();
  const std::string firstRound = table->roundId();
  auto* buttons = View()->centralZone()->answerButtons();
  // Rounds go by until one brings the player in.
  ASSERT_TRUE(StepUntil([&] { return buttons->isVisible(); }, 60 * 120)) << "no round brought the player in";
  EXPECT_NE(table->roundId(), firstRound) << "the table did not play on by itself";
  const uint64_t own = world.player.userId;
  EXPECT_TRUE(table->spinnerId() == own || table->chosenId() == own);
  buttons->noButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return table->FindSeat(own)->answer != 0; }, 300)) << "the answer never reached the table";
  EXPECT_EQ(table->FindSeat(own)->answer, 1) << "the press was no";
}

}  // namespace
}  // namespace startup_test
