// The voice-game lobby's Profile tab in the running app: the season-pass widget takes its state
// from the server's pass (a waiting reward, the near end, the premium offer on the last level; no
// widget without the ending periods), and a press sends its statistic and opens its screen once;
// the inventory's new items show on its button's badge.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <string>

#include "app/voice_rooms/VoiceGameStartupTest.h"
#include "data/player/Inventory.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Prefab.h"
#include "core/utils/common/Extensions.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/voice_rooms/VoiceGameFooter.h"
#include "games/voice_rooms/VoiceGameLobbyProfilePanel.h"
#include "games/voice_rooms/VoiceGameLobbyScreen.h"
#include "ui/widgets/timers/Counters.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"

namespace startup_test {
namespace {

namespace ProfileApp = Vorl;

// The tests here edit the options the sandbox server hands out, start the app, open the lobby on
// its Profile tab and read the panel of the shown screen. The season pass travels through pass_:
// EditOptions writes it into the options, so a case has to be in place before they are built.
// OpenProfileTab fills view, which Press and panel() then use, so it comes before both. Statistics
// are read from a log that keeps growing through a test, so the expected counts are totals since
// its start.
struct VoiceProfilePassCase {
  const char* name;
  bool hasReward;
  bool premium;
  int levelId;
  // A negative value puts the season's end in the past: -600 ends it ten minutes before the
  // server's time.
  int64_t endsIn;  // seconds from now
  // False removes the periods from the options altogether instead of setting them to zero.
  bool withFinishInfo;
  bool shown;
  // Compared only when shown is true; a hidden case carries a value that no check reads.
  ProfileApp::VpWidgetState state;
};

class VoiceGameLobbyProfileEndToEndTest : public VoiceGameStartupTest {
 protected:
  void EditOptions(nlohmann::ordered_json& options) override {
    for (auto& module : options["modules"]) {
      // The type is read with a default, so a module without one is passed over. The parameters
      // are tested first because indexing a missing key would add it to the options.
      if (module.value("type", std::string()) != "vorl_pass" || !module.contains("parameters")) continue;
      auto& pass = module["parameters"];
      pass["seasonInfo"]["hasReward"] = pass_.hasReward;
      pass["seasonInfo"]["premium"] = pass_.premium;
      pass["seasonInfo"]["levelId"] = pass_.levelId;
      // Counted from the sandbox server's time, not the device's. The signed sum lets a negative
      // endsIn fall before it.
      pass["seasonInfo"]["endTime"] = static_cast<int64_t>(world.options.serverTime) + pass_.endsIn;
      if (pass_.withFinishInfo) {
        // These periods sort the cases by time left: 432000 s is above both and gives the standard
        // look, 7200 s is under 86400 and gives the warning timer, 600 s is also under 3600 and
        // blinks.
        pass["finishInfo"] = {{"interfaceChangedPeriod", 86400}, {"metaTimerBlinkPeriod", 3600}};
      } else {
        pass.erase("finishInfo");
      }
    }
  }
  // An ASSERT here ends only this helper, not the test that called it, so callers check
  // HasFatalFailure before they go on.
  void StartAndOpenProfileTab() {
    StartApp();
    // The app may come up on either lobby, so both end the wait.
    ASSERT_TRUE(StepUntil([&] { return (CurrentScreen() == "LobbyScreen" || CurrentScreen() == "VoiceGameLobbyScreen") && !LoadingVisible(); }, 900));
    OpenProfileTab();
  }
  void OpenProfileTab() {
    ProfileApp::UI::Openers::instance()->ShowScreenNamed("VoiceGameLobbyScreen", std::any(ProfileApp::VoiceGameLobbyParameter{ProfileApp::VoiceGameFooterPanelTab::Profile}));
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "VoiceGameLobbyScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
    // Read again at each opening, as other screens are shown in between. The cast gives null for
    // another screen's view, which the next check catches.
    view = dynamic_cast<ProfileApp::VoiceGameLobbyScreenView*>(uiManager->currentScreen()->view());
    ASSERT_TRUE(view && view->profilePanel());
    ASSERT_TRUE(view->profilePanel()->sceneObject()->isActiveInTree()) << "the Profile tab shows its panel";
  }
  // Finds the button by its part name inside the panel, so a renamed part fails with that name.
  // The click is followed by one step of the app before the caller looks at the results.
  void Press(const char* part) {
    auto* button = engine::TemplateParts(view->profilePanel()->sceneObject()).Find<engine::Button>(part);
    ASSERT_TRUE(button) << part;
    button->Click();
    Step();
  }
  int Counted(const char* key) const {
    // The place is matched as well as the key, so the same statistic sent from another screen is
    // not counted.
    return static_cast<int>(std::count_if(statistics->sent.begin(), statistics->sent.end(), [&](const StatisticsLog::Entry& e) {
      return e.key == key && e.plc == "voice_game_lobby_screen";
    }));
  }
  // The plain tests run with this pass: no reward, premium bought, level 3, five days left,
  // periods present.
  VoiceProfilePassCase pass_{"", false, true, 3, 5 * 86400, true, true, ProfileApp::VpWidgetState::standard};
  ProfileApp::VoiceGameLobbyProfilePanel* panel() const { return view->profilePanel(); }
  ProfileApp::VoiceGameLobbyScreenView* view = nullptr;
};

class VoiceGameLobbyProfilePassTest : public VoiceGameLobbyProfileEndToEndTest,
                                      public ::testing::WithParamInterface<VoiceProfilePassCase> {
 protected:
  void SetUp() override {
    // Set before the base SetUp, so that options built there already carry this case and not the
    // default pass.
    pass_ = GetParam();
    VoiceGameLobbyProfileEndToEndTest::SetUp();
  }
};

TEST_P(VoiceGameLobbyProfilePassTest, ThePassWidgetTakesItsStateFromTheServersSeason) {
  StartAndOpenProfileTab();
  // If the opening failed, view may still be null and panel() would dereference it.
  if (HasFatalFailure()) return;
  EXPECT_EQ(panel()->isPassWidgetShown(), GetParam().shown);
  if (GetParam().shown) { EXPECT_EQ(panel()->passState(), GetParam().state); }
}

// The cases also fix which state wins. With 600 s left a waiting reward beats the blinking timer,
// and on level 30 without premium the offer beats that reward. An ended season returns to the
// standard look, and noFinishInfo has the same 600 s as blinking yet shows no widget.
INSTANTIATE_TEST_SUITE_P(
    Seasons, VoiceGameLobbyProfilePassTest,
    ::testing::Values(VoiceProfilePassCase{"far", false, true, 3, 5 * 86400, true, true, ProfileApp::VpWidgetState::standard},
                      VoiceProfilePassCase{"near", false, true, 3, 7200, true, true, ProfileApp::VpWidgetState::warningTimer},
                      VoiceProfilePassCase{"blinking", false, true, 3, 600, true, true, ProfileApp::VpWidgetState::warningTimerBlink},
                      VoiceProfilePassCase{"ended", false, true, 3, -600, true, true, ProfileApp::VpWidgetState::standard},
                      VoiceProfilePassCase{"reward", true, true, 3, 600, true, true, ProfileApp::VpWidgetState::reward},
                      VoiceProfilePassCase{"lastLevel", true, false, 30, 600, true, true, ProfileApp::VpWidgetState::buyPremium},
                      VoiceProfilePassCase{"noFinishInfo", false, true, 3, 600, false, false, ProfileApp::VpWidgetState::standard}),
    [](const ::testing::TestParamInfo<VoiceProfilePassCase>& info) { return std::string(info.param.name); });

TEST_F(VoiceGameLobbyProfileEndToEndTest, APressSendsItsStatisticAndOpensItsScreenOnce) {
  StartAndOpenProfileTab();
  if (HasFatalFailure()) return;
  Press("_wheelOfFortuneButton");
  EXPECT_EQ(Counted("wheel_screen_click"), 1);
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "WheelOfFortuneScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();

  // The wheel has replaced the lobby, so the tab is opened again before the next press.
  OpenProfileTab();
  if (HasFatalFailure()) return;
  Press("_inventoryButton");
  EXPECT_EQ(Counted("inventory_screen_click"), 1);
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "InventoryScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();

  // Without a clan the club button searches for one.
  OpenProfileTab();
  if (HasFatalFailure()) return;
  Press("_clubButton");
  EXPECT_EQ(Counted("clan_search_screen_click"), 1);
  // The two clan statistics are told apart: a press that leads to the search must not count as
  // opening a clan.
  EXPECT_EQ(Counted("clan_screen_click"), 0);
  // Waits just for the lobby to be left; the next check accepts a screen with "Clan" in its name.
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() != "VoiceGameLobbyScreen" && !LoadingVisible(); }, 900));
  EXPECT_NE(CurrentScreen().find("Clan"), std::string::npos) << CurrentScreen();
}

}  // namespace
}  // namespace startup_test

