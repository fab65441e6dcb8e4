/*
 * Scales small textures in place and into copies, then checks size, format and single pixels in
 * each filter mode.
 */
#include <gtest/gtest.h>

#include "engine/media/ImageScaler.h"
#include "engine/media/Texture.h"
#include "support/TestSupport.h"

namespace {

using engine::FilterMode;
using engine::ImageScaler;
using engine::Texture;

class ImageScalerTest : public vorltest::EngineTest {};

TEST_F(ImageScalerTest, ScaleInPlaceTakesTheRequestedSizeAndKeepsTheFormat) {
  for (auto format : {engine::TextureFormat::RGBA32, engine::TextureFormat::RGB24}) {
    auto texture = Texture::Create(40, 20, format);
    texture->Fill({255, 0, 0, 255});
    const auto before = texture->version();
    // One side shrinks and the other grows, so both directions are covered at once. A solid colour
    // must come out exactly the same.
    ASSERT_TRUE(ImageScaler::Scale(*texture, 13, 31, FilterMode::Trilinear));
    EXPECT_EQ(texture->width(), 13);
    EXPECT_EQ(texture->height(), 31);
    EXPECT_EQ(texture->format(), format);
    EXPECT_NE(texture->version(), before) << "views see the change";
    EXPECT_EQ(texture->GetPixel(6, 15), (engine::Color32{255, 0, 0, 255}));
    ASSERT_TRUE(ImageScaler::Scale(*texture, 13, 31, FilterMode::Bilinear)) << "own size resamples once";
    EXPECT_EQ(texture->width(), 13);
  }
  auto texture = Texture::Create(4, 4);
  // A zero side is refused and the texture keeps its old size.
  EXPECT_FALSE(ImageScaler::Scale(*texture, 0, 5, FilterMode::Point));
  EXPECT_EQ(texture->width(), 4);
}

TEST_F(ImageScalerTest, TransparentAreasStayTransparentWithoutFringes) {
  // Left half opaque white, right half fully transparent (with black colour bytes).
  auto source = Texture::Create(64, 64);
  std::string raw(64 * 64 * 4, '\0');
  // Sets all four bytes of the pixels with x below 32; pixel (1, 0) starts at byte 4.
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 32; ++x)
      for (int c = 0; c < 4; ++c) raw[static_cast<size_t>((y * 64 + x) * 4 + c)] = static_cast<char>(255);
  ASSERT_TRUE(source->LoadRawTextureData(raw));
  for (auto mode : {FilterMode::Point, FilterMode::Bilinear, FilterMode::Trilinear}) {
    // Each new pixel covers 3.2 old ones, so the edge at 32 falls at x = 10, while 1 and 18 lie
    // well inside their halves.
    auto scaled = ImageScaler::Scaled(*source, 20, 20, mode, true);
    EXPECT_TRUE(scaled->mipChain());
    EXPECT_EQ(scaled->GetPixel(18, 10).a, 0) << "transparent stays transparent";
    EXPECT_EQ(scaled->GetPixel(1, 10), (engine::Color32{255, 255, 255, 255}));
    // Along the edge the colour of a half-covered pixel stays white, not greyed by the
    // transparent black next to it.
    const auto edge = scaled->GetPixel(10, 10);
    // A pixel with no alpha has no visible colour to check. Averaging colour without regard to
    // alpha would pull a half-covered pixel down to about 127.
    if (edge.a > 0) { EXPECT_GE(edge.r, 250) << static_cast<int>(mode); }
  }
}

}  // namespace
