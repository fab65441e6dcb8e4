/*
 * Checks how a Texture turns encoded pictures and raw bytes into pixels and back, and how
 * TextureImageProvider hands those pixels to QML. Inputs are drawn as a QImage, encoded in memory
 * by Encode() and loaded through LoadImage or FromImageBytes, so no test data files are needed. Qt
 * counts rows from the top while a Texture counts them from the bottom, so expected positions are
 * flipped: y in the texture is height - 1 - y in the picture.
 */
#include <QBuffer>
#include <QImage>
#include <QQmlEngine>
#include <QQuickImageProvider>

#include "engine/media/Texture.h"
#include "engine/media/TextureImageProvider.h"
#include "support/TestSupport.h"

namespace {

using engine::Color32;
using engine::Texture;
using engine::TextureFormat;

// A 3 by 2 picture: top row red, green, blue; bottom row white, black, half-transparent grey.
QImage SamplePicture() {
  // This format stores colour without multiplying it by alpha, so the half-transparent pixel keeps
  // 128 in its colour channels. A QColor built from three numbers has alpha 255.
  QImage image(3, 2, QImage::Format_RGBA8888);
  image.setPixelColor(0, 0, QColor(255, 0, 0));
  image.setPixelColor(1, 0, QColor(0, 255, 0));
  image.setPixelColor(2, 0, QColor(0, 0, 255));
  image.setPixelColor(0, 1, QColor(255, 255, 255));
  image.setPixelColor(1, 1, QColor(0, 0, 0));
  image.setPixelColor(2, 1, QColor(128, 128, 128, 128));
  return image;
}

// Encodes a picture in memory. A quality of -1 leaves the choice to Qt's encoder. The result is a
// std::string used as a byte container: toStdString copies by length, so zero bytes inside
// survive.
std::string Encode(const QImage& image, const char* format, int quality = -1) {
  QByteArray out;
  QBuffer buffer(&out);
  buffer.open(QIODevice::WriteOnly);
  // The format has to be named, since a buffer has no file name to take it from.
  image.save(&buffer, format, quality);
  return out.toStdString();
}

// One colour throughout, which JPEG reproduces almost exactly; that lets a test compare decoded
// colours with a small tolerance.
QImage Flat(int w, int h, QColor color) {
  QImage image(w, h, QImage::Format_RGBA8888);
  image.fill(color);
  return image;
}

class TextureTest : public vorltest::EngineTest {};

TEST_F(TextureTest, PngDecodesWithRowsCountedFromTheBottom) {
  // Starts at 8 by 8, so the size checks below prove that loading resizes the texture.
  auto texture = Texture::Create(8, 8);
  ASSERT_TRUE(texture->LoadImage(Encode(SamplePicture(), "PNG")));
  EXPECT_EQ(texture->width(), 3);
  EXPECT_EQ(texture->height(), 2);
  EXPECT_EQ(texture->format(), TextureFormat::RGBA32);
  // Red is at row 0 of the picture, which becomes row 2 - 1 - 0 = 1 here.
  EXPECT_EQ(texture->GetPixel(0, 1), (Color32{255, 0, 0, 255}));  // top left
  EXPECT_EQ(texture->GetPixel(0, 0), (Color32{255, 255, 255, 255}));
  EXPECT_EQ(texture->GetPixel(2, 0).a, 128);

  // Raw data: bottom row first, four bytes a pixel.
  const std::string raw = texture->GetRawTextureData();
  // Rows are packed without padding, so pixel (x, y) starts at (y * 3 + x) * 4; row 1 begins at
  // byte 12.
  ASSERT_EQ(raw.size(), 3u * 2u * 4u);
  EXPECT_EQ(static_cast<uint8_t>(raw[0]), 255);   // white
  EXPECT_EQ(static_cast<uint8_t>(raw[12]), 255);  // red starts the second row
  EXPECT_EQ(static_cast<uint8_t>(raw[13]), 0);
}

// A failed load must change nothing: size, pixels and version stay as they were.
TEST_F(TextureTest, UnreadableBytesAreRefusedAndLeaveTheTextureAlone) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  const std::string png = Encode(SamplePicture(), "PNG");
  // Cases with zero bytes inside pass an explicit length, because a plain literal would end at the
  // first zero.
  const std::vector<Case> cases = {
      {"empty", ""},
      {"text", "<html>not found</html>"},
      {"gif", std::string("GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff,\x00\x00\x00\x00"
                          "\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
                          35)},
      {"png cut short", png.substr(0, png.size() / 2)},
      {"png signature only", png.substr(0, 8)},
      {"jpeg signature only", std::string("\xff\xd8\xff\xe0", 4)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto texture = Texture::Create(8, 8);
    // Four different channel values, so swapped or partly overwritten channels would show.
    texture->Fill({1, 2, 3, 4});
    // Read after Fill, so that the comparison below covers the load alone.
    const uint64_t version = texture->version();
    EXPECT_FALSE(texture->LoadImage(c.bytes));
    EXPECT_EQ(texture->width(), 8);
    EXPECT_EQ(texture->GetPixel(0, 0), (Color32{1, 2, 3, 4}));
    EXPECT_EQ(texture->version(), version);
    // The factory reports the same failure as a null pointer, having no texture to leave alone.
    EXPECT_EQ(Texture::FromImageBytes(c.bytes), nullptr);
  }
}

TEST_F(TextureTest, JpegDecodesAndEncodesAtQualitySeventyFiveByDefault) {
  QImage noisy(64, 64, QImage::Format_RGBA8888);
  // Noise compresses badly, which makes the sizes at quality 75 and 100 clearly different.
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) noisy.setPixelColor(x, y, QColor((x * 37) % 256, (y * 91) % 256, (x * y) % 256));
  auto texture = Texture::FromImageBytes(Encode(noisy, "PNG"));
  ASSERT_NE(texture, nullptr);

