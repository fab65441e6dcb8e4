// The edition with procedural home screens against a hostile server, as the player meets it: the
// app as main builds it, the sandbox's carrom world, the stepped clock. What the homes' sources
// are fed (the player's record, the coins, the league and clan league, the online friends) comes
// damaged, missing, huge or marked up, or every answer and frame is damaged while the player walks
// the homes: the home stays, nothing crashes, lists stop at their cap and texts show plain. The
// bottle home's pictures from the content host (whole or a single pixel) and its carrom lock too.
// The ways on and back: the bottle banner and a joined friend lead to the table, and the notices
// close on the back key and on a tap beside them, which reaches nothing beneath.

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "app/startup/StartupTestSupport.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiProbe.h"
#include "platform/BackKey.h"
#include "sandbox/Content.h"
#include "sandbox/Damage.h"
#include "sandbox/Sandbox.h"
#include "sandbox/MiniGamesRoutes.h"
#include "sandbox/RoomTable.h"
#include "ui/procedural/ProceduralCollectionComponents.h"
#include "ui/dialogs/common/AppStateDialogs.h"
#include "ui/facade/FacadeConfig.h"
#include "ui/procedural/ProceduralFriendRow.h"
#include "ui/procedural/ProceduralPagerComponents.h"
#include "ui/procedural/PImageExWrapper.h"
#include "ui/widgets/player/PlayerAvatar.h"

