// The first-run flow inside the running client against the sandbox: the pre-login answer brings
// the pages, start-up shows them instead of signing in, every page shown and left is answered,
// the sign-in page waits for the player's choice and connects, and a matched player's room ends the flow. Stepped clock, real
// sockets on 127.0.0.1. The matched players' page is kept in the build folder (first_run_matches.png).
#include "app/startup/StartupTestSupport.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/device/Folders.h"

#include "app/first_run/DatingAppPages.h"
#include "app/first_run/DatingAppScreen.h"
#include "core/utils/common/Resolution.h"
#include "app/shell/PlayerPrefsKeys.h"
#include "dialogs/social/SocialDialogs.h"
#include "ui/framework/RoomShowParameter.h"
#include "ui/dialogs/account/SignInDialogs.h"
#include "ui/widgets/RemoteRawImage.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "sandbox/FirstRunRoutes.h"
#include "app/first_run/DatingAppService.h"

namespace startup_test {
namespace {

using namespace Vorl::UI::DatingAppScreen;
using nlohmann::json;
using Pair = std::pair<int, int>;

class DatingAppFlowTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    flow = sandbox::FirstRunWorld::Generate(6);
    sandbox::InstallFirstRunRoutes(server, flow);
    sandbox::InstallFirstRunPrelogin(server, flow);
  }
  void StartApp() {
    StartupTest::StartApp();
    uiManager->onDialogRequested.Add([this](const Vorl::UI::UiTypePtr& type, const std::any& parameter) {
      released.emplace_back(type, parameter);
    });
    // The room the flow ends in, as the app opens it: the room screen with the chosen player, and
    // the place its entry statistic names.
    uiManager->onScreenRequested.Add([this](const Vorl::UI::UiTypePtr& type, const std::any& parameter) {
      if (type->name() != "RoomScreen") return;
      const auto* room = std::any_cast<Vorl::Room::RoomShowParameter>(&parameter);
      std::string from;
      for (const auto& e : statistics->sent)
        if (e.key == "room_enter") from = e.plc;
      rooms.emplace_back(room ? room->refUserId : 0, from);
    });
  }
  void TearDown() override {
    StartupTest::TearDown();
    // A new player's run schedules the gift reminder in the data folder; later tests of this
    // process expect a first start to schedule it again.
    std::filesystem::remove(engine::Folders::persistentDataPath() + "/scheduledNotifications.json");
  }

  DatingAppScreen* Flow() const { return dynamic_cast<DatingAppScreen*>(uiManager ? uiManager->currentScreen() : nullptr); }
  int CurrentStep() const {
    auto* view = Flow() ? Flow()->currentPageView() : nullptr;
    return view ? view->GetPageModel()->GetStepId() : 0;
  }
  template <class T>
  T* Page() const {
    return Flow() ? dynamic_cast<T*>(Flow()->currentPageView()) : nullptr;
  }
  bool Started(int step) const {
    const auto started = flow.AnswersOf("started");
    return std::find(started.begin(), started.end(), Pair{step, 0}) != started.end();
  }
  // Steps until the page of `step` is shown and its "started" answer arrived.
  void ReachStep(int step, int frames = 600) {
    ASSERT_TRUE(StepUntil([&] { return CurrentStep() == step && Started(step) && !LoadingVisible(); }, frames))
        << "on step " << CurrentStep() << ", waiting for " << step;
  }
  static void Click(ButtonWithIconAndText* button) {
    ASSERT_NE(button, nullptr);
    button->sceneObject()->FindComponent<engine::Button>()->Click();
  }
  const json* Answer(int step, const std::string& eventType) const {
    for (const auto& a : flow.answers)
      if (a["stepId"] == step && a["eventType"] == eventType) return &a;
    return nullptr;
  }

  sandbox::FirstRunWorld flow;
  std::vector<std::pair<Vorl::UI::UiTypePtr, std::any>> released;
  std::vector<std::pair<uint64_t, std::string>> rooms;
};

