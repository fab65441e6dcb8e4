// The helix game ends with the account, as the app runs it: a try is started from the event and
// is being played over the lobby when the player logs out; the game's scene goes at once (its
// frames and sounds stop, nothing is reported for the try), the app's camera and touches come
// back, and the sign-in screen shows with no game over it.
#include "app/Game.h"
#include "app/startup/StartupTestSupport.h"
#include "engine/loop/SceneLoader.h"
#include "engine/media/AudioSource.h"
#include "progress/events/EventContestController.h"
#include "progress/events/EventContestHelixService.h"
#include "progress/events/helix/HelixIngameScene.h"
#include "sandbox/EventContestRoutes.h"
#include "sandbox/OptionsWorld.h"
#include "ui/dialogs/account/ProfileDialogs.h"
#include "ui/framework/GameScenes.h"

namespace startup_test {
namespace {

constexpr const char* kHelixScenePath = "Scenes/hdpi/HelixIngame";

class HelixLogoutEndToEndTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    event = sandbox::EventContestWorld::Make(sandbox::EventContestWorld::Kind::Helix, world.options.serverTime + 7 * 24 * 3600);
    sandbox::InstallEventContestRoutes(server, socket, event);
    auto snapshot = sandbox::MakeOptionsSnapshot(world.options);
    sandbox::PutEventContestIntoOptions(snapshot, event);
    sandbox::SetOptionsSnapshot(server, std::move(snapshot));
  }
  void TearDown() override {
    StopApp();
    StartupTest::TearDown();
  }
  Vorl::HelixGame::HelixIngameScene* Scene() const {
    return engine::Scene::FindFirstOfType<Vorl::HelixGame::HelixIngameScene>(true);
  }
  sandbox::EventContestWorld event;
};

TEST_F(HelixLogoutEndToEndTest, ALogoutMidTryEndsTheGameWithTheAccount) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900)) << "no lobby";
  Vorl::EventContestHelixService& helix = initializer->game().eventContestController->helixService();
  ASSERT_TRUE(StepUntil([&] { return helix.isEnabled() && helix.tries() > 0; }, 900)) << "no helix event";
  helix.HelixStart();
  ASSERT_TRUE(StepUntil([&] {
    auto* scene = Scene();
    return scene && scene->manager() && scene->manager()->ingameState() == Vorl::HelixGame::IngameState::Playing;
  }, 600)) << "the try never played";
  Step(30);
  ASSERT_TRUE(Scene()->manager()->playable());
  ASSERT_FALSE(uiManager->mainCameraActive()) << "the game stands over the app";
  ASSERT_TRUE(Vorl::UI::GameScenes::AnyShown());
  ASSERT_EQ(event.starts, 1);

  uiManager->ShowDialog<Vorl::UI::Dialogs::PersonalDataDialog>(Vorl::UI::Dialogs::PersonalDataDialogParameters{});
  Vorl::UI::Dialogs::PersonalDataDialog* dialog = nullptr;
  ASSERT_TRUE(StepUntil([&] {
    for (auto* shown : uiManager->visibleDialogs())
      if ((dialog = dynamic_cast<Vorl::UI::Dialogs::PersonalDataDialog*>(shown))) return true;
    return false;
  }, 300));
  Step(30);
  dialog->Logout();
  // The frame the account's session ends in: the game goes with it.
  ASSERT_TRUE(StepUntil([&] { return !Vorl::UI::GameScenes::AnyShown(); }, 600)) << "the game's entry outlived the account";
  EXPECT_EQ(engine::SceneLoader::GetSceneRoot(kHelixScenePath), nullptr) << "the game's scene is unloaded with the session";
  EXPECT_EQ(Scene(), nullptr) << "the try's parts went with the account";
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "AuthorizationScreen" && !LoadingVisible(); }, 1800)) << CurrentScreen();
  EXPECT_EQ(engine::SceneLoader::GetSceneRoot(kHelixScenePath), nullptr) << "the game's scene is unloaded";
  EXPECT_EQ(Scene(), nullptr);
  EXPECT_TRUE(uiManager->mainCameraActive()) << "the app's camera and touches are back";
  EXPECT_FALSE(helix.gameRunning());
  engine::Engine::Step(60 * 5);
  EXPECT_EQ(server.RequestCount("api/eventContest/helixFinish"), 0) << "nothing of the try is reported";
  EXPECT_TRUE(event.finishedScores.empty());
  EXPECT_EQ(CurrentScreen(), "AuthorizationScreen");
  EXPECT_FALSE(Vorl::UI::GameScenes::AnyShown());
}

}  // namespace
}  // namespace startup_test
