// The sample arm as the window shows it, on whichever scene graph draws (this program runs under
// the offscreen platform's software scene graph and once more through OpenGL): slots sharing a
// page and blend mode draw as one run, additive and multiply slots blend as they say, and tint,
// alpha and mirroring change what shows.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/loop/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/Ui.h"
#include "sandbox/SkeletonSamples.h"
#include "support/TestSupport.h"

namespace {

class SkeletonDrawingTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Ui::SetWindowSize(engine::Ui::kDefaultWindowWidth, engine::Ui::kDefaultWindowHeight);
    auto* object = engine::SceneObject::Create("Arm", engine::Ui::canvas());
    rect = object->MakeComponent<engine::RectTransform>();
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSize({300, 300});
    skeleton = object->MakeComponent<engine::SkeletonAnimation>();
    const auto sample = sandbox::skeleton_samples::Arm();
    std::string error;
    auto data = engine::ReadSkeletonData(sample.json, error);
    ASSERT_TRUE(data) << error;
    ASSERT_TRUE(engine::LoadSkeletonPages(*data, [&](const std::string&) { return std::optional<std::string>(sample.pages[0].second); }, error));
    skeleton->SetSkeletonData(data);
    skeleton->Initialize(true);
  }
  // The canvas colour at a point of the skeleton's own space (its origin at the element's centre).
  engine::Color At(float x, float y) const {
    const auto c = rect->worldCorners();
    return engine::Ui::SampleRenderedPixel({(c[0].x + c[2].x) / 2 + x, (c[0].y + c[2].y) / 2 + y});
  }
  static bool Blue(const engine::Color& c) { return c.b > 0.7f && c.r < 0.35f; }
  engine::RectTransform* rect = nullptr;
  engine::SkeletonAnimation* skeleton = nullptr;
};

TEST_F(SkeletonDrawingTest, SlotsDrawInRunsWithTheirBlendModes) {
  // upper, lower and hand (normal), glow (additive), shade (multiply): three runs.
  EXPECT_EQ(skeleton->drawnRuns(), 3);
  EXPECT_TRUE(Blue(At(30, 0))) << "the upper arm's region";
  const engine::Color plain = At(85, 7), shaded = At(85, 0);
  EXPECT_GT(plain.g, 0.6f) << "the forearm's green";
  EXPECT_NEAR(shaded.g, plain.g * 0.5f, 0.08f) << "multiplied by the grey shade";
  const engine::Color hand = At(110, 0);
  EXPECT_GT(hand.r, 0.9f);
  EXPECT_GT(hand.g, 0.8f) << "the orange hand brightened by the additive glow";
  EXPECT_FALSE(Blue(At(-30, 0)));
}

TEST_F(SkeletonDrawingTest, TintAlphaAndMirroringChangeWhatShows) {
  skeleton->SetColor(engine::Color(0.5f, 0.5f, 0.5f, 1));
  Step(1, 0);
  EXPECT_NEAR(At(30, 0).b, 0.85f * 0.5f, 0.08f) << "tinted by half";
  skeleton->SetColor(engine::Color::white());
  skeleton->SetAlpha(0);
  Step(1, 0);
  EXPECT_FALSE(Blue(At(30, 0))) << "fully transparent";
  EXPECT_EQ(skeleton->drawnRuns(), 0);
  skeleton->SetAlpha(1);
  skeleton->SetMirrored(true);
  Step(1, 0);
  EXPECT_TRUE(Blue(At(-30, 0))) << "mirrored to the left";
  EXPECT_FALSE(Blue(At(30, 0)));
}

TEST_F(SkeletonDrawingTest, AnimatedFramesFollowThePose) {
  ASSERT_TRUE(skeleton->SetAnimation(0, "wave", false));
  Step(8, 0.125f);
  // At 1 s the upper arm stands up from (10, 20): its region's middle is at (10, 50).
  EXPECT_TRUE(Blue(At(10, 50)));
  EXPECT_FALSE(Blue(At(30, 0)));
  EXPECT_EQ(skeleton->drawnRuns(), 3) << "shade, glow, then the three normal slots";
}

}  // namespace
