/*
 * Checks how a horizontal pager picks a page and how dots, arrows, a carousel and tab headers
 * follow it. The snap rule is tested first as a pure function; the fixture then runs the same rule
 * on a prefab with three pages, through direct drag calls and through pointer events. Page n rests
 * at a content x of -n * width, so positions grow more negative towards the last page. Page
 * changes are reported as soon as they are chosen, while the content needs frames to arrive.
 */
#include <gtest/gtest.h>

#include "engine/ui/PointerEvents.h"

#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiLayout.h"
#include "support/TestSupport.h"
#include "ui/widgets/paging/HorizontalPager.h"
#include "ui/widgets/paging/PageIndexViews.h"
#include "ui/widgets/paging/Tabs.h"

namespace {

using namespace Vorl::Widgets;

// position is where the content was let go and start where the drag began, both as content x. A
// negative speed is a swipe to the left, towards higher pages.
struct SnapCase {
  const char* name;
  float position, start, speed;
  int expected;
};

TEST(PagerSnapTest, SnapRuleTable) {
  // Pages 400 wide, 4 pages; speed in units per millisecond, threshold 1.
  const SnapCase cases[] = {
      {"fast short swipe left turns one page", -120, 0, -2, 1},
      {"fast short swipe right from page 2 goes to 1", -700, -800, 2, 1},
      {"slow swipe snaps to the nearest page", -250, 0, -0.1f, 1},
      {"slow short drag stays", -150, 0, -0.1f, 0},
      {"fast swipe longer than a page snaps to nearest", -900, 0, -3, 2},
      {"fast swipe right on the first page stays", 60, 0, 2, 0},
      {"fast swipe left on the last page stays", -1300, -1200, -2, 3},
      {"beyond the last page stays on the last", -2000, -1200, -0.1f, 3},
      {"half-way between 1 and 2 rounds to even 2", -600, -600, 0, 2},
      {"half-way between 2 and 3 rounds to even 2", -1000, -1000, 0, 2},
  };
  // Above the threshold, a swipe shorter than a page turns one page from its start: -120 at speed
  // -2 goes from 0 to 1. Otherwise the nearest page wins: -250 / 400 gives 0.625 and so 1, -150 /
  // 400 gives 0.375 and so 0, and -900 at speed -3 travelled more than 400, so 2.25 becomes 2.
  // Results are held to 0..3, so -2000, which would be page 5, gives 3.
  for (const auto& c : cases)
    EXPECT_EQ(HorizontalPager::SnapPage(c.position, c.start, c.speed, 400, 4, 1), c.expected) << c.name;
  EXPECT_EQ(HorizontalPager::PageIndex(-300, 0), 0) << "a zero width is no division";
}

class PagingTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = engine::Prefabs::Instantiate("Widgets/hdpi/HorizontalPager", engine::Ui::canvas());
    pager = root->FindChild("_pager")->FindComponent<HorizontalPager>();
    dots = root->FindChild("_dots")->FindComponent<PagerTogglePanel>();
    // Lets the prefab lay out its pages and dots before a test reads widths or counts.
    Step(3);
  }
  float ContentX() const { return pager->scrollRect()->contentPosition().x; }
  engine::SceneObject* root = nullptr;
  HorizontalPager* pager = nullptr;
  PagerTogglePanel* dots = nullptr;
};

TEST_F(PagingTest, LaysOutPagesDrivesDotsAndArrows) {
  ASSERT_NE(pager, nullptr);
  EXPECT_EQ(pager->pagesCount(), 3);
  ASSERT_EQ(dots->toggles().size(), 3u);
  EXPECT_TRUE(dots->toggles()[0]->isOn());
  EXPECT_FALSE(pager->prevButton->sceneObject()->isActive());
  EXPECT_TRUE(pager->nextButton->sceneObject()->isActive());
  const float width = pager->scrollRect()->viewportSize().x;

  std::vector<int> changes;
  pager->onPageChanged.Add([&](const int& p) { changes.push_back(p); });
  pager->ScrollTo(99);
  Step(120);
  EXPECT_FLOAT_EQ(ContentX(), -2 * width) << "snapped exactly onto the last page";
  EXPECT_FALSE(pager->isSnapping());
  EXPECT_TRUE(dots->toggles()[2]->isOn());
  EXPECT_FALSE(pager->nextButton->sceneObject()->isActive()) << "the last page hides the next arrow";
  EXPECT_TRUE(pager->prevButton->sceneObject()->isActive());
  // No Step follows, so both reports must come from within ScrollTo: 99 was clamped to page 2 and
  // -1 to page 0.
  pager->ScrollTo(-1);
  EXPECT_EQ(changes, (std::vector<int>{2, 0})) << "the clamped pages are reported";

  // Pressing the second dot turns the pager there.
  Step(120);
  dots->onTogglePressed.Invoke(1);
  Step(120);
  EXPECT_FLOAT_EQ(ContentX(), -width);
}

