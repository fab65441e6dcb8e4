// The procedural homes' scrolling lists under a real finger: what lies under the bottom bar comes
// up above it, the list stops at its end, and a drag on the bar leaves the list alone; every
// home's column keeps the definition's paddings inside its list.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/loop/Scene.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiLayout.h"
#include "support/TestSupport.h"
#include "ui/procedural/ProceduralBuilderFixture.h"
#include "ui/procedural/ProceduralUIController.h"

namespace {

class ProceduralScrollTest : public vorltest::ProceduralBuilderFixture {
 protected:
  void ShowOnCanvas(const char* screen) {
    hostRect->SetParent(engine::Ui::canvas(), false);
    hostRect->FillParent();
    controller->BuildScreen(screen, hostRect);
    Step(40);
  }
  engine::Vector2 CentreOf(const char* name) const {
    const auto corners = engine::RectTransform::Of(host->FindChild(name, true))->worldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }
  float BottomOf(const char* name) const {
    return engine::RectTransform::Of(host->FindChild(name, true))->worldCorners()[0].y;
  }
  float TopOf(const char* name) const {
    return engine::RectTransform::Of(host->FindChild(name, true))->worldCorners()[1].y;
  }
  // A finger pressed at a point and moved up over ten frames, then lifted.
  void DragUp(engine::Vector2 from, float units) {
    engine::PointerEvents::SendPointerDown(from);
    for (int i = 1; i <= 10; ++i) {
      Step(1, 1.0f / 60);
      engine::PointerEvents::SendPointerMove({from.x, from.y + units * static_cast<float>(i) / 10});
    }
    engine::PointerEvents::SendPointerUp({from.x, from.y + units});
    Step(90, 1.0f / 60);
  }
};

TEST_F(ProceduralScrollTest, AFingerBringsTheBannerUnderTheBarUpAndTheListStopsAtItsEnd) {
  ShowOnCanvas("BottleLobby");
  auto* pane = host->FindChild("Content", true)->FindComponent<engine::ScrollPane>();
  ASSERT_TRUE(pane);
  ASSERT_GT(pane->contentSize().y, pane->viewportSize().y) << "the home is taller than its place";
  ASSERT_LT(BottomOf("HallOfFame"), TopOf("BottomNav")) << "the last banner starts under the bar";

  DragUp(CentreOf("RatingsShortcut"), 400);
  EXPECT_NEAR(pane->contentPosition().y, pane->contentSize().y - pane->viewportSize().y, 1) << "held at the list's end";
  EXPECT_GE(BottomOf("HallOfFame"), TopOf("BottomNav") - 0.5f) << "the last banner stands clear of the bar";

  // Back down: the list stops at its start.
  engine::PointerEvents::SendPointerDown(CentreOf("CarromBanner"));
  for (int i = 1; i <= 10; ++i) {
    Step(1, 1.0f / 60);
    engine::PointerEvents::SendPointerMove({CentreOf("CarromBanner").x, CentreOf("CarromBanner").y - 60});
  }
  engine::PointerEvents::SendPointerUp(CentreOf("CarromBanner"));
  Step(90, 1.0f / 60);
  EXPECT_NEAR(pane->contentPosition().y, 0, 1);
}

// Every home's column stands inside its scrolling list, kept clear of its sides by the
// definition's paddings (16 each side, 8 above the first), and a child the column stretches
// takes the whole room between them: read from the laid-out items, at the canvas's width.
TEST_F(ProceduralScrollTest, EveryHomesColumnKeepsItsPaddingsInsideTheList) {
  for (const char* screen : {"CarromLobby", "CarromBetsLobby", "BottleLobby", "ChatLobby", "ProfileInfo",
                             "BottleWithFriend", "Competition"}) {
    SCOPED_TRACE(screen);
    ShowOnCanvas(screen);
    engine::SceneObject* content = host->FindChild("Content", true);
    ASSERT_TRUE(content);
    engine::SceneObject* column = content->FindChild("_children", true);
    ASSERT_TRUE(column);
    const auto list = engine::RectTransform::Of(content)->worldCorners();
    const float listWidth = list[2].x - list[0].x;
    ASSERT_GT(listWidth, 100);
    int shown = 0;
    float firstTop = -1e9f;
    for (engine::SceneObject* child : column->children()) {
      if (!child->isActiveInTree()) continue;
      const auto c = engine::RectTransform::Of(child)->worldCorners();
      SCOPED_TRACE(child->name());
      EXPECT_NEAR(c[0].x, list[0].x + 16, 0.5f) << "the left padding";
      EXPECT_NEAR(c[2].x, list[2].x - 16, 0.5f) << "the right padding: the child fits the column";
      firstTop = std::max(firstTop, c[1].y);
      ++shown;
    }
    if (shown > 0) { EXPECT_NEAR(firstTop, list[1].y - 8, 0.5f) << "the top padding above the first child"; }
    // The top bar's row keeps 16 free at either end too.
    if (engine::SceneObject* bar = host->FindChild("TopBar", true)) {
      const auto b = engine::RectTransform::Of(bar)->worldCorners();
      float left = 1e9f, right = -1e9f;
      for (engine::SceneObject* child : bar->FindChild("_children", true)->children()) {
        if (!child->isActiveInTree()) continue;
        const auto c = engine::RectTransform::Of(child)->worldCorners();
        left = std::min(left, c[0].x);
        right = std::max(right, c[2].x);
      }
      EXPECT_NEAR(left, b[0].x + 16, 0.5f) << "the bar's left padding";
      EXPECT_LE(right, b[2].x - 16 + 0.5f) << "the bar's right padding";
    }
    controller->Reset();
    Step(2);
  }
}

TEST_F(ProceduralScrollTest, ADragOnTheBarLeavesTheListWhereItIs) {
  ShowOnCanvas("BottleLobby");
  auto* pane = host->FindChild("Content", true)->FindComponent<engine::ScrollPane>();
  ASSERT_TRUE(pane);
  DragUp(CentreOf("BottomNav"), 300);
  EXPECT_NEAR(pane->contentPosition().y, 0, 0.5f);
}

}  // namespace