namespace Vorl::ProceduralHostile {

class ProceduralHostileEndToEndTest : public startup_test::StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    // The run script starts the procedural edition as this bundle.
    setenv("VORL_BUNDLE_ID", "com.vorlroom.web", 1);
    // The sandbox's content server is a content host, as in the run script.
    const std::string base = server.baseUrl();
    const size_t host = base.find("://") + 3;
    setenv("VORL_CONTENT_HOSTS", base.substr(host, base.find('/', host) - host).c_str(), 1);
    games.ownUserId = world.player.userId;
    sandbox::InstallMiniGamesRoutes(server, socket, games);
    world.options.miniGames = games.ModuleParameters();
    sandbox::InstallStartupRoutes(server, socket, world);
  }
  void TearDown() override {
    StopApp();
    if (table) engine::Engine::RemoveFrameHook(hook);
    table.reset();
    unsetenv("VORL_BUNDLE_ID");
    unsetenv("VORL_CONTENT_HOSTS");
    StartupTest::TearDown();
  }

  bool ScreenUp(const std::string& name) const { return CurrentScreen() == name && !LoadingVisible(); }
  // A named object of the shown screens and popups, active in its tree; null when there is none.
  static engine::SceneObject* Shown(const std::string& name) {
    for (auto* root : engine::Scene::roots()) {
      if (root->name() == name && root->isActiveInTree()) return root;
      std::vector<engine::SceneObject*> stack(root->children().begin(), root->children().end());
      while (!stack.empty()) {
        auto* object = stack.back();
        stack.pop_back();
        if (!object->isActiveInTree()) continue;
        if (object->name() == name) return object;
        stack.insert(stack.end(), object->children().begin(), object->children().end());
      }
    }
    return nullptr;
  }
  // Presses a shown button by its object's name; false when it is not there.
  static bool Press(const std::string& name) {
    auto* object = Shown(name);
    auto* button = object ? object->FindComponentInChildren<engine::Button>() : nullptr;
    if (!button) return false;
    button->Click();
    return true;
  }
  // Every text on display.
  static std::vector<engine::Text*> TextsShown() {
    std::vector<engine::Text*> texts, shown;
    for (auto* root : engine::Scene::roots()) root->FindComponentsInChildren<engine::Text>(texts);
    for (auto* text : texts)
      if (text->sceneObject()->isActiveInTree()) shown.push_back(text);
    return shown;
  }
  static bool TextShown(const std::string& wanted) {
    for (auto* text : TextsShown())
      if (text->text() == wanted) return true;
    return false;
  }
  // Every text on display that holds `marker` is shown as typed, its markup inert; how many do.
  static int ExpectPlainWherever(const std::string& marker) {
    int holding = 0;
    for (auto* text : TextsShown())
      if (text->text().find(marker) != std::string::npos) {
        ++holding;
        EXPECT_FALSE(text->showsMarkup()) << text->sceneObject()->name();
      }
    return holding;
  }
  static size_t FriendRowsShown() {
    std::vector<Procedural::PFriendListLineElement*> rows;
    for (auto* root : engine::Scene::roots()) root->FindComponentsInChildren<Procedural::PFriendListLineElement>(rows);
    size_t shown = 0;
    for (auto* row : rows) shown += row->sceneObject()->isActiveInTree() ? 1 : 0;
    return shown;
  }
  // The app started and on its carrom home (`home`: the stakes' pager where carrom is the main scene).
  void ToHome(const std::string& home = "CarromLobby") {
    StartApp();
    ASSERT_TRUE(StepUntil([&] { return ScreenUp(home) || ScreenUp("LobbyScreen"); }, 1800)) << "on display: " << CurrentScreen();
    // Started against this world the first screen can be the classic lobby, shown before the
    // mini-games' record is in; the way home then leads to the carrom home.
    if (!ScreenUp(home)) {
      ASSERT_TRUE(StepUntil([] { return UI::FacadeConfig::MiniGamesWithGames(); }, 900));
      UI::VorlUI::instance()->OpenLobbyScreen();
    }
    ASSERT_TRUE(StepUntil([&] { return ScreenUp(home); }, 1800)) << "on display: " << CurrentScreen();
  }
  // The bottom bar's bottle button, then the banner that opens the online friends.
  void ToFriends() {
    ASSERT_TRUE(StepUntil([&] { return Press("NavBottleLobby"); }, 600));
    ASSERT_TRUE(StepUntil([&] { return ScreenUp("BottleLobby"); }, 600)) << CurrentScreen();
    ASSERT_TRUE(StepUntil([&] { return Press("BottleWithFriendBanner"); }, 600));
    ASSERT_TRUE(StepUntil([&] { return ScreenUp("BottleWithFriend"); }, 600)) << CurrentScreen();
  }

  // The bottle table with the world's online friends at their tables, on the engine's clock.
  void AddTable() {
    sandbox::RoomTable::Options options;
    options.ownUserId = world.player.userId;
    options.ownName = world.player.profile.value("firstName", std::string());
    sandbox::RoomTable::AddOnlineFriends(options, world.player.onlineContacts);
    table = std::make_unique<sandbox::RoomTable>(server, socket, options);
    hook = engine::Engine::AddFrameHook(engine::FramePhase::EarlyUpdate, [this] { table->Advance(engine::Time::deltaTime()); });
  }

  sandbox::MiniGamesWorld games;
  std::unique_ptr<sandbox::RoomTable> table;
  int hook = 0;
};

