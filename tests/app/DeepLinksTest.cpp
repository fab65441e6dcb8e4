// Deep links: every link form and push type to the screen the first-screen choice opens, the
// pending target used once, the launch link kept for the router, the game invitation that the
// router receives, and Facebook's app-link answers.
#include <gtest/gtest.h>

#include <unistd.h>

#include "analytics/Statistic.h"
#include "app/FacebookDeeplinks.h"
#include "app/OstrelDeeplinks.h"
#include "social/profile/screen/ProfileScreen.h"
#include "app/shell/NativeSharing.h"
#include "app/shell/PushNotifications.h"
#include "data/config/GameConfig.h"
#include "games/minigames/CarromBetsLobbyScreen.h"
#include "net/records/ShortProfile.h"
#include "platform/DeepLinks.h"
#include "platform/ShareSheet.h"
#include "platform/SocialSdk.h"
#include "platform/UrlOpener.h"
#include "support/TestSupport.h"

namespace vorltest {
namespace {

using Vorl::GameScreens;
using Vorl::OstrelDeeplinks;

// What the first-screen choice handed over, as one line: "screen Name", "lobby", "room from",
// "spy 12", "link URL"; parameters are noted where the target has one.
struct Opened {
  std::vector<std::string> lines;
};

class RecordingNavigator : public OstrelDeeplinks::Navigator {
 public:
  explicit RecordingNavigator(std::shared_ptr<Opened> opened) : _opened(std::move(opened)) {}
  bool ShowScreen(const std::string& screen, std::any parameter, bool progressAlways) override {
    std::string line = "screen " + screen + (progressAlways ? " +bar" : "");
    if (auto* user = std::any_cast<Vorl::ShortProfileReadOnly*>(&parameter))
      line += " user " + std::to_string((*user)->userId()) + " " + (*user)->firstName();
    if (auto* shown = std::any_cast<Vorl::ProfileScreen::ShowParameters>(&parameter); shown && shown->user)
      line += " user " + std::to_string(shown->user->userId) + " " + shown->user->firstName;
    if (auto* place = std::any_cast<std::string>(&parameter)) line += " " + *place;
    if (auto* carrom = std::any_cast<Vorl::MiniGames::CarromMatchmakingScreen::ShowParameters>(&parameter))
      line += std::string(carrom->isRevanche ? " revanche " : " ") + carrom->fromPlace;
    _opened->lines.push_back(line);
    return true;
  }
  bool OpenLobby() override { return Push("lobby"); }
  bool OpenRoom(const std::string& from) override { return Push("room " + from); }
  bool OpenMiniGamesLobbyByInvite(uint64_t userId) override { return Push("spy " + std::to_string(userId)); }
  bool OpenLink(const std::string& url) override { return Push("link " + url); }

 private:
  bool Push(std::string line) {
    _opened->lines.push_back(std::move(line));
    return true;
  }
  std::shared_ptr<Opened> _opened;
};

struct StatisticLines : Vorl::IStatisticsChannel {
  std::vector<std::string> lines;
  void Send(const std::string& key, int, const std::string& val, const std::string& plc, const std::string&) override {
    lines.push_back(key + "|" + val + "|" + plc);
  }
};

class DeepLinksTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    platform::DeepLinks::ResetForTests();
    platform::ShareSheet::ResetForTests();
    opened = std::make_shared<Opened>();
    OstrelDeeplinks::SetNavigatorForTests(std::make_unique<RecordingNavigator>(opened));
    statistics = std::make_shared<StatisticLines>();
    Vorl::Statistic::AddChannel(statistics);
    Vorl::Statistic::SetDebugStatisticsEnabled(true);
    boot = engine::SceneObject::Create("Boot");
    push = boot->MakeComponent<Vorl::Notifications::PushNotifications>();
    push->verboseLogging = false;
    config = boot->MakeComponent<Vorl::GameConfig>();
  }
  void TearDown() override {
    Vorl::Statistic::ClearChannels();
    OstrelDeeplinks::SetNavigatorForTests(nullptr);
    platform::DeepLinks::ResetForTests();
    platform::ShareSheet::ResetForTests();
    EngineTest::TearDown();
  }
  OstrelDeeplinks* Links() {
    if (!links) {
      links = boot->MakeComponent<OstrelDeeplinks>();
      links->SetupDependencies(nullptr);
      Step();  // Start subscribes the router to the deep-link service
    }
    return links;
  }
  // The first-screen choice: what it answered and what it opened.
  std::string Choose() {
    opened->lines.clear();
    const bool result = Links()->CheckLinkingToScreen();
    std::string text = result ? "true" : "false";
    for (const auto& line : opened->lines) text += ": " + line;
    return text;
  }

  engine::SceneObject* boot = nullptr;
  Vorl::Notifications::PushNotifications* push = nullptr;
  Vorl::GameConfig* config = nullptr;
  OstrelDeeplinks* links = nullptr;
  std::shared_ptr<Opened> opened;
  std::shared_ptr<StatisticLines> statistics;
};