TEST_F(DatingAppFlowTest, ANewPlayerGoesThroughEveryPageIntoAMatchedPlayersRoom) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "DatingAppScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
  EXPECT_NE(initializer->firstScreen(), "AuthorizationScreen") << "the flow shows instead of the sign-in screen";
  EXPECT_EQ(server.RequestCount("api/session"), 0) << "nobody signs in before the flow's sign-in page";

  ReachStep(1);
  Click(Page<SingleButtonPageView>()->_button);
  ReachStep(2);
  EXPECT_EQ(flow.AnswersOf("finished"), (std::vector<Pair>{{1, 1}}));
  ASSERT_NE(Answer(1, "finished"), nullptr);
  EXPECT_EQ(json::parse((*Answer(1, "finished"))["optionDetails"].get<std::string>()),
            json::parse(R"({"ageConfirmed":0,"nameConfirmed":"","actionResult":{"actionName":""},"actionDetails":{"details":""},
                            "selectedUserId":0,"successfulVerifications":0,"unsuccessfulVerifications":0})"));
  EXPECT_FALSE((*Answer(1, "finished"))["deviceId"].get<std::string>().empty());
  Click(Page<SimpleInfoPageView>()->_button);
  ReachStep(3);
  EXPECT_EQ(Page<ReviewPageView>()->_authorText->text(), "Marta, 24");
  Click(Page<ReviewPageView>()->_button);

  // The choice names the pictures of the two question pages after it.
  ReachStep(4);
  Click(Page<CustomButtonsPageView>()->_buttons[0]);
  ReachStep(5);
  const std::string choice = server.baseUrl() + "content/image/first_run/choice/" + Vorl::Utils::Resolution::currentName() + "/";
  EXPECT_EQ(Flow()->pageViews()[4]->GetPageModel()->GetBgUrl(), choice + "girls_1.png");
  EXPECT_EQ(Flow()->pageViews()[5]->GetPageModel()->GetBgUrl(), choice + "girls_2.png");
  ASSERT_TRUE(StepUntil([&] { return Page<TwoButtonsPageView>()->bgImage()->url() == choice + "girls_1.png"; }, 300))
      << "the re-bound page shows it";
  Click(Page<TwoButtonsPageView>()->standardView->_firstButton);
  ReachStep(6);
  auto* alternative = Page<TwoButtonsPageView>();
  EXPECT_TRUE(alternative->alternativeView->sceneObject()->isActive());
  Click(alternative->alternativeView->_secondButton);
  ReachStep(7);
  ASSERT_EQ(Page<MultiButtonsPageView>()->createdButtons().size(), 3u);
  Click(Page<MultiButtonsPageView>()->createdButtons()[2]);

  // The name page opens its dialog; the accepted name reloads the user and moves on.
  ReachStep(8);
  ASSERT_TRUE(StepUntil([&] { return !released.empty(); }, 60));
  ASSERT_EQ(released.back().first->name(), "ChangeNameDialog");
  auto name = std::any_cast<Vorl::FeatureDialogs::ChangeNameDialog::ShowParameters>(released.back().second);
  const int reloads = server.RequestCount("api/me/get");
  name.updateUserInfo();

  // The sign-in page waits for the player's choice: a fresh install has signed in with nothing.
  ReachStep(9);
  EXPECT_GT(server.RequestCount("api/me/get"), reloads) << "the user record was reloaded";
  StepUntil([&] { return false; }, 300);
  EXPECT_EQ(CurrentStep(), 9) << "the page stays until a button is pressed";
  EXPECT_FALSE(LoadingVisible());
  EXPECT_EQ(server.RequestCount("api/session"), 0) << "nobody signs in without the player's choice";
  auto* signIn = Page<AuthPageView>();
  ASSERT_NE(signIn, nullptr);
  EXPECT_TRUE(signIn->sceneObject()->isActive());

  // The guest button signs in with the device account; the connection goes on in the flow.
  auto* guest = signIn->sceneObject()->FindChild("_guestButton");
  ASSERT_NE(guest, nullptr);
  guest->FindComponent<engine::Button>()->Click();
  ASSERT_TRUE(StepUntil([&] { return CurrentStep() == 10 && Started(10) && !LoadingVisible(); }, 1500))
      << "on step " << CurrentStep() << ", sessions " << server.RequestCount("api/session");
  EXPECT_GE(server.RequestCount("api/session"), 1);
  EXPECT_EQ(Merovint::Socnet::SocialNetwork::instance()->GetLastLoggedNetwork(), Vorl::SocnetType::MobileDevice);
  ASSERT_TRUE(StepUntil([&] { return Answer(9, "finished") != nullptr; }, 120)) << "the pressed button is reported";
  EXPECT_EQ((*Answer(9, "finished"))["buttonId"], 2);
  EXPECT_EQ(json::parse((*Answer(9, "finished"))["optionDetails"].get<std::string>())["actionResult"]["actionName"], "AuthGuest");
  EXPECT_EQ(CurrentScreen(), "DatingAppScreen") << "a connection from the flow opens no first screen";
  ASSERT_NE(Answer(8, "finished"), nullptr);
  EXPECT_EQ(json::parse((*Answer(8, "finished"))["optionDetails"].get<std::string>())["nameConfirmed"], "Mira");
  EXPECT_EQ((*Answer(1, "started"))["userId"], 0) << "nobody is signed in yet";
  EXPECT_NE((*Answer(10, "started"))["userId"], 0) << "answers after the sign-in carry the player";

  Click(Page<InfoPageView>()->_button);
  ReachStep(11);
  auto* universal = Page<UniversalPageView>();
  ASSERT_NE(universal->_pageContent, nullptr);
  auto* content = dynamic_cast<UniversalPageContent*>(universal->_pageContent);
  EXPECT_EQ(content->_titleText->text(), "One tip");
  ASSERT_EQ(content->_containerTransform->children().size(), 1u);
  content->_containerTransform->children()[0]->FindComponent<engine::Button>()->Click();

  // The matched players: a grid of four from the sandbox's players.
  ReachStep(12);
  EXPECT_EQ(server.LastRequest("api/dating/getRoomUsers")->Query("count"), "4");
  auto* profiles = Page<ProfilesPageView>();
  ASSERT_NE(profiles->profilesPanel(), nullptr);
  EXPECT_EQ(profiles->profilesPanel()->GetType(), Vorl::Config::ProfilesPanelType::Grid);
  ASSERT_EQ(profiles->profilesPanel()->elements().size(), 4u);
  EXPECT_EQ(profiles->profilesPanel()->elements()[1]->_text->text(), "matching 93%");
  const json shown = json::parse((*Answer(12, "started"))["optionDetails"].get<std::string>());
  EXPECT_EQ(shown["profiles"].size(), 4u);
  EXPECT_EQ(shown["profiles"][2], json::parse(R"({"id":2,"userId":9102,"roomId":702,"matchedPercent":89})"));
  StepUntil([&] { return false; }, 60);  // the page fades in and the photos arrive
  engine::Ui::SaveScreenshot("first_run_matches.png");

  profiles->profilesPanel()->elements()[2]->sceneObject()->FindComponent<engine::Button>()->Click();
  ASSERT_TRUE(StepUntil([&] { return !rooms.empty(); }, 300));
  const auto choose = server.LastRequest("api/room/chooseRoom")->Json();
  EXPECT_EQ(choose["roomId"], 702);
  EXPECT_EQ(choose["chosenUserId"], 9102);
  EXPECT_EQ(choose["source"], "survey");
  EXPECT_EQ(rooms, (std::vector<std::pair<uint64_t, std::string>>{{9102, "datingApp"}}));
  ASSERT_TRUE(StepUntil([&] { return Answer(12, "finished") != nullptr; }, 120));
  EXPECT_EQ((*Answer(12, "finished"))["buttonId"], 2);
  const json left = json::parse((*Answer(12, "finished"))["optionDetails"].get<std::string>());
  EXPECT_EQ(left["actionDetails"]["details"], "702");
  EXPECT_EQ(left["selectedUserId"], 9102);
  const json saved = json::parse(Vorl::PlayerPrefs::GetString("datingAppProgress"));
  EXPECT_EQ(saved["datingAppState"], 20);
  EXPECT_FALSE(initializer->game().datingAppService->IsActive());
  EXPECT_TRUE(initializer->game().datingAppService->IsEnabled());
}