TEST_F(PagingTest, SwipeSpeedIsMeasuredOnTheEngineClock) {
  const float width = pager->scrollRect()->viewportSize().x;
  // The drag has to begin before the content is moved, so that the swipe is measured from page 0
  // and its time includes the six frames.
  pager->OnBeginDrag();
  pager->scrollRect()->SetContentPosition({-width * 0.3f, 0});
  Step(6, 1.0f / 60);  // 0.3 page in a tenth of a second is a fast swipe
  EXPECT_FLOAT_EQ(ContentX(), -width * 0.3f);
  pager->OnEndDrag();
  Step(120);
  EXPECT_FLOAT_EQ(ContentX(), -width) << "a short fast swipe turns one page";

  pager->OnBeginDrag();
  // A fifth of a page beyond page 1 in two seconds is too slow to turn a page, so the nearest one
  // counts: 1.2 rounds to 1.
  pager->scrollRect()->SetContentPosition({-width * 1.2f, 0});
  Step(120, 1.0f / 60);  // two seconds for the same distance: slow
  pager->OnEndDrag();
  Step(120);
  EXPECT_FLOAT_EQ(ContentX(), -width) << "a slow short drag snaps back";
}

TEST_F(PagingTest, ARealFingerSwipeTurnsThePageAndAnUpwardOneLeavesIt) {
  const float width = pager->scrollRect()->viewportSize().x;
  const auto corners = engine::RectTransform::Of(pager->sceneObject())->worldCorners();
  const engine::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  engine::PointerEvents::SendPointerDown(centre);
  // Each move adds 0.05 of the width after one frame, so the finger covers 0.3 of a page in about
  // a tenth of a second, as in the direct test above.
  for (int i = 1; i <= 6; ++i) {
    Step(1, 1.0f / 60);
    engine::PointerEvents::SendPointerMove({centre.x - width * 0.05f * static_cast<float>(i), centre.y});
  }
  EXPECT_TRUE(pager->scrollRect()->isDragging());
  EXPECT_NEAR(ContentX(), -width * 0.3f, 0.5f) << "the pages follow the finger";
  engine::PointerEvents::SendPointerUp({centre.x - width * 0.3f, centre.y});
  Step(120);
  EXPECT_FLOAT_EQ(ContentX(), -width) << "a short fast swipe turns one page";

  engine::PointerEvents::SendPointerDown(centre);
  engine::PointerEvents::SendPointerMove({centre.x, centre.y + 80});
  engine::PointerEvents::SendPointerUp({centre.x, centre.y + 80});
  Step(60);
  EXPECT_FLOAT_EQ(ContentX(), -width) << "a drag across the pages does not move them";
}

TEST_F(PagingTest, CarouselTicksAndStopsWhileTouched) {
  auto* carousel = root->MakeComponent<PagerAutoScroller>();
  // Kept disabled while _pager is assigned, so that the carousel starts ticking with its pager in
  // place.
  carousel->SetEnabled(false);
  carousel->_pager = pager;
  carousel->SetEnabled(true);
  std::vector<int> pages, manual;
  pager->onPageChanged.Add([&](const int& p) { pages.push_back(p); });
  carousel->onPageChangedManually.Add([&](const int& p) { manual.push_back(p); });
  // The first tick reports page 0 and not page 1; the fourth wraps round from the last of the
  // three pages.
  Step(480, 1.0f / 60);  // ticks at 2, 4, 6 and 8 s
  EXPECT_EQ(pages, (std::vector<int>{0, 1, 2, 0}));
  EXPECT_TRUE(manual.empty());
  carousel->OnPointerDown();
  EXPECT_FALSE(carousel->isTicking());
  // A drag without movement still reports a page on release. As the pointer is down, the carousel
  // passes that report on as manual, and does so without a Step.
  pager->OnBeginDrag();
  pager->OnEndDrag();
  EXPECT_EQ(manual.size(), 1u) << "a page change the user made is reported as manual";
  carousel->OnPointerUp();
  EXPECT_TRUE(carousel->isTicking());
}

