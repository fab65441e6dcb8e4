/*
 * Checks list and panel widgets by calling them and then letting frames pass. Fixtures instantiate
 * a prefab or build scene objects by hand, and Step(n, dt) runs the frames that layout, tweens and
 * edge events need, so a check with no Step before it covers what a call does at once. The static
 * helpers for captions, handle height and scroll position need no scene. Handlers count into
 * captured locals, which shows both that an event came and how often.
 */
#include <gtest/gtest.h>

#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"
#include "support/TestSupport.h"
#include "ui/widgets/lists/SimpleTextElement.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"

namespace {

using namespace Vorl::Widgets;

// Numbers the lines from `from` to from + n - 1. Indices divisible by ten become a "notice" and
// the rest a "line", so ScrollerLines(0, 200) mixes 20 notices into the list and both kinds of row
// get used.
std::vector<VerticalScrollerOsaAdapter::Data> ScrollerLines(int from, int n) {
  std::vector<VerticalScrollerOsaAdapter::Data> out;
  for (int i = from; i < from + n; ++i)
    out.push_back(std::make_shared<SimpleTextElementData>(i % 10 == 0 ? "notice" : "line", "P" + std::to_string(i),
                                                          "line " + std::to_string(i)));
  return out;
}

class ListsTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = engine::Prefabs::Instantiate("Widgets/hdpi/ChatScroller", engine::Ui::canvas());
    adapter = root->FindChild("_list")->FindComponent<VerticalScrollerOsaAdapter>();
  }
  engine::SceneObject* root = nullptr;
  VerticalScrollerOsaAdapter* adapter = nullptr;
};

TEST_F(ListsTest, RowsFollowTheirKindAndNewLinesKeepTheEndInSight) {
  ASSERT_NE(adapter, nullptr);
  adapter->InsertItemsAtEnd(ScrollerLines(0, 200));
  Step(2);
  EXPECT_TRUE(adapter->list()->atEnd()) << "a list at its end stays there when lines arrive";
  EXPECT_LT(adapter->list()->createdItemViews(), 40) << "only the rows in sight exist";
  // With fewer than 40 views for 200 lines, most indices have no view. Index 199 has one only
  // because the list followed its end.
  engine::SceneObject* last = adapter->list()->ViewForIndex(199);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->FindComponentInChildren<engine::Text>(true)->text(), "<b>P199</b>  line 199");
  adapter->InsertItemsAtEnd(ScrollerLines(200, 5));
  Step(2);
  EXPECT_TRUE(adapter->list()->atEnd());
  EXPECT_NE(adapter->list()->ViewForIndex(204), nullptr);
  EXPECT_EQ(adapter->GetItem(-1), nullptr) << "an index of -1 is no element";
  EXPECT_EQ(adapter->GetItem(205), nullptr);
}

TEST_F(ListsTest, HiddenListBuffersAndEdgesReportOnce) {
  // While the object is inactive the adapter holds lines back: count() stays 0 and buffered()
  // grows. Activating it moves them into the list at once, as no Step comes before the check for
  // 50.
  root->SetActive(false);
  adapter->InsertItemsAtEnd(ScrollerLines(0, 50));
  EXPECT_EQ(adapter->count(), 0);
  EXPECT_EQ(adapter->buffered(), 50u);
  root->SetActive(true);
  EXPECT_EQ(adapter->count(), 50);
  int top = 0, bottom = 0;
  // The handlers go in after the lines and before the first frame, so they see the edge events
  // raised by Step. Three frames spent resting at the end give one bottom event, not three.
  adapter->onTopReached.Add([&] { ++top; });
  adapter->onBottomReached.Add([&] { ++bottom; });
  Step(3);
  EXPECT_EQ(bottom, 1);
  adapter->list()->ScrollToIndex(0);
  Step(3);
  EXPECT_EQ(top, 1);
  EXPECT_EQ(bottom, 1);
}

}  // namespace

#include "ui/widgets/lists/AnimatedAutoSlider.h"