TEST_F(DatingAppFlowTest, ExitingTheFlowGoesOnWithTheUsualStart) {
  flow.questions["singleButtonPages"]["steps"][0]["buttons"][0]["type"] = 20;
  // The usual start of a backend that signs the device in without a choice.
  flow.deviceAccountLogin = true;
  vorltest::LogCapture log;
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "DatingAppScreen" && Started(1) && !LoadingVisible(); }, 900));
  Click(Page<SingleButtonPageView>()->_button);
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 1500)) << CurrentScreen();
  EXPECT_TRUE(log.Contains("[GameInitializer] Dating app exited!"));
  EXPECT_EQ(json::parse(Vorl::PlayerPrefs::GetString("datingAppProgress"))["datingAppState"], 30);
  EXPECT_FALSE(initializer->game().datingAppService->IsEnabled());
  // The next start skips the flow although the pre-login answer still brings it.
  StopApp();
  server.ClearRequests();
  flow.answers.clear();
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 1500)) << CurrentScreen();
  EXPECT_TRUE(flow.answers.empty());
}

TEST_F(DatingAppFlowTest, AFailedMatchedPlayersRequestLeavesThePageHidden) {
  // Straight to the matched players: every earlier page is stored as completed.
  Vorl::PlayerPrefs::SetString("datingAppProgress",
                               R"({"completedSteps":[1,2,3,4,5,6,7,8,10,11],"newBgInfo":[],"datingAppState":10})");
  engine::Preferences::Save();
  flow.roomUsersFail = true;
  // A backend that asks for the device account: the sign-in page signs in with it at once.
  flow.deviceAccountLogin = true;
  vorltest::LogCapture log;
  StartApp();
  // The sign-in page comes first: it never counts as completed.
  ASSERT_TRUE(StepUntil([&] { return CurrentStep() == 12; }, 2400)) << "on step " << CurrentStep();
  ASSERT_TRUE(StepUntil([&] { return log.Contains("[DatingAppScreen] SendMatchedUsersRequest failed with error"); }, 300));
  EXPECT_FALSE(Started(12)) << "the page is not shown";
  EXPECT_FALSE(Flow()->currentPageView()->sceneObject()->isActive());
  EXPECT_TRUE(log.Contains("[DatingAppService] SendMatchedUsersRequest failed!"));
}

