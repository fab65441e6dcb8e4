// The story controller against the sandbox's real sockets on the stepped clock: playing spends
// the energy the server answers and a refusal still shows it, pushed energy states, a paid choice
// charged once and its price gone, a scene's end opening the next with its photo, a hidden quest
// that ends only its own scene, a skip for coins, and an options load that stacks nothing.
#include <gtest/gtest.h>

#include "core/reactive/CoroutinesHost.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "net/records/SaveTheGirlRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "data/player/DailyTaskContext.h"
#include "data/player/PlayerConfigSource.h"
#include "data/player/IStorePurchase.h"
#include "data/player/IUserInfoTutorial.h"
#include "net/records/UserProfileRecords.h"
#include "engine/net/WebRequest.h"
#include "games/story/SaveTheGirlController.h"
#include "net/backend/BackendEventDispatch.h"
#include "net/backend/BackendTestSupport.h"
#include "net/backend/ServerTime.h"
#include "support/TestSupport.h"
#include "net/records/StoryEventContestRecords.h"
#include "sandbox/Sandbox.h"
#include "sandbox/SessionSocket.h"
#include "sandbox/StoryRoutes.h"

namespace {

using namespace Vorl;
using backend_test::BackendTest;
using Network::BackendEventDispatch;

constexpr uint64_t kStoryOwnId = 5151;
// The start of both clocks, world.now for the sandbox and ServerTime for the client; expected
// timestamps below are written as offsets from it.
constexpr uint64_t kStoryClock = 1'800'000'000;

// Runs the controller against a sandbox server reached over sockets: SetUp signs in, installs the
// story routes and connects the backend, and a test then calls LoadOptions to give the controller
// its story. world is the server's side of that story, so a test changes it under its mutex and
// lets an answer, a push or another load carry the change to the client. reminders and cancelled
// record what the energy service asked of its reminder.
class SaveTheGirlControllerTest : public BackendTest {
 protected:
  void SetUp() override {
    // Listeners are kept in static state, so they are dropped here as well as in TearDown, in case
    // an earlier test left some.
    BackendEventDispatch::ClearAllListenersForTests();
    engine::WebRequest::ClearCookies();
    BackendTest::SetUp();
    // A failed ASSERT inside a helper leaves just the helper; this wrapper makes it end SetUp too.
    ASSERT_NO_FATAL_FAILURE(SignInThroughSocket(socket, kStoryOwnId, "sid-story"));
    sandbox::InstallStoryRoutes(server, socket, world);
    auto state = std::make_shared<Merovint::Utils::ProgressState>();
    // The routine stops on failure as well, so the end of the handle and the success of the state
    // are checked apart.
    auto h = backend->StartRoutine(state->SafeContinue(backend->Reconnect(state)));
    ASSERT_TRUE(engine::Engine::StepUntil([&] { return !h.IsRunning(); }, 6000));
    ASSERT_TRUE(state->isSuccess()) << state->error();
    backend->ProcessDelayedEvents();
    Config::ModulesConfig::instance().Setup();
    Network::ServerTime::Initialize(kStoryClock);
    // The client compares timestamps the server computed from world.now with ServerTime, so the
    // two have to start equal.
    world.now = kStoryClock;
    // The coin balance is kept outside the fixture; it is saved here and put back in TearDown so
    // that purchases do not leak into other tests.
    money = sandbox::Answer::StatusMoney();
    controller.SetupDependencies(backend, playerStats, nullptr);
    controller.energy()->SetReminder({[this](int64_t at) { reminders.push_back(at); }, [this] { ++cancelled; }});
  }
  void TearDown() override {
    // Goes first because a test may have installed a source that refers to the controller.
    PlayerConfigSource::Install(nullptr);
    controller.Clear();
    sandbox::Answer::SetStatusMoney(money);
    BackendEventDispatch::ClearAllListenersForTests();
    Config::ModulesConfig::instance().Reset();
    engine::WebRequest::ClearCookies();
    BackendTest::TearDown();
  }
  // An options load with the world's story.
  void LoadOptions() {
    nlohmann::json parameters;
    {
      std::lock_guard lock(world.mutex);
      parameters = world.ModuleParameters();
    }
    Config::ModulesConfig::instance().UpdateModules({{"save_the_girl", true, {parameters.dump()}}});
    controller.Initialize();
  }
  std::shared_ptr<Config::SaveTheGirlConfig> Story() const { return controller.config(); }
  // The pointer leads into the current configuration, so it must not be kept across an options
  // load. An unknown id gives null, which callers here do not test, as they pass ids the world
  // holds.
  Config::StgScene* Scene(const std::string& id) const {
    for (auto& s : Story()->scenes)
      if (s.id == id) return &s;
    return nullptr;
  }
  bool Until(const std::function<bool()>& done, int frames = 1200) {
    // Steps frames until the condition holds, or returns false after the limit. With a condition
    // that never holds it simply lets time pass, which tests use to show that nothing happens.
    return engine::Engine::StepUntil(done, frames, engine::Engine::kFrameTime, 1);
  }
  template <class State>
  void Await(engine::Routine routine) {
    auto h = Merovint::Utils::CoroutinesHost::StartCoroutine(std::move(routine));
    // This ASSERT leaves Await alone and not the calling test, so callers still look at their own
    // state.
    ASSERT_TRUE(Until([&] { return !h.IsRunning(); })) << "the routine never ended";
  }
  std::shared_ptr<Merovint::Utils::ProgressState> Play(const std::string& scene, bool tryAgain = false) {
    // Shared with the routine and returned whether the play succeeded or failed, so the caller can
    // read either the success or the error text.
    auto state = std::make_shared<Merovint::Utils::ProgressState>();
    Await<void>(controller.energy()->PlaySceneWithEnergy(state, scene, tryAgain));
    return state;
  }

