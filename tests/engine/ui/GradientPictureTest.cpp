// Radial and diamond gradients as shared pictures: the colour at the middle, along the axes, on
// the diagonal and at the edges for each shape, the offset and zoom, rounded corners, the linear
// gradients that need no picture, and names no gradient of ours has.
#include <gtest/gtest.h>

#include <string>

#include "engine/loop/Scene.h"
#include "engine/ui/GradientPicture.h"
#include "engine/ui/UiEffects.h"
#include "support/TestSupport.h"

namespace {

using engine::Color;
using engine::GradientPicture;

// Runs gradient pictures through their addresses: a shape, offset, zoom and set of colour keys
// become a string, PixelOf turns that string into one pixel, and the tests compare the pixel with
// a level worked out by hand. The black-to-white ramp built here serves most of the cases, because
// a grey level on it equals the position along the gradient, so 0.5 means halfway out. The last
// tests check when the UiGradient component offers such an address at all, and that a malformed
// one yields a transparent pixel.
engine::Gradient BlackToWhite() {
  engine::Gradient g;
  g.colorKeys = {{Color::black(), 0}, {Color::white(), 1}};
  return g;
}

// Levels agree to within what half a pixel moves them along the gradient.
void ExpectGrey(const Color& c, float level, const std::string& where) {
  // Each channel is checked on its own, so a tinted pixel of the right brightness still fails.
  // Alpha has a tighter bound because it doesn't change along the ramp.
  EXPECT_NEAR(c.r, level, 0.04f) << where;
  EXPECT_NEAR(c.g, level, 0.04f) << where;
  EXPECT_NEAR(c.b, level, 0.04f) << where;
  EXPECT_NEAR(c.a, 1.0f, 0.01f) << where;
}

// The expected levels follow from the distance to the middle, measured in half sides, divided by
// the zoom and shifted by the offset, then held to 0..1. Radial uses the straight-line distance
// and diamond the sum of both axes. At kQuarter on both axes each part is 0.5, so radial gives
// sqrt(0.25 + 0.25) = 0.707 and diamond 0.5 + 0.5 = 1. Offset -0.5 at kQuarter on one axis gives
// 0.5 - 0.5 = 0, and zoom 100, held to 10, gives 1 / 10 = 0.1 at the edge.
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
    // Red alone stands for the level, since the ramp's three channels are equal.
    EXPECT_NEAR(pixel.r, c.grey, 0.03f) << c.where << " " << address;
    EXPECT_NEAR(pixel.a, 1.0f, 0.01f) << c.where;
  }
  // Three keys: the middle key's colour halfway out.
  engine::Gradient three;
  // The first half of this gradient raises only red and the second half raises green and blue, so
  // a pixel shows which pair of keys it was blended from.
  three.colorKeys = {{Color::black(), 0}, {Color(1, 0, 0), 0.5f}, {Color::white(), 1}};
  const Color red = GradientPicture::PixelOf(GradientPicture::Address(GradientPicture::Shape::Radial, 0, 1, three), kQuarter, kMid);
  EXPECT_NEAR(red.r, 1.0f, 0.03f);
  EXPECT_NEAR(red.g, 0.0f, 0.03f);
  const Color middle = GradientPicture::PixelOf(GradientPicture::Address(GradientPicture::Shape::Diamond, 0, 1, three), kMid, kMid);
  // Red climbs from 0 to 1 within half the gradient, twice as steep as the plain ramp, so the
  // half-pixel shift at the middle weighs double and the bound is wider than for green.
  EXPECT_NEAR(middle.r, 0.0f, 0.04f) << "middle, near black on its way to red";
  EXPECT_NEAR(middle.g, 0.0f, 0.01f);
  ExpectGrey(GradientPicture::PixelOf(GradientPicture::Address(GradientPicture::Shape::Radial, 0, 1, three), kEnd, kEnd), 1, "corner");
}

