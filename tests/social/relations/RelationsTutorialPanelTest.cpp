// The relations tutorial over a screen's parts: each step lifts its objects above the overlay and
// puts the last step's back, a frame takes the main target's place and lifts it too, the next
// button moves on, the end is told after the last step, and a hidden tutorial goes on where it
// stopped.
#include <gtest/gtest.h>

#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "social/relations/RelationsTutorialPanel.h"
#include "support/TestSupport.h"

namespace vorltest::social {
namespace {

using Vorl::Relations::ObjectSettings;
using Vorl::Relations::RelationsTutorialPanel;
using Vorl::Relations::RelationsTutorialStep;

// Takes the tutorial panel through its steps and reads the effect on the layer and active state of
// the objects those steps name. SetUp finds the panel and its targets in a test prefab. A test
// then fills staticTutorialSteps, may give a main target through Init, and calls Show with a
// callback that counts how often the end is told. The next button moves on and Hide puts things
// back.
class RelationsTutorialPanelTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = engine::Prefabs::Instantiate("RelationsTutorialTestPanel", engine::Ui::canvas());
    ASSERT_NE(root, nullptr);
    Step();
    const engine::TemplateParts parts(root);
    panel = parts.Find<RelationsTutorialPanel>("_tutorialPanel");
    ASSERT_NE(panel, nullptr);
    first = parts.FindObject("_first");
    second = parts.FindObject("_second");
    main = parts.FindObject("_main");
    frame = parts.FindObject("_frame");
    next = parts.Find<engine::Button>("_nextButton");
    // A fatal failure in SetUp makes gtest skip the test body, so the tests use these pointers
    // without checking them again.
    ASSERT_TRUE(first && second && main && frame && next);
  }
  // A lifted object is on another layer than kDefaultLayer, so comparing with that value tells
  // whether it was put back.
  static int Layer(engine::SceneObject* o) { return engine::RectTransform::Of(o)->layer(); }
  engine::SceneObject* root = nullptr;
  RelationsTutorialPanel* panel = nullptr;
  engine::SceneObject *first = nullptr, *second = nullptr, *main = nullptr, *frame = nullptr;
  engine::Button* next = nullptr;
};

TEST_F(RelationsTutorialPanelTest, EachStepLiftsItsObjectsAndTheEndIsToldAfterTheLast) {
  // The first flag marks an object that is active only for its step, as second is here. The second
  // flag marks the frame that is laid over the main target.
  panel->staticTutorialSteps = {RelationsTutorialStep{{ObjectSettings{first->weak(), false, false}}},
                                RelationsTutorialStep{{ObjectSettings{second->weak(), true, false}, ObjectSettings{frame->weak(), false, true}}}};
  panel->Init(main);
  int finished = 0;
  panel->Show([&] { ++finished; });
  EXPECT_TRUE(panel->sceneObject()->isActive());
  EXPECT_EQ(panel->currentStep(), 0);
  EXPECT_TRUE(panel->IsLifted(first));
  EXPECT_NE(Layer(first), engine::Ui::kDefaultLayer);
  EXPECT_FALSE(second->isActive());

  next->Click();
  EXPECT_EQ(panel->currentStep(), 1);
  EXPECT_FALSE(panel->IsLifted(first)) << "the last step's objects are put back";
  EXPECT_EQ(Layer(first), engine::Ui::kDefaultLayer);
  EXPECT_TRUE(second->isActive()) << "shown for its step";
  EXPECT_TRUE(panel->IsLifted(second));
  EXPECT_TRUE(panel->IsLifted(frame));
  EXPECT_TRUE(panel->IsLifted(main)) << "the frame lifts the main target with it";
  // The lifts are checked straight after the click, but the rectangles are compared after one more
  // frame, with half a unit of tolerance.
  Step();
  const auto* frameRect = engine::RectTransform::Of(frame);
  const auto* mainRect = engine::RectTransform::Of(main);
  EXPECT_NEAR(frameRect->position().x, mainRect->position().x, 0.5f);
  EXPECT_NEAR(frameRect->position().y, mainRect->position().y, 0.5f);
  EXPECT_NEAR(frameRect->size().x, mainRect->size().x, 0.5f);
  EXPECT_NEAR(frameRect->size().y, mainRect->size().y, 0.5f);
  EXPECT_EQ(finished, 0);

  next->Click();
  EXPECT_EQ(finished, 1) << "after the last step";
  panel->Hide();
  EXPECT_FALSE(panel->sceneObject()->isActive());
  EXPECT_FALSE(second->isActive());
  // The main target is in the list although no step names it: the frame lifted it, so it has to be
  // put back as well.
  for (engine::SceneObject* o : {first, second, main, frame}) {
    EXPECT_FALSE(panel->IsLifted(o));
    EXPECT_EQ(Layer(o), engine::Ui::kDefaultLayer);
  }
  EXPECT_EQ(Layer(panel->sceneObject()), engine::Ui::kDefaultLayer);
}

TEST_F(RelationsTutorialPanelTest, NoStepsEndsAtOnceAndAHiddenTutorialGoesOnAfterItsStep) {
  int finished = 0;
  // Relies on the prefab's panel having no steps of its own. The callback comes from within Show,
  // before any frame is run.
  panel->Show([&] { ++finished; });
  EXPECT_EQ(finished, 1) << "no steps";
  panel->Hide();

  panel->staticTutorialSteps = {RelationsTutorialStep{{ObjectSettings{first->weak(), false, false}}},
                                RelationsTutorialStep{{ObjectSettings{frame->weak(), false, true}}}};
  panel->Show([&] { ++finished; });
  EXPECT_EQ(panel->currentStep(), 0);
  panel->Hide();
  EXPECT_FALSE(panel->IsLifted(first));
  // Hiding at step 0 counts that step as done, so the next Show opens step 1 and does not repeat
  // step 0.
  panel->Show([&] { ++finished; });
  EXPECT_EQ(panel->currentStep(), 1) << "the step after the one hidden";
  EXPECT_TRUE(panel->IsLifted(frame));
  EXPECT_FALSE(panel->IsLifted(main)) << "no main target given: only the frame is lifted";
  // A target gone meanwhile is passed over.
  engine::SceneObject::Destroy(frame);
  // The steps hold their targets through weak(), and the frame is still lifted when it is
  // destroyed. Hide then has to put back a step whose object no longer exists.
  Step();
  panel->Hide();
  // The one end counted is that of the Show without steps. Hiding a tutorial, even at its last
  // step, does not tell the end.
  EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace vorltest::social