  sandbox::SessionSocket socket;
  sandbox::StoryWorld world;
  SaveTheGirlController controller;
  std::vector<int64_t> reminders;
  int cancelled = 0;
  long long money = 0;
};

TEST_F(SaveTheGirlControllerTest, PlayingSpendsWhatTheServerAnswersAndARefusalStillShowsIt) {
  LoadOptions();
  ASSERT_TRUE(controller.isEnabled());
  EXPECT_FALSE(controller.isHiddenQuestMode());
  ASSERT_EQ(Story()->energy->currentEnergy, 12);
  int updates = 0;
  controller.energy()->onEnergyUpdated.AddListener([&] { ++updates; });

  auto played = Play("scene_1");
  EXPECT_TRUE(played->isSuccess()) << played->error();
  EXPECT_EQ(Story()->energy->currentEnergy, 9) << "the server's state, not a local subtraction";
  ASSERT_FALSE(reminders.empty());
  // With 9 of 20 points 11 are missing, and one comes each 600 s: 11 * 600 s from the start.
  EXPECT_EQ(reminders.back(), static_cast<int64_t>(kStoryClock + 11 * 600)) << "the full bar's time as the server said";
  EXPECT_EQ(world.plays.back()["tryAgain"], false);

  // The server's energy moved meanwhile (spent elsewhere): a refusal carries its state.
  {
    std::lock_guard lock(world.mutex);
    world.energy = 4;
  }
  const int before = updates;
  // 4 points do not pay for scene_2, so the play fails, but the state in the answer has replaced
  // the 9 shown before.
  auto refused = Play("scene_2", true);
  EXPECT_EQ(refused->error(), "Success is false! May be not enough energy");
  EXPECT_EQ(Story()->energy->currentEnergy, 4) << "the refusal's state shows before the error";
  EXPECT_GT(updates, before);
  EXPECT_EQ(world.plays.back()["tryAgain"], true);

  // A pushed state replaces the prediction; a full bar takes the reminder back.
  {
    std::lock_guard lock(world.mutex);
    world.energy = 20;
  }
  sandbox::PushEnergy(socket, world);
  ASSERT_TRUE(Until([&] { return Story()->energy->currentEnergy == 20; }));
  EXPECT_GE(cancelled, 1);
  EXPECT_FALSE(controller.energy()->reminderScheduled());

  // A verified energy pack: the server adds it, past the maximum, and pushes the state.
  sandbox::CreditStoryEnergy(socket, world, sandbox::kStoryEnergyPack);
  // 20 and a pack of 10 make 30, although 20 was already a full bar.
  ASSERT_TRUE(Until([&] { return Story()->energy->currentEnergy == 30; }));
}

// The refill runs on the server's clock: a spend while it runs keeps the next point's time (the
// time already run is not lost), the countdown shown is what is left of it, and the point comes
// when its time does.
TEST_F(SaveTheGirlControllerTest, ASpendWhileTheRefillRunsKeepsTheTimeAlreadyRun) {
  {
    std::lock_guard lock(world.mutex);
    world.energy = 20;
  }
  LoadOptions();
  // No refill runs at the full 20 points. This spend leaves 17 and starts one, with its first
  // point due 600 s on.
  auto played = Play("scene_1");
  ASSERT_TRUE(played->isSuccess()) << played->error();
  EXPECT_EQ(Story()->energy->nextTickTimestamp, kStoryClock + 600) << "the refill starts with the first spend";
  {
    std::lock_guard lock(world.mutex);
    world.now = kStoryClock + 200;
  }
  // Both clocks have to be moved by hand; moving one would make the client count from a time the
  // server does not share.
  Network::ServerTime::Initialize(kStoryClock + 200);
  played = Play("scene_1", true);
  ASSERT_TRUE(played->isSuccess()) << played->error();
  EXPECT_EQ(Story()->energy->currentEnergy, 14);
  EXPECT_EQ(Story()->energy->nextTickTimestamp, kStoryClock + 600) << "the running refill kept its time";
  // The tolerance takes in the time that stepping through the request may add to the clock.
  EXPECT_NEAR(static_cast<double>(controller.energy()->leftSecToTick()), 400, 2) << "what is left of it";
  // 14 of 20 leaves six points to come: the first at 600 s, five more at 600 s each.
  EXPECT_EQ(Story()->energy->maxEnergyTimestamp, kStoryClock + 600 + 5 * 600);
  {
    std::lock_guard lock(world.mutex);
    // 50 s after the point was due. The following tick stays on the same grid, at 1200 s and not
    // at 650 + 600 = 1250 s.
    world.now = kStoryClock + 650;
  }
  sandbox::PushEnergy(socket, world);
  ASSERT_TRUE(Until([&] { return Story()->energy->nextTickTimestamp == kStoryClock + 1200; }));
  EXPECT_EQ(Story()->energy->currentEnergy, 15) << "the point came at its time";
}

TEST_F(SaveTheGirlControllerTest, APaidChoiceIsChargedOnceAndAScenesEndOpensTheNextWithItsPhoto) {
  LoadOptions();
  const long long coins = sandbox::Answer::StatusMoney();
  using ChooseState = Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::ChooseStgPathResponse>>;
  auto choose = [&](const std::string& chosen) {
    auto state = std::make_shared<ChooseState>();
    Await<void>(controller.ChoosePath(state, "intro", chosen, "scene_1"));
    return state;
  };
  // Searches the current configuration at each call, since the second LoadOptions below replaces
  // the steps. Null means the step itself is gone, which is different from a step without a
  // paywall.
  auto paidStep = [&]() -> Config::AnimationStep* {
    for (auto& step : Scene("scene_1")->animationSteps)
      if (step.id == "choice_paid") return &step;
    return nullptr;
  };
  ASSERT_TRUE(paidStep() && paidStep()->paywall);
  auto paid = choose("choice_paid");
  ASSERT_TRUE(paid->isSuccess() && paid->result() && paid->result()->success) << paid->error();
  EXPECT_EQ(paidStep()->paywall, nullptr) << "the choice shows no price any more";
  EXPECT_EQ(sandbox::Answer::StatusMoney(), coins - 50);
  // The step already counts as paid, so the server answers with success and leaves the balance at
  // 50 coins less.
  auto again = choose("choice_paid");
  EXPECT_TRUE(again->result() && again->result()->success);
  EXPECT_EQ(sandbox::Answer::StatusMoney(), coins - 50) << "the server charges a step once";

  // Without the coins the server refuses; the price stays.
  sandbox::Answer::SetStatusMoney(10);
  {
    std::lock_guard lock(world.mutex);
    // Forgetting the payment makes the step cost its 50 coins again, and the load after it brings
    // the price back to the client. 10 coins are then too few.
    world.paidSteps.clear();
  }
  LoadOptions();
  auto poor = choose("choice_paid");
  // A refusal is still an answer: the result exists and carries success false.
  ASSERT_TRUE(poor->result());
  EXPECT_FALSE(poor->result()->success);
  EXPECT_NE(paidStep()->paywall, nullptr);

  auto end = std::make_shared<Merovint::Utils::ProgressWithResultState<std::string>>();
  // On success the result carries the id of the next scene, which the same call has already made
  // available in the local configuration.
  Await<void>(controller.EndStgScene(end, "scene_1", true));
  EXPECT_TRUE(end->isSuccess()) << end->error();
  EXPECT_EQ(end->result(), "scene_2");
  EXPECT_EQ(Scene("scene_1")->state, Config::SceneStgState::Complete);
  EXPECT_EQ(Scene("scene_2")->state, Config::SceneStgState::Available);
  bool granted = false;
  ASSERT_TRUE(Story()->galleryPhotos);
  for (const auto& photo : *Story()->galleryPhotos)
    if (photo.photoId == "photo_1") granted = photo.state == Config::StgPhotoState::Default && photo.isNew;
  EXPECT_TRUE(granted) << "the scene's photo joins the gallery open and new";

  // A refused end is a failure the caller sees, never an ended scene.
  auto gone = std::make_shared<Merovint::Utils::ProgressWithResultState<std::string>>();
  Await<void>(controller.EndStgScene(gone, "no_such_scene", true));
  EXPECT_TRUE(gone->isFailed());
}

TEST_F(SaveTheGirlControllerTest, AHiddenQuestEndsOnlyItsOwnSceneAndASkipForCoinsEndsIt) {
  {
    std::lock_guard lock(world.mutex);
    world.mode = "hidden";
  }
  LoadOptions();
  // Loaded twice on purpose: Initialize has to replace its subscriptions rather than add to them,
  // or one finished quest would be handled twice.
  LoadOptions();
  ASSERT_TRUE(controller.isHiddenQuestMode());
  EXPECT_EQ(controller.dailyTaskHiddenStgService().onQuestCompleted.size(), 1u) << "a second load stacks nothing";
  ASSERT_EQ(Story()->currentScene, "scene_1");
  ASSERT_TRUE(controller.GetCurrentHiddenQuest());
  EXPECT_EQ(controller.GetCurrentHiddenQuest()->taskId, 501u);
  std::vector<std::string> next;
  controller.onHiddenQuestComplete.Add([&](const std::string& id) { next.push_back(id); });

  // Another scene's quest done in a room says nothing about the current scene.
  controller.dailyTaskHiddenStgService().onQuestCompleted.Invoke("502");
  // 30 frames give a wrongly sent request time to reach the server before the lists are checked.
  Until([] { return false; }, 30);
  EXPECT_TRUE(world.ends.empty());
  EXPECT_TRUE(next.empty());

  const long long coins = sandbox::Answer::StatusMoney();
  auto skip = std::make_shared<Merovint::Utils::ProgressState>();
  // A skip costs 60 coins and completes quest 501, which belongs to the current scene. That in
  // turn ends scene_1 on the server and opens scene_2, so the event may come after the skip itself
  // has succeeded and is waited for separately.
  Await<void>(controller.SkipQuest(skip, 501));
  EXPECT_TRUE(skip->isSuccess()) << skip->error();
  EXPECT_EQ(sandbox::Answer::StatusMoney(), coins - 60);
  ASSERT_TRUE(Until([&] { return !next.empty(); }));
  EXPECT_EQ(next, std::vector<std::string>{"scene_2"});
  EXPECT_EQ(Story()->currentScene, "scene_2");
  ASSERT_EQ(world.ends.size(), 1u);
  EXPECT_EQ(world.ends[0]["sceneId"], "scene_1");

  // A second skip of the same quest is refused and reported.
  auto twice = std::make_shared<Merovint::Utils::ProgressState>();
  Await<void>(controller.SkipQuest(twice, 501));
  EXPECT_TRUE(twice->isFailed());
  EXPECT_EQ(sandbox::Answer::StatusMoney(), coins - 60);

  // Energy mode ignores hidden quests.
  {
    std::lock_guard lock(world.mutex);
    world.mode = "energy";
  }
  LoadOptions();
  // Calls the handler directly, past the service that would otherwise raise the event, so nothing
  // but the controller itself can turn the quest away.
  controller.OnQuestComplete("502");
  Until([] { return false; }, 30);
  EXPECT_EQ(world.ends.size(), 1u);
}

TEST_F(SaveTheGirlControllerTest, ClearingStopsTheEnergyAndTheStoryGoingOffTakesTheReminderBack) {
  LoadOptions();
  ASSERT_TRUE(controller.energy()->isRegenerating());
  ASSERT_TRUE(controller.energy()->reminderScheduled());
  controller.ClearForLogout();
  EXPECT_FALSE(controller.energy()->isRegenerating()) << "nothing of the last account's energy runs on";
  EXPECT_FALSE(controller.energy()->reminderScheduled());
  EXPECT_EQ(controller.dailyTaskHiddenStgService().onQuestCompleted.size(), 0u);
  // Counted after the logout, so that the last check sees just the one cancellation caused by
  // switching the story off.
  const int taken = cancelled;

  LoadOptions();
  // The load before this starts the energy and its reminder again; this update turns the module
  // off, and Initialize then has to undo both.
  Config::ModulesConfig::instance().UpdateModules({{"save_the_girl", false, {"{}"}}});
  controller.Initialize();
  EXPECT_FALSE(controller.isEnabled());
  EXPECT_FALSE(controller.energy()->isRegenerating());
  EXPECT_EQ(cancelled, taken + 1) << "the story went off: its reminder goes";
}

// The store as the story sees it: it prices the packs it knows, and a purchase ends as the
// store ends it, crediting nothing itself (the server's verification does).
class StoryStoreStandIn : public IStorePurchase {
 public:
  std::string StorePriceOf(const std::string& skuId) const override { return skuId == sandbox::kStoryEnergySku ? "0.99 €" : ""; }
  // The strings are taken by value, so the coroutine frame owns them however long the routine
  // lives. The purchase is noted before its outcome, which is why a cancelled one is in bought
  // too.
  engine::Routine PurchasePack(Merovint::Utils::ProgressStatePtr state, std::string skuId, std::string placeFrom) override {
    bought.push_back(skuId + "@" + placeFrom);
    if (completes) state->Complete();
    else state->OnFailed("Purchase cancelled");
    co_return;
  }
  std::vector<std::string> bought;
  bool completes = true;
};

TEST_F(SaveTheGirlControllerTest, TheEnergyPackIsSoldThroughTheStoreAndOnlyTheServersStateCreditsIt) {
  StoryStoreStandIn store;
  // SetUp wired the controller without a store, so it is wired again before the load.
  controller.SetupDependencies(backend, playerStats, nullptr, &store);
  LoadOptions();
  const auto pack = controller.GetEnergyPack();
  ASSERT_TRUE(pack);
  EXPECT_EQ(pack->sku, sandbox::kStoryEnergySku);
  EXPECT_EQ(pack->count, sandbox::kStoryEnergyPack);
  EXPECT_EQ(pack->price, "0.99 €");
  const int before = Story()->energy->currentEnergy;

  auto buy = [&] {
    auto state = std::make_shared<Merovint::Utils::ProgressState>();
    Await<void>(controller.BuyEnergyPack(state, "stg_lobby"));
    return state;
  };
  store.completes = false;
  EXPECT_TRUE(buy()->isFailed()) << "a cancelled purchase is a failure the caller hears";
  store.completes = true;
  EXPECT_TRUE(buy()->isSuccess());
  EXPECT_EQ(store.bought, (std::vector<std::string>{"stg_energy_10@stg_lobby", "stg_energy_10@stg_lobby"}));
  EXPECT_EQ(Story()->energy->currentEnergy, before) << "the client adds nothing of its own";
  sandbox::CreditStoryEnergy(socket, world, sandbox::kStoryEnergyPack);
  // The server's credit stands for the verification of the purchase, and its push is what raises
  // the energy.
  ASSERT_TRUE(Until([&] { return Story()->energy->currentEnergy == before + sandbox::kStoryEnergyPack; }));

  // Hidden-quest mode has no energy to sell, and without a store nothing is offered or sent.
  {
    std::lock_guard lock(world.mutex);
    world.mode = "hidden";
  }
  LoadOptions();
  EXPECT_FALSE(controller.GetEnergyPack());
  EXPECT_TRUE(buy()->isFailed());
  {
    std::lock_guard lock(world.mutex);
    world.mode = "energy";
  }
  // Also drops the controller's pointer to the local store before that goes away at the end of the
  // test.
  controller.SetupDependencies(backend, playerStats, nullptr, nullptr);
  LoadOptions();
  EXPECT_FALSE(controller.GetEnergyPack());
  // Still the two from before: in hidden mode the purchase was refused before it reached the
  // store.
  EXPECT_EQ(store.bought.size(), 2u);
}

// The user-info tutorial as the story sees it: due while the profile lacks something, and run
// from the place the story names.
class StoryTutorialStandIn : public IUserInfoTutorial {
 public:
  std::shared_ptr<Config::UserInfoTutorialData> tutorialData() const override { return data; }
  // Completes at once, so the caller's callback has run by the time CheckTutorial returns.
  void CheckTutorial(const std::string& fromPlace, std::function<void()> tutorialComplete) override {
    places.push_back(fromPlace);
    if (tutorialComplete) tutorialComplete();
  }
  std::shared_ptr<Config::UserInfoTutorialData> data;
  std::vector<std::string> places;
};

TEST_F(SaveTheGirlControllerTest, TheTutorialIsDueOnlyWhileTheProfileLacksSomethingAndRunsFromTheStorysPlace) {
  StoryTutorialStandIn tutorial;
  controller.SetupDependencies(backend, playerStats, &tutorial);
  EXPECT_FALSE(controller.isTutorialActive()) << "no profile record";
  tutorial.data = std::make_shared<Config::UserInfoTutorialData>();
  // A record with no need set is not enough; a single missing item, here the age, makes the
  // tutorial due.
  EXPECT_FALSE(controller.isTutorialActive()) << "nothing missing";
  tutorial.data->isAgeNeed = true;
  EXPECT_TRUE(controller.isTutorialActive());
  int done = 0;
  controller.CheckTutorial("SaveTheGirlScreen", [&] { ++done; });
  EXPECT_EQ(tutorial.places, std::vector<std::string>{"SaveTheGirlScreen"});
  EXPECT_EQ(done, 1);
  controller.SetupDependencies(backend, playerStats, nullptr);
  // Without a tutorial the completion callback is not called, so a caller must not wait for it.
  controller.CheckTutorial("SaveTheGirlScreen", [&] { ++done; });
  EXPECT_EQ(done, 1) << "without the tutorial nothing runs";
}

}  // namespace

