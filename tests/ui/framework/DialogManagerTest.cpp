/*
 * Takes dialogs through their whole life in UIManager on the stepped clock: request, queue, load,
 * show, hide and removal. Tests ask for dialogs by type, step some frames, sixty to a second, and
 * then read the manager's visible, loading, queued and cached lists. A request opens at once or
 * waits in the queue, whose poll looks once a second, so a wait for the next queued dialog is a
 * little over sixty frames; a dialog destroyed on its hide needs a little over a hundred and
 * twenty. The journal, the release flags and the type registry outlive a single test, so the
 * fixture resets the first two before it makes a manager.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/loop/RoutineLife.h"
#include "engine/loop/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "support/TestSupport.h"
#include "ui/framework/DialogKeys.h"
#include "ui/framework/FrameworkTestTypes.h"

namespace vorltest::framework {
namespace {

using Merovint::Utils::AsyncTask;

class DialogManagerTest : public EngineTest {
 protected:
  // The journal and the release flags are static: a flag left true by an earlier test would let a
  // slow show finish at once, so they are put back before any dialog can be asked for. The step
  // gives the new manager a frame before the test uses it.
  void SetUp() override {
    EngineTest::SetUp();
    DialogJournal().clear();
    SlowDialog::release = false;
    SessionAnswerDialog::release = false;
    manager = engine::SceneObject::Create("UIManager")->MakeComponent<UIManager>();
    Step();
  }
  // Two frames are enough for an ordinary dialog to load and show, but the task may still be
  // running when this returns: a queued dialog waits its turn and a slow one waits for its release
  // flag. Callers check the state or the lists themselves.
  template <class T>
  AsyncTaskPtr Show(std::any parameter = {}) {
    auto task = manager->ShowDialog<T>(std::move(parameter));
    Step(2);
    return task;
  }
  // Compares exact types, so a visible subclass is not returned for its base. With two of the same
  // type up, the first in the manager's list wins; with none, the result is null.
  template <class T>
  T* Visible() const {
    for (auto* m : manager->visibleDialogs())
      if (UiTypes::Of<T>().IsExactTypeOf(m)) return static_cast<T*>(m);
    return nullptr;
  }
  // Keeps the manager's own order, the next to show first, so a test can compare the whole queue
  // at once.
  std::vector<std::string> QueueNames() const {
    std::vector<std::string> out;
    for (auto& q : manager->queuedDialogs()) out.push_back(q.dialog->typeName());
    return out;
  }
  // True for either outcome, for tests where it matters that the task ended and not how.
  static bool Ended(const AsyncTaskPtr& t) {
    return t->state() == AsyncTask::State::Processed || t->state() == AsyncTask::State::Failed;
  }
  UIManager* manager = nullptr;
};

TEST_F(DialogManagerTest, DefaultDialogIsQueuedClosableBlurredAndDestroyedTwoSecondsAfterHide) {
  auto task = Show<DefaultDialog>(std::string("hello"));
  ASSERT_EQ(task->state(), AsyncTask::State::Processed) << task->error();
  auto* model = Visible<DefaultDialog>();
  ASSERT_NE(model, nullptr);
  EXPECT_TRUE(model->queued());
  EXPECT_EQ(model->queueWeight(), 1);
  EXPECT_TRUE(model->canClose());
  EXPECT_TRUE(model->blurBackground());
  EXPECT_TRUE(model->destroyingOnHide());
  EXPECT_TRUE(model->isVisible());
  EXPECT_EQ(std::any_cast<std::string>(model->lastParameter), "hello");

  auto* view = model->view();
  ASSERT_NE(view, nullptr);
  // Held weakly, since the object is destroyed during the test and a plain pointer could not tell
  // that it has gone.
  engine::Weak<engine::SceneObject> object = view->sceneObject()->weak();
  EXPECT_TRUE(object->isActive());
  EXPECT_EQ(engine::RectTransform::Of(object.get())->layer(), engine::Ui::kTopUILayer);
  EXPECT_TRUE(engine::Ui::mainLayerBlur());
  EXPECT_TRUE(manager->isShadowEnabled());

  view->HideClick();
  EXPECT_FALSE(manager->hasVisibleDialogs());
  EXPECT_FALSE(engine::Ui::mainLayerBlur()) << "blur goes as the hide animation starts";
  EXPECT_FALSE(manager->isShadowEnabled());
  // A dialog destroyed on hide leaves the cache at the hide itself, while its object still has its
  // animation to play.
  EXPECT_EQ(manager->cachedDialogCount(), 0u);
  Step(60);  // 1 s: the view switches itself off
  ASSERT_TRUE(object);
  EXPECT_FALSE(object->isActive());
  // With the 60 frames before it this makes 121 after the hide, one more than the 120 that two
  // seconds take.
  Step(61);  // past 2 s
  EXPECT_FALSE(object) << "destroyed 2 s after the hide";
}

TEST_F(DialogManagerTest, AHideStopsInputAtOnceAndTheModelLivesUntilItsViewIsGone) {
  Show<SelfHidingDialog>();
  auto* model = Visible<SelfHidingDialog>();
  ASSERT_NE(model, nullptr);
  // A weak pointer lets the test watch the model's release without keeping it alive.
  std::weak_ptr<IDialogViewModel> weak = model->weak_from_this();
  engine::Weak<engine::SceneObject> object = model->view()->sceneObject()->weak();
  auto* ok = engine::TemplateParts(object.get()).Find<engine::Button>("_okButton");
  ASSERT_NE(ok, nullptr);
  int presses = 0;
  // The listener locks the weak pointer at each press rather than holding a strong one, which
  // would keep the model alive and spoil the expiry checks below.
  ok->onClick.AddListener([&] {
    ++presses;
    if (auto m = weak.lock()) static_cast<SelfHidingDialog*>(m.get())->Close();
  });

  ok->Click();
  ok->Click();  // the second tap of a double tap, during the hide animation
  EXPECT_EQ(presses, 1) << "the hidden dialog takes no second press";
  ASSERT_FALSE(weak.expired()) << "the model outlives its own hide";
  // Together with the press count this shows that the second click reached neither the listener
  // nor the model.
  EXPECT_EQ(static_cast<SelfHidingDialog*>(weak.lock().get())->closes, 1);
  EXPECT_EQ(DialogJournal().back(), "closed SelfHidingDialog");
  EXPECT_EQ(manager->hidingDialogCount(), 1u);

  Step(60);
  EXPECT_FALSE(weak.expired()) << "held while the view animates out";
  // 130 frames since the hide, past the two seconds after which the view's object is destroyed and
  // the manager lets go of the model.
  Step(70);
  EXPECT_FALSE(object);
  EXPECT_TRUE(weak.expired()) << "released once the view is gone";
  EXPECT_EQ(manager->hidingDialogCount(), 0u);
}

// The button and its listener belong to the one view that is kept and reused. The press during the
// hide must leave the count at 0 and the press after the second show must bring it to 1, so input
// blocked by a hide has to be given back by the next show.
TEST_F(DialogManagerTest, AKeptDialogTakesInputAgainWhenShownAgain) {
  Show<KeptDialog>();
  auto* kept = Visible<KeptDialog>();
  ASSERT_NE(kept, nullptr);
  auto* ok = engine::TemplateParts(kept->view()->sceneObject()).Find<engine::Button>("_okButton");
  int presses = 0;
  ok->onClick.AddListener([&] { ++presses; });
  kept->view()->Hide();
  ok->Click();
  EXPECT_EQ(presses, 0);
  // Runs the hide to its end first, so the second show starts from a view that has been switched
  // off.
  Step(130);
  Show<KeptDialog>();
  ok->Click();
  EXPECT_EQ(presses, 1);
}

// Covers the states in which a type counts as present: on display, waiting in the queue, and
// loading with its OnShow unfinished. Visible is the narrower question, and the queued dialog
// answers no to it.
TEST_F(DialogManagerTest, AQueuedOrOpeningTypeIsPresent) {
  Show<DefaultDialog>();
  manager->ShowDialog<Weight1Dialog>();
  Step(2);
  SlowDialog::release = false;
  manager->ShowDialog<SlowDialog>();
  Step(2);
  EXPECT_TRUE(manager->IsDialogPresent<DefaultDialog>());
  EXPECT_FALSE(manager->IsDialogVisible<Weight1Dialog>());
  EXPECT_TRUE(manager->IsDialogPresent<Weight1Dialog>()) << "waiting in the queue";
  EXPECT_TRUE(manager->IsDialogPresent<SlowDialog>()) << "still opening";
  EXPECT_FALSE(manager->IsDialogPresent<Weight3Dialog>());
  // Lets the pending show finish, so no routine is still waiting on the flag when the test ends.
  SlowDialog::release = true;
  Step(2);
}

// The first dialog takes the display and the others line up behind it. Asked for as 1b, 5,
// default, 3, they queue as 5, 3, 1b, default: the heavier go first, and the default dialog, also
// of weight 1, stays behind 1b because it was asked for later.
TEST_F(DialogManagerTest, QueueShowsByWeightWithEqualWeightsInRequestOrderOnePerSecond) {
  Show<Weight1Dialog>();
  ASSERT_NE(Visible<Weight1Dialog>(), nullptr);
  Show<Weight1bDialog>();
  Show<Weight5Dialog>();
  Show<DefaultDialog>();
  Show<Weight3Dialog>();
  EXPECT_EQ(QueueNames(), (std::vector<std::string>{"Weight5Dialog", "Weight3Dialog", "Weight1bDialog", "DefaultDialog"}));
  EXPECT_EQ(manager->visibleDialogs().size(), 1u) << "queued dialogs wait while a queued dialog is visible";
  EXPECT_EQ(manager->queuedDialogs().front().dialog->view(), nullptr) << "a waiting dialog is built when it comes up";
  // One child in the container confirms that none of the four waiting dialogs has an object yet.
  EXPECT_EQ(manager->dialogsContainer()->children().size(), 1u);

  std::vector<std::string> order;
  for (int round = 0; round < 4; ++round) {
    ASSERT_EQ(manager->visibleDialogs().size(), 1u);
    // Each hide frees the display for just one dialog, so four rounds empty a queue of four.
    manager->visibleDialogs().front()->view()->Hide();
    // The poll looks once a second; nothing shows within the first frames after a hide.
    Step(2);
    EXPECT_FALSE(manager->hasVisibleDialogs());
    // Two frames and then 62 make 64 since the hide, enough for one poll a second apart but not
    // for two.
    Step(62);
    ASSERT_EQ(manager->visibleDialogs().size(), 1u) << "round " << round;
    order.push_back(manager->visibleDialogs().front()->typeName());
  }
  EXPECT_EQ(order, (std::vector<std::string>{"Weight5Dialog", "Weight3Dialog", "Weight1bDialog", "DefaultDialog"}));
  EXPECT_TRUE(manager->queuedDialogs().empty());
}

// The queue serves every account in turn: a show it runs for the signed-in account, waiting on that
// account's answer, ends with the account's session, and the queue goes on with the next one's.
TEST_F(DialogManagerTest, TheQueueOutlivesAShowThatEndsWithTheSession) {
  Show<Weight1Dialog>();
  Show<SessionAnswerDialog>();
  ASSERT_EQ(QueueNames(), std::vector<std::string>{"SessionAnswerDialog"});
  Visible<Weight1Dialog>()->view()->Hide();
  Step(64);
  // The show has to be under way and waiting on its answer before the session ends; otherwise the
  // test would only prove that a dialog still in the queue can be dropped.
  ASSERT_EQ(manager->loadingDialogs().size(), 1u) << "the queue never started the show";

  // The logout: the session ends, its dialogs go, and the answer comes afterwards.
  EXPECT_GE(engine::RoutineSessions::EndSession(), 1);
  // The session is ended first and the dialogs hidden after it, so the show's routine is already
  // stopped when its dialog goes. The answer released next then finds nothing to bring up.
  manager->HideAllDialogs();
  SessionAnswerDialog::release = true;
  Step(64);
  EXPECT_FALSE(manager->hasVisibleDialogs());
  EXPECT_TRUE(manager->loadingDialogs().empty());

  // The next account's dialogs come through the queue.
  Show<Weight1Dialog>();
  Show<DefaultDialog>();
  ASSERT_EQ(QueueNames(), std::vector<std::string>{"DefaultDialog"});
  Visible<Weight1Dialog>()->view()->Hide();
  // Needs the queue's own poll to be running still: had it ended together with the show it was
  // waiting for, the default dialog would stay queued for good.
  Step(64);
  EXPECT_NE(Visible<DefaultDialog>(), nullptr) << "the queue stopped with the last account's show";
}

// The queued dialog stays up beneath, so two are visible, and the second request never enters the
// queue.
TEST_F(DialogManagerTest, UnqueuedDialogOpensAtOnceOverAQueuedOne) {
  Show<DefaultDialog>();
  Show<UnqueuedDialog>();
  EXPECT_NE(Visible<UnqueuedDialog>(), nullptr);
  EXPECT_EQ(manager->visibleDialogs().size(), 2u);
  EXPECT_TRUE(manager->queuedDialogs().empty());
}

// A dialog that opened over the others to show what was received is not drawn over by the next
// queued one: that one waits until it has gone, and then comes up alone. A plain unqueued dialog
// (a question over its dialog) holds nothing back.
TEST_F(DialogManagerTest, AQueuedDialogWaitsWhileAReceivedOneIsUp) {
  Show<UnqueuedReceivedDialog>();
  ASSERT_NE(Visible<UnqueuedReceivedDialog>(), nullptr);
  Show<DefaultDialog>();
  EXPECT_EQ(QueueNames(), std::vector<std::string>{"DefaultDialog"}) << "asked for while the reward is up";
  // Long enough for two polls, so the dialog is held back by the rule and not by a poll that
  // hasn't come round.
  Step(130);
  EXPECT_EQ(Visible<DefaultDialog>(), nullptr) << "the poll holds it too";
  Visible<UnqueuedReceivedDialog>()->view()->Hide();
  Step(64);
  EXPECT_NE(Visible<DefaultDialog>(), nullptr);
  EXPECT_EQ(manager->visibleDialogs().size(), 1u);
  // Clears the display before the contrasting case: a queued dialog still up would hold the next
  // one back by itself.
  Visible<DefaultDialog>()->view()->Hide();
  Step(64);

  Show<UnqueuedDialog>();
  Show<Weight3Dialog>();
  EXPECT_NE(Visible<Weight3Dialog>(), nullptr) << "a plain unqueued dialog holds nothing back";
}

// A kept dialog is hidden but not destroyed, and the cache hands the same model out again. The
// later shows pass different parameters, 42 and then 43, to the one instance, and a show while it
// is already up must not list it twice.
TEST_F(DialogManagerTest, KeptDialogIsReusedSkipsTheQueueAndIsListedOnce) {
  Show<KeptDialog>();
  auto* kept = Visible<KeptDialog>();
  ASSERT_NE(kept, nullptr);
  kept->view()->Hide();
  Step(130);
  EXPECT_EQ(manager->FindCachedDialog(&UiTypes::Of<KeptDialog>()), kept) << "kept in the cache";

  Show<DefaultDialog>();  // a queued dialog on display
  Show<KeptDialog>(42);
  EXPECT_EQ(Visible<KeptDialog>(), kept) << "the same instance, past the queue";
  EXPECT_EQ(std::any_cast<int>(kept->lastParameter), 42);
  EXPECT_TRUE(kept->view()->sceneObject()->isActive());

  Show<KeptDialog>(43);
  // The two are the default dialog and the kept one.
  EXPECT_EQ(manager->visibleDialogs().size(), 2u) << "shown again while up, still listed once";
}

// A dialog destroyed on hide can't be revived while it animates out, so a request half a second
// after the hide builds a second model and view beside the first. The first one's delayed removal
// must then take its own object and not the new one.
TEST_F(DialogManagerTest, SameTypeWithinTwoSecondsOfAHideIsANewInstance) {
  Show<UnqueuedDialog>();
  auto* first = Visible<UnqueuedDialog>();
  engine::Weak<engine::SceneObject> firstObject = first->view()->sceneObject()->weak();
  first->view()->Hide();
  Step(30);
  Show<UnqueuedDialog>();
  auto* second = Visible<UnqueuedDialog>();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second->view()->sceneObject(), firstObject.get());
  // 30, 2 and 100 frames make 132 since the first hide, past its two seconds.
  Step(100);
  EXPECT_FALSE(firstObject);
  EXPECT_NE(Visible<UnqueuedDialog>(), nullptr);
}

// The back key acts on the newest dialog only and never reaches past it to an older one. It is
// refused by a dialog that can't be closed and by one whose show is still running; false means
// nothing was hidden.
TEST_F(DialogManagerTest, BackKeyClosesOnlyAClosableDialogWhoseShowHasEnded) {
  Show<UnclosableDialog>();
  EXPECT_FALSE(manager->TryHideDialog());
  EXPECT_TRUE(manager->hasVisibleDialogs());

  auto slow = Show<SlowDialog>();
  EXPECT_EQ(manager->loadingDialogs().size(), 1u);
  EXPECT_FALSE(manager->TryHideDialog()) << "its OnShow still runs";
  SlowDialog::release = true;
  Step(2);
  EXPECT_TRUE(manager->loadingDialogs().empty());
  EXPECT_TRUE(manager->TryHideDialog());
  EXPECT_EQ(Visible<SlowDialog>(), nullptr);
  EXPECT_FALSE(manager->TryHideDialog()) << "the unclosable one is the newest now";
}

// The first request is on display and the second of the same type waits, with the heavier dialog
// queued ahead of it. Hiding by type removes both the visible one and the waiting one and leaves
// other types in the queue.
TEST_F(DialogManagerTest, HideByTypeHidesTheVisibleOneAndEmptiesItsQueue) {
  Show<Weight3Dialog>();
  Show<Weight3Dialog>();
  Show<Weight5Dialog>();
  ASSERT_EQ(QueueNames(), (std::vector<std::string>{"Weight5Dialog", "Weight3Dialog"}));
  manager->HideDialog<Weight3Dialog>();
  EXPECT_EQ(Visible<Weight3Dialog>(), nullptr);
  EXPECT_EQ(QueueNames(), (std::vector<std::string>{"Weight5Dialog"}));
  EXPECT_FALSE(manager->IsDialogVisible<Weight3Dialog>());
}

// The hide arrives while OnShow is waiting for its release. When the wait ends the show must
// notice the hide: it ends its task and leaves the loading list, but doesn't bring up the view,
// list the dialog or turn on the blur.
TEST_F(DialogManagerTest, DialogHiddenWhileItsShowRunsStaysHidden) {
  auto task = Show<SlowDialog>();
  // Taken from the loading list, because a dialog whose show hasn't ended isn't to be found among
  // the finished ones.
  auto* model = manager->loadingDialogs().front();
  auto* view = dynamic_cast<FrameworkTestDialogView*>(model->view());
  manager->HideDialog(model, false);
  SlowDialog::release = true;
  Step(2);
  EXPECT_TRUE(Ended(task));
  EXPECT_FALSE(manager->hasVisibleDialogs());
  EXPECT_TRUE(manager->loadingDialogs().empty());
  // The -1 makes a view of the wrong type fail the check instead of being dereferenced as null.
  EXPECT_EQ(view ? view->shows : -1, 0) << "the view is not brought up after the hide";
  EXPECT_FALSE(engine::Ui::mainLayerBlur());
}

// The rows fail at three successive stages: finding the template, binding the view's parts, and
// the model's own OnShow. In each the exception's text must reach the task's error and the dialog
// must leave the loading list, so that a failure can't look like a show still running.
TEST_F(DialogManagerTest, FailedLoadsAndShowsEndTheTaskWithTheExceptionText) {
  struct Case {
    const char* name;
    AsyncTaskPtr (*show)(UIManager*);
    const char* errorPart;
  };
  const Case cases[] = {
      {"no template", [](UIManager* m) { return m->ShowDialog<MissingTemplateDialog>(); }, "NoSuchTestDlg"},
      {"missing part", [](UIManager* m) { return m->ShowDialog<BrokenPartsDialog>(); }, "_descriptionText"},
      {"OnShow throws", [](UIManager* m) { return m->ShowDialog<ThrowingDialog>(); }, "Exception: no data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    auto task = c.show(manager);
    Step(3);
    ASSERT_EQ(task->state(), AsyncTask::State::Failed);
    EXPECT_NE(task->error().find("Exception: "), std::string::npos) << task->error();
    EXPECT_NE(task->error().find(c.errorPart), std::string::npos) << task->error();
    EXPECT_TRUE(manager->loadingDialogs().empty());
  }
  // The throwing one is still shown by its view and listed; the others never were.
  EXPECT_EQ(manager->visibleDialogs().size(), 1u);
  // Counts the throwing dialog alone; the two that failed to load were never cached.
  EXPECT_EQ(manager->cachedDialogCount(), 1u);
}

// The first key is tied to a dialog and the second is left without one, to compare the two
// requests.
VORL_DIALOG_KEY(FrameworkTestDialogKey)
VORL_DIALOG_ANSWERS(FrameworkTestDialogKey, DefaultDialog)
VORL_DIALOG_KEY(UnansweredTestDialogKey)

// A request by key is the answering dialog's own request; a key that no dialog answers opens
// nothing and fails its task instead of making a model it has no factory for.
TEST_F(DialogManagerTest, AKeyOpensTheDialogThatAnswersItAndAnUnansweredKeyNothing) {
  // Comparing addresses shows that the key resolves to the dialog's own type record and not to a
  // copy, so checks by key and by dialog agree.
  EXPECT_EQ(&UiTypes::Of<FrameworkTestDialogKey>(), &UiTypes::Of<DefaultDialog>());
  auto task = Show<FrameworkTestDialogKey>();
  ASSERT_EQ(task->state(), AsyncTask::State::Processed) << task->error();
  EXPECT_TRUE(manager->IsDialogVisible<DefaultDialog>());
  EXPECT_TRUE(manager->IsDialogVisible<FrameworkTestDialogKey>());

  LogCapture log;
  auto refused = manager->ShowDialog<UnansweredTestDialogKey>();
  Step(3);
  ASSERT_EQ(refused->state(), AsyncTask::State::Failed);
  EXPECT_NE(refused->error().find("not a declared dialog model type"), std::string::npos) << refused->error();
  // Still the one dialog opened by the first key: the refused request added nothing.
  EXPECT_EQ(manager->visibleDialogs().size(), 1u);
  EXPECT_EQ(DialogKeys::Find(typeid(UnansweredTestDialogKey)), nullptr);
}

// The subclass declares no resource of its own and takes its base's path, yet it remains a
// separate type: showing it doesn't make the base count as visible, and it is found under its own
// name.
TEST_F(DialogManagerTest, LookupsCompareExactTypesAndSubclassesTakeTheirBaseTemplate) {
  auto task = Show<DerivedDefaultDialog>();
  ASSERT_EQ(task->state(), AsyncTask::State::Processed) << task->error();
  EXPECT_TRUE(manager->IsDialogVisible<DerivedDefaultDialog>());
  EXPECT_FALSE(manager->IsDialogVisible<DefaultDialog>());
  EXPECT_EQ(UiTypes::Of<DerivedDefaultDialog>().resourcePath(), "Dialogs/hdpi/FrameworkTestDlg");
  EXPECT_EQ(UiTypes::FindByName("DerivedDefaultDialog"), &UiTypes::Of<DerivedDefaultDialog>());
}

// This program links every product screen and dialog and the facade's stand-ins: no two of them
// may share a name, or navigation by name would reach whichever registered first.
TEST_F(DialogManagerTest, NoTwoRegisteredTypesShareANameAndAStandInAnswersOnlyWhileHeld) {
  // The registry is the process's: the clash this test makes below stays in it, so a second run
  // of the test in the same process finds that one clash and makes no other.
  static bool clashMade = false;
  if (clashMade) EXPECT_THAT(UiTypes::Clashes(), ::testing::ElementsAre("LobbyScreen"));
  else EXPECT_THAT(UiTypes::Clashes(), ::testing::IsEmpty());
  // Looked up before the clash is made, so the later checks can tell that the name still leads to
  // the type that held it first.
  UiTypePtr product = UiTypes::FindByName("LobbyScreen");
  ASSERT_NE(product, nullptr);
  {
    UiTypes::StandInScope scope(UiTypes::Of<DerivedDefaultDialog>());
    EXPECT_EQ(UiTypes::FindByName("DerivedDefaultDialog"), &UiTypes::Of<DerivedDefaultDialog>());
  }
  EXPECT_EQ(UiTypes::FindByName("LobbyScreen"), product);
#ifdef NDEBUG
  // A second type of a taken name is refused the name and reported (a debug build stops here).
  struct ClashingScreen {};
  // The local struct supplies a type id of its own, so only the name collides with the registered
  // screen.
  UiType::Definition clash;
  clash.name = "LobbyScreen";
  clash.typeId = &typeid(ClashingScreen);
  if (!clashMade) UiTypes::Register(std::move(clash));
  clashMade = true;
  EXPECT_EQ(UiTypes::FindByName("LobbyScreen"), product);
  EXPECT_THAT(UiTypes::Clashes(), ::testing::ElementsAre("LobbyScreen"));
#endif
}

// Preloading builds the view at once, with no frame in between, and leaves its object inactive.
// The show then switches on that same instance instead of building another.
TEST_F(DialogManagerTest, PreloadedKeptDialogIsOffUntilShownAndThenReused) {
  manager->PreloadDialog<KeptDialog>();
  auto* cached = manager->FindCachedDialog(&UiTypes::Of<KeptDialog>());
  ASSERT_NE(cached, nullptr);
  EXPECT_FALSE(cached->view()->sceneObject()->isActive());
  Show<KeptDialog>();
  EXPECT_EQ(Visible<KeptDialog>(), cached);
  EXPECT_TRUE(cached->view()->sceneObject()->isActive());
}

// Two objects are lifted and only one of them asks for blur and shadow. Pulling that one back
// first ends both while the plain object is still lifted; pulling the plain one first leaves them
// on until the other returns. Blur thus follows the remaining requests and not the last call made.
TEST_F(DialogManagerTest, BlurStaysWhileAnyLiftedObjectAskedForIt) {
  struct Case {
    const char* name;
    bool pullBlurredFirst;
    bool blurAfterFirstPull;
  };
  for (const Case c : {Case{"blurred first", true, false}, Case{"plain first", false, true}}) {
    SCOPED_TRACE(c.name);
    auto* blurred = engine::SceneObject::Create("blurred", engine::Ui::canvas());
    blurred->MakeComponent<engine::RectTransform>();
    auto* plain = engine::SceneObject::Create("plain", engine::Ui::canvas());
    plain->MakeComponent<engine::RectTransform>();
    manager->BringUIToTop(blurred, false, true, true);
    manager->BringUIToTop(plain, true, false, false);
    EXPECT_TRUE(engine::Ui::mainLayerBlur());
    EXPECT_TRUE(manager->isShadowEnabled());
    // Lifting moves the object under the top container; the checks after the second pull show its
    // old parent, and the other object's default layer, restored.
    EXPECT_EQ(plain->parent()->name(), "_topUIContainer");
    manager->PullUIBack(c.pullBlurredFirst ? blurred : plain);
    EXPECT_EQ(engine::Ui::mainLayerBlur(), c.blurAfterFirstPull);
    EXPECT_EQ(manager->isShadowEnabled(), c.blurAfterFirstPull);
    manager->PullUIBack(c.pullBlurredFirst ? plain : blurred);
    EXPECT_FALSE(engine::Ui::mainLayerBlur());
    EXPECT_EQ(plain->parent(), engine::Ui::canvas());
    EXPECT_EQ(engine::RectTransform::Of(blurred)->layer(), engine::Ui::kDefaultLayer);
    // Both objects go before the next case, which creates its own under the same names.
    engine::SceneObject::Destroy(blurred);
    engine::SceneObject::Destroy(plain);
    Step();
  }
}

}  // namespace
}  // namespace vorltest::framework

namespace vorltest::framework {
namespace {

// Samples one point of the screen before and after the dialog opens. The first check makes sure
// the point lies on the bright bar; the second asks for a clear drop, so a red value of 1.0 has to
// fall below 0.8.
TEST_F(DialogManagerTest, ShadowDarkensWhatLiesBelowTheDialog) {
  // A screen with a white bottom bar under the dialog.
  engine::Prefabs::Instantiate("Scenes/hdpi/SampleLobby", engine::Ui::canvas())->MoveToBack();
  Step();
  const engine::Vector2 corner{150, 20};
  const engine::Color before = engine::Ui::SampleRenderedPixel(corner);
  Show<DefaultDialog>();
  const engine::Color after = engine::Ui::SampleRenderedPixel(corner);
  EXPECT_GT(before.r, 0.9f);
  EXPECT_LT(after.r, before.r - 0.2f) << "the shadow lies over the screen";
}

}  // namespace
}  // namespace vorltest::framework