  const std::string byDefault = texture->EncodeToJPG();
  // Comparing whole outputs pins the default: another quality would give other bytes.
  EXPECT_EQ(byDefault, texture->EncodeToJPG(75));
  EXPECT_LT(byDefault.size(), texture->EncodeToJPG(100).size());

  auto decoded = Texture::FromImageBytes(byDefault);
  ASSERT_NE(decoded, nullptr);
  EXPECT_EQ(decoded->width(), 64);
  // JPEG carries no alpha, so decoded pixels must come out opaque.
  EXPECT_EQ(decoded->GetPixel(10, 10).a, 255);

  // JPEG is lossy even for one colour, hence the tolerance: 196 to 204 passes for a red of 200.
  auto flat = Texture::FromImageBytes(Encode(Flat(16, 16, QColor(200, 40, 40)), "JPEG", 90));
  ASSERT_NE(flat, nullptr);
  EXPECT_NEAR(flat->GetPixel(8, 8).r, 200, 4);
  EXPECT_NEAR(flat->GetPixel(8, 8).g, 40, 4);
}

TEST_F(TextureTest, RawDataRoundTripsAndRejectsWrongSizes) {
  auto texture = Texture::Create(2, 2);
  // 2 * 2 * 4 = 16 bytes, all different. Pixel (1, 1) starts at (1 * 2 + 1) * 4 = 12, so it reads
  // 13, 14, 15, 16.
  std::string raw = {'\x01', '\x02', '\x03', '\x04', '\x05', '\x06', '\x07', '\x08',
                     '\x09', '\x0a', '\x0b', '\x0c', '\x0d', '\x0e', '\x0f', '\x10'};
  ASSERT_TRUE(texture->LoadRawTextureData(raw));
  EXPECT_EQ(texture->GetRawTextureData(), raw);
  EXPECT_EQ(texture->GetPixel(0, 0), (Color32{1, 2, 3, 4}));
  EXPECT_EQ(texture->GetPixel(1, 1), (Color32{13, 14, 15, 16}));

  // One byte short (15) and twice too long (32) are both refused: the size must match exactly, and
  // the earlier contents stay.
  EXPECT_FALSE(texture->LoadRawTextureData(raw.substr(1)));
  EXPECT_FALSE(texture->LoadRawTextureData(raw + raw));
  EXPECT_EQ(texture->GetRawTextureData(), raw);

  auto rgb = Texture::Create(1, 2, TextureFormat::RGB24);
  ASSERT_TRUE(rgb->LoadRawTextureData(std::string("\x0a\x0b\x0c\x14\x15\x16", 6)));
  // Three bytes a pixel and one pixel a row put row 1 at byte 3: 0x14, 0x15, 0x16 are 20, 21, 22.
  // The format has no alpha, so it reads as 255.
  EXPECT_EQ(rgb->GetPixel(0, 1), (Color32{20, 21, 22, 255}));

  // Block formats hold no pixels on this platform.
  auto etc = Texture::Create(4, 4, TextureFormat::ETC2_RGBA8);
  // Sixteen bytes is the right size for one 4 by 4 block of this format, so the refusal comes from
  // the format and not from the length.
  EXPECT_FALSE(etc->LoadRawTextureData(std::string(16, '\0')));
  EXPECT_TRUE(etc->GetRawTextureData().empty());
}

TEST_F(TextureTest, ReleasingTheCpuCopyStopsReadsButNotViews) {
  auto texture = Texture::FromImageBytes(Encode(SamplePicture(), "PNG"));
  ASSERT_NE(texture, nullptr);
  // The second argument is what gives up readability.
  texture->Apply(false, true);
  EXPECT_FALSE(texture->isReadable());
  // Raw reads now come back empty, yet encoding to PNG still has pixels to work from.
  EXPECT_TRUE(texture->GetRawTextureData().empty());
  EXPECT_FALSE(texture->EncodeToPNG().empty());
}