TEST_F(DeepLinksTest, EachLinkFormOpensItsScreen) {
  struct Case {
    const char* link;
    GameScreens screen;
    const char* choice;
  };
  const Case cases[] = {
      {"vorlroom://bank", GameScreens::Bank, "true: lobby"},
      {"vorlroom://league", GameScreens::Leagues, "true: screen LeaguesScreen +bar"},
      {"vorlroom://contest", GameScreens::Contest, "true: screen ContestScreen +bar"},
      {"vorlroom://LOBBY", GameScreens::Lobby, "true: lobby"},
      {"vorlroom://contacts", GameScreens::Contacts, "true: screen ContactsScreen +bar"},
      {"vorlroom://dialogsList", GameScreens::DialogsList, "true: screen DialogsScreen +bar"},
      {"vorlroom://dialogslist", GameScreens::DialogsList, "true: screen DialogsScreen +bar"},
      {"vorlroom://DIALOGSLIST", GameScreens::DialogsList, "true: screen DialogsScreen +bar"},
      {"vorlroom://open/inventory?tab=2", GameScreens::Inventory, "true: screen InventoryScreen +bar"},
      {"vorlroom://wheel", GameScreens::WheelOfFortune, "true: screen WheelOfFortuneScreen +bar"},
      // The keyword table's order decides between two keywords.
      {"vorlroom://contest_league", GameScreens::Leagues, "true: screen LeaguesScreen +bar"},
      {"vorlroom://league/bank", GameScreens::Bank, "true: lobby"},
      // A user screen without a pending user opens nothing, so the usual first screen follows.
      {"vorlroom://profile", GameScreens::Profile, "false"},
      {"vorlroom://invite?spyUserId=12", GameScreens::SpyRoom, "true: spy 12"},
      {"vorlroom://invite?spyUserId=twelve", GameScreens::Nothing, "false"},
      {"vorlroom://invite?spyUserId=-3", GameScreens::Nothing, "false"},
      {"vorlroom://nowhere", GameScreens::Nothing, "false"},
      // Outside debug builds the testers' words are links like any other.
      {"vorlroom://enable_socnet_test_login_error", GameScreens::Nothing, "false"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    platform::DeepLinks::Activate(c.link);
    EXPECT_EQ(Links()->linkScreen(), c.screen);
    EXPECT_EQ(Choose(), c.choice);
    // Used once: the next pass of the first-screen choice opens nothing.
    EXPECT_EQ(Choose(), "false");
  }
  EXPECT_EQ(statistics->lines.back(), "invited_to_spy_game|12|");

  // A link that names Facebook is left to the Facebook links, even with a keyword in it.
  platform::DeepLinks::Activate("vorlroom://league");
  platform::DeepLinks::Activate("vorlroom://facebook/bank");
  EXPECT_EQ(Links()->linkScreen(), GameScreens::Leagues);
  // A later link without a keyword replaces the pending target with nothing.
  platform::DeepLinks::Activate("vorlroom://nowhere");
  EXPECT_EQ(Choose(), "false");
}

TEST_F(DeepLinksTest, ALaunchLinkWaitsForTheRouter) {
  platform::DeepLinks::SetLaunchLink("vorlroom://wheel");
  EXPECT_EQ(Choose(), "true: screen WheelOfFortuneScreen +bar");
}

TEST_F(DeepLinksTest, ALinkOpenedWhileTheAppRunsReachesTheRunningApp) {
  const std::string channel = "vorlroom-links-test-" + std::to_string(::getpid());
  EXPECT_FALSE(platform::DeepLinks::ForwardToRunningInstance(channel, "vorlroom://contacts"));
  ASSERT_TRUE(platform::DeepLinks::ListenForForwardedLinks(channel));
  Links();
  // The second process started by the desktop entry hands the link over and ends.
  ASSERT_TRUE(platform::DeepLinks::ForwardToRunningInstance(channel, "vorlroom://contacts"));
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return links->linkScreen() == GameScreens::Contacts; }, 300));
  EXPECT_EQ(Choose(), "true: screen ContactsScreen +bar");
  platform::DeepLinks::StopListening();
  EXPECT_FALSE(platform::DeepLinks::ForwardToRunningInstance(channel, "vorlroom://contacts"));
}