// The homes' sources over a hostile server: a marked-up name of 20,000 characters with a local
// file and a foreign host as its photo; coins at the largest number; a league and a clan league of
// unknown kinds and states, wrong types and negative times; 50,000 online friends with marked-up
// names and local-file photos. The home builds and stays, its texts show what was sent as typed,
// the friends' list stops at its cap, and nothing asks for the local file.
TEST_F(ProceduralHostileEndToEndTest, HostileSourcesLeaveTheHomesStandingWithPlainTextsAndCappedLists) {
  const std::string name = "<b>Mira</b><img src=\"file:///etc/passwd\"> {0} %s " + std::string(20000, 'm');
  world.player.profile["firstName"] = name;
  world.player.profile["photo"] = {{"100", "file:///etc/passwd"}, {"orig", "http://foreign.invalid/../p.png"}};
  world.player.league = {{"leagueId", 999}, {"expire", -5}, {"lastPlace", -1}, {"status", 77}, {"rewards", "none"}};
  world.player.clanLeague = {{"league_id", 999}, {"time_left", "soon"}, {"status", -3}, {"score", 1e308}, {"group", nullptr}};
  nlohmann::json friends = nlohmann::json::array();
  for (int i = 0; i < 50000; ++i)
    friends.push_back({{"userId", 100000 + i},
                       {"firstName", "<i>Friend " + std::to_string(i) + "</i>"},
                       {"online", true},
                       {"photo", {{"100", "file:///etc/passwd"}}}});
  world.player.onlineContacts = friends;
  sandbox::Answer::SetStatusMoney(LLONG_MAX);

  ToHome();
  ASSERT_TRUE(StepUntil([&] { return TextShown("9 223 372 036 854 775 807"); }, 600)) << "the coins grouped by thousands";
  EXPECT_GT(ExpectPlainWherever("<b>Mira</b>"), 0) << "the player's name as sent";
  // The bell's popup over the hostile league: its rows show plain or not at all.
  ASSERT_TRUE(StepUntil([&] { return Press("Bell"); }, 600));
  engine::Engine::Step(120);
  EXPECT_TRUE(ScreenUp("CarromLobby"));
  ExpectPlainWherever("<b>");
  // The back key closes the popup.
  platform::BackKey::NotifyPressed();
  ASSERT_TRUE(StepUntil([&] { return Shown("Notices") == nullptr; }, 300));
  engine::Engine::Step(60);

  ToFriends();
  ASSERT_TRUE(StepUntil([&] { return FriendRowsShown() > 0 && TextShown("<i>Friend 0</i>"); }, 900)) << "no friend row";
  engine::Engine::Step(60);
  EXPECT_LE(FriendRowsShown(), static_cast<size_t>(Procedural::PVerticalDynamicContainer::kElementsCap));
  EXPECT_GT(ExpectPlainWherever("<i>Friend"), 0);
  // Back to the bottle home, and its bar leads home.
  ASSERT_TRUE(uiManager->TryShowPreviousScreen());
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("BottleLobby"); }, 900)) << CurrentScreen();
  ASSERT_TRUE(StepUntil([&] { return Press("NavCarromLobby"); }, 600));
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromLobby"); }, 900)) << CurrentScreen();
  for (const auto& request : server.Requests()) EXPECT_EQ(request.path.find("passwd"), std::string::npos) << request.path;
}

// The top bar's icon shows the player's own photo, and each online friend's row its friend's, as
// the content host sends them; a friend without a photo shows the placeholder. Back home, the
// rebuilt top bar shows the photo again.
TEST_F(ProceduralHostileEndToEndTest, TheTopBarAndTheFriendsRowsShowTheirPlayersPhotos) {
  const std::string photos = server.baseUrl() + "content/image/";
  const auto photo = [&](const std::string& name) {
    return nlohmann::json{{"100", photos + name + ".png?w=100&h=100"}, {"200", photos + name + ".png?w=200&h=200"},
                          {"orig", photos + name + ".png"}};
  };
  world.player.profile["photo"] = photo("photo_own");
  world.player.onlineContacts = nlohmann::json::array({{{"userId", 501}, {"firstName", "Ada"}, {"online", true}, {"photo", photo("photo_ada")}},
                                                       {{"userId", 502}, {"firstName", "Bo"}, {"online", true}}});
  // What an icon under `object` shows: a photo, the placeholder, or nothing yet.
  const auto shows = [](engine::SceneObject* object) -> std::string {
    auto* avatar = object ? object->FindComponentInChildren<Widgets::PlayerAvatar>() : nullptr;
    const auto texture = avatar ? avatar->avatarTexture() : nullptr;
    if (!texture) return "nothing";
    return texture == avatar->_unknownAvatarTexture ? "placeholder" : "photo";
  };
  const auto rowOf = [](const std::string& name) -> engine::SceneObject* {
    std::vector<Procedural::PFriendListLineElement*> rows;
    for (auto* root : engine::Scene::roots()) root->FindComponentsInChildren<Procedural::PFriendListLineElement>(rows);
    for (auto* row : rows)
      if (row->sceneObject()->isActiveInTree() && row->nameText() == name) return row->sceneObject();
    return nullptr;
  };

  ToHome();
  ASSERT_TRUE(StepUntil([&] { return shows(Shown("PlayerIcon")) == "photo"; }, 900)) << shows(Shown("PlayerIcon"));
  const auto asked = [&](const std::string& name) {
    int count = 0;
    for (const auto& request : server.Requests()) count += request.path.find("content/image/" + name) != std::string::npos;
    return count;
  };
  EXPECT_GE(asked("photo_own"), 1);
  ToFriends();
  ASSERT_TRUE(StepUntil([&] { return shows(rowOf("Ada")) == "photo" && shows(rowOf("Bo")) == "placeholder"; }, 900))
      << "Ada: " << shows(rowOf("Ada")) << ", Bo: " << shows(rowOf("Bo"));
  EXPECT_GE(asked("photo_ada"), 1);
  ASSERT_TRUE(uiManager->TryShowPreviousScreen());
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("BottleLobby"); }, 900)) << CurrentScreen();
  ASSERT_TRUE(StepUntil([&] { return Press("NavCarromLobby"); }, 600));
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromLobby") && shows(Shown("PlayerIcon")) == "photo"; }, 900))
      << CurrentScreen() << " " << shows(Shown("PlayerIcon"));
}