TEST_F(TextureTest, SmoothScaleBlendsNeighbours) {
  QImage halves(2, 1, QImage::Format_RGBA8888);
  halves.setPixelColor(0, 0, QColor(0, 0, 0));
  halves.setPixelColor(1, 0, QColor(255, 255, 255));
  auto texture = Texture::FromImageBytes(Encode(halves, "PNG"));
  ASSERT_NE(texture, nullptr);
  // Stretching 2 pixels to 8 puts the edge between columns 3 and 4. Picking the nearest pixel
  // would give a pure 255 at column 4 (4 * 2 / 8 = 1); blending gives something in between. The
  // bounds are wide so as not to tie the test to one filter's exact numbers.
  auto scaled = texture->ScaledSmooth(8, 4);
  EXPECT_EQ(scaled->width(), 8);
  EXPECT_EQ(scaled->height(), 4);
  const int mid = scaled->GetPixel(4, 2).r;
  EXPECT_GT(mid, 30);
  EXPECT_LT(mid, 225);
  // The dark side must still be on the left after scaling.
  EXPECT_LT(scaled->GetPixel(0, 2).r, scaled->GetPixel(7, 2).r);
}

TEST_F(TextureTest, BlackTextureIsSharedAndOpaqueBlack) {
  const auto& black = Texture::blackTexture();
  // Compares the pointers: both calls must give the same object, not two equal ones.
  EXPECT_EQ(black, Texture::blackTexture());
  EXPECT_EQ(black->GetPixel(0, 0), (Color32{0, 0, 0, 255}));
  // Takes the far corner from the texture's own size, so the check holds whatever that size is.
  EXPECT_EQ(black->GetPixel(black->width() - 1, black->height() - 1), (Color32{0, 0, 0, 255}));
}

TEST_F(TextureTest, ImageProviderShowsTheCurrentPixels) {
  QQmlEngine qml;
  engine::TextureImageProvider::InstallInto(&qml);
  engine::TextureImageProvider::InstallInto(&qml);  // a second install is harmless
  // The cast gives null both when nothing is registered under the id and when the provider is of
  // another kind.
  auto* provider = dynamic_cast<QQuickImageProvider*>(qml.imageProvider(engine::TextureImageProvider::kProviderId));
  ASSERT_NE(provider, nullptr);

  auto texture = Texture::Create(2, 2);
  texture->Fill({10, 20, 30, 255});
  const std::string before = engine::TextureImageProvider::SourceFor(texture.get());
  const std::string prefix = "image://vorltexture/";
  // rfind with position 0 can match at the start alone, so this tests for a prefix.
  ASSERT_EQ(before.rfind(prefix, 0), 0u);

  QSize size;
  // QML passes a provider the part of the address after its id, so the test cuts the prefix off in
  // the same way. The empty QSize asks for no particular size.
  QImage shown = provider->requestImage(QString::fromStdString(before.substr(prefix.size())), &size, QSize());
  EXPECT_EQ(size, QSize(2, 2));
  EXPECT_EQ(shown.pixelColor(0, 0), QColor(10, 20, 30));

  // A new frame gives a new source, which shows the new pixels; the top row is the last raw row.
  std::string frame(16, '\0');
  // Pixels 2 and 3 of the raw data, the upper row, get red and alpha set to 255. The other row
  // stays at zero, fully transparent.
  for (size_t i : {8u, 12u}) frame[i] = frame[i + 3] = '\xff';
  texture->LoadRawTextureData(frame);
  const std::string after = engine::TextureImageProvider::SourceFor(texture.get());
  // QML caches pictures by source address, so an unchanged address could go on showing the old
  // frame.
  EXPECT_NE(before, after);
  shown = provider->requestImage(QString::fromStdString(after.substr(prefix.size())), &size, QSize());
  EXPECT_EQ(shown.pixelColor(0, 0), QColor(255, 0, 0));
  EXPECT_EQ(shown.pixelColor(0, 1), QColor(0, 0, 0, 0));

  // A released texture shows nothing rather than failing.
  const std::string gone = after.substr(prefix.size());
  // Drops the test's hold on the texture while the address lives on, as it would in a QML item
  // that has not been updated yet.
  texture.reset();
  shown = provider->requestImage(QString::fromStdString(gone), &size, QSize());
  EXPECT_EQ(size, QSize(1, 1));
  EXPECT_EQ(shown.pixelColor(0, 0).alpha(), 0);
  EXPECT_EQ(engine::TextureImageProvider::SourceFor(nullptr), "");
}

}  // namespace
