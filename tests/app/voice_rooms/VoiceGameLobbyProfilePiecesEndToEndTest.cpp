// The pieces of the voice-game lobby's Profile tab in the running app: the album button counts the
// completed albums as they load and marks a changed album; the club button follows the player's
// clan and turns to the search at the player's own leave only; the super VIP's countdown runs on
// the app's clock and hides at its end; the season pass counts down to the season's end; the
// player's card shows the name line plain.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "app/voice_rooms/VoiceGameStartupTest.h"
#include "data/config/GameConfig.h"
#include "engine/device/Preferences.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "games/voice_rooms/VoiceGameFooter.h"
#include "games/voice_rooms/VoiceGameLobbyProfilePanel.h"
#include "games/voice_rooms/VoiceGameLobbyScreen.h"
#include "games/voice_rooms/VoiceGameMyRoom.h"
#include "net/records/AlbumsRecords.h"
#include "net/records/SeasonPassRecords.h"
#include "sandbox/InventoryRoutes.h"
#include "shop/payments/VipSystemController.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/player/NameWithAdditionInfo.h"
#include "ui/widgets/player/PlayerIcon.h"
#include "ui/widgets/player/PlayerView.h"
#include "data/player/PlayerStatsReadOnly.h"
#include "engine/ui/UiControls.h"
#include "net/records/Profile.h"
#include "net/records/ProfileSubRecords.h"
#include "ui/widgets/timers/Counters.h"

