// The nudge button's hints and looks on the stepped engine clock, and the emoticon editor's page
// marks and save button.
#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "ui/widgets/effects/EmoticonsTabsView.h"
#include "ui/widgets/ShakeButton.h"
#include "support/TestSupport.h"

namespace {

using namespace Vorl;
using Widgets::EmoticonSaveButton;
using Widgets::EmoticonsTabsView;

class ShakeButtonAndTabsTest : public vorltest::EngineTest {
 protected:
  // No extra frame is added here: the hint test counts frames to the edge of the two seconds, so
  // 0.2 seconds must be 12 frames.
  static void Seconds(float s) { engine::Engine::Step(static_cast<int>(s * 60), 1.0f / 60); }
};

// The hint stays for two seconds while its number runs down. From 30 the last frame has about
// 28.02 left and reads 0:28; from 1 the count would pass zero and stops at 0:00. From an hour up
// the text is hours and minutes: 3725 seconds are 1 h 2 min 5 s, and two seconds less still read
// 1:02.
TEST_F(ShakeButtonAndTabsTest, TheTimerHintCountsDownOverItsTimeAndNeverBelowZero) {
  auto* button = engine::Prefabs::Instantiate("Widgets/hdpi/ShakeButton", engine::Ui::canvas())->FindComponent<ShakeButton>();
  ASSERT_NE(button, nullptr);
  const struct {
    int seconds;
    std::string first, last;
  } cases[] = {{30, "Wait for 0:30", "Wait for 0:28"}, {1, "Wait for 0:01", "Wait for 0:00"}, {3725, "Wait for 1:02", "Wait for 1:02"}};
  for (const auto& c : cases) {
    button->ShowTextHintWithTimer("Wait for {amount}", c.seconds);
    EXPECT_EQ(button->hintText(), c.first);
    std::string last;
    // 119 frames end one short of two seconds, and the last text that is not empty is kept, so the
    // final value is caught even if the bubble closes early.
    for (int frame = 0; frame < 2 * 60 - 1; ++frame) {
      engine::Engine::Step(1, 1.0f / 60);
      if (!button->hintText().empty()) last = button->hintText();
    }
    EXPECT_EQ(last, c.last) << c.seconds;
    Seconds(0.2f);
    EXPECT_EQ(button->hintText(), "") << "the bubble closes after the hint's time";
  }

  int pressed = 0;
  button->Init(0, true, [&] { ++pressed; });
  EXPECT_TRUE(button->isActiveLook());
  EXPECT_FALSE(button->isTimerShown());
  button->Press();
  EXPECT_EQ(pressed, 1);
  button->Init(0, false, nullptr);
  EXPECT_FALSE(button->isActiveLook()) << "an offline player cannot be nudged";
  // The two flags are separate: the look is inactive while the timer is on.
  button->SetState(false, true);
  EXPECT_TRUE(button->isTimerShown());
}

TEST_F(ShakeButtonAndTabsTest, ASelectionStillRunningEndsAtOnceWhenTheNextOneStarts) {
  auto* root = engine::Prefabs::Instantiate("Widgets/hdpi/Emoticons/EmoticonsEditor", engine::Ui::canvas());
  auto* tabs = root->FindChild("_tabsView")->FindComponent<EmoticonsTabsView>();
  ASSERT_NE(tabs, nullptr);
  tabs->Initialize(3, 0);
  ASSERT_EQ(tabs->tabs().size(), 3u);
  Seconds(0.5f);
  // An unselected mark's width is measured once the animations have settled, to compare with after
  // mark 1 has been selected and left again.
  const float narrow = tabs->tabs()[1]->size().x;
  EXPECT_FLOAT_EQ(tabs->tabs()[0]->size().x, tabs->tabs()[0]->tabSelectedWidth);
  EXPECT_EQ(tabs->currentSelectedIndex(), 0);

  tabs->OnElementScrolled(1);
  Seconds(0.1f);
  tabs->OnElementScrolled(2);
  // The index changes when a selection ends, not when it starts. After 0.1 seconds the move to 1
  // is still running, so the next call completes it first; otherwise mark 1 could be left at a
  // width between the two.
  EXPECT_EQ(tabs->currentSelectedIndex(), 1) << "the first selection jumped to its end";
  Seconds(0.5f);
  EXPECT_EQ(tabs->currentSelectedIndex(), 2);
  EXPECT_FLOAT_EQ(tabs->tabs()[1]->size().x, narrow);
  EXPECT_FLOAT_EQ(tabs->tabs()[2]->size().x, tabs->tabs()[2]->tabSelectedWidth);
  tabs->OnElementScrolled(7);
  Seconds(0.5f);
  // With three marks the valid indices are 0 to 2, so 7 leaves both the selection and the widths
  // alone.
  EXPECT_EQ(tabs->currentSelectedIndex(), 2) << "an index outside the marks is ignored";

  // Initializing again replaces the marks, so pointers taken from tabs() before this call must not
  // be used after it.
  tabs->Initialize(2, 1);
  Seconds(0.5f);
  EXPECT_EQ(tabs->tabs().size(), 2u) << "the earlier marks went away";
  EXPECT_EQ(tabs->currentSelectedIndex(), 1);

  auto* save = root->FindChild("_saveButton")->FindComponent<EmoticonSaveButton>();
  ASSERT_NE(save, nullptr);
  // Going through off and then on shows that the two images swap, with one of them active in
  // either state.
  for (bool on : {false, true}) {
    save->SetInteractable(on);
    EXPECT_EQ(save->isInteractable(), on);
    EXPECT_EQ(root->FindChild("_activeImage")->isActive(), on);
    EXPECT_EQ(root->FindChild("_inactiveImage")->isActive(), !on);
  }
}

}  // namespace