TEST_F(DeepLinksTest, EachPushTypeOpensItsScreen) {
  Links();
  const std::string user = R"({"userId":77,"firstName":"Kira"})";
  struct Case {
    Vorl::Notifications::NotificationData data;
    const char* choice;
  };
  const Case cases[] = {
      {{{"type", "gift"}, {"user", user}}, "true: screen ProfileScreen +bar user 77 Kira"},
      {{{"type", "friend_online"}, {"user", user}}, "true: screen ProfileScreen +bar user 77 Kira"},
      {{{"type", "new_message_not_online"}, {"user", user}}, "true: screen PersonalDialogScreen +bar user 77 Kira"},
      {{{"type", "visitor"}}, "false"},
      {{{"type", "wheel_fortune"}}, "true: screen WheelOfFortuneScreen +bar"},
      {{{"type", "league_overtaken"}}, "true: screen LeaguesScreen +bar"},
      {{{"type", "win_streak_drop"}}, "true: screen LeaguesScreen +bar"},
      {{{"type", "contest"}}, "true: screen ContestScreen +bar"},
      {{{"type", "newbie_gift"}}, "true: room from_push"},
      {{{"type", "vorl_pass"}}, "true: screen VorlPassScreen from_push"},
      {{{"type", "carrom_matchmaking_revanche"}}, "true: screen CarromMatchmakingScreen revanche from_push"},
      {{{"type", "something_new"}}, "false"},
      // A user that does not read as a profile is refused.
      {{{"type", "gift"}, {"user", "{not json"}}, "false"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    push->onPushClicked.Invoke(c.data);
    EXPECT_EQ(Choose(), c.choice);
  }
}

TEST_F(DeepLinksTest, PushesReplaceOnlyWhatTheyCarry) {
  Links()->verboseLogging = true;
  LogCapture log;
  push->onPushClicked.Invoke({{"type", "contest"}});
  // No type, an unknown type, or the update notice keep the pending target.
  push->onPushClicked.Invoke({{"campaign", "spring"}});
  push->onPushClicked.Invoke({{"type", "unheard_of"}});
  config->buildConfig = nullptr;
  push->onPushClicked.Invoke({{"type", "new_version"}});
  ASSERT_EQ(opened->lines.size(), 1u);
  EXPECT_EQ(opened->lines[0], "link " + config->GetStoreUrl());
  EXPECT_EQ(Choose(), "true: screen ContestScreen +bar");

  // A later push without a user keeps the earlier user.
  push->onPushClicked.Invoke({{"type", "gift"}, {"user", R"({"userId":5,"firstName":"Ole"})"}});
  push->onPushClicked.Invoke({{"type", "visitor"}});
  EXPECT_EQ(Choose(), "true: screen ProfileScreen +bar user 5 Ole");
  // The user was used with the target.
  push->onPushClicked.Invoke({{"type", "visitor"}});
  EXPECT_EQ(Choose(), "false");
  // Even the diagnostic lines leave the pushed values out.
  EXPECT_TRUE(log.Contains("Push key and value: user"));
  for (const auto& line : log.Lines()) EXPECT_EQ(line.find("Ole"), std::string::npos) << line;
}

TEST_F(DeepLinksTest, TheSharedInvitationReachesTheRouter) {
  const std::string text = Vorl::DeepLinks::NativeSharing::GameInviteText("Play with me!", 42);
  EXPECT_EQ(text, "Play with me! " + config->GetStoreUrl() + " vorlroom://invite?spyUserId=42");
  Vorl::DeepLinks::NativeSharing().ShareGameInvite("Play with me!", 42);
  ASSERT_EQ(platform::ShareSheet::sharedForTests().size(), 1u);
  EXPECT_EQ(platform::ShareSheet::sharedForTests()[0].text, text);
  EXPECT_EQ(platform::ShareSheet::sharedForTests()[0].chooserTitle, "Select App To Share With");

  // The friend taps the link: the app opens the mini-games lobby of the inviting player.
  platform::DeepLinks::Activate(text.substr(text.rfind(' ') + 1));
  EXPECT_EQ(Choose(), "true: spy 42");
}

TEST_F(DeepLinksTest, FacebookAppLinksKeepTheLastThatCarriesSomething) {
  platform::FacebookClient::ResetForTests();
  Vorl::FacebookDeeplinks facebook;
  std::vector<std::string> raised;
  facebook.onAppLinkGet.Add([&](const Vorl::FacebookDeeplinks::AppLinkResult& r) { raised.push_back(r.Ref); });

  platform::FacebookClient::script().deferredAppLink.Ref = "campaign_7";
  facebook.Initialize();
  Step(2);
  ASSERT_TRUE(facebook.appLinkResult);
  EXPECT_EQ(facebook.appLinkResult->Ref, "campaign_7");
  EXPECT_EQ(raised, std::vector<std::string>{"campaign_7"});

  // An answer with all three fields empty leaves the result as it is.
  facebook.FbAppLinkCallback({});
  ASSERT_TRUE(facebook.appLinkResult);
  EXPECT_EQ(raised.size(), 1u);

  // Every options load asks again from nothing.
  platform::FacebookClient::script().deferredAppLink = {};
  platform::FacebookClient::script().appLink.Url = "vorlroom://wheel";
  facebook.Initialize();
  EXPECT_FALSE(facebook.appLinkResult);
  Step(2);
  ASSERT_TRUE(facebook.appLinkResult);
  EXPECT_EQ(facebook.appLinkResult->Url, "vorlroom://wheel");
  EXPECT_EQ(facebook.initializeCount, 2u);
  platform::FacebookClient::ResetForTests();
}

}  // namespace
}  // namespace vorltest