namespace {

TEST(VoiceSliderCaptionTest, MinutesAndSeconds) {
  using Vorl::Widgets::AnimatedAutoSlider;
  // The arguments are a length in seconds and the share played: 40 * 0.25 = 10 s. 150 s splits
  // into 2 minutes and 30 seconds.
  EXPECT_EQ(AnimatedAutoSlider::Caption(40, 0.25f), "00:10");
  EXPECT_EQ(AnimatedAutoSlider::Caption(150, 1), "02:30") << "never 00:150";
  EXPECT_EQ(AnimatedAutoSlider::Caption(0, 1), "00:00");
}

class VoiceSliderTest : public vorltest::EngineTest {};

TEST_F(VoiceSliderTest, PlaysToTheEndAndFinishesOnce) {
  auto* root = engine::Prefabs::Instantiate("Widgets/hdpi/VoiceSlider", engine::Ui::canvas());
  auto* slider = root->FindComponent<Vorl::Widgets::AnimatedAutoSlider>();
  ASSERT_NE(slider->_slider, nullptr);
  int finished = 0;
  slider->Initialize(90, [&] { ++finished; });
  slider->RunAnimation();
  // 2702 frames of 1/60 s make about 45.03 s. The two spare frames make up for the late start, so
  // the caption has left 00:44.
  Step(45 * 60 + 2, 1.0f / 60);  // the tween takes its first step in the frame after it starts
  EXPECT_EQ(slider->_text->text(), "00:45");
  // Runs about a second past the 90 s length, so frames after the end would show up as a second
  // call of the finish callback.
  Step(46 * 60, 1.0f / 60);
  EXPECT_EQ(slider->_text->text(), "01:30");
  EXPECT_EQ(finished, 1);
  slider->StopAnimation();
  EXPECT_EQ(slider->_text->text(), "00:00");
}

}  // namespace

#include "engine/ui/RectTransform.h"
#include "ui/widgets/lists/ScrollbarAndPanels.h"

namespace {

// The handle takes the same share of the viewport as the viewport takes of the content: 500 * 500
// / 2000 = 125. In both position helpers 1 is the top.
TEST(ScrollbarMathTest, EmptyAndEqualEdgesGiveFullHandleAndTop) {
  using Vorl::Widgets::ScrollRectAutoScroll;
  using Vorl::Widgets::VerticalScrollbar;
  EXPECT_FLOAT_EQ(VerticalScrollbar::HandleHeight(500, 500), 500) << "content as tall as the viewport";
  EXPECT_FLOAT_EQ(VerticalScrollbar::HandleHeight(500, 2000), 125);
  EXPECT_FLOAT_EQ(VerticalScrollbar::HandleHeight(500, 0), 500) << "no content yet: no division by zero";
  EXPECT_FLOAT_EQ(VerticalScrollbar::PositionRatio(0, 500, 500), 1);
  // 1 - 750 / (2000 - 500) = 0.5. In the check before it, content and viewport are equal, so that
  // divisor is 0 and the result is the top.
  EXPECT_FLOAT_EQ(VerticalScrollbar::PositionRatio(750, 2000, 500), 0.5f);
  // Five choices have four gaps between them, so index 2 gives 1 - 2 / 4 = 0.5.
  EXPECT_FLOAT_EQ(ScrollRectAutoScroll::PositionFor(2, 5), 0.5f);
  EXPECT_FLOAT_EQ(ScrollRectAutoScroll::PositionFor(0, 1), 1) << "a single choice: 0/0 becomes the top";
  EXPECT_FLOAT_EQ(ScrollRectAutoScroll::PositionFor(-1, 5), 1) << "no choice: the top";
}

class SlidingPanelTest : public vorltest::EngineTest {};

TEST_F(SlidingPanelTest, SlidesByItsHeightAndIgnoresASecondHide) {
  auto* object = engine::SceneObject::Create("menu", engine::Ui::canvas());
  auto* rt = object->MakeComponent<engine::RectTransform>();
  // The panel slides by its own height, so the size has to be set before ShowBase; 600 is the
  // travel checked below.
  rt->SetSize({300, 600});
  auto* panel = object->MakeComponent<Vorl::Widgets::SlidingMenuPanelBase>();
  int shown = 0, hidden = 0;
  panel->ShowBase([&] { ++shown; });
  Step(15, 1.0f / 60);
  EXPECT_NEAR(rt->anchoredPosition().y, 600, 0.01);
  EXPECT_EQ(shown, 1);
  panel->HideBase([&] { ++hidden; });
  Step(15, 1.0f / 60);
  // The first hide has had its 15 frames, so this call finds the panel hidden. It neither moves
  // the panel nor runs its callback, which would make hidden 2.
  panel->HideBase([&] { ++hidden; });
  Step(15, 1.0f / 60);
  EXPECT_NEAR(rt->anchoredPosition().y, 0, 0.01);
  EXPECT_EQ(hidden, 1);
}

}  // namespace

#include "ui/widgets/lists/AmountProgressBar.h"

