#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/utils/images/PhotoUtils.h"
#include "engine/media/Texture.h"
#include "net/backend/ServerRecords.h"
#include "platform/GalleryPicker.h"
#include "GifFiles.h"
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
  static std::string Jpeg(int w, int h) {
    auto t = engine::Texture::Create(w, h);
    t->Fill({90, 140, 210, 255});
    return t->EncodeToJPG(90);
  }
  static std::string Png(int w, int h) {
    auto t = engine::Texture::Create(w, h);
    t->Fill({200, 100, 50, 255});
    return t->EncodeToPNG();
  }
  // Two images that loop for ever.
  static std::string Gif() {
    giftest::File file;
    file.width = 12;
    file.height = 8;
    file.globalPalette = giftest::Palette(4);
    file.loopCount = 0;
    file.frames = {giftest::Solid(0, 0, 12, 8, 1), giftest::Noise(2, 2, 6, 4, 4, 7)};
    return giftest::Encode(file);
  }
  // JPEG bytes that say, as a camera does, that the picture is to be turned a quarter clockwise
  // (EXIF orientation 6).
  static std::string TurnedJpeg(int w, int h) {
    const std::string jpeg = Jpeg(w, h);
    const std::string exif("\xff\xe1\x00\x22"
                           "Exif\x00\x00"
                           "MM\x00\x2a\x00\x00\x00\x08"
                           "\x00\x01"
                           "\x01\x12\x00\x03\x00\x00\x00\x01\x00\x06\x00\x00"
                           "\x00\x00\x00\x00",
                           36);
    return jpeg.substr(0, 2) + exif + jpeg.substr(2);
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

TEST_F(PhotoUtilsTest, ResizeScalesDownOnlyWithinBothSides) {
  struct Row {
    int w, h, expectedW, expectedH;
  };
  for (const auto& row : std::vector<Row>{{1000, 3000, 853, 2560},
                                          {4000, 3000, 1920, 1440},
                                          {800, 800, 800, 800},
                                          {100, 50, 100, 50},
                                          {3000, 2000, 2160, 1440},
                                          {100, 20000, 12, 2560}}) {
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

// What the gallery may hand over: each file is refused with a call of its own and nothing
// delivered, or delivered as JPEG within both side limits.
TEST_F(PhotoUtilsTest, PickedFilesAreRefusedOrSentWithinTheBound) {
  const std::string jpegStart = Jpeg(16, 16);
  struct Row {
    std::string name;
    std::function<std::string(const std::string&)> make;
    bool sent;
    int width = 0, height = 0;
  };
  const std::vector<Row> rows{
      {"huge.jpg",
       [&](const std::string& name) {
         const std::string path = File(name, jpegStart);
         fs::resize_file(path, uintmax_t{30} << 20);
         return path;
       },
       false},
      {"x.gif", [&](const std::string& name) { return File(name, "just some text, not a picture"); }, false},
      {"photo.webp", [&](const std::string& name) { return File(name, std::string("RIFF\x24\0\0\0WEBPVP8 ", 16) + "payload"); },
       false},
      {"strip.png", [&](const std::string& name) { return File(name, Png(100, 20000)); }, true, 12, 2560},
      {"camera.jpg", [&](const std::string& name) { return File(name, Jpeg(4000, 3000)); }, true, 1920, 1440},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string path = row.make(row.name);
    std::optional<Picked> got;
    int refusals = 0;
    GalleryPicker::SetNextPickForTests(path);
    PhotoUtils::GetPhoto([&](const FileVorl& file, bool isGif) { got = Picked{file, isGif}; }, [&] { ++refusals; });
    Step(2);
    EXPECT_EQ(got.has_value(), row.sent);
    EXPECT_EQ(refusals, row.sent ? 0 : 1);
    if (!got) continue;
    EXPECT_FALSE(got->isGif);
    EXPECT_EQ(got->file.fileName, "photo.jpg") << "the picked name stays on the device";
    auto decoded = engine::Texture::FromImageBytes(std::string(got->file.data.data.begin(), got->file.data.data.end()));
    ASSERT_TRUE(decoded) << "JPEG bytes";
    EXPECT_EQ(decoded->width(), row.width);
    EXPECT_EQ(decoded->height(), row.height);
  }
}

// A camera's picture is sent the way up it was taken, within the bounds once turned.
TEST_F(PhotoUtilsTest, ACamerasTurnIsAppliedAndTheTurnedPictureBounded) {
  struct Row {
    int w, h, sentW, sentH;
  };
  for (const Row& row : std::vector<Row>{{40, 20, 20, 40}, {4000, 3000, 1440, 1920}}) {
    SCOPED_TRACE(std::to_string(row.w) + "x" + std::to_string(row.h));
    auto got = Pick(File("camera.jpg", TurnedJpeg(row.w, row.h)));
    ASSERT_TRUE(got);
    auto decoded = engine::Texture::FromImageBytes(std::string(got->file.data.data.begin(), got->file.data.data.end()));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width(), row.sentW);
    EXPECT_EQ(decoded->height(), row.sentH);
  }
}

TEST_F(PhotoUtilsTest, PicturesDeclaringTooManyPixelsAreRefusedUndecoded) {
  // A PNG header of 30,000 x 30,000 pixels with no pixel data behind it.
  std::string png = Png(1, 1);
  const auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) png[at + i] = static_cast<char>(v >> (24 - 8 * i));
  };
  put32(16, 30000);
  put32(20, 30000);
  EXPECT_FALSE(PhotoUtils::PreparePhoto(png));
  // A GIF canvas over the decoder's limit goes no further either; nor does a header without images.
  EXPECT_FALSE(PhotoUtils::PreparePhoto(std::string("GIF89a\xff\xff\xff\xff", 10)));
  EXPECT_FALSE(PhotoUtils::PreparePhoto(std::string("GIF89a\x10\x00\x10\x00", 10)));
  EXPECT_TRUE(PhotoUtils::PreparePhoto(Gif()));
}