// A template that rounds its corners: clear outside each corner's arc, the gradient inside it and
// along the straight edges; shares past a half are held there.
TEST(GradientPictureTest, RoundedCornersAreClearOutsideTheirArcs) {
  constexpr int kEnd = GradientPicture::kSide - 1;
  constexpr int kMid = GradientPicture::kSide / 2;
  const std::string address = GradientPicture::Address(GradientPicture::Shape::Radial, 0, 1, BlackToWhite());
  // The suffix is appended to a finished address. Its two numbers are the corner radius across and
  // down, as shares of the picture's side; the 0.05:0.25 rows tell the two apart.
  const struct {
    const char* corner;
    int x, y;
    float alpha;
    const char* where;
  } cases[] = {
      {"", 0, 0, 1, "no corners: the corner pixel is drawn"},
      {"/round:0.25:0.25", 0, 0, 0, "the corner"},
      {"/round:0.25:0.25", 4, 4, 0, "outside the arc"},
      {"/round:0.25:0.25", kEnd - 4, kEnd - 4, 0, "outside the opposite arc"},
      {"/round:0.25:0.25", 12, 12, 1, "inside the arc"},
      {"/round:0.25:0.25", 0, kMid, 1, "the middle of an edge"},
      {"/round:0.25:0.25", kMid, kMid, 1, "the middle"},
      {"/round:0.05:0.25", 1, 1, 0, "a narrow radius across, a tall one down"},
      {"/round:0.05:0.25", 4, 30, 1, "below the tall arc"},
      {"/round:3:3", kMid, 2, 1, "held to a half: a circle, its top"},
      {"/round:3:3", 8, 8, 0, "held to a half: a circle, its corner"},
  };
  for (const auto& c : cases) {
    const Color pixel = GradientPicture::PixelOf(address + c.corner, c.x, c.y);
    EXPECT_NEAR(pixel.a, c.alpha, 0.05f) << c.where;
  }
  // Inside, the gradient is unchanged.
  const Color plain = GradientPicture::PixelOf(address, 20, kMid);
  // Column 20 in the middle row lies on the straight part of the left edge, away from the arcs, so
  // rounding must leave its colour alone.
  const Color rounded = GradientPicture::PixelOf(address + "/round:0.25:0.25", 20, kMid);
  EXPECT_NEAR(rounded.r, plain.r, 0.01f);
}

// The test on this fixture builds a scene object with a component, while the others here call only
// static functions on an address.
class GradientEffectTest : public vorltest::EngineTest {};

TEST_F(GradientEffectTest, OnlyRadialAndDiamondGradientsArePictures) {
  auto& effect = *engine::SceneObject::Create("Gradient")->MakeComponent<engine::UiGradient>();
  effect.SetEffectGradient(BlackToWhite());
  // No direction has been set yet, so this also pins horizontal as the component's default.
  EXPECT_EQ(effect.pictureAddress(), "") << "horizontal";
  effect.SetDirection(engine::UiGradient::Direction::Vertical);
  EXPECT_EQ(effect.pictureAddress(), "");
  effect.SetDirection(engine::UiGradient::Direction::Radial);
  effect.SetZoom(1.2f);
  // The offset was never set, so the expected address also pins its default of 0.
  EXPECT_EQ(effect.pictureAddress(), GradientPicture::Address(GradientPicture::Shape::Radial, 0, 1.2f, BlackToWhite()));
  effect.SetDirection(engine::UiGradient::Direction::Diamond);
  // rfind with position 0 can match only at the very start, which makes this a prefix check.
  EXPECT_EQ(effect.pictureAddress().rfind("image://vorlgradient/diamond/", 0), 0u);
  // The direction is still diamond, so the empty address here comes from the missing colour keys
  // alone.
  effect.SetEffectGradient({});
  EXPECT_EQ(effect.pictureAddress(), "") << "no colours, no picture";
}

// The addresses break one piece at a time: scheme, shape, offset, zoom, keys, then the corner
// suffix. "nan" is the subtle one, since common number parsers accept it and it has to be turned
// down by value.
TEST(GradientPictureTest, NamesNoGradientOfOursHasGiveAClearPixel) {
  for (const char* address : {"", "image://vorlgradient/", "image://vorlgradient/conic/0/1/0:FF000000",
                              "image://vorlgradient/radial/x/1/0:FF000000", "image://vorlgradient/radial/0/nan/0:FF000000",
                              "image://vorlgradient/radial/0/1/", "image://vorlgradient/radial/0/1/0-FF000000",
                              "image://vorlgradient/radial/0/1/0:zz", "image://vorlshadow/1/2/3/FF000000",
                              "image://vorlgradient/radial/0/1/0:FF000000/round:x:0.1",
                              "image://vorlgradient/radial/0/1/0:FF000000/round:0.1",
                              "image://vorlgradient/radial/0/1/0:FF000000/square:0.1:0.1",
                              "image://vorlgradient/radial/0/1/0:FF000000/round:0.1:0.1/more"}) {
    const Color pixel = GradientPicture::PixelOf(address, 3, 3);
    EXPECT_EQ(pixel.a, 0.0f) << address;
  }
}

}  // namespace
