/*
 * Checks how dialog views behave over time: the switch-off after a hide, routines, auto-hide,
 * keyboard lift, content variations and the flight to a target. Each test shows a dialog through a
 * UIManager, reaches its view and steps the clock, sixty frames to a second, to points just before
 * or after a change is due. The two frames spent inside ShowAndGet count towards those times. The
 * keyboard height and the statistics listener are shared by the process, so the fixture clears
 * them after each test.
 */
#include <gtest/gtest.h>

#include "engine/ui/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "platform/SoftKeyboard.h"
#include "support/TestSupport.h"
#include "ui/framework/FrameworkStatistics.h"
#include "ui/framework/FrameworkTestTypes.h"
#include "ui/framework/FrameworkTestViews.h"

namespace vorltest::framework {
namespace {

class DialogViewAnimationTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    manager = engine::SceneObject::Create("UIManager")->MakeComponent<UIManager>();
    Step();
  }
  // The listener set by a test captures that test's local list by reference, so it must be removed
  // before another test can send a line.
  void TearDown() override {
    platform::SoftKeyboard::ReportKeyboardHeight(0);
    FrameworkStatistics::SetListenerForTests(nullptr);
    EngineTest::TearDown();
  }
  // Returns null when the dialog isn't visible after two frames. For a dialog that is kept, a
  // second call shows the same instance again.
  template <class T>
  T* ShowAndGet(std::any parameter = {}) {
    manager->ShowDialog<T>(std::move(parameter));
    Step(2);
    for (auto* m : manager->visibleDialogs())
      if (UiTypes::Of<T>().IsExactTypeOf(m)) return static_cast<T*>(m);
    return nullptr;
  }
  UIManager* manager = nullptr;
};

TEST_F(DialogViewAnimationTest, ShownAgainWithinTheSwitchOffDelayStaysOn) {
  auto* kept = ShowAndGet<KeptDialog>();
  ASSERT_NE(kept, nullptr);
  engine::SceneObject* object = kept->view()->sceneObject();
  auto* animator = object->FindComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_TRUE(animator->GetBool("visible"));
  kept->view()->Hide();
  EXPECT_FALSE(animator->GetBool("visible"));
  Step(30);
  ShowAndGet<KeptDialog>();
  // 30, 2 and 60 frames make 92 since the hide. A switch-off still pending from it would have come
  // at 60 and left the object inactive.
  Step(60);
  EXPECT_TRUE(object->isActive()) << "the show stopped the pending switch-off";
  EXPECT_TRUE(animator->GetBool("visible"));
}

// The model fills its view before the show: what the fill started runs on through the show, a
// first one as well as one shown again while its last hide still switches it off. The hide still
// ends the view's routines.
TEST_F(DialogViewAnimationTest, ARoutineTheFillStartedRunsOnceTheViewIsShown) {
  auto* dialog = ShowAndGet<FilledDialog>(3);
  ASSERT_NE(dialog, nullptr);
  auto* view = dynamic_cast<FrameworkTestFilledView*>(dialog->view());
  ASSERT_NE(view, nullptr);
  Step(4 * 60);
  EXPECT_EQ(view->ticks, 3) << "first show";
  ShowAndGet<FilledDialog>(10);
  // With the two frames of the show this is just over two seconds of a count of ten, so 2 ticks;
  // had the last count not been replaced, its 3 would show in the figure.
  Step(2 * 60 + 5);
  EXPECT_EQ(view->ticks, 2) << "a show over the last";
  dialog->view()->Hide();
  Step(30);
  EXPECT_EQ(view->ticks, 2) << "the hide ended the count";
  ShowAndGet<FilledDialog>(2);
  // Three seconds cover both the two ticks asked for and the time at which the earlier hide would
  // have switched the object off.
  Step(3 * 60);
  EXPECT_EQ(view->ticks, 2) << "shown within the switch-off delay";
  EXPECT_TRUE(view->sceneObject()->isActive()) << "and the switch-off did not win";
}

TEST_F(DialogViewAnimationTest, AutoHideViewClosesThreeSecondsAfterEachShow) {
  auto* dialog = ShowAndGet<AutoHideDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(engine::Ui::mainLayerBlur()) << "no lift, no blur";
  Step(120);  // 2 s, then shown again: the count restarts
  ShowAndGet<AutoHideDialog>();
  // 122 frames after the second show but 244 after the first: a count that had not restarted at
  // the second show would have closed the dialog by now.
  Step(120);
  EXPECT_TRUE(dialog->isVisible());
  // Brings it to 184 frames after the second show, past the 180 that three seconds take.
  Step(62);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_FALSE(manager->hasVisibleDialogs());
  Step(62);
  EXPECT_FALSE(dialog->view()->sceneObject()->isActive());
}

TEST_F(DialogViewAnimationTest, KeyboardLiftsTheContainerAndLowersItWhenItCloses) {
  auto* dialog = ShowAndGet<KeyboardDialog>();
  ASSERT_NE(dialog, nullptr);
  auto* view = dynamic_cast<FrameworkTestKeyboardView*>(dialog->view());
  Step();  // the view subscribes when it starts
  const float start = view->moveContainer()->anchoredPosition().y;
  platform::SoftKeyboard::ReportKeyboardHeight(320);
  // A tenth of a second in, the container has to be on its way, neither at its start nor at its
  // end.
  Step(6);
  const float midway = view->moveContainer()->anchoredPosition().y;
  EXPECT_GT(midway, start);
  EXPECT_LT(midway, 100.0f);
  Step(8);
  EXPECT_NEAR(view->moveContainer()->anchoredPosition().y, 100.0f, 0.01f);
  platform::SoftKeyboard::ReportKeyboardHeight(0);
  // One frame more than the 12 that 0.2 s take.
  Step(13);
  EXPECT_NEAR(view->moveContainer()->anchoredPosition().y, 0.0f, 0.01f) << "back to 0 in 0.2 s";
}