TEST_F(DatingAppFlowTest, ARefusedRoomLeavesTheChoiceOpenAndTheListPanelAsksForFive) {
  Vorl::PlayerPrefs::SetString("datingAppProgress",
                               R"({"completedSteps":[1,2,3,4,5,6,7,8,10,11],"newBgInfo":[],"datingAppState":10})");
  engine::Preferences::Save();
  // The player signed in on the sign-in page before leaving the flow: back on it, the page signs
  // in again with that provider at once, with no button to report.
  engine::Preferences::SetString(Merovint::Socnet::SocialNetwork::kLastUsedNetworkKey, "MobileDeviceNetwork");
  engine::Preferences::Save();
  flow.questions["profilePages"]["steps"][0]["panelType"] = 0;
  flow.chooseRoomRefused = true;
  vorltest::LogCapture log;
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return CurrentStep() == 12 && Started(12) && !LoadingVisible(); }, 2400)) << "on step " << CurrentStep();
  EXPECT_GE(server.RequestCount("api/session"), 1);
  EXPECT_EQ(Answer(9, "finished"), nullptr) << "an automatic sign-in has no button to report";
  EXPECT_EQ(server.LastRequest("api/dating/getRoomUsers")->Query("count"), "5");
  auto* profiles = Page<ProfilesPageView>();
  ASSERT_EQ(profiles->profilesPanel()->GetType(), Vorl::Config::ProfilesPanelType::Default);
  ASSERT_EQ(profiles->profilesPanel()->elements().size(), 5u);

  profiles->profilesPanel()->elements()[0]->sceneObject()->FindComponent<engine::Button>()->Click();
  ASSERT_TRUE(StepUntil([&] { return log.Contains("[DatingAppService] SendJoinRoomRequest failed with error: room_full"); }, 300));
  StepUntil([&] { return false; }, 30);
  EXPECT_TRUE(rooms.empty());
  EXPECT_EQ(CurrentStep(), 12);
  EXPECT_EQ(Answer(12, "finished"), nullptr);
  EXPECT_TRUE(initializer->game().datingAppService->IsActive()) << "the player may choose again";

  flow.chooseRoomRefused = false;
  profiles->profilesPanel()->elements()[4]->sceneObject()->FindComponent<engine::Button>()->Click();
  ASSERT_TRUE(StepUntil([&] { return !rooms.empty(); }, 300));
  EXPECT_EQ(rooms.front().first, 9104u);
  ASSERT_TRUE(StepUntil([&] { return Answer(12, "finished") != nullptr; }, 120));
  EXPECT_EQ((*Answer(12, "finished"))["buttonId"], 4);
}

}  // namespace
}  // namespace startup_test
