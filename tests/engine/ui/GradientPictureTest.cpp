// Radial and diamond gradients as shared pictures: the colour at the middle, along the axes, on
// the diagonal and at the edges for each shape, the offset and zoom, the linear gradients that
// need no picture, and names no gradient of ours has.
#include <gtest/gtest.h>

#include <string>

#include "engine/loop/Scene.h"
#include "engine/ui/GradientPicture.h"
#include "engine/ui/UiEffects.h"
#include "support/TestSupport.h"

namespace {

using engine::Color;
using engine::GradientPicture;

engine::Gradient BlackToWhite() {
  engine::Gradient g;
  g.colorKeys = {{Color::black(), 0}, {Color::white(), 1}};
  return g;
}

// Levels agree to within what half a pixel moves them along the gradient.
void ExpectGrey(const Color& c, float level, const std::string& where) {
  EXPECT_NEAR(c.r, level, 0.04f) << where;
  EXPECT_NEAR(c.g, level, 0.04f) << where;
  EXPECT_NEAR(c.b, level, 0.04f) << where;
  EXPECT_NEAR(c.a, 1.0f, 0.01f) << where;
}

TEST(GradientPictureTest, EachShapeRunsFromItsMiddleToItsEdges) {
  constexpr int kEnd = GradientPicture::kSide - 1;
  constexpr int kMid = GradientPicture::kSide / 2;
  constexpr int kQuarter = GradientPicture::kSide * 3 / 4;
  const struct {
    GradientPicture::Shape shape;
    float offset, zoom;
    int x, y;
    float grey;
    const char* where;
  } cases[] = {
      {GradientPicture::Shape::Radial, 0, 1, kMid, kMid, 0.0f, "radial middle"},
      {GradientPicture::Shape::Radial, 0, 1, kQuarter, kMid, 0.5f, "radial halfway along an axis"},
      {GradientPicture::Shape::Radial, 0, 1, kQuarter, kQuarter, 0.707f, "radial halfway along the diagonal"},
      {GradientPicture::Shape::Radial, 0, 1, kEnd, kMid, 1.0f, "radial middle of an edge"},
      {GradientPicture::Shape::Radial, 0, 1, kEnd, kEnd, 1.0f, "radial corner, past the circle"},
      {GradientPicture::Shape::Diamond, 0, 1, kMid, kMid, 0.0f, "diamond middle"},
      {GradientPicture::Shape::Diamond, 0, 1, kQuarter, kMid, 0.5f, "diamond halfway along an axis"},
      {GradientPicture::Shape::Diamond, 0, 1, kQuarter, kQuarter, 1.0f, "diamond halfway along the diagonal"},
      {GradientPicture::Shape::Diamond, 0, 1, kEnd, kMid, 1.0f, "diamond middle of an edge"},
      {GradientPicture::Shape::Radial, 0, 2, kEnd, kMid, 0.5f, "zoom 2 reaches half way at the edge"},
      {GradientPicture::Shape::Radial, 0.5f, 1, kMid, kMid, 0.5f, "offset 0.5 starts half way"},
      {GradientPicture::Shape::Diamond, -0.5f, 1, kQuarter, kMid, 0.0f, "offset -0.5 holds the first colour longer"},
      {GradientPicture::Shape::Radial, 0, 100, kEnd, kMid, 0.1f, "zoom is held to 10"},
  };
  for (const auto& c : cases) {
    const std::string address = GradientPicture::Address(c.shape, c.offset, c.zoom, BlackToWhite());
    // Pixel centres sit half a pixel off the points named, so allow for the step between them.
    const Color pixel = GradientPicture::PixelOf(address, c.x, c.y);
    EXPECT_NEAR(pixel.r, c.grey, 0.03f) << c.where << " " << address;
    EXPECT_NEAR(pixel.a, 1.0f, 0.01f) << c.where;
  }
  // Three keys: the middle key's colour halfway out.
  engine::Gradient three;
  three.colorKeys = {{Color::black(), 0}, {Color(1, 0, 0), 0.5f}, {Color::white(), 1}};
  const Color red = GradientPicture::PixelOf(GradientPicture::Address(GradientPicture::Shape::Radial, 0, 1, three), kQuarter, kMid);
  EXPECT_NEAR(red.r, 1.0f, 0.03f);
  EXPECT_NEAR(red.g, 0.0f, 0.03f);
  const Color middle = GradientPicture::PixelOf(GradientPicture::Address(GradientPicture::Shape::Diamond, 0, 1, three), kMid, kMid);
  EXPECT_NEAR(middle.r, 0.0f, 0.04f) << "middle, near black on its way to red";
  EXPECT_NEAR(middle.g, 0.0f, 0.01f);
  ExpectGrey(GradientPicture::PixelOf(GradientPicture::Address(GradientPicture::Shape::Radial, 0, 1, three), kEnd, kEnd), 1, "corner");
}

class GradientEffectTest : public vorltest::EngineTest {};

TEST_F(GradientEffectTest, OnlyRadialAndDiamondGradientsArePictures) {
  auto& effect = *engine::SceneObject::Create("Gradient")->MakeComponent<engine::UiGradient>();
  effect.SetEffectGradient(BlackToWhite());
  EXPECT_EQ(effect.pictureAddress(), "") << "horizontal";
  effect.SetDirection(engine::UiGradient::Direction::Vertical);
  EXPECT_EQ(effect.pictureAddress(), "");
  effect.SetDirection(engine::UiGradient::Direction::Radial);
  effect.SetZoom(1.2f);
  EXPECT_EQ(effect.pictureAddress(), GradientPicture::Address(GradientPicture::Shape::Radial, 0, 1.2f, BlackToWhite()));
  effect.SetDirection(engine::UiGradient::Direction::Diamond);
  EXPECT_EQ(effect.pictureAddress().rfind("image://vorlgradient/diamond/", 0), 0u);
  effect.SetEffectGradient({});
  EXPECT_EQ(effect.pictureAddress(), "") << "no colours, no picture";
}

TEST(GradientPictureTest, NamesNoGradientOfOursHasGiveAClearPixel) {
  for (const char* address : {"", "image://vorlgradient/", "image://vorlgradient/conic/0/1/0:FF000000",
                              "image://vorlgradient/radial/x/1/0:FF000000", "image://vorlgradient/radial/0/nan/0:FF000000",
                              "image://vorlgradient/radial/0/1/", "image://vorlgradient/radial/0/1/0-FF000000",
                              "image://vorlgradient/radial/0/1/0:zz", "image://vorlshadow/1/2/3/FF000000"}) {
    const Color pixel = GradientPicture::PixelOf(address, 3, 3);
    EXPECT_EQ(pixel.a, 0.0f) << address;
  }
}

}  // namespace
