// The story's scene player on a sample scene fetched from the sandbox's content group, against
// its real sockets on the stepped clock: every step type, a stage counted at two thirds of its
// step, a choice pressed in the first loop starting at that loop's end, one request for two
// presses, an index the step does not offer, a missing step or animation reported, and of two
// scene loads only the newest kept.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/shell/AddressableCommonLoader.h"
#include "app/shell/VorlAddressableResourcesProvider.h"
#include "core/reactive/CoroutinesHost.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "net/records/SaveTheGirlRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/Ui.h"
#include "games/story/SaveTheGirlController.h"
#include "games/story/SaveTheGirlSceneAsset.h"
#include "games/story/SaveTheGirlSceneController.h"
#include "net/backend/BackendEventDispatch.h"
#include "net/backend/BackendTestSupport.h"
#include "net/backend/ServerTime.h"
#include "platform/ContentGroupService.h"
#include "sandbox/Sandbox.h"
#include "sandbox/SessionSocket.h"
#include "sandbox/SkeletonSamples.h"
#include "sandbox/StartupWorld.h"
#include "sandbox/StoryRoutes.h"
#include "support/TestSupport.h"

namespace {

using namespace Vorl;
using backend_test::BackendTest;
using Network::BackendEventDispatch;
using Platform::ContentGroupService;

class SaveTheGirlScenePlayerTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendEventDispatch::ClearAllListenersForTests();
    engine::WebRequest::ClearCookies();
    std::filesystem::remove_all(ContentGroupService::CacheFolder());
    BackendTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(SignInThroughSocket(socket, startup.player.userId, "sid-scenes"));
    sandbox::InstallStartupRoutes(server, socket, startup);
    sandbox::InstallStoryRoutes(server, socket, world);
    auto state = std::make_shared<Merovint::Utils::ProgressState>();
    auto h = backend->StartRoutine(state->SafeContinue(backend->Reconnect(state)));
    ASSERT_TRUE(engine::Engine::StepUntil([&] { return !h.IsRunning(); }, 6000));
    ASSERT_TRUE(state->isSuccess()) << state->error();
    backend->ProcessDelayedEvents();

    // The story's group, downloaded as at start-up.
    ContentGroupService::instance().SetRemoteLoadPath(server.baseUrl() + "content/groups/");
    auto download = std::make_shared<Merovint::Utils::ProgressState>();
    ASSERT_TRUE(Run(AddressableLoader::InitByGroup(download, "save_the_girl", {})));
    ASSERT_TRUE(download->isSuccess()) << download->error();

    Config::ModulesConfig::instance().Setup();
    Network::ServerTime::Initialize(1'800'000'000);
    world.now = 1'800'000'000;
    nlohmann::json parameters = world.ModuleParameters();
    Config::ModulesConfig::instance().UpdateModules({{"save_the_girl", true, {parameters.dump()}}});
    story.SetupDependencies(backend, playerStats, nullptr);
    story.Initialize();

    engine::Ui::SetWindowSize(engine::Ui::kDefaultWindowWidth, engine::Ui::kDefaultWindowHeight);
    auto* object = engine::SceneObject::Create("StgScene", engine::Ui::canvas());
    object->MakeComponent<engine::RectTransform>()->SetSize({300, 400});
    graphic = object->MakeComponent<engine::SkeletonAnimation>();
    player = object->MakeComponent<SaveTheGirlSceneController>();
    provider = VorlAddressableResourcesProvider::instance();
    player->SetGraphic(graphic);
    player->SetLoader([p = provider](SaveTheGirlSceneController::SceneAssetState s, std::string address) {
      return p->LoadAsset<engine::SkeletonDataAsset>(s, address);
    });
    SaveTheGirlSceneController::Hooks hooks;
    hooks.createButtons = [this](const std::vector<std::shared_ptr<Config::PaywallData>>& paywalls) { buttons = paywalls; };
    hooks.clearButtons = [this] { buttons.clear(); ++cleared; };
    hooks.showWinLose = [this](bool win) { endings.push_back(win); };
    hooks.increaseProgress = [this] { ++stages; };
    hooks.setButtonsEnabled = [this](bool on) { buttonsOn = on; };
    hooks.onBroken = [this](const std::string& error) { broken.push_back(error); };
    player->Init(hooks);
    graphic->onComplete.AddListener([this](const std::string& name) { completes.push_back(name); });
  }
  void TearDown() override {
    story.Clear();
    engine::Scene::Clear();
    BackendEventDispatch::ClearAllListenersForTests();
    Config::ModulesConfig::instance().Reset();
    ContentGroupService::instance().SetRemoteLoadPath("");
    std::filesystem::remove_all(ContentGroupService::CacheFolder());
    engine::WebRequest::ClearCookies();
    BackendTest::TearDown();
  }
  bool Run(engine::Routine routine) {
    auto handle = engine::Routines::Start(nullptr, std::move(routine));
    return engine::Engine::StepUntil([&] { return !handle.IsRunning(); }, 1200);
  }
  bool Until(const std::function<bool()>& done, int frames = 1200) {
    return engine::Engine::StepUntil(done, frames, engine::Engine::kFrameTime, 1);
  }
  // Loads a scene and waits for its skeleton.
  bool Load(const std::string& sceneId) {
    bool loaded = false;
    auto state = std::make_shared<Merovint::Utils::ProgressState>();
    if (!Run(player->SetSceneAsync(state, sceneId, [&] { loaded = true; }))) return false;
    return loaded && state->isSuccess();
  }
  static float Seconds(const std::string& animation) {
    for (const auto& [name, seconds] : sandbox::skeleton_samples::StorySceneAnimations())
      if (name == animation) return seconds;
    return 0;
  }
  // Steps the engine clock by `seconds`, a frame at a time.
  void Pass(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }
  static void Step(int frames) { engine::Engine::Step(frames, engine::Engine::kFrameTime); }

