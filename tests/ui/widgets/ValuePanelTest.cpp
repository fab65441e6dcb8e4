// Value panels: their texts, the hand-change hold the reward flights use, the pulse after an
// enabling, and the flight target counting a panel up.
#include <gtest/gtest.h>

#include "engine/loop/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "support/TestSupport.h"
#include "ui/widgets/ValuePanel.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"

namespace {

using namespace Vorl::UI;

// Plain thousands are rounded or cut depending on the format. RoundShort takes 1.5 to 2, while
// Short cuts towards zero, so -1500 gives -1K and not -2K. CeilShortDecimal keeps one decimal and
// drops a zero: 1550 gives 1.5K, 1050 gives 1K. A format outside the enum gives an empty text.
TEST(ValueFormatTest, EachFormatWritesItsText) {
  struct Case {
    int64_t value;
    ValueFormat format;
    const char* text;
  };
  const Case cases[] = {
      {1500, ValueFormat::Default, "1500"},
      {1500, ValueFormat::RoundShort, "2K"},
      {2500, ValueFormat::RoundShort, "2K"},  // halves go to even
      {1050, ValueFormat::CeilShortDecimal, "1K"},
      {1550, ValueFormat::CeilShortDecimal, "1.5K"},
      {42, ValueFormat::Percent, "42%"},
      {12345, ValueFormat::Short, "12K"},
      {-1500, ValueFormat::Short, "-1K"},
      {7, static_cast<ValueFormat>(9), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatPanelValue(c.value, c.format), c.text) << c.value << " in " << static_cast<int>(c.format);
}

// A panel over a number the test moves.
class SourcePanel : public ValuePanelWithTimer {
 public:
  int64_t source = 0;
  // Goes up and down with each subscription, so 1 means exactly one is live.
  int subscribed = 0;
  // Moves the number and tells the panel. Tests that write source directly change it silently, and
  // the panel learns of it only when it next reads its value.
  void Change(int64_t v) {
    source = v;
    OnValueChanged();
  }

 protected:
  int64_t GetValue() override { return source; }
  void SubscribeToValueUpdates() override { ++subscribed; }
  void UnsubscribeFromValueUpdates() override { --subscribed; }
};

class ValuePanelTest : public vorltest::EngineTest {
 protected:
  // The text, the icon and the flight target are made before the panel, because the panel looks
  // for its parts when it wakes; parts added later would wait for the next enabling.
  void SetUp() override {
    EngineTest::SetUp();
    object = engine::SceneObject::Create("Panel", engine::Ui::canvas());
    object->MakeComponent<engine::RectTransform>();
    auto* textObject = engine::SceneObject::Create("_valueText", object);
    textObject->MakeComponent<engine::RectTransform>();
    text = textObject->MakeComponent<engine::Text>();
    auto* icon = engine::SceneObject::Create("_rightImage", object);
    icon->MakeComponent<engine::RectTransform>();
    icon->MakeComponent<engine::Image>();
    target = icon->MakeComponent<Vorl::Widgets::FlyingItemsTarget>();
    panel = object->MakeComponent<SourcePanel>();
    Step();
  }
  // At a tenth of a second a frame, Step(15, kDt) is 1.5 s.
  static constexpr float kDt = 0.1f;
  engine::SceneObject* object = nullptr;
  engine::Text* text = nullptr;
  Vorl::Widgets::FlyingItemsTarget* target = nullptr;
  SourcePanel* panel = nullptr;
};

TEST_F(ValuePanelTest, AHandSetValueStaysForTheDelayAndASourceChangeRestartsIt) {
  panel->source = 100;
  panel->UpdateValue();
  EXPECT_EQ(text->text(), "100");
  // Shows 150 and starts the 2 s hold. The source then moves silently, so 300 must not appear
  // either.
  panel->SetValue(150);
  panel->source = 300;
  Step(15, kDt);  // 1.5 s of the 2 s
  EXPECT_EQ(text->text(), "150");
  panel->Change(320);  // the wait starts again
  Step(15, kDt);
  EXPECT_EQ(text->text(), "150") << "3 s after the hand set, but only 1.5 s after the source change";
  // 21 frames after the source change make 2.1 s, one frame over the hold to allow for float
  // rounding.
  Step(6, kDt);
  EXPECT_EQ(text->text(), "320");
  EXPECT_FALSE(panel->waitForUpdate());
  panel->Change(330);
  EXPECT_EQ(text->text(), "330") << "an idle panel shows a source change at once";
}

TEST_F(ValuePanelTest, AnAnnouncedChangeHoldsTheOldValueUntilCancelled) {
  panel->source = 10;
  panel->UpdateValue();
  // Unlike a value set by hand, an announced change has no time limit: it holds until it is
  // cancelled.
  panel->WillManuallyChangeValue();
  EXPECT_TRUE(panel->isInFront()) << "a held panel is brought over the screen";
  panel->Change(50);
  Step(100, kDt);
  EXPECT_EQ(text->text(), "10") << "ten seconds later it still holds";
  // Cancelling does not show the source at once but starts the usual 2 s: 1.9 s later the old
  // value is still up, at 2.2 s it is gone.
  panel->CancelManualChanging();
  Step(19, kDt);
  EXPECT_EQ(text->text(), "10");
  Step(3, kDt);
  EXPECT_EQ(text->text(), "50");
  EXPECT_FALSE(panel->isInFront()) << "the source value puts it back";
}

TEST_F(ValuePanelTest, FlightsCountThePanelUpAndItReturnsToItsSource) {
  panel->source = 1000;
  panel->UpdateValue();
  ASSERT_EQ(target->_valuePanel, panel) << "the target on the icon counts this panel";
  // Announces the change through the target, which holds the panel at 1000 while the source moves
  // on.
  target->WillAnimate();
  panel->source = 1250;  // the server already booked the prize
  panel->Change(1250);
  EXPECT_EQ(text->text(), "1000");
  // Each landing adds to the value shown, not to the source: 1000 + 100 + 150 meets the booked
  // 1250, so the panel does not jump when the hold ends.
  target->AddValue(100);
  target->AddValue(150);
  EXPECT_EQ(text->text(), "1250");
  Step(19, kDt);
  EXPECT_EQ(panel->value(), 1250);
  // Changed silently so that the wait is not restarted. Seeing 1300 then proves that the panel
  // read its source again when the hold ran out.
  panel->source = 1300;
  Step(3, kDt);
  EXPECT_EQ(text->text(), "1300");
}

TEST_F(ValuePanelTest, TheFirstUpdateAfterAnEnablingPlaysNoPulse) {
  // A pulse shows as the icon growing over the next frames.
  auto pulsed = [&] {
    // Three short frames catch the icon while it grows; the 1.5 s after them let the pulse finish,
    // so the next check starts from the resting scale.
    Step(3, 0.02f);
    const bool grew = engine::RectTransform::Of(target->sceneObject())->localScale().x > 1.0f;
    Step(30, 0.05f);
    return grew;
  };
  panel->Change(5);
  EXPECT_FALSE(pulsed()) << "the first update after the first enabling";
  panel->Change(6);
  EXPECT_TRUE(pulsed());
  object->SetActive(false);
  // Enabling updates the panel by itself, so the pulse checked next comes without any Change().
  object->SetActive(true);
  EXPECT_TRUE(pulsed()) << "the update of a later enabling pulses";
  panel->Change(7);
  EXPECT_FALSE(pulsed()) << "the first update after that enabling does not";
  EXPECT_EQ(panel->subscribed, 1) << "one subscription however often it is enabled";
}

TEST_F(ValuePanelTest, StatusLineAndDisabledLook) {
  auto* info = engine::SceneObject::Create("_additionalInfoContainer", object);
  info->MakeComponent<engine::RectTransform>();
  // A part added after the panel woke is found when the panel is shown again.
  object->SetActive(false);
  object->SetActive(true);
  ASSERT_EQ(panel->_additionalInfoContainer.get(), info);
  // A text shows the container and an empty one hides it.
  panel->SetAdditionalInfo("Results");
  EXPECT_TRUE(info->isActive());
  panel->SetAdditionalInfo("");
  EXPECT_FALSE(info->isActive());
  panel->SetDisabled(true);
  EXPECT_EQ(text->color(), panel->_disabledTextColor);
  panel->SetDisabled(false);
  EXPECT_EQ(text->color(), panel->_normalTextColor);
}

}  // namespace
