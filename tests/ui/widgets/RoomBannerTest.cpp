/*
 * Drives a room banner through its slide in, its delayed slide out and repeated calls. The fixture
 * builds the object tree by hand and keeps the container and opacity group that the banner
 * exposes. The tests then alternate Show or Hide with Step and read position, opacity and active
 * state between frames.
 */
#include <gtest/gtest.h>

#include "engine/loop/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"
#include "support/TestSupport.h"
#include "ui/widgets/effects/ARoomBanner.h"

namespace {

using namespace Vorl::Widgets;

class StreakBanner : public ARoomBanner {};

class RoomBannerTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    vorltest::EngineTest::SetUp();
    engine::SceneObject* root = engine::SceneObject::Create("Banner");
    root->MakeComponent<engine::RectTransform>();
    engine::SceneObject* container = engine::SceneObject::Create("_animatedContainer", root);
    container->MakeComponent<engine::RectTransform>();
    // Made after the container, so the container starts at index 0; index 1 after Show proves it
    // was moved in front.
    engine::SceneObject::Create("sibling", root)->MakeComponent<engine::RectTransform>();
    banner = root->MakeComponent<StreakBanner>();
    rt = banner->_animatedContainer;
    group = banner->_canvasGroup;
  }
  float x() const { return rt->anchoredPosition().x; }
  StreakBanner* banner = nullptr;
  engine::RectTransform* rt = nullptr;
  engine::OpacityGroup* group = nullptr;
};

TEST_F(RoomBannerTest, EntersFromTheRightAndLeavesToTheLeft) {
  ASSERT_NE(rt, nullptr);
  ASSERT_NE(group, nullptr);
  banner->sceneObject()->SetActive(false);
  banner->Show();
  EXPECT_TRUE(banner->sceneObject()->isActive()) << "a hidden banner is shown";
  EXPECT_FLOAT_EQ(x(), 200);
  EXPECT_FLOAT_EQ(group->alpha(), 0);
  EXPECT_EQ(rt->GetSiblingIndex(), 1) << "drawn on top of its siblings";
  Step(18);  // 0.3 s: half way, in-out cubic is at its middle
  EXPECT_NEAR(x(), 100, 2);
  // With the 18 frames before, this makes 48 frames or 0.8 s, past the 0.6 s that the half-way
  // point at 0.3 s implies.
  Step(30);
  EXPECT_FLOAT_EQ(x(), 0);
  EXPECT_FLOAT_EQ(group->alpha(), 1);

  // A second show jumps back to the right and enters again.
  banner->Show();
  EXPECT_FLOAT_EQ(x(), 200);
  EXPECT_FLOAT_EQ(group->alpha(), 0);
  Step(40);

  banner->Hide();
  Step(6);  // within the 0.15 s delay nothing moves
  EXPECT_FLOAT_EQ(x(), 0);
  EXPECT_FLOAT_EQ(group->alpha(), 1);
  Step(50);
  EXPECT_FLOAT_EQ(x(), -200);
  EXPECT_FALSE(banner->sceneObject()->isActive());
}

TEST_F(RoomBannerTest, ASecondHideFinishesTheFirstAtOnce) {
  banner->Show();
  Step(40);
  banner->Hide();
  // Three frames are 0.05 s, so the first hide is still in its 0.15 s delay when the second one
  // arrives.
  Step(3);
  banner->Hide();
  EXPECT_FLOAT_EQ(x(), -200) << "the first hide's steps ran at once";
  EXPECT_FALSE(banner->sceneObject()->isActive());
  int taps = 0;
  banner->Initialize([&] { ++taps; });
  banner->OnPressed();
  EXPECT_EQ(taps, 1);
}

}  // namespace