namespace startup_test {
namespace {

// The super VIP the server reports in a later answer shows its countdown on the open tab.
TEST_F(VoiceGameLobbyProfileEndToEndTest, ASuperVipFromTheServerShowsItsCountdownWhileTheTabIsOpen) {
  StartAndOpenProfileTab();
  if (HasFatalFailure()) return;
  EXPECT_FALSE(panel()->superVipLook().countdown);
  // An absolute time in Unix seconds, one day ahead. It is set after the check above, so the tab
  // has first been seen without a countdown.
  sandbox::Answer::SetStatusSuperVipUntil(static_cast<long long>(std::time(nullptr)) + 86400);
  // Any answer carries the status: the room list of another tab.
  view->SelectTab(ProfileApp::VoiceGameLobbyTab::Related);
  ASSERT_TRUE(StepUntil([&] { return panel()->superVipLook().countdown; }, 600)) << "the countdown shows without reopening the tab";
  EXPECT_FALSE(panel()->superVipLook().saleSticker);
  EXPECT_FALSE(panel()->superVipLook().description);
  sandbox::Answer::SetStatusSuperVipUntil(0);
}

// The inventory's new items, kept on the device, show on the inventory button's badge.
TEST_F(VoiceGameLobbyProfileEndToEndTest, TheInventoryButtonShowsTheNewItems) {
  // Stored before the app starts, so the count is already on the device when the app reads it. The
  // count of 3 agrees with the three listed frames.
  engine::Preferences::SetString(ProfileApp::NewItemsConfig::kPreferencesKey,
                                 nlohmann::json{{"newItemsCount", 3}, {"newFramesItemList", {"f1", "f2", "f3"}}}.dump());
  StartAndOpenProfileTab();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(StepUntil([&] { return panel()->newItemsShown() == 3; }, 600)) << panel()->newItemsShown();
  auto* items = engine::TemplateParts(panel()->sceneObject()).Find<ProfileApp::Widgets::Counter>("_newCounter");
  ASSERT_TRUE(items && items->_counterText);
  EXPECT_TRUE(items->sceneObject()->isActiveInTree());
  EXPECT_EQ(items->_counterText->text(), "3");
}

// The own follower counts come from the server's push and show in short form.
TEST_F(VoiceGameLobbyProfileEndToEndTest, TheOwnFollowerCountsFollowTheServersPush) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return (CurrentScreen() == "LobbyScreen" || CurrentScreen() == "VoiceGameLobbyScreen") && !LoadingVisible(); }, 900));
  socket.Push("followers.subscriptionInfo", R"({"userSubscriptionInfo":{"visitors":3,"following":41,"followers":17000}})");
  // Lets the push be handled while the Profile tab is still unopened; the tab then has to show
  // counts that came before it.
  Step(10);
  OpenProfileTab();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(StepUntil([&] { return panel()->areFollowerCountsShown(); }, 600));
  engine::TemplateParts parts(panel()->sceneObject());
  EXPECT_EQ(parts.Find<engine::Text>("_visitorsCount")->text(), "3");
  EXPECT_EQ(parts.Find<engine::Text>("_subscribesCount")->text(), "41");
  // The expected text comes from the app's own formatter, so the test does not fix the short
  // form's spelling.
  EXPECT_EQ(parts.Find<engine::Text>("_followersCount")->text(), ProfileApp::Utils::Extensions::ToStringShort(int64_t{17000}, 0));
}

}  // namespace
}  // namespace startup_test