  sandbox::SessionSocket socket;
  sandbox::StartupWorld startup;
  sandbox::StoryWorld world;
  SaveTheGirlController story;
  VorlAddressableResourcesProvider* provider = nullptr;
  engine::SkeletonAnimation* graphic = nullptr;
  SaveTheGirlSceneController* player = nullptr;
  std::vector<std::shared_ptr<Config::PaywallData>> buttons;
  std::vector<bool> endings;
  std::vector<std::string> broken, completes;
  int cleared = 0, stages = 0;
  bool buttonsOn = false;
};

TEST_F(SaveTheGirlScenePlayerTest, TheStepGraphPlaysEveryStepTypeAndAChoiceStartsAtItsLoopsEnd) {
  ASSERT_TRUE(Load("scene_1"));
  ASSERT_TRUE(player->hasScene());
  ASSERT_TRUE(graphic->FindAnimation("intro"));

  // The start step offers a free and a paid choice; only the paid one has its part.
  player->PlayAnimationStep("intro", false);
  EXPECT_EQ(graphic->currentAnimation(0), "intro");
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(buttons[0], nullptr);
  ASSERT_TRUE(buttons[1] && buttons[1]->cost);
  EXPECT_EQ(buttons[1]->cost->count, 50u);
  EXPECT_TRUE(buttonsOn);

  // Pressed in the first loop, twice: one request, and the chosen step waits for the loop's end.
  Pass(0.3f);
  EXPECT_TRUE(player->TakeChoice(0, &story));
  EXPECT_FALSE(buttonsOn) << "off from the press to the answer";
  EXPECT_FALSE(player->TakeChoice(1, &story)) << "a second press sends nothing";
  ASSERT_TRUE(Until([&] { return player->pressedButton().has_value(); }, 600));
  EXPECT_EQ(world.paths.size(), 1u);
  EXPECT_EQ(world.paths[0]["chosenStepId"], "choice_free");
  EXPECT_EQ(world.paths[0]["stepId"], "intro");
  EXPECT_FALSE(player->TakeChoice(1, &story)) << "taken: nothing more until the chosen step starts";
  EXPECT_EQ(graphic->currentAnimation(0), "intro") << "a choice never cuts the waiting animation";
  ASSERT_TRUE(Until([&] { return player->currentStepId() == "choice_free"; }, 200));
  EXPECT_EQ(completes, std::vector<std::string>{"intro"}) << "right after the first loop";
  EXPECT_EQ(cleared, 1);
  EXPECT_TRUE(buttons.empty());

  // An auto-completing step plays its next once; the stage counts at two thirds of its 2 s.
  ASSERT_TRUE(Until([&] { return player->currentStepId() == "stage_1"; }, static_cast<int>(Seconds("choice_free") * 60) + 10));
  EXPECT_EQ(player->savedStageId(), "win") << "a replay after a lose resumes at the stage's next step";
  Pass(1.30f);
  EXPECT_EQ(stages, 0);
  Pass(0.1f);
  EXPECT_EQ(stages, 1) << "0.67 of 2 s";

  // The stage offers win or lose; an index it does not offer sends nothing.
  ASSERT_EQ(buttons.size(), 2u);
  vorltest::LogCapture log;
  EXPECT_FALSE(player->TakeChoice(5, &story));
  EXPECT_TRUE(log.Contains("Desynchronize animation with buttons: 5"));
  EXPECT_EQ(world.paths.size(), 1u);
  EXPECT_TRUE(player->TakeChoice(1, &story));
  ASSERT_TRUE(Until([&] { return player->currentStepId() == "lose"; }, 400));
  EXPECT_EQ(endings, std::vector<bool>{false}) << "the lose goes to the screen";
  EXPECT_TRUE(player->currentStep() && player->currentStep()->type == Config::AnimationStepType::lose);
  Pass(Seconds("lose") * 2 + 0.1f);
  EXPECT_EQ(graphic->currentAnimation(0), "lose") << "the ending loops until the screen moves on";
  EXPECT_EQ(endings.size(), 1u);

  // The start step forgets the resume point; the lobby idle's loops never reach the steps.
  player->PlayAnimationStep("intro", false);
  EXPECT_EQ(player->savedStageId(), "");
  EXPECT_TRUE(broken.empty());
}