namespace {

// The caption shows max * value rounded to the nearest integer, with halves going to the even one:
// 7 * 0.5 = 3.5 gives 4, but 5 * 0.5 = 2.5 gives 2. 7 * 0.357 = 2.499 lies below the half and
// gives 2.
TEST(AmountCaptionTest, HalvesRoundToEven) {
  using Vorl::Widgets::AmountIntTextProgressBar;
  using Vorl::Widgets::ProgressBarTextFormat;
  struct Case {
    int max;
    float value;
    ProgressBarTextFormat format;
    const char* caption;
  };
  const Case cases[] = {
      {7, 0.5f, ProgressBarTextFormat::ValueSlashMax, "4/7"},
      {7, 0.357f, ProgressBarTextFormat::ValueSlashMax, "2/7"},
      {7, 0.5f, ProgressBarTextFormat::Value, "4"},
      {5, 0.5f, ProgressBarTextFormat::Value, "2"},
      {0, 1.0f, ProgressBarTextFormat::ValueSlashMax, "0/0"},
  };
  for (const auto& c : cases) EXPECT_EQ(AmountIntTextProgressBar::Caption(c.max, c.value, c.format), c.caption) << c.caption;
}

class AmountBarTest : public vorltest::EngineTest {};

TEST_F(AmountBarTest, AnimationEndsExactlyOnTheTarget) {
  auto* bar = engine::SceneObject::Create("bar")->MakeComponent<Vorl::Widgets::AmountProgressBar>();
  bar->Initialize(0.1f);
  // finished starts at -1, which is not a value the bar is given here, so its check fails if the
  // finished event never comes.
  float last = 0, finished = -1;
  int overshoots = 0;
  bar->onAnimationChangedValue.Add([&](const float& v) {
    if (v > 0.7f + 1e-6f) ++overshoots;
    last = v;
  });
  bar->onAnimationFinished.Add([&](const float& v) { finished = v; });
  bar->SetValue(0.7f, 0.35f);
  Step(40, 1.0f / 60);
  EXPECT_EQ(overshoots, 0);
  EXPECT_FLOAT_EQ(finished, 0.7f);
  EXPECT_FLOAT_EQ(bar->currentValue(), 0.7f);
  EXPECT_LE(last, 0.7f);
}

}  // namespace

#include "engine/ui/Animator.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiControls.h"

namespace {

class ScrollPanelsTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = engine::Prefabs::Instantiate("Widgets/hdpi/ScrollPanels", engine::Ui::canvas());
  }
  engine::SceneObject* root = nullptr;
};

TEST_F(ScrollPanelsTest, AutoScrollJumpsToTheSelectedChoiceOnly) {
  auto* auto_ = root->FindChild("_choices")->FindComponent<Vorl::Widgets::ScrollRectAutoScroll>();
  ASSERT_NE(auto_, nullptr);
  Step(1);
  ASSERT_EQ(auto_->m_Selectables.size(), 6u);
  auto* scroll = auto_->m_ScrollRect;
  // Starts at the top so that the "nothing moves" checks have a known position. The steps build on
  // each other: the last check needs the 0.4 left by the scroll before it.
  scroll->SetNormalizedPosition({0, 1});
  engine::EventSystem::SetSelectedSceneObject(nullptr);
  auto_->ScrollToSelected(true);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1) << "nothing selected: nothing moves";
  engine::EventSystem::SetSelectedSceneObject(root->FindChild("_choice3"));
  auto_->ScrollToSelected(false);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1) << "without quickScroll nothing moves";
  auto_->ScrollToSelected(true);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.4f, 1e-4) << "1 - 3/5";
  engine::EventSystem::SetSelectedSceneObject(root->FindChild("_menuPanel"));
  auto_->ScrollToSelected(true);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.4f, 1e-4) << "a selection outside the list is ignored";
}

TEST_F(ScrollPanelsTest, ScrollbarFollowsTheLargestContentUntilReset) {
  auto* bar = root->FindChild("_scrollbar")->FindComponent<Vorl::Widgets::VerticalScrollbar>();
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(bar->_scrollRect, nullptr) << "the scroll view beside it";
  ASSERT_NE(bar->_handleRect, nullptr);
  // Both heights are read before the content is shortened. The second handle check relies on
  // `content` still holding the old, larger height.
  const float viewport = bar->_scrollRect->viewportSize().y;
  const float content = bar->_scrollRect->contentSize().y;
  ASSERT_GT(content, viewport);
  Step(120, 1.0f / 60);
  EXPECT_NEAR(bar->_handleRect->height(), viewport / content * viewport, 0.5);
  auto* animator = bar->sceneObject()->FindComponent<engine::Animator>();
  bar->_scrollRect->SetNormalizedPosition({0, 0.5f});
  Step(3);
  EXPECT_FALSE(animator->GetBool("Show")) << "a jump without motion leaves the bar hidden";
  // A shorter content keeps the handle of the largest seen until the bar is reset.
  bar->_scrollRect->SetContentSize({bar->_scrollRect->contentSize().x, content / 2});
  Step(120, 1.0f / 60);
  EXPECT_NEAR(bar->_handleRect->height(), viewport / content * viewport, 0.5);
  // Makes the bar forget the largest content, so the handle fits the halved one. With a viewport
  // of 400 and a content of 1000 it would grow from 160 to 320. The min covers a halved content
  // shorter than the viewport, where the handle fills the whole height.
  bar->ResetBar();
  Step(120, 1.0f / 60);
  EXPECT_NEAR(bar->_handleRect->height(), std::min(viewport, viewport / (content / 2) * viewport), 0.5);
}

}  // namespace
