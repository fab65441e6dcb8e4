/*
 * Drives a real UIManager through screen changes, back steps and dialogs in the engine's test
 * loop, then reads back its current screen, history, caches and dialog lists. A test asks for a
 * screen through Show, which steps frames until the returned task has ended, so the next line sees
 * the finished change. What happened on the way is read from the fixture's list of change events,
 * from the shared ScreenJournal and DialogJournal, and from statistics lines caught by a listener.
 * The journals, the test screens' static flags and the listener are shared by the whole program,
 * so they are set before a test relies on them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/loop/SceneLoader.h"
#include "engine/ui/Ui.h"
#include "support/TestSupport.h"
#include "ui/framework/FrameworkStatistics.h"
#include "ui/framework/FrameworkTestScreens.h"
#include "ui/framework/FrameworkTestTypes.h"
#include "ui/framework/UIManager.h"

namespace vorltest::framework {
namespace {

using Merovint::Utils::AsyncTask;

class ScreenManagerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The journal is shared between tests; starting empty lets a test compare it whole.
    ScreenJournal().clear();
    // While this is false the spinner screen's post-show loading keeps running; a test sets it to
    // let the loading end.
    SpinnerScreen::release = false;
    manager = engine::SceneObject::Create("UIManager")->MakeComponent<UIManager>();
    // Added before anything is shown, so the first change is already in the list. An event may
    // carry no type, which is recorded as "null".
    manager->onScreenChanged.Add([this](const UiTypePtr& type) { changes.push_back(type ? type->name() : "null"); });
    Step();
  }
  void TearDown() override {
    // The statistics tests set listeners that hold references to their own local vectors, already
    // gone here. Clearing the listener first keeps a line sent during the base's teardown from
    // reaching them.
    FrameworkStatistics::SetListenerForTests(nullptr);
    EngineTest::TearDown();
  }
  // Asks for a screen and steps until its task has ended, at most 120 steps. A failed task is
  // returned like a processed one, and a task that ran out of steps comes back unfinished, so a
  // test that depends on the outcome checks the state itself.
  template <class T>
  AsyncTaskPtr Show(std::any parameter = {}) {
    auto task = manager->ShowScreen<T>(std::move(parameter));
    engine::Engine::StepUntil([&] { return Ended(task); }, 120);
    return task;
  }
  // A failure counts as an end, so a wait stops there instead of using up its steps.
  static bool Ended(const AsyncTaskPtr& t) {
    return t->state() == AsyncTask::State::Processed || t->state() == AsyncTask::State::Failed;
  }
  // Names of the screens that were left, oldest first; the current screen is not among them.
  std::vector<std::string> History() const {
    std::vector<std::string> out;
    for (auto& e : manager->shownScreenHistory()) out.push_back(e.screenType->name());
    return out;
  }
  // Before the first successful show there is no current screen, which reads as "none".
  std::string Current() const { return manager->currentScreen() ? manager->currentScreen()->name() : "none"; }
  // Not owned: the component lives on its scene object, and SetUp makes a new one for every test.
  UIManager* manager = nullptr;
  // Type names in the order the events came, repeated shows included.
  std::vector<std::string> changes;
};

TEST_F(ScreenManagerTest, ChangesRecordTheHistoryAndBackStepsReturnThroughIt) {
  EXPECT_EQ(UIManager::currentPlc(), "NO_SCREEN");
  EXPECT_FALSE(manager->IsPreviousScreenCached(1));
  // A braced list is evaluated from left to right, so the three shows have run one after another
  // before the first task is checked.
  for (auto task : {Show<ScreenA>(), Show<ScreenB>(std::string("b-param")), Show<ScreenC>()})
    ASSERT_EQ(task->state(), AsyncTask::State::Processed) << task->error();
  EXPECT_EQ(Current(), "ScreenC");
  EXPECT_EQ(UIManager::currentPlc(), "ScreenC");
  // The entry one step back, the last name in the history below.
  EXPECT_EQ(manager->previousScreenType(), &UiTypes::Of<ScreenB>());
  EXPECT_EQ(History(), (std::vector<std::string>{"ScreenA", "ScreenB"}));
  EXPECT_EQ(changes, (std::vector<std::string>{"ScreenA", "ScreenB", "ScreenC"}));
  // One step back is ScreenB now; the same question gave false above, when there was no history.
  EXPECT_TRUE(manager->IsPreviousScreenCached(1));

  // Left screens stay loaded with their views off.
  EXPECT_TRUE(manager->IsScreenCached<ScreenA>());
  EXPECT_EQ(engine::SceneLoader::GetSceneRoot("Scenes/hdpi/FrameworkTestScreenA")->FindComponentInChildren<IScreenView>(true)->isVisible(), false);

  // The result only says that a step back was begun; the change itself needs the frames that
  // follow.
  ASSERT_TRUE(manager->TryShowPreviousScreen());
  Step(10);
  EXPECT_EQ(Current(), "ScreenB");
  // The parameter is a member of ScreenB alone, so the current screen is cast to its exact type
  // first.
  auto* b = dynamic_cast<ScreenB*>(manager->currentScreen());
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(std::any_cast<std::string>(b->lastParameter), "b-param") << "the history keeps the parameter";
  EXPECT_EQ(History(), (std::vector<std::string>{"ScreenA"})) << "a back step adds no entry";
}

// A tutorial step or a running match is not interrupted: a queued dialog asked for there waits
// for the next screen, while a dialog the screen opens itself (not queued) comes at once.
TEST_F(ScreenManagerTest, AScreenThatHoldsQueuedDialogsLetsThemComeOnlyAfterIt) {
  Show<HoldingScreen>();
  manager->ShowDialog<DefaultDialog>();
  // A long run of frames, so that no dialog means held back and not merely late: once the queue is
  // free, 64 frames are enough below.
  Step(130);
  EXPECT_FALSE(manager->hasVisibleDialogs()) << "held";
  ASSERT_EQ(manager->queuedDialogs().size(), 1u);
  // DefaultDialog is still in the queue at this point, so this one has to go past it.
  manager->ShowDialog<UnqueuedDialog>();
  Step(2);
  EXPECT_EQ(manager->visibleDialogs().size(), 1u) << "the screen's own question opens";
  // Hiding takes time as well; the frames after it cover the closing and give the queue its chance
  // to bring up the next dialog, which must not happen here.
  manager->visibleDialogs().front()->view()->Hide();
  Step(130);
  EXPECT_FALSE(manager->hasVisibleDialogs()) << "still held";

  // Nothing is asked for again: leaving the holding screen alone brings up the dialog queued at
  // the start.
  Show<ScreenA>();
  Step(64);
  ASSERT_EQ(manager->visibleDialogs().size(), 1u);
  EXPECT_EQ(manager->visibleDialogs().front()->typeName(), "DefaultDialog");
  EXPECT_TRUE(manager->queuedDialogs().empty());
}

// The queue let a dialog up, and while its fill waited on the server the player opened a screen
// that holds the queue: the filled dialog waits out of sight (filled once), keeps the queue behind
// it, and comes up when the player leaves; hidden meanwhile (a logout), it never comes up.
TEST_F(ScreenManagerTest, ADialogFilledAfterTheScreenCameToHoldTheQueueWaitsOutOfSightForTheNextScreen) {
  // Both passes run on one manager, so the first has to end with no dialog left on the screen or
  // in the queue.
  for (const bool hiddenMeanwhile : {false, true}) {
    SCOPED_TRACE(hiddenMeanwhile ? "hidden while it waits" : "left to wait");
    DialogJournal().clear();
    // Keeps the dialog's fill running, so that the screen can change in the middle of it.
    SlowDialog::release = false;
    Show<ScreenA>();
    manager->ShowDialog<SlowQueuedDialog>();
    Step(2);
    ASSERT_EQ(manager->loadingDialogs().size(), 1u) << "its fill runs";
    // The order matters: the holding screen comes while the fill still runs, and only then is the
    // fill let go, so it ends over a screen that lets no queued dialog up.
    Show<HoldingScreen>();
    SlowDialog::release = true;
    // Queued second, to show later that the filled dialog stays ahead of it.
    manager->ShowDialog<DefaultDialog>();
    Step(130);
    EXPECT_FALSE(manager->hasVisibleDialogs()) << "nothing over the holding screen";
    EXPECT_TRUE(manager->loadingDialogs().empty()) << "nothing is on its way either";
    // The dialog is in neither the visible nor the loading list now, yet it still counts as
    // present.
    EXPECT_TRUE(manager->IsDialogPresent<SlowQueuedDialog>()) << "waiting, so not asked for twice";
    // Reaches the dialogs that are out of sight too: after the next screen change neither the
    // filled one nor the DefaultDialog behind it comes up.
    if (hiddenMeanwhile) manager->HideAllDialogs();
    Show<ScreenA>();
    Step(64);
    if (hiddenMeanwhile) {
      EXPECT_FALSE(manager->hasVisibleDialogs());
      EXPECT_FALSE(manager->IsDialogPresent<SlowQueuedDialog>());
      continue;
    }
    ASSERT_EQ(manager->visibleDialogs().size(), 1u);
    EXPECT_EQ(manager->visibleDialogs().front()->typeName(), "SlowQueuedDialog") << "it keeps its place";
    // The journal was cleared at the start of this pass, so a second fill would make the count 2.
    EXPECT_EQ(std::count(DialogJournal().begin(), DialogJournal().end(), "show SlowQueuedDialog"), 1) << "filled once";
    manager->visibleDialogs().front()->view()->Hide();
    Step(130);
    ASSERT_EQ(manager->visibleDialogs().size(), 1u);
    EXPECT_EQ(manager->visibleDialogs().front()->typeName(), "DefaultDialog");
    manager->visibleDialogs().front()->view()->Hide();
    Step(130);
  }
  // The flag is static and would otherwise stay set for later users of the dialog.
  SlowDialog::release = false;
}

// A party game's turn is not interrupted by what comes by itself: an offer waits for the turn's
// end, while the game's own queued dialog asked for after it passes it and opens.
TEST_F(ScreenManagerTest, AnOfferWaitsForTheTurnsEndAndLetsTheGamesOwnDialogPass) {
  // Set before the screen is shown, so the turn is already running when the offer is asked for.
  PlayingScreen::playing = true;
  Show<PlayingScreen>();
  manager->ShowDialog<OfferDialog>();
  Step(130);
  EXPECT_FALSE(manager->hasVisibleDialogs()) << "not over the turn";
  ASSERT_EQ(manager->queuedDialogs().size(), 1u);
  EXPECT_TRUE(manager->IsDialogPresent(&UiTypes::Of<OfferDialog>())) << "waiting, so not asked for twice";
  // HoldingScreen keeps this same dialog back; during a turn only the offer waits, so a later
  // entry may open before an earlier one.
  manager->ShowDialog<DefaultDialog>();
  Step(2);
  ASSERT_EQ(manager->visibleDialogs().size(), 1u) << "the game's own dialog opens at once";
  EXPECT_EQ(manager->visibleDialogs().front()->typeName(), "DefaultDialog");
  manager->visibleDialogs().front()->view()->Hide();
  Step(130);
  EXPECT_FALSE(manager->hasVisibleDialogs()) << "the turn still runs";

  // There is no screen change here: the end of the turn is enough, because the queue is looked at
  // again as frames pass.
  PlayingScreen::playing = false;
  Step(64);
  ASSERT_EQ(manager->visibleDialogs().size(), 1u) << "after the turn";
  EXPECT_EQ(manager->visibleDialogs().front()->typeName(), "OfferDialog");
  EXPECT_TRUE(manager->queuedDialogs().empty());
  manager->visibleDialogs().front()->view()->Hide();
  Step(130);
  // The turn runs again, now with no offer waiting. Both dialogs are up within two frames, so an
  // unqueued dialog on the screen does not keep a queued one back either.
  PlayingScreen::playing = true;
  manager->ShowDialog<UnqueuedDialog>();
  manager->ShowDialog<DefaultDialog>();
  Step(2);
  EXPECT_EQ(manager->visibleDialogs().size(), 2u) << "nothing waits for the turn but offers";
}

// The steps count back from the newest entry. With A, B, C in the history and A current, one step
// back is C and two steps back is B; showing B removes B and C and leaves only A.
TEST_F(ScreenManagerTest, DeepBackStepShowsThatEntryAndDropsTheNewerOnes) {
  Show<ScreenA>();
  Show<ScreenB>();
  Show<ScreenC>();
  // Going forward to a screen shown before is a normal change: it adds ScreenC to the history and
  // leaves the older ScreenA entry in place.
  Show<ScreenA>();
  ASSERT_EQ(History(), (std::vector<std::string>{"ScreenA", "ScreenB", "ScreenC"}));
  auto task = manager->ShowPreviousScreen(2, nullptr);
  engine::Engine::StepUntil([&] { return Ended(task); }, 60);
  EXPECT_EQ(Current(), "ScreenB");
  EXPECT_EQ(History(), (std::vector<std::string>{"ScreenA"}));
}

TEST_F(ScreenManagerTest, ShowingTheCurrentScreenAgainChangesNothingButRaisesTheEvent) {
  Show<ScreenA>();
  ScreenJournal().clear();
  // Cleared together with the journal, so that what is checked below comes from the repeated show
  // alone.
  changes.clear();
  auto task = Show<ScreenA>();
  EXPECT_EQ(task->state(), AsyncTask::State::Processed);
  EXPECT_TRUE(ScreenJournal().empty()) << "no hide, no show";
  EXPECT_TRUE(History().empty());
  EXPECT_EQ(changes, (std::vector<std::string>{"ScreenA"}));
  // The repeat does move this value: it names the screen itself although the history is empty, so
  // it cannot be taken for the newest history entry.
  EXPECT_EQ(manager->previousScreenType(), &UiTypes::Of<ScreenA>());
}

TEST_F(ScreenManagerTest, ScreensThatIgnoreTheStoryNeverEnterTheHistory) {
  Show<ScreenA>();
  Show<IgnoredScreen>();
  Show<ScreenB>();
  // Leaving ScreenA added its entry and leaving IgnoredScreen added none, so one step back from
  // ScreenB is ScreenA.
  EXPECT_EQ(History(), (std::vector<std::string>{"ScreenA"}));
  ASSERT_TRUE(manager->TryShowPreviousScreen());
  Step(10);
  EXPECT_EQ(Current(), "ScreenA") << "going back skips the ignored screen";
}

TEST_F(ScreenManagerTest, DestroyedOnHideScreensUnloadAndUnloadAllKeepsOnlyTheCurrent) {
  Show<DestroyedScreen>();
  Show<ScreenA>();
  // The cache forgets the screen by the time the next one is shown; its scene is checked only
  // after one more frame.
  EXPECT_FALSE(manager->IsScreenCached<DestroyedScreen>());
  EXPECT_NE(std::find(ScreenJournal().begin(), ScreenJournal().end(), "unload DestroyedScreen"), ScreenJournal().end());
  Step();
  EXPECT_EQ(engine::SceneLoader::GetSceneRoot("Scenes/hdpi/FrameworkTestScreenDestroyed"), nullptr);

  Show<ScreenB>();
  Show<ScreenC>();
  manager->UnloadAllScreens();
  Step();
  EXPECT_TRUE(manager->IsScreenCached<ScreenC>());
  EXPECT_FALSE(manager->IsScreenCached<ScreenA>());
  EXPECT_FALSE(manager->IsScreenCached<ScreenB>());
  // The three entries are DestroyedScreen, ScreenA and ScreenB. An entry can therefore outlive its
  // loaded screen: one step back exists here but is no longer cached.
  EXPECT_EQ(History().size(), 3u) << "the history is left as it is";
  EXPECT_FALSE(manager->IsPreviousScreenCached(1));
}

// Both requests are made before any frame runs, so the second meets a load that has only begun.
// Each gets a task that succeeds, but there must be one scene and one view.
TEST_F(ScreenManagerTest, TwoShowsOfAScreenBeingLoadedLoadItOnce) {
  auto first = manager->ShowScreen<ScreenA>();
  auto second = manager->ShowScreen<ScreenA>();
  engine::Engine::StepUntil([&] { return Ended(first) && Ended(second); }, 120);
  EXPECT_EQ(first->state(), AsyncTask::State::Processed) << first->error();
  EXPECT_EQ(second->state(), AsyncTask::State::Processed) << second->error();
  // Kept in one local so that both iterators come from the same list.
  const auto scenes = engine::SceneLoader::loadedScenes();
  EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "Scenes/hdpi/FrameworkTestScreenA"), 1);
  // Counts the views under the canvas as well, since a doubled view would not show in the scene
  // list. Destroyed children may still be listed and are passed over.
  int views = 0;
  for (auto* child : engine::Ui::canvas()->children())
    if (child->name() == "Scenes/hdpi/FrameworkTestScreenA" && !child->isDestroyed()) ++views;
  EXPECT_EQ(views, 1);
  EXPECT_EQ(Current(), "ScreenA");
}

// The scene loads but holds no view of the expected type. The error has to name that view type and
// the log the screen, so that the broken scene can be found.
TEST_F(ScreenManagerTest, SceneWithoutItsViewIsReportedAndNotCached) {
  LogCapture log;
  auto task = Show<NoViewScreen>();
  ASSERT_EQ(task->state(), AsyncTask::State::Failed);
  EXPECT_NE(task->error().find("FrameworkTestScreenView"), std::string::npos) << task->error();
  EXPECT_TRUE(log.Contains("NoViewScreen"));
  EXPECT_FALSE(manager->IsScreenCached<NoViewScreen>());
  EXPECT_TRUE(changes.empty()) << "a failed first load raises no event";
  EXPECT_EQ(UIManager::currentPlc(), "NO_SCREEN");
  auto again = Show<NoViewScreen>();
  EXPECT_EQ(again->state(), AsyncTask::State::Failed) << "a later request tries again";
}

TEST_F(ScreenManagerTest, BackWithAnEmptyHistoryWarnsAndEndsWithoutError) {
  Show<ScreenA>();
  LogCapture log;
  // True even with nothing to go back to: it tells that the step was taken on, not that a screen
  // will change.
  EXPECT_TRUE(manager->TryShowPreviousScreen());
  Step(60);
  EXPECT_TRUE(log.Contains("UIManager: cant show previous screen - stack is empty"));
  // The step back falls back to the home screen, which the test program may declare.
  EXPECT_EQ(Current(), UiTypes::FindByName("LobbyScreen") ? "LobbyScreen" : "ScreenA");
}

// One screen type shows many pages, told apart by the parameter. A new parameter rebuilds the
// screen in place and records the old page in the history; an equal parameter changes nothing.
TEST_F(ScreenManagerTest, ProceduralPagesRebuildInPlaceAndGoBackPageByPage) {
  Show<TestProceduralScreen>(std::string("page1"));
  Show<TestProceduralScreen>(std::string("page2"));
  EXPECT_EQ(ScreenJournal(), (std::vector<std::string>{"show page page1", "show page page2"})) << "no hide between pages";
  ASSERT_EQ(manager->shownScreenHistory().size(), 1u);
  EXPECT_EQ(std::any_cast<std::string>(manager->shownScreenHistory()[0].parameter), "page1");
  // The counter is static and has counted other changes already, so only its value before and
  // after the next steps is compared.
  const int released = UIManager::releaseUnusedAssetsCount();
  Show<TestProceduralScreen>(std::string("page2"));
  EXPECT_EQ(manager->shownScreenHistory().size(), 1u) << "the same page is no rebuild";
  auto task = manager->ShowPreviousScreen(std::function<void()>());
  engine::Engine::StepUntil([&] { return Ended(task); }, 60);
  EXPECT_EQ(ScreenJournal().back(), "show page page1");
  EXPECT_EQ(UIManager::releaseUnusedAssetsCount(), released) << "rebuilds release nothing";
}

TEST_F(ScreenManagerTest, StatisticsScreenReportsTheOpeningPlace) {
  std::vector<std::string> sent;
  FrameworkStatistics::SetListenerForTests([&](const std::string& line) {
    // Matches the start of the line, so other statistics are left out.
    if (line.rfind("send|screen_", 0) == 0) sent.push_back(line);
  });
  // The opening place is used for this show only: leaving the screen reports custom_plc, and so
  // does the later show with 42, which is no ScreenOpenParams and names no place.
  Show<StatScreen>(ScreenOpenParams("from_menu"));
  Show<ScreenA>();
  Show<StatScreen>(42);
  EXPECT_EQ(sent, (std::vector<std::string>{"send|screen_show|StatScreen|from_menu|", "send|screen_hide|StatScreen|custom_plc|",
                                            "send|screen_show|StatScreen|custom_plc|"}));
}

TEST_F(ScreenManagerTest, IntervalsAndFrameRateCountersFollowTheChanges) {
  std::vector<std::string> marks;
  FrameworkStatistics::SetListenerForTests([&](const std::string& line) {
    // Leaves out sent events and custom keys, so that the interval and frame rate marks remain.
    if (line.rfind("send|", 0) != 0 && line.rfind("customKey|", 0) != 0) marks.push_back(line);
  });
  Show<ScreenA>();
  Show<ScreenB>();
  Show<ScreenA>();
  // The order for each change: the new screen's loading interval starts, the old screen's frame
  // rate counter completes, the new one starts, then the interval completes. Only a screen's first
  // show carries "_first", so the second show of ScreenA is measured under a key of its own.
  EXPECT_EQ(marks, (std::vector<std::string>{
                       "startInterval|screen_loading_time_ScreenA_first", "startFps|screen_avg_fps_ScreenA",
                       "completeInterval|screen_loading_time_ScreenA_first", "startInterval|screen_loading_time_ScreenB_first",
                       "completeFps|screen_avg_fps_ScreenA", "startFps|screen_avg_fps_ScreenB",
                       "completeInterval|screen_loading_time_ScreenB_first", "startInterval|screen_loading_time_ScreenA",
                       "completeFps|screen_avg_fps_ScreenB", "startFps|screen_avg_fps_ScreenA",
                       "completeInterval|screen_loading_time_ScreenA"}));
}

TEST_F(ScreenManagerTest, SpinnerScreenShowsItsSpinnerWhileThePostShowLoadingRuns) {
  // The show ends while the post-show loading still runs, because that loading waits for the
  // release flag.
  Show<SpinnerScreen>();
  auto* view = dynamic_cast<FrameworkTestSpinnerScreenView*>(manager->currentScreen()->view());
  ASSERT_NE(view, nullptr);
  // Used until the end of the test, across leaving and returning: the left screen keeps its view,
  // so the pointer stays good.
  LoadingSpinner* spinner = view->spinner();
  ASSERT_NE(spinner, nullptr);
  EXPECT_TRUE(spinner->sceneObject()->isActive());
  EXPECT_FLOAT_EQ(spinner->alpha(), 1.0f) << "full opacity at once";
  SpinnerScreen::release = true;
  // A few frames let the loading notice the flag and end; the longer run after it covers the fade.
  Step(3);
  Step(70);
  EXPECT_FALSE(spinner->sceneObject()->isActive()) << "faded out once the loading ended";

  SpinnerScreen::release = false;
  Show<ScreenA>();
  Show<SpinnerScreen>();
  // Held here so that its end can still be read after the screen has been left.
  AsyncTaskPtr loading = manager->currentScreen()->postShowLoadingTask;
  EXPECT_TRUE(spinner->sceneObject()->isActive());
  Show<ScreenA>();
  EXPECT_EQ(loading->state(), AsyncTask::State::Failed) << "leaving breaks the post-show loading";
  EXPECT_EQ(loading->error(), "Broken");

  // A loading that ends before the spinner gets it (a request that fails at once) leaves no
  // spinner behind.
  SpinnerScreen::release = true;
  Show<SpinnerScreen>();
  Step(70);
  EXPECT_FALSE(spinner->sceneObject()->isActive()) << "a loading that had already ended";
}

TEST(ScreenTypeReferenceTest, EmptyMatchesNothingAndTypedMatchesTheExactType) {
  ScreenTypeReference empty;
  EXPECT_EQ(empty.Type(), nullptr);
  EXPECT_EQ(empty.ToString(), "<None>");
  ScreenA a;
  EXPECT_FALSE(empty.Matches(&a));
  ScreenTypeReference ref;
  // Setting no type clears the stored name, so the reference is as empty as a new one.
  ref.SetType(nullptr);
  EXPECT_EQ(ref.typeName(), "");
  ref.SetType(&UiTypes::Of<ScreenA>());
  EXPECT_EQ(ref.ToString(), "ScreenA");
  EXPECT_TRUE(ref.Matches(&a));
  ScreenB b;
  EXPECT_FALSE(ref.Matches(&b));
  EXPECT_FALSE(ref.Matches(nullptr));
  // A reference made from a name alone finds the same type object as the typed one, so types can
  // be compared by address.
  EXPECT_EQ(ScreenTypeReference("ScreenA").Type(), &UiTypes::Of<ScreenA>());
}

}  // namespace
}  // namespace vorltest::framework