TEST_F(PagingTest, ToggleDotsAndArrowsEdgeCases) {
  dots->SetPagesCount(5);
  ASSERT_EQ(dots->toggles().size(), 5u);
  dots->SetCurrentPage(3);
  dots->SetPagesCount(3);
  Step(1);
  ASSERT_EQ(dots->toggles().size(), 3u);
  EXPECT_TRUE(dots->toggles()[0]->isOn()) << "fewer pages select the first dot";
  dots->SetCurrentPage(-1);
  EXPECT_TRUE(dots->toggles()[0]->isOn()) << "-1 changes nothing";
  dots->SetCurrentPage(3);
  for (auto* t : dots->toggles()) EXPECT_FALSE(t->isOn()) << "an index equal to the count switches every dot off";
  dots->SetPagesCount(1);
  EXPECT_EQ(dots->toggles().size(), 3u) << "a single page leaves the dots alone";

  auto* arrowsObject = engine::SceneObject::Create("arrows");
  auto* arrows = arrowsObject->MakeComponent<ArrowButtonsIndexView>();
  // Borrows the pager's own buttons. This view switches interactable and is checked by that,
  // whereas the pager hides an arrow by making its object inactive.
  arrows->_leftArrowBtn = pager->prevButton;
  arrows->_rightArrowBtn = pager->nextButton;
  arrows->SetPagesCount(4);
  arrows->SetCurrentPage(0);
  EXPECT_FALSE(pager->prevButton->interactable());
  EXPECT_TRUE(pager->nextButton->interactable());
  arrows->SetCurrentPage(3);
  EXPECT_TRUE(pager->prevButton->interactable());
  EXPECT_FALSE(pager->nextButton->interactable());
  arrows->SetPagesCount(1);
  arrows->SetCurrentPage(0);
  EXPECT_FALSE(pager->prevButton->interactable());
  EXPECT_FALSE(pager->nextButton->interactable());
}

TEST_F(PagingTest, TabChangerStylesHeadersAndIgnoresSurplusIndices) {
  auto* tabsRoot = engine::Prefabs::Instantiate("Widgets/hdpi/Tabs", engine::Ui::canvas());
  auto* tabs = tabsRoot->FindComponent<TabChanger>();
  Step(1);
  ASSERT_EQ(tabs->_tabs.size(), 3u);
  // Red stands for active and blue for inactive, so a single colour channel tells which style a
  // header has.
  auto on = std::make_shared<TabParamsPairColors>();
  on->textColor = engine::Color(1, 0, 0);
  auto off = std::make_shared<TabParamsPairColors>();
  off->textColor = engine::Color(0, 0, 1);
  tabs->_activeParams = on;
  tabs->_inactiveParams = off;
  std::vector<int> changed;
  tabs->onTabChanged.Add([&](const int& i) { changed.push_back(i); });
  // Works only for headers of type TabPairColors, as the result of the cast is used directly.
  auto textOf = [&](int i) { return dynamic_cast<TabPairColors*>(tabs->_tabs[static_cast<size_t>(i)])->_text->color(); };
  tabs->_tabs[1]->_btn->Click();
  tabs->_tabs[1]->_btn->Click();
  EXPECT_EQ(changed, (std::vector<int>{1, 1})) << "pressing the active header raises again";
  EXPECT_FLOAT_EQ(textOf(1).r, 1);
  EXPECT_FLOAT_EQ(textOf(0).b, 1);
  // With three tabs, 3 is still accepted: the event is raised and no header is active. From 4 on
  // the call is ignored, so `changed` keeps its three entries.
  tabs->ManualTabSet(3);
  EXPECT_EQ(changed.back(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(textOf(i).b, 1) << "index = count styles all inactive";
  tabs->ManualTabSet(4);
  EXPECT_EQ(changed.size(), 3u) << "beyond the count nothing happens";
  tabs->SetCurrentPage(0);
  EXPECT_EQ(changed.size(), 3u) << "a pager's page restyles without the event";
  EXPECT_FLOAT_EQ(textOf(0).r, 1);
}

}  // namespace