TEST_F(SaveTheGirlScenePlayerTest, AMissingStepOrAnimationOrSceneIsReportedNotLeftDead) {
  ASSERT_TRUE(Load("scene_1"));
  struct Case {
    const char* step;
    const char* error;
  } cases[] = {
      {"no_such_step", "Step <no_such_step> not found in scene scene_1"},
      // "idle" is in the skeleton but not a step of the scene; a step whose animation is missing:
      {"idle_missing", "Step <idle_missing> not found in scene scene_1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    broken.clear();
    player->PlayAnimationStep(c.step, false);
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(broken[0], c.error);
    EXPECT_EQ(player->currentStep(), nullptr);
  }
  // A step of the configuration whose animation the skeleton lacks.
  auto config = GameConfig::ModuleConfig<Config::SaveTheGirlConfig>();
  Config::AnimationStep orphan;
  orphan.id = "not_animated";
  config->scenes[0].animationSteps.push_back(orphan);
  broken.clear();
  buttons.clear();
  player->PlayAnimationStep("not_animated", false);
  ASSERT_EQ(broken.size(), 1u);
  EXPECT_EQ(broken[0], "Animation <not_animated> not found!");
  EXPECT_TRUE(buttons.empty());

  // A scene the group does not hold: reported, and the old skeleton stays.
  broken.clear();
  const auto before = player->currentSceneAsset();
  EXPECT_FALSE(Load("scene_9"));
  ASSERT_EQ(broken.size(), 1u);
  EXPECT_EQ(broken[0], "Addressable not loaded: scene_9");
  EXPECT_EQ(player->currentSceneAsset(), before);
}

TEST_F(SaveTheGirlScenePlayerTest, OfTwoSceneLoadsTheNewestIsKept) {
  std::vector<std::string> loaded;
  // A loader whose first load answers after the second (a slow download).
  int calls = 0;
  player->SetLoader([&, p = provider](SaveTheGirlSceneController::SceneAssetState s, std::string address) -> engine::Routine {
    const bool slow = calls++ == 0;
    if (slow) co_await engine::WaitSeconds(0.5);
    co_await p->LoadAsset<engine::SkeletonDataAsset>(s, address);
  });
  auto first = std::make_shared<Merovint::Utils::ProgressState>();
  auto second = std::make_shared<Merovint::Utils::ProgressState>();
  auto a = engine::Routines::Start(nullptr, player->SetSceneAsync(first, "scene_1", [&] { loaded.push_back("scene_1"); }));
  auto b = engine::Routines::Start(nullptr, player->SetSceneAsync(second, "scene_2", [&] { loaded.push_back("scene_2"); }));
  ASSERT_TRUE(Until([&] { return !a.IsRunning() && !b.IsRunning(); }, 120));
  EXPECT_EQ(loaded, std::vector<std::string>{"scene_2"}) << "the older load's answer is let go";
  EXPECT_EQ(player->sceneId(), "scene_2");
  ASSERT_TRUE(player->currentSceneAsset());
  EXPECT_EQ(player->currentSceneAsset()->name, "scene_2");

  // A switch lets the old skeleton go once the new one is in place.
  std::weak_ptr<engine::SkeletonDataAsset> old = player->currentSceneAsset();
  player->SetLoader([p = provider](SaveTheGirlSceneController::SceneAssetState s, std::string address) {
    return p->LoadAsset<engine::SkeletonDataAsset>(s, address);
  });
  ASSERT_TRUE(Load("scene_3"));
  EXPECT_TRUE(old.expired()) << "only one scene stays loaded";
}

// The story's full pack: fetched from the content host and read at the pack's address, it is
// remembered as here; an address the pack lacks fails with its error and marks nothing, so the
// next opening tries again.
TEST_F(SaveTheGirlScenePlayerTest, TheFullPackIsMarkedHereOnlyOnceItsSceneReads) {
  struct Row {
    const char* name;
    std::string address;
    bool loaded;
  };
  const Row rows[] = {{"the sandbox's pack", "stg_pack", true}, {"an address the pack lacks", "no_such_scene", false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto config = story.config();
    ASSERT_TRUE(config);
    config->isLoadFullPack = false;
    config->padSceneName = row.address;
    auto state = std::make_shared<Merovint::Utils::ProgressState>();
    ASSERT_TRUE(Run(SaveTheGirlFullPack::Fetch(state, config)));
    EXPECT_EQ(state->isSuccess(), row.loaded) << state->error();
    EXPECT_EQ(config->isLoadFullPack, row.loaded);
    if (!row.loaded) {
      EXPECT_NE(state->error().find("no_such_scene"), std::string::npos) << state->error();
    }
  }
  // Without its own address the pack is the default one's.
  Config::SaveTheGirlConfig bare;
  EXPECT_EQ(SaveTheGirlFullPack::Address(bare), "Scene_4_paid");
}

}  // namespace