// Routes sent without a location have no intro to play: the bottle banner leads to the table, and
// so does a friend joined from the bottle home.
TEST_F(ProceduralHostileEndToEndTest, TheBottleBannerAndAJoinedFriendLeadToTheTable) {
  world.player.onlineContacts = nlohmann::json::array({{{"userId", 501}, {"firstName", "Ada"}, {"online", true}}});
  sandbox::InstallStartupRoutes(server, socket, world);
  AddTable();
  ToHome();
  ASSERT_TRUE(StepUntil([&] { return Press("BottleBanner"); }, 600));
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("RoomScreen") || ScreenUp("DatingRoutesScreen"); }, 1800)) << CurrentScreen();
  EXPECT_EQ(CurrentScreen(), "RoomScreen");
  UI::VorlUI::instance()->OpenLobbyScreen();
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromLobby"); }, 1800)) << CurrentScreen();
  ToFriends();
  const auto ada = [] {
    std::vector<Procedural::PFriendListLineElement*> rows;
    for (auto* root : engine::Scene::roots()) root->FindComponentsInChildren<Procedural::PFriendListLineElement>(rows);
    for (auto* row : rows)
      if (row->sceneObject()->isActiveInTree() && row->nameText() == "Ada") return row->sceneObject()->FindComponentInChildren<engine::Button>();
    return static_cast<engine::Button*>(nullptr);
  };
  ASSERT_TRUE(StepUntil([&] { return ada() != nullptr; }, 900));
  ada()->Click();
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("RoomScreen") || ScreenUp("DatingRoutesScreen"); }, 1800)) << CurrentScreen();
  EXPECT_EQ(CurrentScreen(), "RoomScreen");
}

