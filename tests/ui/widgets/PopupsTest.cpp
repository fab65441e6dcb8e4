/*
 * Tests popup placement and closing, the tutorial panel's hole, the radio group and the drag
 * threshold. Placement and the threshold are pure calculations, checked with plain numbers and no
 * scene. The other tests instantiate a prefab on the canvas, act on its widget and then step
 * frames, because layout, glides and taps need frames before their result can be read. Screen
 * coordinates grow upwards, so a bubble above its target has the larger y.
 */
#include <gtest/gtest.h>

#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "support/TestSupport.h"
#include "ui/widgets/paging/ScrollUtilities.h"
#include "ui/widgets/paging/Toggles.h"
#include "ui/widgets/popups/PopupWithArrow.h"
#include "ui/widgets/popups/PopupWithTextInfo.h"
#include "core/utils/ui/ExtensionsLayout.h"

namespace {

using namespace Vorl::Widgets;
using Side = PopupWithArrow::Side;

TEST(PopupPlacementTest, SideBoundsAndArrowTable) {
  // The right border is at 530 and the top one at 950, the limits used in the cases below.
  const engine::Rect bounds{10, 10, 520, 940};  // a 540 x 960 screen less a 10 border
  const engine::Vector2 bubble{200, 100};
  // One placement: corner is the expected lower-left corner of the bubble, arrow the point its tip
  // takes, and angle the arrow's rotation for that side.
  struct Case {
    const char* name;
    engine::Rect point;
    bool fromBottom;
    Side side;
    engine::Vector2 corner;
    engine::Vector2 arrow;
    float angle;
  };
  // In the first case the target's centre is x = 270 and its top y = 260: the gap of 16 puts the
  // arrow at (270, 276), and half the bubble's width puts the corner at x = 170. From the bottom
  // with no room, the arrow stays at 20 - 16 = 4 while the corner, due at -96, is raised to 10. In
  // the last case the centre 480 would put the corner at 380 and the right edge at 580, which is
  // 50 past 530, so the corner moves to 330 and the arrow keeps x = 480.
  const Case cases[] = {
      {"lower half, little room at the sides: above", {220, 200, 100, 60}, false, Side::Above, {170, 276}, {270, 276}, -90},
      {"upper half: below", {220, 800, 100, 60}, false, Side::Below, {170, 684}, {270, 784}, 90},
      {"tall at the right edge: left", {420, 200, 110, 560}, false, Side::Left, {204, 430}, {404, 480}, 0},
      {"top-left corner with equal room below and right: right", {10, 490, 0, 460}, false, Side::Right, {26, 670}, {26, 720}, 180},
      {"from bottom with no room: pushed up, arrow stays", {220, 20, 100, 60}, true, Side::Below, {170, 10}, {270, 4}, 90},
      {"30 beyond the right border moves 30 left", {460, 200, 40, 60}, false, Side::Above, {330, 276}, {480, 276}, -90},
  };
  for (const auto& c : cases) {
    // The 16 is the gap between the target and the arrow's tip; the bubble is held inside the
    // bounds, but the tip is not.
    const auto p = PopupWithArrow::Place(bounds, bubble, c.point, 16, c.fromBottom);
    EXPECT_EQ(p.side, c.side) << c.name;
    EXPECT_FLOAT_EQ(p.bubble.x, c.corner.x) << c.name;
    EXPECT_FLOAT_EQ(p.bubble.y, c.corner.y) << c.name;
    EXPECT_FLOAT_EQ(p.arrowPoint.x, c.arrow.x) << c.name;
    EXPECT_FLOAT_EQ(p.arrowPoint.y, c.arrow.y) << c.name;
    EXPECT_FLOAT_EQ(p.arrowAngle, c.angle) << c.name;
  }
}

class WidgetsSceneTest : public vorltest::EngineTest {};

TEST_F(WidgetsSceneTest, PopupClosesOnTheNextTap) {
  auto* object = engine::Prefabs::Instantiate("Widgets/hdpi/PopupWithArrow", engine::Ui::canvas());
  auto* popup = object->FindComponent<PopupWithArrow>();
  popup->Show({200, 300, 80, 80});
  // Enough frames for the popup to be open before the tap; the tap lands at (10, 10), well away
  // from the target rectangle.
  Step(20);
  EXPECT_TRUE(popup->isVisible());
  engine::Ui::TapAt({10, 10});
  Step(1);
  EXPECT_FALSE(popup->isVisible());
}

// A quick tap's press and release reach one frame, and its release opens the bubble: that tap
// leaves it open, the next one closes it.
TEST_F(WidgetsSceneTest, TheTapThatOpensAPopupLeavesItOpen) {
  auto* object = engine::Prefabs::Instantiate("Widgets/hdpi/PopupWithArrow", engine::Ui::canvas());
  auto* popup = object->FindComponent<PopupWithArrow>();
  Step(1);
  // No frame is stepped between the tap and Show, so the popup is already open when the next frame
  // runs. A popup that closed on whatever tap that frame carries would vanish as soon as it was
  // shown.
  engine::Ui::TapAt({200, 300});
  popup->Show({200, 300, 80, 80});
  Step(20);
  EXPECT_TRUE(popup->isVisible()) << "the opening tap does not close it";
  engine::Ui::TapAt({10, 10});
  Step(1);
  EXPECT_FALSE(popup->isVisible());
}

// A bubble kept hidden until its first hint has an empty column; shown, it is measured with its
// new title and text in place, so its background covers them.
TEST_F(WidgetsSceneTest, ABubbleShownFromHiddenCoversItsTitleAndText) {
  auto* object = engine::Prefabs::Instantiate("Widgets/hdpi/PopupWithTextInfo", engine::Ui::canvas());
  auto* popup = object->FindComponent<PopupWithTextInfo>();
  // Switched off before the first layout, so the column has not been measured when Show turns the
  // bubble on.
  object->SetActive(false);
  Step(2);
  PopupWithTextInfoDataInfo data;
  data.type = "hint";
  data.titleKey = "no.such.key";
  data.titleDefault = "Choose";
  data.descriptionDefault = "Pick a truth or a dare for the player the bottle chose; the others vote on the answer after it";
  popup->Show(data, {200, 300, 80, 80}, false, false, nullptr);
  // Layout needs frames after Show; rectangles read straight away could still be those of the
  // hidden bubble.
  Step(2);
  namespace ext = Vorl::Utils::Extensions;
  const engine::Rect bubble = ext::GetScreenRect(engine::RectTransform::Of(object));
  for (engine::SceneObject* part : {popup->_title->sceneObject(), popup->_description->sceneObject()}) {
    const engine::Rect r = ext::GetScreenRect(engine::RectTransform::Of(part));
    // A part with no height could lie inside the bubble without showing a thing, so the bounds
    // below would prove nothing.
    ASSERT_GT(r.height, 0);
    // Half a unit of tolerance absorbs rounding in the layout.
    EXPECT_LE(bubble.yMin(), r.yMin() + 0.5f) << "the background reaches below " << part->name();
    EXPECT_GE(bubble.yMax(), r.yMax() - 0.5f) << "the background reaches above " << part->name();
  }
}

// One bubble serves hint after hint: shown again with a longer text, it grows to cover it, and
// with a shorter one it shrinks back.
TEST_F(WidgetsSceneTest, ABubbleShownAgainTakesTheSizeOfItsNewText) {
  auto* object = engine::Prefabs::Instantiate("Widgets/hdpi/PopupWithTextInfo", engine::Ui::canvas());
  auto* popup = object->FindComponent<PopupWithTextInfo>();
  Step(2);
  namespace ext = Vorl::Utils::Extensions;
  // Shows a text in the shared popup, checks that the background covers it and returns the
  // bubble's height for comparison. The checks are EXPECT ones because gtest's ASSERT macros need
  // a function that returns void.
  auto showWith = [&](const std::string& text) {
    PopupWithTextInfoDataInfo data;
    data.type = "hint";
    data.titleKey = "no.such.key";
    data.titleDefault = "Answer";
    data.descriptionDefault = text;
    popup->Show(data, {200, 300, 80, 80}, false, false, nullptr);
    Step(2);
    const engine::Rect bubble = ext::GetScreenRect(engine::RectTransform::Of(object));
    const engine::Rect r = ext::GetScreenRect(engine::RectTransform::Of(popup->_description->sceneObject()));
    EXPECT_LE(bubble.yMin(), r.yMin() + 0.5f) << "the background reaches below the text of " << text.size();
    EXPECT_GE(bubble.yMax(), r.yMax() - 0.5f) << "the background reaches above the text of " << text.size();
    return bubble.height;
  };
  const float shortHeight = showWith("Tap to answer");
  std::string longText;
  // Twelve copies of 59 characters make 708, against 13 for the short text, so the long one has to
  // wrap over many more lines.
  for (int i = 0; i < 12; ++i) longText += "Write what you dared to do and the others will vote on it. ";
  const float longHeight = showWith(longText);
  EXPECT_GT(longHeight, shortHeight + 100);
  // Back to the first text on the same popup: a height that could grow but not shrink would fail
  // here.
  EXPECT_NEAR(showWith("Tap to answer"), shortHeight, 0.5f);
}

TEST_F(WidgetsSceneTest, ShadowHoleGlidesToItsTargetAndToAPointWithoutOne) {
  auto* panelObject = engine::Prefabs::Instantiate("Widgets/hdpi/TutorialPanel", engine::Ui::canvas());
  auto* panel = panelObject->FindComponent<TutorialPanel>();
  Step(1);
  ASSERT_NE(panel->_hole, nullptr);
  // The hole glides, so its rectangle is read after 120 frames, when it must have settled on the
  // target. The left strip then spans from x = 0 to the hole's left edge at 100, hence its width.
  panel->_hole->SetTargetRect({100, 200, 80, 40});
  Step(120);
  const engine::Rect shown = panel->_hole->currentRect();
  EXPECT_NEAR(shown.x, 100, 0.01);
  EXPECT_NEAR(shown.width, 80, 0.01);
  EXPECT_NEAR(panel->_hole->leftShadow->width(), 100, 0.5) << "the left strip reaches the hole";
  // The null after the text is the target and the last one is the button's action. With both
  // missing, the button hides at once, while the hole takes frames to close.
  panel->Setup(0, "Gifts", "Send one", nullptr, "", nullptr);
  EXPECT_FALSE(panel->_stepNumber->sceneObject()->isActive()) << "step 0 hides the number";
  EXPECT_FALSE(panel->_nextButton->sceneObject()->isActive()) << "no action hides the button";
  Step(120);
  EXPECT_NEAR(panel->_hole->currentRect().width, 0, 0.01) << "no target shrinks the hole to a point";
  int pressed = 0;
  // This overload takes no target. A step above 0 is written with a full stop, and a given action
  // brings the button back.
  panel->Setup(3, "Chat", "Say hi", "Go", [&] { ++pressed; });
  EXPECT_EQ(panel->_stepNumber->text(), "3.");
  panel->_nextButton->Click();
  EXPECT_EQ(pressed, 1);
}

TEST_F(WidgetsSceneTest, RadioGroupReportsOnlyNewChoicesAndLocks) {
  auto* root = engine::Prefabs::Instantiate("Widgets/hdpi/Toggles", engine::Ui::canvas());
  auto* radio = root->MakeComponent<RadioButtonBlockable>();
  auto* group = root->MakeComponent<engine::ToggleGroup>();
  std::vector<engine::Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    auto* t = root->FindChild("_radio" + std::to_string(i))->FindComponent<engine::Toggle>();
    t->SetGroup(group);
    toggles.push_back(t);
    // The position in _toggles is the index that onToggleSelected reports, so toggles and their
    // block objects are added in the same order.
    radio->_toggles.push_back({t, root->FindChild("_block" + std::to_string(i))});
  }
  std::vector<int> selected;
  // Subscribed before Init, so a report caused by the initial choice would land in the list and
  // fail the comparison below.
  radio->onToggleSelected.Add([&](const int& i) { selected.push_back(i); });
  radio->Init(3);
  EXPECT_FALSE(toggles[0]->isOn()) << "an index equal to the count sets nothing";
  radio->Init(1);
  EXPECT_TRUE(toggles[1]->isOn());
  // Toggle 1 is already on, so this changes nothing and reports nothing. Choosing toggle 2 also
  // switches toggle 1 off through the group, yet the list holds just the 2.
  toggles[1]->SetIsOn(true);
  toggles[2]->SetIsOn(true);
  EXPECT_EQ(selected, (std::vector<int>{2}));
  EXPECT_FALSE(toggles[1]->isOn()) << "the group switched the old choice off";

