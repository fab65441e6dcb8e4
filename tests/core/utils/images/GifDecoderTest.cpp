/*
 * Tests GifDecoder against giflib on generated files, against pixels worked out by hand, and on
 * damaged bytes. A giftest File describes the screen, palettes and frames, Encode turns it into
 * bytes, and DecodeAll runs the decoder to its end and gathers the results in Decoded. The damage
 * tests change single bytes of a good file at offsets counted from an image descriptor. Frames are
 * full RGBA canvases with the bottom row first, so the pixel helpers turn y around.
 */
#include "core/utils/images/GifDecoder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "GifFiles.h"

namespace {

using giftest::File;
using giftest::Frame;
using giftest::Palette;
using giftest::Rgb;
using giftest::Solid;
using Status = GifDecoder::Status;

std::shared_ptr<const std::string> SharedBytes(std::string s) { return std::make_shared<const std::string>(std::move(s)); }

// readStatus is the verdict on the header and endStatus the state after the last read. If the
// header is refused, DecodeAll returns early and endStatus keeps its initial Ok, so readStatus has
// to be looked at first.
struct Decoded {
  Status readStatus = Status::Ok;
  int width = 0, height = 0;
  std::vector<std::vector<uint8_t>> frames;
  std::vector<float> delays;
  Status endStatus = Status::Ok;
  bool allFramesDecoded = false;
};

Decoded DecodeAll(const std::string& bytes, int maxFrames = 1000) {
  Decoded out;
  GifDecoder decoder;
  out.readStatus = decoder.Read(SharedBytes(bytes));
  out.width = decoder.GetImageWidth();
  out.height = decoder.GetImageHeight();
  if (out.readStatus != Status::Ok) return out;
  // The loop normally ends when a read adds no frame; maxFrames bounds it should the decoder keep
  // delivering.
  for (int i = 0; i < maxFrames; ++i) {
    const int before = decoder.GetFrameCount();
    decoder.ReadContents(false);
    if (decoder.GetFrameCount() == before) break;
    const auto& f = decoder.GetCurrentFrame();
    // Copies the whole canvas, not just the area the frame changed, since the next read moves the
    // decoder on.
    out.frames.emplace_back(f.bytes(), f.bytes() + f.byteSize());
    out.delays.push_back(f.delay);
  }
  // Read after the call that added nothing, so it tells a normal end (Ok) from damage
  // (FormatError). Frames gathered before the damage are kept either way.
  out.endStatus = decoder.status();
  out.allFramesDecoded = decoder.AllFramesDecoded;
  return out;
}

// The RGBA of canvas pixel (x, y), y counted from the top of the picture.
Rgb PixelAt(const std::vector<uint8_t>& frame, int width, int height, int x, int y) {
  // On a 4 by 4 canvas the pixel (1, 0) is in the last stored row: (4 - 1 - 0) * 4 + 1 = 13, so
  // its bytes start at 52. Coordinates outside the canvas are not checked.
  const size_t i = (static_cast<size_t>(height - 1 - y) * width + x) * 4;
  return {frame[i], frame[i + 1], frame[i + 2]};
}
uint8_t AlphaAt(const std::vector<uint8_t>& frame, int width, int height, int x, int y) {
  return frame[(static_cast<size_t>(height - 1 - y) * width + x) * 4 + 3];
}
bool Same(Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// With the default palette of 8 colours, frames may use the indexes 0 to 7. The caller adds the
// frames.
File Base(int w, int h, int colors = 8) {
  File f;
  f.width = w, f.height = h;
  f.globalPalette = Palette(colors);
  return f;
}

// Takes and returns the frame by value, so it can wrap a Solid or Noise call in place. In GIF,
// disposal 1 leaves the picture, 2 clears the frame's area to the background and 3 restores what
// was there before; 0 asks for nothing.
Frame With(Frame f, int disposal, bool transparent = false, int transIndex = 0) {
  f.disposal = disposal;
  f.transparent = transparent;
  f.transIndex = transIndex;
  return f;
}

struct ReferenceCase {
  const char* name;
  File file;
};

// Each case aims at one part of the format. The names are for the failure trace and repeat across
// variants; what a right picture is comes from giflib, not from this list.
std::vector<ReferenceCase> ReferenceCases() {
  std::vector<ReferenceCase> cases;
  {
    File f = Base(5, 3);
    f.frames.push_back(giftest::Noise(0, 0, 5, 3, 8, 7));
    cases.push_back({"one frame", f});
  }
  // Interlaced rows come in four passes, starting at rows 0, 4, 2 and 1 with steps of 8, 8, 4 and
  // 2. Small heights leave passes empty: with 2 rows, the second and third have none. With 9, 13
  // and 17 rows, passes gain a further row just before the end.
  for (int h : {1, 2, 3, 5, 8, 9, 13, 17}) {
    File f = Base(6, h);
    Frame frame = giftest::Noise(0, 0, 6, h, 8, static_cast<uint32_t>(h));
    frame.interlace = true;
    f.frames.push_back(frame);
    Frame inner = giftest::Noise(1, 0, 3, h, 8, 99);
    inner.interlace = true;
    f.frames.push_back(inner);
    cases.push_back({"interlaced", f});
  }
  // Disposal takes effect when the next frame is drawn, so each frame under test is followed by
  // others that leave part of its area uncovered.
  for (int disposal = 0; disposal <= 3; ++disposal) {
    for (bool transparentNext : {false, true}) {
      File f = Base(8, 6);
      f.bgIndex = 3;
      f.frames.push_back(With(Solid(0, 0, 8, 6, 1), 1));
      f.frames.push_back(With(Solid(2, 1, 4, 3, 2), disposal));
      f.frames.push_back(With(giftest::Noise(1, 2, 5, 3, 8, 5), disposal, transparentNext, 4));
      // With transparency on, this frame is see-through everywhere, because its single colour is
      // the transparent index. The picture then shows purely what the disposal before it left
      // behind.
      f.frames.push_back(With(Solid(3, 0, 2, 6, 6), 1, transparentNext, 6));
      f.frames.push_back(With(Solid(0, 5, 8, 1, 7), 0));
      cases.push_back({"disposal sequence", f});
    }
  }
  // There is no earlier picture to restore or clear to here, and the frame covers just part of the
  // screen.
  for (int disposal = 2; disposal <= 3; ++disposal) {
    File f = Base(6, 6);
    f.frames.push_back(With(Solid(1, 1, 3, 3, 5), disposal));
    f.frames.push_back(With(Solid(0, 0, 2, 2, 6), 1));
    cases.push_back({"first frame disposal", f});
  }
  {
    File f = Base(6, 4);
    f.bgIndex = 2;
    f.frames.push_back(With(Solid(0, 0, 6, 4, 1), 2, true, 2));  // transparent index equals the background
    f.frames.push_back(With(Solid(1, 1, 2, 2, 3), 2));
    f.frames.push_back(With(Solid(0, 0, 1, 1, 4), 1));
    cases.push_back({"background index is transparent", f});
  }
  {
    File f = Base(7, 5);
    Frame a = giftest::Noise(0, 0, 7, 5, 4, 11);
    a.localPalette = Palette(4, 42);
    // Sixteen colours against eight in the global palette: indexes 8 to 15 exist in the local
    // table alone, so using the wrong table shows.
    Frame b = giftest::Noise(2, 1, 4, 3, 16, 12);
    b.localPalette = Palette(16, 43);
    b.transparent = true;
    b.transIndex = 3;
    Frame c = giftest::Noise(0, 0, 7, 5, 8, 13);  // back on the global palette
    f.frames = {a, b, c};
    cases.push_back({"local palettes", f});
  }
  {
    // Frames reaching past the logical screen, or lying wholly outside it, are clipped to it.
    for (bool interlace : {false, true})
      for (int disposal : {1, 2, 3}) {
        File f = Base(8, 6);
        f.bgIndex = 2;
        f.frames.push_back(With(Solid(0, 0, 8, 6, 1), 1));
        // At (5, 3) on an 8 by 6 screen, 3 by 3 of these 7 by 9 pixels are visible. The hidden
        // pixels still have codes in the stream, which must be read to keep the visible ones in
        // place, and interlacing mixes hidden rows with visible ones.
        Frame over = giftest::Noise(5, 3, 7, 9, 8, 21);
        over.interlace = interlace;
        f.frames.push_back(With(over, disposal));
        // Starts at (9, 7), beyond the 8 by 6 screen, so nothing of it is drawn, yet it still
        // counts as a frame.
        f.frames.push_back(With(Solid(9, 7, 3, 3, 4), disposal));
        f.frames.push_back(With(giftest::Noise(2, 1, 9, 2, 8, 22), 1));
        cases.push_back({"frames past the screen", f});
      }
  }
  {
    File f = Base(4, 4, 2);
    f.globalPalette.clear();
    Frame a = giftest::Noise(0, 0, 4, 4, 2, 3);
    a.localPalette = Palette(2, 9);
    f.frames = {a};
    cases.push_back({"no global palette", f});
  }
  {
    // 30000 pixels of 256-colour noise hold few repeated runs, so nearly every pixel adds a code
    // and the 4096 entries of the table are used up.
    File f = Base(200, 150, 256);
    f.frames.push_back(giftest::Noise(0, 0, 200, 150, 256, 21));
    f.frames.push_back(giftest::Noise(10, 20, 120, 90, 256, 22));
    cases.push_back({"full code tables", f});
  }
  {
    File f = Base(5, 5);
    Frame a = Solid(0, 0, 5, 5, 1);
    a.delayCs = 25;
    Frame b = Solid(1, 1, 2, 2, 2);
    // Without its own control block this frame goes on with the 0.25 s of the one before.
    b.graphicControl = false;
    f.frames = {a, b};
    cases.push_back({"frame without graphic control", f});
  }
  return cases;
}

TEST(GifDecoderTest, FramesMatchTheReferenceDecoder) {
  for (const auto& c : ReferenceCases()) {
    SCOPED_TRACE(c.name);
    const std::string bytes = giftest::Encode(c.file);
    const auto ref = giftest::DecodeWithGiflib(bytes);
    ASSERT_FALSE(ref.failed);
    const Decoded ours = DecodeAll(bytes);
    ASSERT_EQ(ours.readStatus, Status::Ok);
    EXPECT_EQ(ours.width, ref.width);
    EXPECT_EQ(ours.height, ref.height);
    // Fatal on a mismatch, since the loop below uses one index for both lists.
    ASSERT_EQ(ours.frames.size(), ref.frames.size());
    for (size_t i = 0; i < ref.frames.size(); ++i) {
      SCOPED_TRACE("frame " + std::to_string(i));
      EXPECT_TRUE(ours.frames[i] == ref.frames[i].rgba);
      EXPECT_FLOAT_EQ(ours.delays[i], ref.frames[i].delay);
    }
    EXPECT_EQ(ours.endStatus, Status::Ok);
    EXPECT_TRUE(ours.allFramesDecoded);
  }
}

TEST(GifDecoderTest, FirstFrameDisposalAppliesBeforeTheSecondFrame) {
  File f = Base(4, 4);
  f.frames.push_back(With(Solid(0, 0, 4, 4, 1), 2));
  f.frames.push_back(With(Solid(0, 0, 1, 1, 2), 1));
  const Decoded d = DecodeAll(giftest::Encode(f));
  ASSERT_EQ(d.frames.size(), 2u);
  // The first picture must be delivered untouched; its disposal belongs to the step to the second
  // frame.
  EXPECT_TRUE(Same(PixelAt(d.frames[0], 4, 4, 3, 3), f.globalPalette[1]));
  // The first frame's area went back to the background (transparent: the background index
  // equals the default transparent index), so only the second frame's pixel is left.
  EXPECT_TRUE(Same(PixelAt(d.frames[1], 4, 4, 0, 0), f.globalPalette[2]));
  EXPECT_EQ(AlphaAt(d.frames[1], 4, 4, 3, 3), 0);
}

TEST(GifDecoderTest, RestoreToPreviousBringsBackTheEarlierPicture) {
  File f = Base(4, 4);
  f.frames.push_back(With(Solid(0, 0, 4, 4, 1), 1));
  f.frames.push_back(With(Solid(1, 1, 2, 2, 2), 3));
  f.frames.push_back(With(Solid(0, 0, 1, 1, 3), 1));
  const Decoded d = DecodeAll(giftest::Encode(f));
  ASSERT_EQ(d.frames.size(), 3u);
  EXPECT_TRUE(Same(PixelAt(d.frames[1], 4, 4, 1, 1), f.globalPalette[2]));
  // The third frame covers just (0, 0), so colour 1 at (1, 1) can come from nowhere but the
  // restored first picture.
  EXPECT_TRUE(Same(PixelAt(d.frames[2], 4, 4, 1, 1), f.globalPalette[1]));
  EXPECT_TRUE(Same(PixelAt(d.frames[2], 4, 4, 0, 0), f.globalPalette[3]));
}

TEST(GifDecoderTest, TransparentPixelsLeaveTheCanvasAlone) {
  File f = Base(3, 1);
  f.frames.push_back(With(giftest::Noise(0, 0, 3, 1, 1, 1), 1));  // all index 0
  Frame over = Solid(0, 0, 3, 1, 5);
  // Index 5 is the transparent one, so the outer pixels keep colour 0 from the first frame and the
  // middle one turns to colour 4.
  over.indexes = {5, 4, 5};
  f.frames.push_back(With(over, 1, true, 5));
  const Decoded d = DecodeAll(giftest::Encode(f));
  ASSERT_EQ(d.frames.size(), 2u);
  EXPECT_TRUE(Same(PixelAt(d.frames[1], 3, 1, 0, 0), f.globalPalette[0]));
  EXPECT_TRUE(Same(PixelAt(d.frames[1], 3, 1, 1, 0), f.globalPalette[4]));
  EXPECT_TRUE(Same(PixelAt(d.frames[1], 3, 1, 2, 0), f.globalPalette[0]));
}

TEST(GifDecoderTest, DelayIsKeptForFramesWithoutGraphicControl) {
  File f = Base(2, 2);
  Frame first = Solid(0, 0, 2, 2, 1);
  first.graphicControl = false;
  Frame second = Solid(0, 0, 2, 2, 2);
  second.delayCs = 7;
  Frame third = Solid(0, 0, 2, 2, 3);
  third.graphicControl = false;
  f.frames = {first, second, third};
  const Decoded d = DecodeAll(giftest::Encode(f));
  ASSERT_EQ(d.delays.size(), 3u);
  // No control block has been read yet, so the delay is 0. The second frame sets 7 hundredths, and
  // the third, having no block, keeps that value.
  EXPECT_FLOAT_EQ(d.delays[0], 0.0f);
  EXPECT_FLOAT_EQ(d.delays[1], 0.07f);
  EXPECT_FLOAT_EQ(d.delays[2], 0.07f);
}

TEST(GifDecoderTest, LoopingRewindsToTheFirstFrameOnAnEmptyCanvas) {
  File f = Base(4, 4);
  f.loopCount = 3;
  // Leaves a border of the canvas uncovered. If the rewind did not empty the canvas, colour 2 of
  // the second frame would show there and the comparison of seen[3] with seen[0] would fail.
  f.frames.push_back(With(Solid(1, 1, 2, 2, 1), 1));
  f.frames.push_back(With(Solid(0, 0, 4, 4, 2), 1));
  f.frames.push_back(With(Solid(0, 0, 1, 1, 3), 1));
  const std::string bytes = giftest::Encode(f);

  GifDecoder looping;
  ASSERT_EQ(looping.Read(SharedBytes(bytes)), Status::Ok);
  std::vector<std::vector<uint8_t>> seen;
  // One call more than there are frames: the fourth must rewind and deliver the first frame in the
  // same call.
  for (int i = 0; i < 4; ++i) {
    looping.ReadContents(true);
    const auto& fr = looping.GetCurrentFrame();
    seen.emplace_back(fr.bytes(), fr.bytes() + fr.byteSize());
  }
  // The total is known once the end has been passed, while the frame count starts again at 1 for
  // the new round.
  EXPECT_EQ(looping.TotalNumberOfFrames, 3);
  EXPECT_EQ(looping.GetFrameCount(), 1);
  EXPECT_FALSE(looping.AllFramesDecoded);
  EXPECT_EQ(looping.GetLoopCount(), 3);
  EXPECT_TRUE(seen[3] == seen[0]);

  GifDecoder once;
  ASSERT_EQ(once.Read(SharedBytes(bytes)), Status::Ok);
  for (int i = 0; i < 3; ++i) once.ReadContents(false);
  // Three reads deliver three frames without touching the end of the file. The fourth finds it,
  // sets the total and the flag, and leaves the count at 3.
  EXPECT_EQ(once.TotalNumberOfFrames, 0);
  once.ReadContents(false);
  EXPECT_TRUE(once.AllFramesDecoded);
  EXPECT_EQ(once.TotalNumberOfFrames, 3);
  EXPECT_EQ(once.GetFrameCount(), 3);
}

TEST(GifDecoderTest, HeaderChecks) {
  // The length is given because the bytes contain zeros, at which a plain C string would stop. The
  // screen is 2 by 2, low byte first, and the flags byte 0 means that no global palette follows.
  const std::string descriptorOnly = std::string("GIF89a\x02\x00\x02\x00\x00\x00\x00", 13);
  struct Case {
    const char* name;
    std::string bytes;
    Status expected;
  };
  // In the short table case the flags 0x81 announce 2 to the power of 2, or 4, colours of 3 bytes
  // each, but 3 of those 12 bytes are present. The too large canvas is 0x0801, or 2049, pixels
  // each way.
  const std::vector<Case> cases = {
      {"empty", "", Status::FormatError},
      {"not a gif", "\x89PNG\r\n\x1a\nabcdefgh", Status::FormatError},
      {"signature only", "GIF89a", Status::FormatError},
      {"screen descriptor without images", descriptorOnly, Status::Ok},
      {"any version after GIF", std::string("GIF00x\x02\x00\x02\x00\x00\x00\x00", 13), Status::Ok},
      {"short global table", std::string("GIF89a\x02\x00\x02\x00\x81\x00\x00\x01\x02\x03", 16), Status::FormatError},
      {"canvas too large", std::string("GIF89a\x01\x08\x01\x08\x00\x00\x00", 13), Status::FormatError},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GifDecoder decoder;
    EXPECT_EQ(decoder.Read(SharedBytes(c.bytes)), c.expected);
  }
  // One decoder serves the checks below, so Read must also work after an earlier call has ended in
  // OpenError.
  GifDecoder decoder;
  EXPECT_EQ(decoder.Read(nullptr), Status::OpenError);

  // Passing the header is not having a picture: the missing block is a format error.
  ASSERT_EQ(decoder.Read(SharedBytes(descriptorOnly)), Status::Ok);
  decoder.ReadContents(false);
  EXPECT_EQ(decoder.status(), Status::FormatError);
  EXPECT_EQ(decoder.GetFrameCount(), 0);
}

TEST(GifDecoderTest, DamagedDataEndsDecodingSafely) {
  File f = Base(40, 30, 64);
  f.frames.push_back(giftest::Noise(0, 0, 40, 30, 64, 1));
  f.frames.push_back(giftest::Noise(0, 0, 40, 30, 64, 2));
  f.frames.push_back(giftest::Noise(0, 0, 40, 30, 64, 3));
  const std::string good = giftest::Encode(f);
  // Counted from the descriptor's first byte: 1 to 4 are left and top, 5 to 8 width and height, 9
  // the flags, 10 the code size, 11 the length of the first sub-block, and its data starts at 12.
  // The graphic control block is the 8 bytes in front. These offsets hold because the frames have
  // no local palette.
  const size_t second = giftest::ImageDescriptorOffset(good, 1);
  const size_t third = giftest::ImageDescriptorOffset(good, 2);
  const auto clean = giftest::DecodeWithGiflib(good);

  {
    SCOPED_TRACE("file cut in the second image's data");
    // Keeps 12 bytes of headers and 28 bytes of pixel data. The unfinished second image must not
    // be delivered as a frame.
    const std::string cut = good.substr(0, second + 40);
    const Decoded d = DecodeAll(cut);
    ASSERT_EQ(d.frames.size(), 1u);
    EXPECT_EQ(d.endStatus, Status::FormatError);
    const auto ref = giftest::DecodeWithGiflib(cut);
    EXPECT_TRUE(ref.failed);
    ASSERT_EQ(ref.frames.size(), 1u);
    EXPECT_TRUE(ref.frames[0].rgba == d.frames[0]);
  }
  {
    SCOPED_TRACE("second image's sub-blocks end early");
    // The length can reach 255. Without the cast a value from 128 up would be negative where char
    // is signed, and huge once turned into size_t.
    const size_t firstBlock = static_cast<uint8_t>(good[second + 11]);
    // Keep its first sub-block, end its data there, go on with the third image's control block.
    const std::string shortened = good.substr(0, second + 12 + firstBlock) + std::string(1, '\0') + good.substr(third - 8);
    const Decoded d = DecodeAll(shortened);
    // Here the block structure is still whole, so the short image counts as a frame and the status
    // stays Ok, unlike the cut file above.
    ASSERT_EQ(d.frames.size(), 3u);
    EXPECT_EQ(d.endStatus, Status::Ok);
    EXPECT_TRUE(d.frames[0] == clean.frames[0].rgba);
    // The pixels after the end take palette index 0; the next image decodes as before.
    EXPECT_TRUE(Same(PixelAt(d.frames[1], 40, 30, 39, 29), f.globalPalette[0]));
    EXPECT_TRUE(d.frames[2] == clean.frames[2].rgba);
  }
  {
    // Memory stays that of the screen: only the part of the image on it is kept.
    SCOPED_TRACE("third image claims 65535 x 65535 pixels");
    std::string huge = good;
    // Sets both bytes of width and of height, giving 0xffff each.
    for (size_t i = third + 5; i < third + 9; ++i) huge[i] = '\xff';
    const Decoded d = DecodeAll(huge);
    ASSERT_EQ(d.frames.size(), 3u);
    EXPECT_EQ(d.endStatus, Status::Ok);
    EXPECT_TRUE(d.frames[1] == clean.frames[1].rgba);
  }
  {
    // Nothing of it lands on the screen: the picture stays that of the second frame.
    SCOPED_TRACE("third image placed right of the screen");
    std::string off = good;
    // Low byte first, the left edge becomes 0x0500, or 1280, on a screen 40 pixels wide.
    off[third + 1] = '\x00';
    off[third + 2] = '\x05';
    const Decoded d = DecodeAll(off);
    ASSERT_EQ(d.frames.size(), 3u);
    EXPECT_EQ(d.endStatus, Status::Ok);
    EXPECT_TRUE(d.frames[2] == d.frames[1]);
  }
  {
    SCOPED_TRACE("screen of zero width");
    std::string empty = good;
    // The width is in bytes 6 and 7, right after the signature.
    empty[6] = '\x00';
    empty[7] = '\x00';
    const Decoded d = DecodeAll(empty);
    // The number of frames is left open; what matters is that any frame delivered holds no bytes.
    for (const auto& frame : d.frames) EXPECT_TRUE(frame.empty());
  }
  {
    SCOPED_TRACE("garbage codes in the second image");
    std::string bad = good;
    // Leaves the headers and the first data byte alone. What picture comes out is not laid down,
    // so the checks are that the second frame still arrives and that the first is unchanged.
    for (size_t i = second + 13; i < second + 60; ++i) bad[i] = static_cast<char>(0xff);
    const Decoded d = DecodeAll(bad);
    ASSERT_GE(d.frames.size(), 2u);
    EXPECT_TRUE(d.frames[0] == clean.frames[0].rgba);
  }
  struct Case {
    const char* name;
    size_t offset;
    char value;
    size_t framesBefore;
  };
  // 0x55 starts neither an image, an extension nor the end of the file. Code size 12 would need
  // first codes of 13 bits, above the format's limit of 12. In each case the frames ahead of the
  // damage must still be delivered.
  const std::vector<Case> cases = {
      {"unknown block", third, '\x55', 2},
      {"code size zero", second + 10, '\x00', 1},
      {"code size twelve", second + 10, '\x0c', 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bad = good;
    bad[c.offset] = c.value;
    const Decoded d = DecodeAll(bad);
    EXPECT_EQ(d.frames.size(), c.framesBefore);
    EXPECT_EQ(d.endStatus, Status::FormatError);
    for (size_t i = 0; i < d.frames.size(); ++i) EXPECT_TRUE(d.frames[i] == clean.frames[i].rgba);
  }
}

TEST(GifDecoderTest, LoopingOverAFileWithoutImagesStops) {
  GifDecoder decoder;
  // The closing byte follows the header directly. With looping on, each rewind would meet it
  // again, so the decoder has to notice that a round brought no frame and stop.
  ASSERT_EQ(decoder.Read(SharedBytes(std::string("GIF89a\x02\x00\x02\x00\x00\x00\x00;", 14))), Status::Ok);
  decoder.ReadContents(true);
  EXPECT_TRUE(decoder.AllFramesDecoded);
  EXPECT_EQ(decoder.GetFrameCount(), 0);
  EXPECT_EQ(decoder.GetCurrentFrame().data, nullptr);
}

// An encoder that never clears a full code table: the stream goes on with 12-bit codes.
std::string EncodeWithoutClearing(int w, int h, const std::vector<uint8_t>& indexes, const std::vector<Rgb>& palette) {
  std::string out("GIF87a", 6);
  // GIF stores 16-bit numbers with the low byte first.
  auto put16 = [&](int v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
  };
  put16(w);
  put16(h);
  // The flags 0xf7 announce a global palette of 256 entries, so the loop below must write that
  // many; indexes beyond the given palette are filled with Rgb{}.
  out += std::string("\xf7\x00\x00", 3);
  for (int i = 0; i < 256; ++i) {
    const Rgb c = i < static_cast<int>(palette.size()) ? palette[static_cast<size_t>(i)] : Rgb{};
    out.push_back(static_cast<char>(c.r));
    out.push_back(static_cast<char>(c.g));
    out.push_back(static_cast<char>(c.b));
  }
  out.push_back(',');
  put16(0);
  put16(0);
  put16(w);
  put16(h);
  out.push_back('\0');
  out.push_back('\x08');
  std::string data;
  uint32_t acc = 0;
  // With 8-bit pixels, 256 is the clear code and 257 the end code, so the first free code is 258
  // and the first codes are 9 bits wide.
  int nbits = 0, codeSize = 9, next = 258;
  auto emit = [&](int code) {
    // Codes are packed from the lowest bit up. The first one, 256 in 9 bits, puts out the byte 0
    // and leaves a single 1 bit for the next byte. At most 7 bits are left over, so a 12-bit code
    // fits easily.
    acc |= static_cast<uint32_t>(code) << nbits;
    nbits += codeSize;
    while (nbits >= 8) {
      data.push_back(static_cast<char>(acc & 0xff));
      acc >>= 8;
      nbits -= 8;
    }
  };
  // Maps a known run, given by its code, plus the next pixel to the code of the longer run.
  std::map<std::pair<int, int>, int> table;
  emit(256);
  // Needs at least one pixel; callers pass w * h of them.
  int current = indexes[0];
  for (size_t i = 1; i < indexes.size(); ++i) {
    const int k = indexes[i];
    auto it = table.find({current, k});
    if (it != table.end()) {
      current = it->second;
      continue;
    }
    emit(current);
    // The width grows after the code has been written and before entry 512 is stored, because a
    // decoder's table is one entry behind. The next code is then the first with 10 bits. At 12
    // bits growth stops.
    if (next >= (1 << codeSize) && codeSize < 12) ++codeSize;
    // After 4095 nothing more is added and no clear code is sent, so the rest of the stream uses
    // the table as it stands.
    if (next < 4096) table[{current, k}] = next++;
    current = k;
  }
  // The loop ends with one run still pending; it must go out before the end code, and the last
  // bits are flushed after that.
  emit(current);
  emit(257);
  if (nbits > 0) data.push_back(static_cast<char>(acc & 0xff));
  // A sub-block's length is one byte, hence pieces of up to 255 bytes. The zero length after the
  // loop closes the image data.
  for (size_t p = 0; p < data.size(); p += 255) {
    const size_t n = std::min<size_t>(255, data.size() - p);
    out.push_back(static_cast<char>(n));
    out.append(data, p, n);
  }
  out.push_back('\0');
  out.push_back(';');
  return out;
}

TEST(GifDecoderTest, FullCodeTableWithoutClearKeepsDecoding) {
  // 19200 pixels of noise against the 3838 free codes from 258 to 4095: the table is full long
  // before the picture ends.
  const Frame noise = giftest::Noise(0, 0, 160, 120, 256, 77);
  const auto palette = Palette(256, 5);
  const std::string bytes = EncodeWithoutClearing(160, 120, noise.indexes, palette);
  const auto ref = giftest::DecodeWithGiflib(bytes);
  ASSERT_FALSE(ref.failed);
  ASSERT_EQ(ref.frames.size(), 1u);
  const Decoded d = DecodeAll(bytes);
  ASSERT_EQ(d.frames.size(), 1u);
  EXPECT_TRUE(d.frames[0] == ref.frames[0].rgba);
  // The last pixel in the stream is the bottom right one, so its colour shows that decoding stayed
  // in step to the very end.
  EXPECT_TRUE(Same(PixelAt(d.frames[0], 160, 120, 159, 119), palette[noise.indexes.back()]));
}

}  // namespace