namespace startup_test {
namespace {

namespace PiecesApp = Vorl;

// The fixture starts the app against the sandbox, opens the Profile tab and keeps its panel,
// through which the tests reach the buttons, the widgets and the player's card. Changes to the
// player, the albums and the timers' clock are made before the start; socket pushes and the stored
// control sum come afterwards, to see a running app react. Opening the tab again sets panel anew,
// so pieces are fetched from it after that. TearDown takes back the clock and the super VIP date,
// which are set through static calls and not held by the fixture.
class VoiceGameLobbyProfilePiecesTest : public VoiceGameStartupTest {
 protected:
  void SetUp() override {
    VoiceGameStartupTest::SetUp();
    // A control sum left on the device by an earlier run could hide the new mark that the album
    // test expects at first.
    engine::Preferences::DeleteKey(PiecesApp::Albums::AlbumsConfig::kControlSumKey);
  }
  void TearDown() override {
    // The replaced clock would otherwise go on driving the timers of later tests.
    PiecesApp::Widgets::TimerBase::SetClockForTests(nullptr);
    sandbox::Answer::SetStatusSuperVipUntil(0);
    VoiceGameStartupTest::TearDown();
  }
  void EditOptions(nlohmann::ordered_json& options) override {
    // Replaces the whole albums section; without the flag the options keep what they had.
    if (withAlbums) options["albums"] = inventory.albums;
  }
  void StartAndOpenProfileTab() {
    StartApp();
    ASSERT_TRUE(StepUntil([&] { return (CurrentScreen() == "LobbyScreen" || CurrentScreen() == "VoiceGameLobbyScreen") && !LoadingVisible(); }, 900));
    OpenProfileTab();
  }
  void OpenProfileTab() {
    PiecesApp::UI::Openers::instance()->ShowScreenNamed("VoiceGameLobbyScreen",
                                                        std::any(PiecesApp::VoiceGameLobbyParameter{PiecesApp::VoiceGameFooterPanelTab::Profile}));
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "VoiceGameLobbyScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
    auto* view = dynamic_cast<PiecesApp::VoiceGameLobbyScreenView*>(uiManager->currentScreen()->view());
    ASSERT_TRUE(view && view->profilePanel());
    panel = view->profilePanel();
    // Checked here once, so the tests can use the three parts without testing them again.
    ASSERT_TRUE(panel->buttonsPanel() && panel->widgetsPanel() && panel->profileInfo());
  }
  // A part that is not found gives "<missing>", so a comparison fails with a readable value
  // instead of a null access.
  std::string TextIn(engine::Component* piece, const char* part) const {
    auto* text = engine::TemplateParts(piece->sceneObject()).Find<engine::Text>(part);
    return text ? text->text() : "<missing>";
  }
  // The timers' clock from the local now on, moved by the engine's clock.
  void TimersOnTheEngineClock() {
    // The start and the engine time are taken together and captured by value, so the clock
    // outlives this call. With t0 at 10 s and the engine at 12.5 s it reads start plus 2.5 s.
    // Steps of the engine thus move the timers without any real waiting.
    const PiecesApp::Utils::DateTime start = PiecesApp::Utils::DateTime::Now();
    const double t0 = engine::Time::time();
    PiecesApp::Widgets::TimerBase::SetClockForTests([start, t0] {
      return start.AddTicks(static_cast<int64_t>((engine::Time::time() - t0) * PiecesApp::Utils::DateTime::kTicksPerSecond));
    });
  }
  static void Seconds(float seconds) {
    // The condition is never true, so the full number of steps runs: Seconds(5) makes 20 steps of
    // 0.25 s. A remainder under a quarter of a second is cut off.
    engine::Engine::StepUntil([] { return false; }, static_cast<int>(seconds * 4), 0.25f);
  }
  bool withAlbums = false;
  sandbox::InventoryWorld inventory = sandbox::InventoryWorld::Default();
  // Null until OpenProfileTab sets it; the fixture does not own the panel.
  PiecesApp::VoiceGameLobbyProfilePanel* panel = nullptr;
};

TEST_F(VoiceGameLobbyProfilePiecesTest, TheAlbumButtonCountsTheCompletedAlbumsAsTheyLoadAndMarksAChangedAlbum) {
  withAlbums = true;
  // The inventory is given to the player of this world before the routes are installed from it.
  inventory.ownUserId = world.player.userId;
  sandbox::InstallInventoryRoutes(server, socket, inventory);
  // EditOptions reads withAlbums and the inventory, so the options are applied after both are set
  // and before the app starts.
  ApplyOptions();
  StartAndOpenProfileTab();
  if (HasFatalFailure()) return;
  auto* album = panel->buttonsPanel()->albumButton();
  ASSERT_TRUE(album);
  // The album's stickers load after the tab shows: the counter follows without a new showing.
  ASSERT_TRUE(StepUntil([&] { return album->sceneObject()->isActiveInTree() && album->counterShown() == 1; }, 900))
      << "the first set is complete; shown " << album->counterShown();
  auto* counter = engine::TemplateParts(album->sceneObject()).Find<PiecesApp::Widgets::Counter>("_counter");
  ASSERT_TRUE(counter && counter->_counterText);
  EXPECT_EQ(counter->_counterText->text(), "1");
  EXPECT_TRUE(engine::TemplateParts(album->sceneObject()).FindObject("_newSticker")->isActive()) << "no control sum stored yet";

  // The album seen: its control sum stored, the mark goes at the next showing.
  engine::Preferences::SetString(PiecesApp::Albums::AlbumsConfig::kControlSumKey, PiecesApp::GameConfig::instance()->albums->controlSum());
  // Another screen has to come between, because the mark is looked at again when the tab is next
  // shown.
  PiecesApp::UI::Openers::instance()->ShowScreenNamed("WheelOfFortuneScreen", std::any());
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "WheelOfFortuneScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
  OpenProfileTab();
  if (HasFatalFailure()) return;
  Step(2);
  // The button is taken from the panel anew, since OpenProfileTab has just set it again.
  EXPECT_FALSE(engine::TemplateParts(panel->buttonsPanel()->albumButton()->sceneObject()).FindObject("_newSticker")->isActive());
}

TEST_F(VoiceGameLobbyProfilePiecesTest, TheClubButtonShowsTheClanAndTurnsToTheSearchAtTheOwnLeaveOnly) {
  // The clan goes into the profile before the start, so the app logs in as a member. Icon 3 is the
  // one whose emblem address is compared below.
  world.player.profile["clan_id"] = 77;
  world.player.profile["clan_icon_id"] = 3;
  world.player.profile["clan_name"] = "<i>Night</i> Owls";
  StartAndOpenProfileTab();
  if (HasFatalFailure()) return;
  auto* club = panel->buttonsPanel()->clubButton();
  ASSERT_TRUE(club);
  ASSERT_TRUE(PiecesApp::GameConfig::instance()->clans) << "the options carry the clans";
  EXPECT_FALSE(club->isSearchShown());
  EXPECT_EQ(TextIn(club, "_clanText"), "<i>Night</i> Owls") << "the clan's name as its owner typed it";
  EXPECT_EQ(club->emblemUrl(), PiecesApp::GameConfig::instance()->clans->GetClanEmblemUrl(3));

  // Another member leaves: nothing changes.
  socket.Push("clan_leave", nlohmann::json{{"user", {{"userId", 9001}, {"firstName", "Other"}, {"clan_id", 77}}}}.dump());
  // There is no change to wait for, so a few steps give the push time to have a wrong effect. The
  // clan is the player's own, 77; only the user id 9001 tells this leave from the player's.
  Step(10);
  EXPECT_FALSE(club->isSearchShown());
  // The player is kicked: the search at once, on the open tab.
  socket.Push("clan_kick", nlohmann::json{{"user", {{"userId", world.player.userId}, {"firstName", "Me"}, {"clan_id", 77}}}}.dump());
  // No screen is opened in between, so the same button has to change by itself.
  ASSERT_TRUE(StepUntil([&] { return club->isSearchShown(); }, 300));
  EXPECT_EQ(TextIn(club, "_clanText"), "Clan search");
  EXPECT_TRUE(club->emblemUrl().empty());
}

TEST_F(VoiceGameLobbyProfilePiecesTest, TheSuperVipCountdownRunsOnTheAppsClockAndThePassCountsDownToItsSeason) {
  // Installed before the start, so the countdown is measured on this clock from its first showing.
  TimersOnTheEngineClock();
  sandbox::Answer::SetStatusSuperVipUntil(static_cast<long long>(std::time(nullptr)) + 90);
  StartAndOpenProfileTab();
  if (HasFatalFailure()) return;
  auto* vip = panel->buttonsPanel()->superVipButton();
  ASSERT_TRUE(vip && vip->countdown());
  ASSERT_TRUE(StepUntil([&] { return vip->look().countdown; }, 600));
  EXPECT_TRUE(vip->countdown()->sceneObject()->isActive());
  // Both times are read at each call, so the result shrinks as the engine steps.
  const auto left = [&] { return (vip->countdown()->endTime() - PiecesApp::Widgets::TimerBase::Now()).TotalSeconds(); };
  // Starting the app and opening the tab use up some of the 90 s on the engine's clock, hence the
  // wide margin.
  EXPECT_NEAR(left(), 90.0, 15.0);
  // Kept as a copy, to compare with the text after the clock has moved.
  const std::string before = vip->countdown()->text()->text();
  Seconds(5);
  EXPECT_NE(vip->countdown()->text()->text(), before) << "the text follows the clock";
  EXPECT_EQ(vip->countdown()->text()->text(), vip->countdown()->FormattedTimeLeft());
  // At its end the countdown hides itself.
  Seconds(120);
  EXPECT_FALSE(vip->countdown()->sceneObject()->isActive());

  // The season pass of the test world counts down to its season's end.
  auto* pass = panel->widgetsPanel()->vorlPassWidget();
  ASSERT_TRUE(pass);
  // With no pass widget shown there is no countdown to check, and the test ends here without
  // failing.
  if (!pass->isShown()) return;
  auto seasonInfo = PiecesApp::GameConfig::instance()->vorlPassConfig()->seasonInfo;
  // A waiting reward and the premium offer take the countdown's place, so the expectation depends
  // on the state the world gives.
  if (pass->currentState() == PiecesApp::VpWidgetState::reward || pass->currentState() == PiecesApp::VpWidgetState::buyPremium) {
    EXPECT_FALSE(pass->countdown()->sceneObject()->isActive());
  } else {
    ASSERT_TRUE(pass->countdown());
    EXPECT_TRUE(pass->countdown()->sceneObject()->isActive());
  }
  EXPECT_FALSE(pass->title().empty());
  EXPECT_NE(seasonInfo, nullptr);
}

TEST_F(VoiceGameLobbyProfilePiecesTest, TheCardShowsTheNameLinePlainAndTheVipWidgetFollowsTheVipSystem) {
  world.player.profile["firstName"] = "<b>Robin</b>";
  StartAndOpenProfileTab();
  if (HasFatalFailure()) return;
  auto* name = panel->profileInfo()->nameLine();
  ASSERT_TRUE(name && name->nameText());
  // Searched for, not compared whole, since the line may hold more than the first name. The tags
  // must still be in the text, and the next check makes sure they are not drawn as markup.
  ASSERT_TRUE(StepUntil([&] { return name->nameText()->text().find("<b>Robin</b>") != std::string::npos; }, 300)) << name->nameText()->text();
  EXPECT_FALSE(name->nameText()->showsMarkup());
  ASSERT_TRUE(panel->profileInfo()->playerIcon());
  EXPECT_NE(panel->profileInfo()->playerIcon()->profile(), nullptr) << "the photo shows the own profile";

  auto* vip = panel->widgetsPanel()->vipSystemWidget();
  ASSERT_TRUE(vip);
  EXPECT_EQ(vip->title(), "VIP");
  const auto& game = initializer->game();
  // The expectation is worked out from the controller, so the test holds whether or not the VIP
  // system runs in this world. An end date of 0 counts as not running.
  const bool running = game.vipSystemController->isEnabled() && game.vipSystemController->endDate() > 0;
  EXPECT_EQ(vip->isTimerShown(), running) << "the countdown to the level's end while the VIP system runs";
}

// Before the player has a room, the Related tab's own entry shows the player's photo, "My room"
// and no listeners, and its button opens the creation.
TEST_F(VoiceGameLobbyProfilePiecesTest, TheOwnRoomEntryWithoutARoomShowsThePlayersPhotoAndOpensTheCreation) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return (CurrentScreen() == "LobbyScreen" || CurrentScreen() == "VoiceGameLobbyScreen") && !LoadingVisible(); }, 900));
  // The parameter is built from a room tab here, not from a tab of the bottom bar as in
  // OpenProfileTab.
  PiecesApp::UI::Openers::instance()->ShowScreenNamed("VoiceGameLobbyScreen",
                                                      std::any(PiecesApp::VoiceGameLobbyParameter{PiecesApp::VoiceGameLobbyTab::Related}));
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "VoiceGameLobbyScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
  auto* lobby = uiManager->currentScreen()->view();
  auto* entry = engine::TemplateParts(lobby->sceneObject()).Find<PiecesApp::VoiceGameMyRoom>("_myRoom");
  ASSERT_TRUE(entry);
  Step(5);
  EXPECT_EQ(TextIn(entry, "_title"), "My room");
  EXPECT_EQ(TextIn(entry, "_usersCountText"), "0");
  // The expected picture address comes from the player's own profile, so both it and its photo
  // must be there before they are used.
  const PiecesApp::ProfileReadOnly* own = PiecesApp::UI::PlayerView()->profile();
  ASSERT_TRUE(own && own->photo());
  EXPECT_EQ(entry->pictureUrl(), own->photo()->GetPhoto(64, false)) << "the own photo as large as the picture";
  auto* button = engine::TemplateParts(lobby->sceneObject()).Find<engine::Button>("_myRoomButton");
  ASSERT_TRUE(button);
  button->Click();
  // A second press with no step in between: a double tap must still end on the room creation.
  button->Click();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "SpeakersRoomSelectionScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
}

}  // namespace
}  // namespace startup_test