// The notices popup closes on the back key (no quit question behind it) and on a tap beside it,
// which the bar beneath never sees.
TEST_F(ProceduralHostileEndToEndTest, TheNoticesCloseOnTheBackKeyAndOnATapBesideThem) {
  ToHome();
  StepUntil([&] {
    uiManager->HideAllDialogs();
    return false;
  }, 120);
  using Vorl::UI::Dialogs::QuitDialog;
  const auto coins = engine::UiProbe::TapPointOfObject("CoinsPanel");
  ASSERT_TRUE(coins.has_value());
  ASSERT_TRUE(StepUntil([&] { return Press("Bell"); }, 600));
  ASSERT_TRUE(StepUntil([&] { return Shown("Notices") != nullptr; }, 600));
  platform::BackKey::NotifyPressed();
  ASSERT_TRUE(StepUntil([&] { return Shown("Notices") == nullptr; }, 300)) << "the back key left the notices up";
  engine::Engine::Step(30);
  EXPECT_FALSE(uiManager->IsDialogVisible<QuitDialog>());
  ASSERT_TRUE(StepUntil([&] { return Press("Bell"); }, 600));
  ASSERT_TRUE(StepUntil([&] { return Shown("Notices") != nullptr; }, 600));
  engine::Engine::Step(30);
  auto opened = std::make_shared<std::vector<std::string>>();
  uiManager->onDialogRequested.Add([opened](const UI::UiTypePtr& type, const std::any&) { opened->push_back(type->name()); });
  engine::Ui::TapAt(*coins);
  ASSERT_TRUE(StepUntil([&] { return Shown("Notices") == nullptr; }, 300)) << "a tap beside the notices left them up";
  engine::Engine::Step(30);
  EXPECT_TRUE(opened->empty()) << "the tap went through to the bar: " << opened->front();
}

// The bottle home's pictures come from the content host's folder of procedural pictures, as the
// shipped definition names them: the carrom banner shows its picture, its one-pixel border cut.
// A content host that answers every such picture with a single pixel leaves the homes standing,
// each picture shown whole.
class ProceduralPicturesEndToEndTest : public ProceduralHostileEndToEndTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ProceduralPicturesEndToEndTest, TheBottleHomesCarromBannerShowsItsPictureFromTheContentHost) {
  const bool onePixel = GetParam();
  if (onePixel)
    server.SetAnswerFilter([](const sandbox::ReceivedRequest& request, sandbox::Answer& answer) {
      if (request.path.rfind("content/image/proc/", 0) == 0) answer = sandbox::Answer::Text(sandbox::MakePng(1, 1, 7), 200, "image/png");
    });
  ToHome();
  ASSERT_TRUE(StepUntil([&] { return Press("NavBottleLobby"); }, 600));
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("BottleLobby"); }, 600)) << CurrentScreen();
  auto picture = [] {
    engine::SceneObject* banner = Shown("CarromBanner");
    engine::SceneObject* image = banner ? banner->FindChild("_mainImage", true) : nullptr;
    return image ? image->FindComponent<Procedural::PImageExWrapper>() : nullptr;
  };
  ASSERT_TRUE(StepUntil([&] { return picture() && picture()->hasPicture(); }, 900))
      << "the carrom banner's picture: " << (picture() ? picture()->url() : std::string("no picture part"));
  const std::string url = picture()->url();
  ASSERT_NE(url.find("content/image/proc/"), std::string::npos) << url;
  EXPECT_NE(url.find("/banners/carrom.png"), std::string::npos) << url;
  EXPECT_EQ(server.RequestCount(url.substr(url.find("content/image/proc/"))), 1);
  EXPECT_EQ(picture()->pictureSize().x, onePixel ? 1.0f : 256.0f);
  // The homes go on: back home by the bar, which builds again.
  ASSERT_TRUE(StepUntil([&] { return Press("NavCarromLobby"); }, 600));
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromLobby") && TextShown("Hall of fame"); }, 900)) << CurrentScreen();
}

INSTANTIATE_TEST_SUITE_P(Pictures, ProceduralPicturesEndToEndTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "OnePixel" : "FromTheFolder"; });

// A player who has yet to choose a game (carrom's first step open, as in this world): the bottle
// home locks the screen around a copy of its carrom banner; the copy starts carrom's tutorial game
// and tells the server, once, that the game is chosen.
TEST_F(ProceduralHostileEndToEndTest, TheBottleHomesCarromLockStartsCarromAndChoosesItOnce) {
  ToHome();
  ASSERT_TRUE(StepUntil([&] { return Press("NavBottleLobby"); }, 600));
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("BottleLobby") && Shown("CarromBannerCopy"); }, 600)) << CurrentScreen();
  EXPECT_TRUE(Shown("CarromLock"));
  ASSERT_TRUE(Press("CarromBannerCopy"));
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromBaseTutorialScreen"); }, 900)) << CurrentScreen();
  engine::Engine::Step(60);
  std::lock_guard lock(games.mutex);
  int chosen = 0;
  for (const auto& step : games.steps) chosen += step.value("stepId", 0) == 100 ? 1 : 0;
  EXPECT_EQ(chosen, 1);
}