namespace {

// Energy products of a prize go where the app's composition root sends them: the story's energy.
class StoryEnergySource : public PlayerConfigSource {
 public:
  explicit StoryEnergySource(SaveTheGirlController& story) : _story(story) {}
  void AddStoryEnergy(uint64_t amount) override {
    // Energy that arrives while the story is off is dropped, not kept for later.
    if (_story.isEnabled() && _story.energy()) _story.energy()->AddEnergy(static_cast<int64_t>(amount));
  }

 private:
  SaveTheGirlController& _story;
};

TEST_F(SaveTheGirlControllerTest, TaskProgressFromRoomsEndsAHiddenSceneAndADoneTasksRewardIsCollectedOnce) {
  PlayerConfigSource::Install(std::make_shared<StoryEnergySource>(controller));
  LoadOptions();
  // The reference stays good through later loads: the service lives as long as the controller, and
  // a load changes its content.
  DailyTaskStgService& tasks = controller.dailyTaskStgService();
  ASSERT_TRUE(tasks.isActive());
  EXPECT_FALSE(controller.dailyTaskHiddenStgService().isActive());
  ASSERT_TRUE(tasks.dailyTaskContext());
  EXPECT_EQ(tasks.dailyTasksCompleteCount(), 0);
  int counted = 0;
  tasks.onChangedQuestCount.Add([&] { ++counted; });

  // Progress 3 completes task 601, which raises the count of tasks that are done and not yet
  // collected to one; collecting the reward takes it back to zero.
  ASSERT_TRUE(sandbox::PushQuestProgress(socket, world, 601, 3));
  ASSERT_TRUE(Until([&] { return tasks.dailyTasksCompleteCount() == 1; }));
  EXPECT_GE(counted, 1);
  std::shared_ptr<DailyTask> done;
  for (const auto& t : tasks.dailyTaskContext()->dailyTasks())
    if (t->taskId() == 601) done = t;
  ASSERT_TRUE(done);
  const int32_t before = Story()->energy->currentEnergy;
  bool collected = false;
  std::string failure;
  // One of the two callbacks ends the wait, so a refusal shows its text at once and does not run
  // into the frame limit.
  tasks.GetTaskReward(done->taskData(), [&] { collected = true; }, [&](const std::string& e) { failure = e; });
  ASSERT_TRUE(Until([&] { return collected || !failure.empty(); }));
  EXPECT_TRUE(collected) << failure;
  EXPECT_EQ(Story()->energy->currentEnergy, before + 5) << "the prize's energy reached the story";
  EXPECT_EQ(tasks.dailyTasksCompleteCount(), 0);

  // The server gives a reward once: a second ask is refused and changes nothing.
  failure.clear();
  collected = false;
  tasks.GetTaskReward(done->taskData(), [&] { collected = true; }, [&](const std::string& e) { failure = e; });
  ASSERT_TRUE(Until([&] { return collected || !failure.empty(); }));
  EXPECT_EQ(failure, "Can't Get Task Reward");
  EXPECT_EQ(Story()->energy->currentEnergy, before + 5);

  // Hidden-quest mode: the current scene's quest done in rooms ends the scene.
  {
    std::lock_guard lock(world.mutex);
    world.mode = "hidden";
  }
  LoadOptions();
  ASSERT_TRUE(controller.dailyTaskHiddenStgService().isActive());
  EXPECT_FALSE(tasks.isActive());
  std::vector<std::string> next;
  controller.onHiddenQuestComplete.Add([&](const std::string& id) { next.push_back(id); });
  // Sent ahead of 501 so that, if it wrongly ended the scene, its entry would be in ends by the
  // time the right one arrives.
  ASSERT_TRUE(sandbox::PushQuestProgress(socket, world, 502, 3)) << "another scene's quest";
  ASSERT_TRUE(sandbox::PushQuestProgress(socket, world, 501, 3));
  ASSERT_TRUE(Until([&] { return !next.empty(); }));
  EXPECT_EQ(next, std::vector<std::string>{"scene_2"});
  ASSERT_EQ(world.ends.size(), 1u) << "only the current scene's own quest ended it";
  EXPECT_EQ(world.ends[0]["sceneId"], "scene_1");
}

}  // namespace