  auto* panel = root->MakeComponent<RadioButtonBlockablePanel>();
  panel->_privacyReceiveMsg = radio;
  // The current choice is 2 and the flags mark options 0 and 2 as locked. Option 0 shows its
  // block; option 2 does not, in spite of its flag, because it is the one in use.
  Vorl::PrivacyData data{2, {{0, "All", true}, {1, "Friends", false}, {2, "None", true}}};
  panel->Initialize(&data);
  EXPECT_TRUE(root->FindChild("_block0")->isActive());
  EXPECT_FALSE(root->FindChild("_block2")->isActive()) << "the current choice is never locked";
  // The panel sits on the root object, so hiding itself switches the whole root off.
  panel->Initialize(nullptr);
  EXPECT_FALSE(root->isActive()) << "no data hides the panel";
}

TEST(DragThresholdTest, FollowsTheScreenDensity) {
  // A density of 0 gives a product of 0, and the result is the third argument, 5. At 440 the
  // product is 440 * 0.12 = 52.8, which comes out as 53.
  EXPECT_EQ(AdaptiveEventSystemDragThreshold::Threshold(0, 0.12f, 5), 5);
  EXPECT_EQ(AdaptiveEventSystemDragThreshold::Threshold(440, 0.12f, 5), 53);
}

}  // namespace