// Carrom as the main scene over a server that sends 50,000 stakes and a balance past all of them:
// the stakes' pager builds no more than its cap of cards, and the current stake's place (the last
// of the 50,000) is logged and held to the last card there is.
TEST_F(ProceduralHostileEndToEndTest, FiftyThousandStakesAndAPlaceBeyondTheCardsLeaveThePagerOnItsLastCard) {
  {
    std::lock_guard lock(games.mutex);
    games.bets.clear();
    for (uint32_t id = 1; id <= 50000; ++id) games.bets[id] = {static_cast<int32_t>(id) * 10, static_cast<int32_t>(id) * 20};
    games.tokens = 1'000'000'000'000LL;
    games.finishedSteps = {100, 200, 300, 301, 302, 303, 401};
  }
  world.options.miniGames = games.ModuleParameters();
  world.options.carromMainScene = true;
  vorltest::LogCapture log;
  // The start-up routes answer from the options made when they are installed.
  sandbox::InstallStartupRoutes(server, socket, world);
  ToHome("CarromBetsLobby");
  auto pager = [] {
    engine::SceneObject* object = Shown("BetsPager");
    return object ? object->FindComponent<Procedural::PHorizontalPagerDynamicContainer>() : nullptr;
  };
  ASSERT_TRUE(StepUntil([&] { return pager() && pager()->elementCount() > 0; }, 900));
  engine::Engine::Step(120);
  EXPECT_LE(pager()->elementCount(), static_cast<size_t>(Procedural::PVerticalDynamicContainer::kElementsCap));
  EXPECT_EQ(pager()->selectedChildIndex(), static_cast<int>(pager()->elementCount()) - 1);
  EXPECT_TRUE(log.Contains("Scroll to 49999 of " + std::to_string(pager()->elementCount()) + " elements"));
  EXPECT_TRUE(ScreenUp("CarromBetsLobby"));
}

// Every answer and frame damaged, by a seed, while the player walks the homes through the bottom
// bar and opens the bell: nothing crashes, a home or a dialog over it is on display throughout, and
// once the server is sound again the bar still leads home and the home builds.
TEST_F(ProceduralHostileEndToEndTest, DamagedAnswersAndFramesWhileWalkingTheHomesLeaveAHomeThatStillBuilds) {
  ToHome();
  for (uint64_t seed : {3u, 11u, 29u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    auto damage = std::make_unique<sandbox::Damage>(server, socket, sandbox::Damage::Options{seed, 40, 40});
    const char* walk[] = {"NavChatLobby", "Bell", "NavBottleLobby", "BottleWithFriendBanner", "NavCarromLobby", "Bell", "PlayerIcon"};
    for (const char* button : walk) {
      StepUntil([&] { return Press(button); }, 300);
      engine::Engine::Step(180);
      EXPECT_FALSE(CurrentScreen().empty());
    }
    EXPECT_FALSE(damage->log().empty()) << "nothing was damaged";
    damage.reset();
    // Sound again: back to the carrom home through whatever is on display.
    for (int i = 0; i < 4 && !ScreenUp("CarromLobby"); ++i) {
      uiManager->HideAllDialogs();
      if (!StepUntil([&] { return Press("NavCarromLobby"); }, 300)) uiManager->TryShowPreviousScreen();
      StepUntil([&] { return ScreenUp("CarromLobby"); }, 600);
    }
    ASSERT_TRUE(ScreenUp("CarromLobby")) << "on display: " << CurrentScreen();
    ASSERT_TRUE(StepUntil([&] { return TextShown("Hall of fame"); }, 900)) << "the home built again";
  }
}

}  // namespace Vorl::ProceduralHostile