// A picked GIF goes only when each of its images decodes, and without what the player did not
// mean to send: comments, other programs' application blocks (an editor's notes, a location) and
// bytes after its end. Its loop count stays.
TEST_F(PhotoUtilsTest, PickedImageIsReencodedAndGifIsDecodedAndSentWithoutItsMetadataEachUnderItsTypesName) {
  const std::string gifBytes = Gif();
  std::string marked = gifBytes;
  const std::string comment = std::string("\x21\xfe\x0bhome street\x00", 15);
  const std::string xmp = std::string("\x21\xff\x0bXMP DataXMP\x05where\x00", 21);
  marked.insert(marked.size() - 1, comment + xmp);
  marked += "after the trailer";
  auto gif = Pick(File("dance.gif", marked));
  ASSERT_TRUE(gif);
  EXPECT_TRUE(gif->isGif);
  EXPECT_EQ(gif->file.fileName, "photo.gif");
  EXPECT_EQ(std::string(gif->file.data.data.begin(), gif->file.data.data.end()), gifBytes)
      << "the images and the loop count as they were, nothing else";

  // The signature alone is not a GIF; nor is one whose images stop short.
  for (const std::string& broken : {std::string("GIF89a\x01\x00\x01\x00 not decoded", 22),
                                    gifBytes.substr(0, gifBytes.size() - 8)}) {
    int refusals = 0;
    std::optional<Picked> got;
    GalleryPicker::SetNextPickForTests(File("broken.gif", broken));
    PhotoUtils::GetPhoto([&](const FileVorl& file, bool isGif) { got = Picked{file, isGif}; }, [&] { ++refusals; });
    Step(2);
    EXPECT_FALSE(got);
    EXPECT_EQ(refusals, 1);
  }

  // The name's case does not matter; the bytes decide.
  auto shouted = Pick(File("DANCE.GIF", gifBytes));
  ASSERT_TRUE(shouted);
  EXPECT_TRUE(shouted->isGif);
  EXPECT_EQ(shouted->file.fileName, "photo.gif");
  // A picture named like a GIF is decoded and re-encoded, and named for what it is.
  auto upper = Pick(File("photo.GIF", Png(30, 20)));
  ASSERT_TRUE(upper);
  EXPECT_FALSE(upper->isGif);
  EXPECT_EQ(upper->file.fileName, "photo.jpg");
  auto decoded = engine::Texture::FromImageBytes(
      std::string(upper->file.data.data.begin(), upper->file.data.data.end()));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width(), 30) << "never scaled up";
  EXPECT_EQ(decoded->height(), 20);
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