TEST_F(DialogViewAnimationTest, MultiContentFallsBackToDefaultAndReportsInTheOldFormat) {
  std::vector<std::string> sent;
  FrameworkStatistics::SetListenerForTests([&](const std::string& line) {
    // Keeps only lines that begin with this prefix; other statistics pass by unrecorded.
    if (line.rfind("send|popup", 0) == 0) sent.push_back(line);
  });
  struct Case {
    const char* key;
    const char* shownKey;
    const char* received;
  };
  // The second key has no variation of its own, so the default content is shown, yet it still
  // receives the key that was asked for: it reads "for nothing", not "for default".
  for (const Case c : {Case{"a", "a", "for a"}, Case{"nothing", "default", "for nothing"}}) {
    SCOPED_TRACE(c.key);
    sent.clear();
    manager->ShowDialog<MultiDialog>();
    Step(2);
    auto* shown = static_cast<MultiDialog*>(manager->visibleDialogs().back());
    auto* view = dynamic_cast<FrameworkTestMultiView*>(shown->view());
    ASSERT_NE(view, nullptr);
    // The key is the model's; a second show of the view picks the content again.
    shown->key = c.key;
    view->OnShow();
    Step();
    auto* content = dynamic_cast<FrameworkTestContent*>(view->content);
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->received, c.received);
    EXPECT_EQ(content->dialog(), shown);
    ASSERT_NE(StandardDialogView::ChooseVariation(view->variations, c.key), nullptr);
    EXPECT_EQ(StandardDialogView::ChooseVariation(view->variations, c.key)->key, c.shownKey);
    shown->SendPopupButtonClick("buy_button");
    // The place reported is the key of the content's note, or the dialog's name when there is no
    // note.
    const std::string place = view->GetDialogContentNote() ? view->GetDialogContentNote()->key : "MultiDialog";
    EXPECT_EQ(sent.back(), "send|popup_button_click|MultiDialog|" + place + "|buy_button");
    view->Hide();
    // Lets the hidden view go before the next case shows the same type.
    Step(130);
  }
}

TEST_F(DialogViewAnimationTest, FlyAwayWithoutATargetClosesLikeAStandardView) {
  auto* dialog = ShowAndGet<FlyDialog>();
  ASSERT_NE(dialog, nullptr);
  auto* view = dynamic_cast<FrameworkTestFlyView*>(dialog->view());
  view->InitializeCustomAnimation();  // no offers controller: no target
  engine::Weak<engine::SceneObject> object = view->sceneObject()->weak();
  view->Hide();
  EXPECT_FALSE(engine::Ui::mainLayerBlur());
  Step(62);
  ASSERT_TRUE(object);
  EXPECT_FALSE(object->isActive());
  Step(62);
  EXPECT_FALSE(object);
}

TEST_F(DialogViewAnimationTest, FlyAwayMovesThePanelToTheTargetInHalfASecond) {
  auto* dialog = ShowAndGet<FlyDialog>();
  auto* view = dynamic_cast<FrameworkTestFlyView*>(dialog->view());
  auto* target = engine::SceneObject::Create("offersButton", engine::Ui::canvas());
  auto* rect = target->MakeComponent<engine::RectTransform>();
  rect->SetSize({60, 60});
  rect->SetAnchoredPosition({150, 300});
  Step();
  auto* panel = engine::TemplateParts(view->sceneObject()).Get<engine::RectTransform>("_dialogBack");
  const engine::Vector2 begin = panel->anchoredPosition();
  view->InitializeCustomAnimation(rect);
  // Worked out before the hide, while the panel still stands where it starts from.
  const engine::Vector2 offset = StandardDialogView::CentreOffset(rect, panel);
  view->Hide();
  // 15 of the 30 frames in half a second, so the panel is halfway along.
  Step(15);
  const engine::Vector2 midway = panel->anchoredPosition();
  EXPECT_NEAR(midway.x, begin.x + (offset.x - begin.x) * 0.5f, 2.0f) << "0.5 s to arrive";
  EXPECT_FLOAT_EQ(panel->localScale().x, 1.0f) << "full size for the first half";
  // Frame 23 is 0.383 s in. Shrinking fills the second half, from 0.25 to 0.5 s, of which 0.133 /
  // 0.25 = 0.53 has passed, leaving a scale of 0.47.
  Step(8);
  EXPECT_NEAR(panel->localScale().x, 0.47f, 0.05f) << "shrinking into the target";
  // 35 frames in all: past the arrival at 30 but short of the switch-off at 60, so the object is
  // still active.
  Step(12);
  EXPECT_NEAR(panel->anchoredPosition().x, offset.x, 0.5f);
  EXPECT_NEAR(panel->anchoredPosition().y, offset.y, 0.5f);
  EXPECT_FLOAT_EQ(panel->localScale().x, 0.0f) << "gone on arrival, long before the switch-off";
  EXPECT_TRUE(view->sceneObject()->isActive());
}

}  // namespace
}  // namespace vorltest::framework
