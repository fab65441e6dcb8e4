// What comes by itself waits for the player's moment: an offer asked for during the player's own
// truth-or-dare turn opens once the turn is over, one asked for during a spy round's stages waits
// while the game's own dialogs open, and the news of a finished task waits while the player sits
// at a table or looks through the gift shop, then opens in the lobby.
#include "app/room/ToDTableTestSupport.h"
#include "app/minigames/SpyTableTestSupport.h"

#include "dialogs/progress/LeagueNoticeDialogs.h"
#include "data/player/PlayerStats.h"
#include "data/player/Tasks.h"
#include "games/room_games/ToDController.h"
#include "room/extras/GiftsAndCollectionsShop.h"
#include "ui/facade/FacadeConfig.h"
#include "ui/facade/VorlUI.h"
#include "ui/framework/UIManager.h"

namespace startup_test {
namespace {

using Vorl::FeatureDialogs::LeaguePromoDialog;

class PopupsAtPlayEndToEndTest : public ToDTableTest {
 protected:
  void Configure(sandbox::RoomTable::Options& options) override {
    options.autoPlay = true;
    options.ownRoundsFirst = 2;
  }
  Vorl::UI::VorlUI* Ui() const { return initializer->game().vorlUI; }
  Vorl::ToDController& tod() const { return *initializer->game().toDController; }
  bool Visible(const char* type) const {
    for (auto* d : uiManager->visibleDialogs())
      if (d->typeName() == type) return true;
    return false;
  }
  // The dialog a finished task opens, whichever the options choose.
  bool TaskNewsVisible() const { return Visible("DailyTasksListDialog") || Visible("TasksListDialog") || Visible("TaskFinishedDialog"); }
  void FinishATask() {
    ASSERT_FALSE(initializer->game().playerStats->tasks().tasks.empty()) << "the world gives the player tasks";
    const uint32_t id = initializer->game().playerStats->tasks().tasks.front().taskId;
    socket.Push("tasks.progress", nlohmann::json{{"taskId", id}, {"isFinished", true}, {"subtasks", nlohmann::json::array()}}.dump());
  }
};

TEST_F(PopupsAtPlayEndToEndTest, AnOfferAskedForDuringTheOwnTurnOpensWhenTheTurnIsOver) {
  ASSERT_NO_FATAL_FAILURE(EnterToDTable());
  ASSERT_TRUE(StepUntil([&] { return tod().isOwnTurnAtTable(); }, 60 * 60)) << "no own turn came";
  Ui()->ShowDialogImmediately<LeaguePromoDialog>();
  int stepsInTurn = 0;
  while (tod().isOwnTurnAtTable() && stepsInTurn < 60 * 120) {
    Step();
    ++stepsInTurn;
    ASSERT_FALSE(Visible("LeaguePromoDialog")) << "the offer opened over the turn after " << stepsInTurn << " frames";
  }
  ASSERT_FALSE(tod().isOwnTurnAtTable()) << "the turn never ended";
  EXPECT_TRUE(uiManager->IsDialogPresent(&Vorl::UI::UiTypes::Of<LeaguePromoDialog>())) << "it waits";
  EXPECT_TRUE(StepUntil([&] { return Visible("LeaguePromoDialog"); }, 600)) << "not after the turn; dialogs " << Names();
}

TEST_F(PopupsAtPlayEndToEndTest, ATaskFinishedAtTheTableOrOverTheGiftShopOpensItsNewsInTheLobbyOnce) {
  ASSERT_NO_FATAL_FAILURE(EnterToDTable());
  Step(120);
  HideDialogs();
  ASSERT_NO_FATAL_FAILURE(FinishATask());
  Step(60 * 3);
  EXPECT_FALSE(TaskNewsVisible()) << "over the table; dialogs " << Names();

  PressLeave();
  ASSERT_TRUE(StepUntil([&] { return TaskNewsVisible(); }, 300)) << "not in the lobby; dialogs " << Names();
  HideDialogs();
  Step(60 * 3);
  EXPECT_FALSE(TaskNewsVisible()) << "once";

  // In the lobby with the gift shop open, the news waits for the shop to close.
  auto profile = std::make_shared<Vorl::Profile>();
  profile->userId = 424242;
  Ui()->ShowGiftAndCollectionsShop(profile, nullptr, "fromLobby", true, nullptr, nullptr);
  Step(10);
  ASSERT_TRUE(Ui()->giftsAndCollectionsShop->IsVisible());
  ASSERT_NO_FATAL_FAILURE(FinishATask());
  Step(60 * 3);
  EXPECT_FALSE(TaskNewsVisible()) << "over the gift shop";
  Ui()->giftsAndCollectionsShop->Hide();
  EXPECT_TRUE(StepUntil([&] { return TaskNewsVisible(); }, 300)) << "not after the shop closed; dialogs " << Names();
}

class SpyPopupsEndToEndTest : public SpyTableStartupTest {};

TEST_F(SpyPopupsEndToEndTest, AnOfferWaitsThroughTheRoundsStagesWhileTheGamesOwnDialogsOpen) {
  ASSERT_NO_FATAL_FAILURE(OpenSpyRoom());
  initializer->game().spyController->ReadySend();
  ASSERT_TRUE(StepUntil([&] { return state().isLockExit(); }, 60 * 60)) << "no round started";
  initializer->game().vorlUI->ShowDialogImmediately<LeaguePromoDialog>();
  bool answerShown = false;
  for (int frame = 0; frame < 60 * 15 && state().isLockExit(); ++frame) {
    Step();
    for (auto* d : uiManager->visibleDialogs()) {
      ASSERT_NE(d->typeName(), "LeaguePromoDialog") << "the offer opened over the round's stage " << static_cast<int>(state().state);
      answerShown = answerShown || d->typeName() == "SpyAnswerDialog";
    }
  }
  EXPECT_TRUE(answerShown) << "the game's own answer dialog did not open";
  EXPECT_TRUE(uiManager->IsDialogPresent(&Vorl::UI::UiTypes::Of<LeaguePromoDialog>())) << "it waits";
}

}  // namespace
}  // namespace startup_test
