#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/utils/images/PhotoUtils.h"
#include "engine/media/Texture.h"
#include "net/backend/ServerRecords.h"
#include "platform/GalleryPicker.h"
#include "ImageTestSupport.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using platform::GalleryPicker;
using Vorl::Network::FileVorl;
using Vorl::Utils::PhotoUtils;

struct Picked {
  FileVorl file;
  bool isGif = false;
};

class PhotoUtilsTest : public imagetest::ImageTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GalleryPicker::ResetForTests();
    fs::create_directories(dir);
  }
  void TearDown() override {
    GalleryPicker::ResetForTests();
    PhotoUtils::SetGalleryPetitionDialog(nullptr);
    EngineTest::TearDown();
  }
  std::string File(const std::string& name, const std::string& bytes) {
    const auto path = dir / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }
  static std::string Png(int w, int h) {
    auto t = engine::Texture::Create(w, h);
    t->Fill({200, 100, 50, 255});
    return t->EncodeToPNG();
  }
  // Picks `path` and returns what the callback received once the picker answered.
  std::optional<Picked> Pick(const std::string& path) {
    std::optional<Picked> got;
    GalleryPicker::SetNextPickForTests(path);
    PhotoUtils::GetPhoto([&](const FileVorl& file, bool isGif) { got = Picked{file, isGif}; });
    EXPECT_FALSE(got) << "the picker answers later, on the main thread";
    Step(2);
    return got;
  }
  fs::path dir = fs::path(vorltest::TestDataRoot()) / "gallery";
};

TEST_F(PhotoUtilsTest, ResizedShorterSideIsAlways1440) {
  struct Row {
    int w, h, expectedW, expectedH;
  };
  for (const auto& row : std::vector<Row>{{1000, 3000, 1440, 4320}, {4000, 3000, 1920, 1440}, {800, 800, 1440, 1440},
                                          {100, 50, 2880, 1440}}) {
    auto source = engine::Texture::Create(row.w, row.h);
    source->Fill({10, 200, 30, 255});
    const std::string jpeg = PhotoUtils::ResizePhoto(*source);
    ASSERT_EQ(jpeg.substr(0, 2), "\xFF\xD8") << "JPEG bytes";
    auto decoded = engine::Texture::FromImageBytes(jpeg);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width(), row.expectedW) << row.w << "x" << row.h;
    EXPECT_EQ(decoded->height(), row.expectedH) << row.w << "x" << row.h;
  }
}

TEST_F(PhotoUtilsTest, PickedImageIsReencodedAndGifPassesAsItIs) {
  const std::string gifBytes = "GIF89a\x01\x00\x01\x00 not decoded";
  auto gif = Pick(File("dance.gif", gifBytes));
  ASSERT_TRUE(gif);
  EXPECT_TRUE(gif->isGif);
  EXPECT_EQ(gif->file.fileName, "dance.gif");
  EXPECT_EQ(std::string(gif->file.data.data.begin(), gif->file.data.data.end()), gifBytes);

  // The name's case does not matter; the bytes decide.
  auto shouted = Pick(File("DANCE.GIF", gifBytes));
  ASSERT_TRUE(shouted);
  EXPECT_TRUE(shouted->isGif);
  // A picture named like a GIF is decoded and re-encoded, name kept.
  auto upper = Pick(File("photo.GIF", Png(30, 20)));
  ASSERT_TRUE(upper);
  EXPECT_FALSE(upper->isGif);
  EXPECT_EQ(upper->file.fileName, "photo.GIF");
  auto decoded = engine::Texture::FromImageBytes(
      std::string(upper->file.data.data.begin(), upper->file.data.data.end()));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->height(), 1440);
  EXPECT_EQ(decoded->width(), 2160);
}

TEST_F(PhotoUtilsTest, CancelMissingOrBrokenFilesCallNothingBack) {
  vorltest::LogCapture log;
  EXPECT_FALSE(Pick(""));
  EXPECT_FALSE(Pick((dir / "gone.png").string()));
  EXPECT_TRUE(log.Contains("File not found at " + (dir / "gone.png").string(), engine::LogLevel::Error));
  EXPECT_FALSE(Pick(File("broken.png", "not a picture")));
  EXPECT_FALSE(Pick(File("empty.gif", "")));
  EXPECT_FALSE(Pick(File("fake.gif", "<script>not a gif</script>"))) << "a GIF's name alone sends nothing";
  // Past the size limit nothing is read, however good its start.
  const std::string big = File("big.gif", "GIF89a\x01\x00\x01\x00");
  fs::resize_file(big, PhotoUtils::kMaxPickedBytes + 1);
  EXPECT_FALSE(Pick(big));
  EXPECT_TRUE(log.Contains("Picked file is too large to send: " + big, engine::LogLevel::Error));
}

TEST_F(PhotoUtilsTest, MissingPermissionExplainsAsksAndStillPicks) {
  GalleryPicker::SetPermissionForTests(false, true);
  int petitions = 0;
  PhotoUtils::SetGalleryPetitionDialog([&] { ++petitions; });
  vorltest::LogCapture log;
  auto picked = Pick(File("me.png", Png(10, 10)));
  EXPECT_TRUE(picked);
  EXPECT_TRUE(log.Contains("You must get permission to photo album!"));
  EXPECT_EQ(petitions, 1);
  EXPECT_EQ(GalleryPicker::permissionRequestsForTests(), 1);
  // Granted now: no second explanation.
  EXPECT_TRUE(Pick(File("me2.png", Png(10, 10))));
  EXPECT_EQ(petitions, 1);
}

TEST_F(PhotoUtilsTest, NewPickReplacesThePendingCallback) {
  int first = 0, second = 0;
  GalleryPicker::SetNextPickForTests(File("a.png", Png(8, 8)));
  PhotoUtils::GetPhoto([&](const FileVorl&, bool) { ++first; });
  GalleryPicker::SetNextPickForTests(File("b.png", Png(8, 8)));
  PhotoUtils::GetPhoto([&](const FileVorl&, bool) { ++second; });
  Step(2);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 2) << "both answers reach the one pending callback";
}

}  // namespace