namespace {

TEST_F(SaveTheGirlControllerTest, APaidPhotoIsBoughtForCoinsAndViewedPhotosAreReportedOnceTaken) {
  LoadOptions();
  PhotoGalleryStgService& gallery = controller.photoGalleryStgService();
  ASSERT_TRUE(gallery.isActive());
  ASSERT_TRUE(gallery.GetPhotoById("photo_3"));
  EXPECT_EQ(gallery.GetPhotoById("photo_3")->state, Config::StgPhotoState::Paid);
  EXPECT_EQ(gallery.GetPhotoById(""), nullptr);
  EXPECT_EQ(gallery.newPhotosCount(), 4u);
  std::vector<std::string> updated;
  gallery.onPhotoUpdated.Add([&](const Config::StgPhotoData& p) { updated.push_back(p.photoId); });

  const long long coins = sandbox::Answer::StatusMoney();
  bool bought = false;
  std::string failure;
  // The place is sent as a number: FromGallery arrives at the server as 1.
  controller.BuyPhoto("photo_3", static_cast<int>(StgPhotoShowPlaces::FromGallery), [&] { bought = true; },
                      [&](const std::string& e) { failure = e; });
  ASSERT_TRUE(Until([&] { return bought || !failure.empty(); }));
  EXPECT_TRUE(bought) << failure;
  EXPECT_EQ(gallery.GetPhotoById("photo_3")->state, Config::StgPhotoState::Default) << "the answer's state";
  EXPECT_EQ(sandbox::Answer::StatusMoney(), coins - 40);
  EXPECT_EQ(world.photoBuys.back()["place"], 1);
  EXPECT_EQ(updated, std::vector<std::string>{"photo_3"});

  // A photo not for sale is refused, reported, and stays as it was.
  failure.clear();
  bought = false;
  controller.BuyPhoto("photo_1", 0, [&] { bought = true; }, [&](const std::string& e) { failure = e; });
  ASSERT_TRUE(Until([&] { return bought || !failure.empty(); }));
  EXPECT_FALSE(bought);
  EXPECT_EQ(gallery.GetPhotoById("photo_1")->state, Config::StgPhotoState::Locked);

  // Viewed here: no longer new; reported in one request, and the list empties once it is taken.
  gallery.SetPhotoAsViewedLocal("photo_3");
  gallery.SetPhotoAsViewedLocal("photo_4");
  // Of the 4 new photos two were viewed; buying photo_3 had not changed its new mark.
  EXPECT_EQ(gallery.newPhotosCount(), 2u);
  controller.RequestViewedPhotos();
  // The list holds three ids after this, but the request was made with two. Once it is taken,
  // those two are removed and photo_1 stays, which is why the wait is for a size of 1 and not for
  // an empty list.
  gallery.SetPhotoAsViewedLocal("photo_1");  // opened while the report is on its way
  ASSERT_TRUE(Until([&] { return gallery.viewedPhotoIds().size() == 1; }));
  ASSERT_EQ(world.photoViews.size(), 1u);
  EXPECT_EQ(world.photoViews[0]["photoIds"], (nlohmann::json{"photo_3", "photo_4"}));
  EXPECT_EQ(gallery.viewedPhotoIds(), std::vector<std::string>{"photo_1"}) << "kept for the next report";

  // A photo the gallery does not hold is refused.
  vorltest::LogCapture log;
  Config::StgPhotoData stranger;
  stranger.photoId = "photo_x";
  gallery.UpdatePhotoData(stranger);
  EXPECT_TRUE(log.Contains("Failed to update photo data with id: photo_x. Data not Found"));

  // Without a gallery nothing is sent, and the caller hears of it.
  {
    std::lock_guard lock(world.mutex);
    world.photoStates.clear();
  }
  nlohmann::json parameters = world.ModuleParameters();
  // Without this entry the load leaves the gallery inactive, though the story itself is on.
  parameters.erase("galleryPhotos");
  Config::ModulesConfig::instance().UpdateModules({{"save_the_girl", true, {parameters.dump()}}});
  controller.Initialize();
  EXPECT_FALSE(gallery.isActive());
  failure.clear();
  const size_t buys = world.photoBuys.size();
  controller.BuyPhoto("photo_3", 1, [] {}, [&](const std::string& e) { failure = e; });
  EXPECT_FALSE(failure.empty()) << "a spinner waiting for it would never go";
  controller.RequestViewedPhotos();
  Until([] { return false; }, 20);
  EXPECT_EQ(world.photoBuys.size(), buys);
  EXPECT_EQ(world.photoViews.size(), 1u);
}

}  // namespace

namespace {

TEST_F(SaveTheGirlControllerTest, StartUpOpensTheStoryFirstOnlyWhenItIsOnAndAsksForIt) {
  LoadOptions();
  EXPECT_FALSE(controller.CheckOpenSaveTheGirlScene()) << "the world's story does not ask";
  nlohmann::json parameters = world.ModuleParameters();
  parameters["showSaveTheGirlLobby"] = true;
  Config::ModulesConfig::instance().UpdateModules({{"save_the_girl", true, {parameters.dump()}}});
  // True without another Initialize: the question is answered from the registry's current record.
  EXPECT_TRUE(controller.CheckOpenSaveTheGirlScene());
  // The same parameters with the module off, so the switch alone changes the answer.
  Config::ModulesConfig::instance().UpdateModules({{"save_the_girl", false, {parameters.dump()}}});
  EXPECT_FALSE(controller.CheckOpenSaveTheGirlScene()) << "a story that is off opens nothing";
}

}  // namespace
