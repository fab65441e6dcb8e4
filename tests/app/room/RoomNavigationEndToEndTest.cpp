// Where the room leads, in the app against the sandbox's table: the tutorial's settings, the hall
// of fame, the VIP system from a badge and from the chat's line each open their screen; the story
// takes the player off the table to its own and back to a seat; the sign-in offer is the
// tutorial's only; and the chat's lines lead off the table only while it shows.
#include "app/room/RoomScreenTestSupport.h"
#include "net/records/CompetitionRecords.h"
#include "engine/loop/ApplicationState.h"
#include "data/config/GameConfig.h"
#include "progress/leagues/LeaguesScreen.h"
#include "progress/pass/DailyTaskTargetsUi.h"
#include "room/chat/RoomChatView.h"
#include "room/extras/GiftsAndCollectionsShop.h"
#include "ui/framework/RoomShopSettings.h"
#include "ui/framework/RoomShowParameter.h"
#include "ui/facade/VorlUI.h"
#include "shop/payments/VipSystemScreen.h"
#include "social/profile/ProfileSettingsScreen.h"

namespace startup_test {
namespace {

using Vorl::Room::RoomScreen;

class RoomNavigationEndToEndTest : public RoomScreenTableTest {
 protected:
  bool Shows(const std::string& screen) const { return CurrentScreen() == screen && !LoadingVisible(); }
  // Back to the table the player still sits at.
  void BackToTable() {
    uiManager->TryShowPreviousScreen();
    ASSERT_TRUE(StepUntil([&] { return AtTable(); }, 900)) << "not back at the table, current " << CurrentScreen();
  }
};

// The app going to the background while the table shows leaves it the passive way, and coming
// back loads the room again with the player seated; in the lobby the table hears neither.
TEST_F(RoomNavigationEndToEndTest, GoingToTheBackgroundAndBackReloadsTheTable) {
  EnterTable();
  vorltest::LogCapture log;
  engine::ApplicationState::NotifyPause(true);
  Step(30);
  EXPECT_TRUE(log.Contains("-App lost focus"));
  engine::ApplicationState::NotifyPause(false);
  EXPECT_TRUE(log.Contains("+App resume"));
  ASSERT_TRUE(StepUntil([&] { return AtTable(); }, 1500))
      << "the table did not load again, current " << CurrentScreen();
  EXPECT_TRUE(table->ownPlayerSeated());

  PressLeave();
  vorltest::LogCapture lobbyLog;
  engine::ApplicationState::NotifyPause(true);
  Step(5);
  engine::ApplicationState::NotifyPause(false);
  Step(30);
  EXPECT_FALSE(lobbyLog.Contains("-App lost focus")) << "a hidden table left again";
  EXPECT_FALSE(lobbyLog.Contains("+App resume"));
  EXPECT_TRUE(InLobby());
}

TEST_F(RoomNavigationEndToEndTest, TheRoomsOpenersLeadToTheirScreensAndKeepTheSeat) {
  EnterTable();
  auto hallOfFame = Vorl::GameConfig::instance()->hallOfFameConfig();
  if (hallOfFame && !hallOfFame->tutorial) hallOfFame->tutorial = std::make_shared<Vorl::Config::HallOfFameTutorial>();
  if (hallOfFame) hallOfFame->tutorial->isRoomShowRequired = true;
  struct Case {
    const char* name;
    std::function<void(RoomScreen&)> open;
    const char* screen;
  };
  const Case cases[] = {
      {"tutorial settings", [](RoomScreen& m) { m.GoToTutorialSettings(); }, "ProfileSettingsScreen"},
      {"hall of fame", [](RoomScreen& m) { m.GoToHallOfFame(); }, "LeaguesScreen"},
      {"VIP system badge", [](RoomScreen& m) { m.GoToVipSystem(1, "fromRoom"); }, "VipSystemScreen"},
      {"VIP system chat line", [this](RoomScreen&) { View()->chatView()->onVipSystemMsgClicked.Invoke(); }, "VipSystemScreen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.open(*Model());
    ASSERT_TRUE(StepUntil([&] { return Shows(c.screen); }, 900)) << "current " << CurrentScreen();
    if (std::string(c.screen) == "ProfileSettingsScreen") {
      auto* view = dynamic_cast<Vorl::ProfileSettingsScreenView*>(uiManager->currentScreen()->view());
      ASSERT_TRUE(view);
      EXPECT_TRUE(view->isTutorial());
    }
    if (std::string(c.screen) == "LeaguesScreen") {
      auto* view = dynamic_cast<Vorl::LeaguesScreenView*>(uiManager->currentScreen()->view());
      ASSERT_TRUE(view);
      EXPECT_EQ(view->page(), 1) << "not the hall of fame";
      // The first visit promotes the leagues' effects over the screen; the player closes it.
      ASSERT_TRUE(StepUntil([&] { return DialogShown("PromoEffectsDialog"); }, 600)) << "no effects promotion on the first visit";
      for (auto* dialog : uiManager->visibleDialogs())
        if (dialog->view()) dialog->view()->Hide();
      ASSERT_TRUE(StepUntil([&] { return uiManager->visibleDialogs().empty(); }, 300));
      if (hallOfFame) {
        EXPECT_FALSE(hallOfFame->tutorial->isRoomShowRequired) << "the room's hint would come again";
      }
    }
    EXPECT_TRUE(table->ownPlayerSeated()) << "the seat went";
    BackToTable();
  }

  // The story takes the player off the table to its screen (which turns back by itself while the
  // story has no scene to show); coming back loads the room again, seated. The sign-in offer is
  // the tutorial's only.
  Model()->SaveTheGirlScreenOpen();
  bool left = false;
  ASSERT_TRUE(StepUntil([&] {
    left = left || !AtTable();
    return left && (Shows("SaveTheGirlScreen") || AtTable());
  }, 1500)) << "current " << CurrentScreen();
  if (Shows("SaveTheGirlScreen")) BackToTable();
  ASSERT_TRUE(StepUntil([&] { return AtTable(); }, 1500)) << "not back at the table, current " << CurrentScreen();
  Model()->OpenAuthDialog();
  Step(120);
  EXPECT_TRUE(AtTable());
  EXPECT_TRUE(uiManager->visibleDialogs().empty());

  // Hidden, the table's chat lines lead nowhere.
  auto* chat = View()->chatView();
  EXPECT_EQ(chat->onVipSystemMsgClicked.size(), 1u);
  PressLeave();
  EXPECT_EQ(chat->onVipSystemMsgClicked.size(), 0u) << "a hidden table still follows its chat's lines";
}

// A task's target opens the room with a shop: the table's gift list, or the collections of the
// first other seated player.
TEST_F(RoomNavigationEndToEndTest, ATasksTargetOpensTheRoomWithItsShop) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return InLobby(); }, 900));
  auto* ui = Vorl::UI::VorlUI::instance();
  auto* shop = ui->giftsAndCollectionsShop.get();
  ASSERT_TRUE(shop);
  Vorl::Room::RoomShowParameter room;
  Vorl::Room::RoomShopSettings settings;
  settings.openCollection = true;
  room.shopSettings = settings;
  ui->OpenRoomScreen(room, "fromDailyTask", "");
  ASSERT_TRUE(StepUntil([&] { return AtTable() && shop->IsVisible(); }, 1500)) << "no shop with the table, current " << CurrentScreen();
  ASSERT_EQ(shop->profilesTargets().size(), 1u);
  EXPECT_NE(shop->profilesTargets()[0].profile->userId, world.player.userId) << "the collections of the own seat";
  EXPECT_EQ(shop->placeFrom, "fromDailyTask");
}

// At the table a task's collection target opens the collections at a seat: the first other seated
// player's, or the player's own.
TEST_F(RoomNavigationEndToEndTest, ATasksCollectionTargetAtTheTableOpensAtTheSeat) {
  EnterTable();
  auto* shop = Vorl::UI::VorlUI::instance()->giftsAndCollectionsShop.get();
  ASSERT_TRUE(shop);
  ASSERT_FALSE(shop->IsVisible());
  Vorl::DailyTaskTargetsUi::OpenTargetUi("shop.collection.other", {}, nullptr);
  ASSERT_TRUE(StepUntil([&] { return shop->IsVisible(); }, 300)) << "no collections over the table";
  ASSERT_EQ(shop->profilesTargets().size(), 1u);
  ASSERT_TRUE(shop->profilesTargets()[0].profile);
  EXPECT_NE(shop->profilesTargets()[0].profile->userId, world.player.userId) << "another seated player's";
  EXPECT_EQ(shop->placeFrom, Vorl::DailyTaskTargetsUi::kPlace);
  EXPECT_EQ(CurrentScreen(), "RoomScreen") << "the table stays";
}

}  // namespace
}  // namespace startup_test
