// The shared soft shadow darkens the ground just round and under its box, by about as much as
// its five layers add up to, and follows the box's corners, a pill's included.
#include <gtest/gtest.h>

#include <string>

#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "support/TestSupport.h"

namespace {

class SoftShadowTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Ui::SetWindowSize(engine::Ui::kDefaultWindowWidth, engine::Ui::kDefaultWindowHeight);
  }
};

TEST_F(SoftShadowTest, TheGroundDarkensUnderAndBesideTheBoxOnly) {
  engine::SceneObject* root = engine::Prefabs::Instantiate("Widgets/hdpi/SoftShadowsTest", engine::Ui::canvas());
  ASSERT_NE(root, nullptr);
  engine::TemplateParts parts(root);
  Step(3);
  // Offsets from a box's corner or edge in its own units, the canvas's y upwards. The shadow is
  // 6 units lower than its box and reaches 5 past it each side.
  const struct {
    const char* part;
    const char* where;
    int corner;  // worldCorners: 0 bottom left, 1 top left, 2 top right, 3 bottom right
    float dx, dy;
    // The ground's brightness there: white under the layers that reach the point, each of
    // strength / 5 * (1 - 0.12 i) black.
    float brightness;
  } cases[] = {
      {"_box", "below the bottom edge, under all five layers", 0, 80, -4, 0.80f},
      {"_box", "beside the right edge, under the outer four", 3, 1.5f, 20, 0.875f},
      {"_box", "past the shadow's reach below", 0, 80, -16, 1},
      {"_box", "above the top edge (the shadow is lower)", 1, 80, 3, 1},
      {"_round", "below the circle, its shadow stronger", 0, 50, -4, 0.675f},
      {"_round", "in the square's corner, outside the round shadow", 3, -4, 4, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.part) + ": " + c.where);
    auto* rect = engine::RectTransform::Of(parts.GetObject(c.part));
    ASSERT_NE(rect, nullptr);
    const auto corners = rect->worldCorners();
    const engine::Color pixel = engine::Ui::SampleRenderedPixel({corners[c.corner].x + c.dx, corners[c.corner].y + c.dy});
    EXPECT_NEAR(pixel.r, c.brightness, 0.03f);
    EXPECT_NEAR(pixel.b, c.brightness, 0.03f);  // grey: the shadow's own colour
  }
}

}  // namespace
