// Where a task's go-to button leads: each target text against the screen it opens (or that it
// opens nothing), the room kept when a room target is pressed in a room, the room left before the
// carrom bets open, and the gift shop's room entry carrying the shop to open.
#include <gtest/gtest.h>

#include "data/config/ConfigRecordTestSupport.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "net/records/TruthOrDareRecords.h"
#include "progress/pass/DailyTaskController.h"
#include "progress/pass/DailyTaskTargetsUi.h"
#include "ui/framework/RoomShopSettings.h"
#include "ui/framework/RoomShowParameter.h"
#include "ui/facade/VorlUITestSupport.h"

namespace vorltest::tasks {

using namespace vorltest::facade;

// Presses task targets through DailyTaskTargetsUi::OpenTargetUi and reads which screen is current
// afterwards. The small screen classes exist so that a target has something to open: they share
// one test view, and the fixture keeps them registered through scopes. Press hands over the
// target, a fixed gift list and the player's profile, steps the UI and returns the current
// screen's name. The later tests look past the name, at the visit counter, the exit action and the
// parameter a room was entered with.
class LeaguesScreen : public framework::TestScreenBase {
 public:
  VORL_UI_MODEL(LeaguesScreen)
};
class ContestScreen : public framework::TestScreenBase {
 public:
  VORL_UI_MODEL(ContestScreen)
};
class ClanSearchScreen : public framework::TestScreenBase {
 public:
  VORL_UI_MODEL(ClanSearchScreen)
};
class VorlPassScreen : public framework::TestScreenBase {
 public:
  VORL_UI_MODEL(VorlPassScreen)
};
class CarromBetsLobbyScreen : public framework::TestScreenBase {
 public:
  VORL_UI_MODEL(CarromBetsLobbyScreen)
};
class DialogsScreen : public framework::TestScreenBase {
 public:
  VORL_UI_MODEL(DialogsScreen)
};
VORL_SCREEN_STAND_IN(LeaguesScreen, "FacadeTestOther", framework::FrameworkTestScreenView)
VORL_SCREEN_STAND_IN(ContestScreen, "FacadeTestOther", framework::FrameworkTestScreenView)
VORL_SCREEN_STAND_IN(ClanSearchScreen, "FacadeTestOther", framework::FrameworkTestScreenView)
VORL_SCREEN_STAND_IN(VorlPassScreen, "FacadeTestOther", framework::FrameworkTestScreenView)
VORL_SCREEN_STAND_IN(CarromBetsLobbyScreen, "FacadeTestOther", framework::FrameworkTestScreenView)
VORL_SCREEN_STAND_IN(DialogsScreen, "FacadeTestOther", framework::FrameworkTestScreenView)

namespace {

using Vorl::DailyTaskTargetsUi;

class DailyTaskTargetsUiTest : public VorlUITest {
 protected:
  void SetUp() override {
    // The base set-up runs first because the lines below write into game, which has to exist by
    // then.
    VorlUITest::SetUp();
    // The scopes go into standIns so that they outlive this loop. A local scope would end with its
    // iteration, and the screens would no longer be stood in when a test presses a target.
    for (const UiType* standIn : {&UiTypes::Of<LeaguesScreen>(), &UiTypes::Of<ContestScreen>(), &UiTypes::Of<ClanSearchScreen>(),
                                  &UiTypes::Of<VorlPassScreen>(), &UiTypes::Of<CarromBetsLobbyScreen>(), &UiTypes::Of<DialogsScreen>()})
      standIns.push_back(std::make_unique<UiTypes::StandInScope>(*standIn));
    // Press takes the profile from these stats without a null check, so they must be there before
    // the first press.
    game->playerStats = engine::SceneObject::Create("PlayerStats")->MakeComponent<Vorl::PlayerStats>();
  }
  // With no current screen this gives an empty string, so a test fails on a comparison instead of
  // on a null pointer.
  std::string Shown() const { return manager->currentScreen() ? manager->currentScreen()->name() : ""; }
  // Presses a target from the screen shown and lets whatever it opens finish opening.
  std::string Press(const std::string& target) {
    // The ids 7 and 9 are the task's gifts; the gift shop test expects to find them again in the
    // room's shop settings.
    DailyTaskTargetsUi::OpenTargetUi(target, {7, 9}, &game->playerStats->profile());
    Step(120);
    return Shown();
  }
};

TEST_F(DailyTaskTargetsUiTest, EachTargetOpensItsScreenOrNothing) {
  struct Row {
    std::string target, shown;  // "SettingsScreen": nothing opened over the screen the press came from
  };
  const std::vector<Row> rows = {
      {"leagues", "LeaguesScreen"},
      {"events", "ContestScreen"},
      {"vorlPass", "VorlPassScreen"},
      {"dialogs_screen", "DialogsScreen"},
      {"clan", "ClanSearchScreen"},  // not in a clan
      {"carrom_bets", "CarromBetsLobbyScreen"},
      {"room", "RoomScreen"},
      {"speaker_room", "SettingsScreen"},
      {"shop.gift", "SettingsScreen"},  // two words: no kind
      {"shop.gift.clan_league", "ClanSearchScreen"},  // outside clans: the search and no shop
      {"shop.other.any", "SettingsScreen"},
      {"bank_dialog", "SettingsScreen"},
      {"collection", "SettingsScreen"},
      {"nowhere", "SettingsScreen"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.target);
    // Each row starts from the settings again. Without this, "speaker_room", which opens nothing,
    // would still read "RoomScreen" from the row before it.
    Visit<SettingsScreen>();
    EXPECT_EQ(Press(row.target), row.shown);
  }
  Visit<SettingsScreen>();
  // Capturing starts after the visit, so the message looked for below comes from the press of the
  // empty target.
  LogCapture log;
  EXPECT_EQ(Press(""), "SettingsScreen");
  EXPECT_TRUE(log.Contains("DailyTaskPanel: Can't parse TargetUi"));
}

TEST_F(DailyTaskTargetsUiTest, ARoomTargetKeepsTheRoomAndTheBetsLeaveItFirst) {
  Visit<RoomScreen>();
  const auto* room = dynamic_cast<framework::TestScreenBase*>(manager->currentScreen());
  // The visit number is compared as well as the screen pointer, because the pointer alone would
  // not show a second entry into the same screen object.
  const uint64_t visit = manager->screenVisit();
  EXPECT_EQ(Press("room"), "RoomScreen");
  EXPECT_EQ(Press("tod_room"), "RoomScreen");
  EXPECT_EQ(manager->screenVisit(), visit) << "the room is not entered again";
  EXPECT_EQ(manager->currentScreen(), room);

  std::vector<std::string> order;
  // The action refers to the local list, so it has to be replaced before this test returns.
  DailyTaskTargetsUi::SetExitRoomAction([&] { order.push_back("left the room"); });
  EXPECT_TRUE(game->dailyTaskController->targetsExitRoomAction) << "kept where the room screen keeps it";
  EXPECT_EQ(Press("carrom_bets"), "CarromBetsLobbyScreen");
  // Comparing the whole list also proves that the action ran exactly once.
  EXPECT_EQ(order, std::vector<std::string>{"left the room"});
  DailyTaskTargetsUi::SetExitRoomAction(nullptr);
  // Calling an empty std::function throws, so this shows that leaving with no action set is
  // handled.
  EXPECT_NO_THROW(DailyTaskTargetsUi::ExitRoom());
}

// The first truth-or-dare target shows the game's introduction in place of the room (and only
// once); the next enters a truth-or-dare room.
TEST_F(DailyTaskTargetsUiTest, ATruthOrDareTargetShowsTheIntroductionOnceThenEntersATruthOrDareRoom) {
  // The test holds on to the config so that it can read the flag again at the end.
  auto config = std::make_shared<Vorl::Config::ToDConfig>();
  config->isNeedShowIntro = true;
  configtest::SetModule(config);
  Visit<LobbyScreen>();
  EXPECT_EQ(Press("tod_room"), "LobbyScreen") << "the introduction comes first";
  const UiTypePtr promo = UiTypes::FindByName("ToDFullScreenPromoDialog");
  ASSERT_NE(promo, nullptr);
  EXPECT_TRUE(manager->IsDialogPresent(promo));
  // The dialog is closed and given time to go, so that the check after the second press cannot
  // find the first showing.
  CloseDialogs();
  Step(60);

  EXPECT_EQ(Press("tod_room"), "RoomScreen") << "the introduction is not shown twice";
  EXPECT_FALSE(manager->IsDialogPresent(promo));
  const auto* room = dynamic_cast<framework::TestScreenBase*>(manager->currentScreen());
  ASSERT_NE(room, nullptr);
  // The pointer form of any_cast gives null for another type instead of throwing, and the
  // assertion below then stops the test.
  const auto* parameter = std::any_cast<Vorl::Room::RoomShowParameter>(&room->lastParameter);
  ASSERT_NE(parameter, nullptr);
  EXPECT_EQ(parameter->roomPlayType, Vorl::RoomPlayTypeEnum::todRoom);
  EXPECT_FALSE(parameter->isVoiceRoom);
  EXPECT_FALSE(config->isNeedShowIntro);
  configtest::ResetModules();
}

TEST_F(DailyTaskTargetsUiTest, AGiftTargetFromTheLobbyEntersARoomThatOpensItsShop) {
  Visit<LobbyScreen>();
  // The second word picks the kind of shop and the third travels on as targetUi: "shop.gift.any"
  // gives the gift shop with "any".
  EXPECT_EQ(Press("shop.gift.any"), "RoomScreen");
  const auto* room = dynamic_cast<framework::TestScreenBase*>(manager->currentScreen());
  ASSERT_NE(room, nullptr);
  const auto* parameter = std::any_cast<Vorl::Room::RoomShowParameter>(&room->lastParameter);
  ASSERT_NE(parameter, nullptr);
  // The settings are an any inside the room's parameter, so they are unpacked in a second step.
  const auto* shop = std::any_cast<Vorl::Room::RoomShopSettings>(&parameter->shopSettings);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->targetUi, "any");
  EXPECT_FALSE(shop->openCollection);
  EXPECT_EQ(shop->giftList, (std::vector<int32_t>{7, 9}));

  // Going back to a screen outside the room makes the next press a fresh entry, whose parameter is
  // then the one read.
  Visit<SettingsScreen>();
  EXPECT_EQ(Press("shop.collection.self"), "RoomScreen");
  room = dynamic_cast<framework::TestScreenBase*>(manager->currentScreen());
  parameter = std::any_cast<Vorl::Room::RoomShowParameter>(&room->lastParameter);
  ASSERT_NE(parameter, nullptr);
  shop = std::any_cast<Vorl::Room::RoomShopSettings>(&parameter->shopSettings);
  ASSERT_NE(shop, nullptr);
  EXPECT_TRUE(shop->openCollection);
  EXPECT_TRUE(shop->isSelf);
  EXPECT_EQ(shop->targetUi, "self");
}

}  // namespace
}  // namespace vorltest::tasks
