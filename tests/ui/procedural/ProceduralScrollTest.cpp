// The procedural homes' scrolling lists under a real finger: what lies under the bottom bar comes
// up above it, the list stops at its end, and a drag on the bar leaves the list alone.
#include <gtest/gtest.h>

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
    const auto corners = engine::RectTransform::Of(host->FindChild(name, true))->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }
  float BottomOf(const char* name) const {
    return engine::RectTransform::Of(host->FindChild(name, true))->GetWorldCorners()[0].y;
  }
  float TopOf(const char* name) const {
    return engine::RectTransform::Of(host->FindChild(name, true))->GetWorldCorners()[1].y;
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

TEST_F(ProceduralScrollTest, ADragOnTheBarLeavesTheListWhereItIs) {
  ShowOnCanvas("BottleLobby");
  auto* pane = host->FindChild("Content", true)->FindComponent<engine::ScrollPane>();
  ASSERT_TRUE(pane);
  DragUp(CentreOf("BottomNav"), 300);
  EXPECT_NEAR(pane->contentPosition().y, 0, 0.5f);
}

}  // namespace
