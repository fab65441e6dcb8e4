/*
 * Builds bundles in memory and loads them back, checking that named assets return intact and that
 * a damaged body gives no bundle at all. The damaged cases are all derived from one good bundle or
 * built beside it, so each differs in a single respect.
 */
#include "engine/media/AssetBundle.h"

#include "engine/media/Texture.h"
#include "support/TestSupport.h"

namespace {

using engine::AssetBundle;

std::string Png(int w, int h) {
  auto t = engine::Texture::Create(w, h);
  t->Fill({10, 20, 30, 255});
  return t->EncodeToPNG();
}

std::vector<AssetBundle::Entry> Sample() {
  // The bytes entry starts with a zero, so its length is given; without it the string would end up
  // empty.
  return {{"frame_0", AssetBundle::Kind::Texture, Png(6, 4)},
          {"meta", AssetBundle::Kind::Text, "{\"fps\":12}"},
          {"raw", AssetBundle::Kind::Bytes, std::string("\0\1\2", 3)}};
}

TEST(AssetBundleTest, RoundTripsNamedAssets) {
  auto bundle = AssetBundle::LoadFromMemory(AssetBundle::Build(Sample()));
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"frame_0", "meta", "raw"}));
  auto texture = bundle->LoadTexture("frame_0");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 6);
  EXPECT_EQ(bundle->LoadTexture("frame_0"), texture);  // loaded once, shared
  EXPECT_EQ(bundle->LoadText("meta"), "{\"fps\":12}");
  EXPECT_EQ(bundle->LoadBytes("raw")->size(), 3u);
  // Asking for an asset as the wrong kind gives null, just like a missing name.
  EXPECT_EQ(bundle->LoadTexture("meta"), nullptr);
  EXPECT_EQ(bundle->LoadTexture("missing"), nullptr);
  EXPECT_FALSE(bundle->LoadText("raw").has_value());

  bundle->Unload(true);
  EXPECT_TRUE(bundle->isUnloaded());
  EXPECT_FALSE(bundle->Contains("meta"));
  // The test still holds the texture, so the object stays valid, but Unload(true) took its pixels:
  // alpha was 255 and now reads 0.
  EXPECT_EQ(texture->GetPixel(0, 0).a, 0);
}

TEST(AssetBundleTest, DamagedBodiesAreRefusedWhole) {
  const std::string good = AssetBundle::Build(Sample());
  std::string flipped = good;
  flipped[good.size() / 2] ^= 0x01;
  std::vector<AssetBundle::Entry> twice = Sample();
  twice.push_back(twice.front());
  // A count far beyond the data, with a checksum that matches it.
  std::string forged = good.substr(0, good.size() - 4);
  forged[8] = forged[9] = forged[10] = forged[11] = '\xff';
  const uint32_t crc = AssetBundle::Crc32(forged);
  // Appends the checksum lowest byte first, so 0xCBF43926 would be stored as 26 39 F4 CB. With a
  // matching checksum, only a check of the count itself can refuse this body.
  for (int i = 0; i < 4; ++i) forged.push_back(static_cast<char>((crc >> (8 * i)) & 0xff));

  struct Case {
    const char* name;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"empty", ""},
      {"not a bundle", Png(2, 2)},
      {"cut short", good.substr(0, good.size() - 10)},
      {"a flipped bit", flipped},
      {"trailing bytes", good + "x"},
      {"a repeated name", AssetBundle::Build(twice)},
      {"forged count", forged},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AssetBundle::LoadFromMemory(c.bytes), nullptr);
  }
  // The standard check value of CRC-32 for these nine digits.
  EXPECT_EQ(AssetBundle::Crc32("123456789"), 0xCBF43926u);
}

}  // namespace
