/*
 * Builds GIFs in memory and decodes them into full-canvas pictures that a test can compare with
 * another decoder's output. A test describes a picture with File and Frame, by hand or through
 * Palette, Solid and Noise; Encode turns that into bytes, and DecodeWithGiflib turns bytes into
 * RefFrames. Both give giflib a callback and a pointer in UserData, so nothing touches the disk.
 * Encode throws when giflib refuses a step, while DecodeWithGiflib records damage in its result
 * and keeps the frames it had finished.
 */
#pragma once
// GIF files made by the tests and a reference decoder, both on giflib (used only here and in the
// benchmarks). The reference composes giflib's decoded colour indexes onto a canvas with the
// rules of GIF89a that the client follows, so the client's decoder must give the same frames.
#include <gif_lib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace giftest {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
};

// The rows in indexes run top-down even when interlace is set; Encode does the reordering.
// disposal, transparent, transIndex and delayCs reach the file only when graphicControl is true.
struct Frame {
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<uint8_t> indexes;  // width * height, top row first
  std::vector<Rgb> localPalette;  // empty: the global one
  bool interlace = false;
  bool graphicControl = true;
  int disposal = 0;
  bool transparent = false;
  int transIndex = 0;
  int delayCs = 10;
};

struct File {
  int width = 0, height = 0;
  std::vector<Rgb> globalPalette;
  int bgIndex = 0;
  int loopCount = -1;  // -1: no looping extension
  std::vector<Frame> frames;
};

// The standard fixes mt19937's sequence, so the same n and seed give the same colours on every
// platform.
inline std::vector<Rgb> Palette(int n, uint32_t seed = 1) {
  std::vector<Rgb> p(static_cast<size_t>(n));
  std::mt19937 rng(seed);
  for (auto& c : p) c = {static_cast<uint8_t>(rng()), static_cast<uint8_t>(rng()), static_cast<uint8_t>(rng())};
  return p;
}

inline Frame Solid(int left, int top, int w, int h, uint8_t index) {
  Frame f;
  f.left = left, f.top = top, f.width = w, f.height = h;
  f.indexes.assign(static_cast<size_t>(w) * h, index);
  return f;
}

// colors is a divisor, so it must be at least 1; above 256 the cast to a byte would wrap.
inline Frame Noise(int left, int top, int w, int h, int colors, uint32_t seed) {
  Frame f = Solid(left, top, w, h, 0);
  std::mt19937 rng(seed);
  for (auto& i : f.indexes) i = static_cast<uint8_t>(rng() % static_cast<uint32_t>(colors));
  return f;
}

namespace detail {

// GifMakeMapObject accepts only powers of two, so the table is padded with black: 5 colours become
// 8, and 1 becomes 2. The caller frees the result; an empty palette gives null, which giflib takes
// as "no table".
inline ColorMapObject* MakeMap(const std::vector<Rgb>& palette) {
  if (palette.empty()) return nullptr;
  int size = 2;
  while (size < static_cast<int>(palette.size())) size *= 2;
  std::vector<GifColorType> colors(static_cast<size_t>(size));
  for (size_t i = 0; i < palette.size(); ++i) colors[i] = {palette[i].r, palette[i].g, palette[i].b};
  return GifMakeMapObject(size, colors.data());
}

// giflib compares the returned count with the one it asked for, so anything but n would count as a
// write error.
inline int Write(GifFileType* gif, const GifByteType* data, int n) {
  auto* out = static_cast<std::string*>(gif->UserData);
  out->append(reinterpret_cast<const char*>(data), static_cast<size_t>(n));
  return n;
}

struct Input {
  const std::string* bytes;
  size_t position = 0;
};

// At the end of the bytes the count comes back short, down to 0, which giflib reports as an error.
// That is how truncated files end up as failed.
inline int Read(GifFileType* gif, GifByteType* data, int n) {
  auto* in = static_cast<Input*>(gif->UserData);
  const size_t k = std::min(static_cast<size_t>(n), in->bytes->size() - in->position);
  std::memcpy(data, in->bytes->data() + in->position, k);
  in->position += k;
  return static_cast<int>(k);
}

inline void Check(int result, const char* what) {
  if (result != GIF_OK) throw std::runtime_error(std::string("giflib failed: ") + what);
}

// Copying bytes keeps R, G, B, A in memory order whatever the machine's endianness. Alpha is 255,
// so no real colour is ever 0, which leaves 0 free to mean transparent.
inline uint32_t Color(const Rgb& c) {
  const uint8_t bytes[4] = {c.r, c.g, c.b, 255};
  uint32_t v;
  std::memcpy(&v, bytes, 4);
  return v;
}

}  // namespace detail

// The GIF89a bytes of `file`, written by giflib's encoder.
inline std::string Encode(const File& file) {
  std::string out;
  int error = 0;
  GifFileType* gif = EGifOpen(&out, detail::Write, &error);
  if (!gif) throw std::runtime_error("EGifOpen failed");
  // Must come before the screen descriptor, because the version is written together with it.
  EGifSetGifVersion(gif, true);
  ColorMapObject* global = detail::MakeMap(file.globalPalette);
  detail::Check(EGifPutScreenDesc(gif, file.width, file.height, 8, file.bgIndex, global), "screen");
  GifFreeMapObject(global);
  if (file.loopCount >= 0) {
    detail::Check(EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE), "app");
    detail::Check(EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0"), "app id");
    // The count goes low byte first: 300 becomes 44, 1. Zero means looping for ever.
    const unsigned char loop[3] = {1, static_cast<unsigned char>(file.loopCount & 0xff),
                                   static_cast<unsigned char>(file.loopCount >> 8)};
    detail::Check(EGifPutExtensionBlock(gif, 3, loop), "loop");
    detail::Check(EGifPutExtensionTrailer(gif), "app end");
  }
  for (const Frame& f : file.frames) {
    if (f.graphicControl) {
      // Disposal sits above the transparency bit: disposal 3 with transparency gives 3 << 2 | 1 =
      // 13. The transparent index is written even when the bit is off.
      const unsigned char gce[4] = {
          static_cast<unsigned char>((f.disposal & 7) << 2 | (f.transparent ? 1 : 0)),
          static_cast<unsigned char>(f.delayCs & 0xff), static_cast<unsigned char>(f.delayCs >> 8),
          static_cast<unsigned char>(f.transIndex)};
      detail::Check(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, gce), "gce");
    }
    ColorMapObject* local = detail::MakeMap(f.localPalette);
    detail::Check(EGifPutImageDesc(gif, f.left, f.top, f.width, f.height, f.interlace, local), "image");
    GifFreeMapObject(local);
    // EGifPutLine takes a pointer to mutable pixels, so each row goes through this copy and the
    // const frame stays untouched.
    std::vector<GifPixelType> line(static_cast<size_t>(f.width));
    auto put = [&](int row) {
      std::copy_n(f.indexes.begin() + static_cast<ptrdiff_t>(row) * f.width, f.width, line.begin());
      detail::Check(EGifPutLine(gif, line.data(), f.width), "line");
    };
    if (f.interlace) {
      // giflib only sets the interlace flag; the rows must be handed over in pass order. For a
      // height of 10 that is 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9.
      const int start[4] = {0, 4, 2, 1}, step[4] = {8, 8, 4, 2};
      for (int p = 0; p < 4; ++p)
        for (int row = start[p]; row < f.height; row += step[p]) put(row);
    } else {
      for (int row = 0; row < f.height; ++row) put(row);
    }
  }
  // Closing writes the trailer, so `out` is a complete GIF only after this.
  detail::Check(EGifCloseFile(gif, &error), "close");
  return out;
}

struct RefFrame {
  std::vector<uint8_t> rgba;  // bottom row first
  float delay = 0;
};

struct RefResult {
  int width = 0, height = 0;
  std::vector<RefFrame> frames;
  bool failed = false;  // giflib stopped at an error; `frames` are those before it
};

// Decodes with giflib and composes: the previous image's disposal applies before each image
// (the first image's too), "restore to background" fills with transparent black when the new
// image is transparent and with the background colour otherwise (which turns transparent black
// once a global-palette image's transparent index equals the background index), "restore to
// previous" brings back the area as it was before the previous image. A graphic control
// applies to the next image only; its delay is kept. Whatever lies outside the screen is dropped.
inline RefResult DecodeWithGiflib(const std::string& bytes) {
  RefResult result;
  detail::Input input{&bytes};
  int error = 0;
  GifFileType* gif = DGifOpen(&input, detail::Read, &error);
  if (!gif) {
    result.failed = true;
    return result;
  }
  result.width = gif->SWidth;
  result.height = gif->SHeight;
  const int w = gif->SWidth, h = gif->SHeight;
  std::vector<uint32_t> canvas(static_cast<size_t>(w) * h, 0u), saved;
  std::vector<uint32_t> global(256, 0u);
  if (gif->SColorMap)
    for (int i = 0; i < gif->SColorMap->ColorCount; ++i)
      global[static_cast<size_t>(i)] = detail::Color({gif->SColorMap->Colors[i].Red, gif->SColorMap->Colors[i].Green,
                                                      gif->SColorMap->Colors[i].Blue});
  uint32_t bg = gif->SColorMap ? global[static_cast<size_t>(gif->SBackGroundColor)] : 0u;
  // State of the latest graphic control. disposal and transparent are reset after each image, but
  // transIndex and delay carry over to images without a control of their own.
  int disposal = 1, transIndex = 0;
  bool transparent = false, hasPrevious = false;
  float delay = 0;
  // Disposal, area and background of the previous image, needed once the next one arrives.
  int lastDisposal = 1, lx = 0, ly = 0, lw = 0, lh = 0;
  uint32_t lastBg = 0;
  // Images reaching past the screen are clipped to it: what falls outside goes to a sink.
  uint32_t outside = 0;
  // Rows are flipped here: with h = 8, y = 0 lands in canvas row 7. The sink is zeroed on every
  // use, so reading outside gives transparent black. Only the upper bounds are tested, as GIF
  // positions are unsigned.
  auto at = [&](int x, int y) -> uint32_t& {
    if (x >= w || y >= h) return outside = 0;
    return canvas[static_cast<size_t>(h - 1 - y) * w + x];
  };

  for (;;) {
    GifRecordType type;
    if (DGifGetRecordType(gif, &type) != GIF_OK) {
      result.failed = true;
      break;
    }
    if (type == TERMINATE_RECORD_TYPE) break;
    if (type == EXTENSION_RECORD_TYPE) {
      int code = 0;
      GifByteType* ext = nullptr;
      if (DGifGetExtension(gif, &code, &ext) != GIF_OK) {
        result.failed = true;
        break;
      }
      // ext[0] is the block's length and the data starts at ext[1]; ext[4] exists only if the
      // length is at least 4. A packed byte of 13 gives disposal 3 and transparency.
      if (code == GRAPHICS_EXT_FUNC_CODE && ext && ext[0] >= 4) {
        disposal = (ext[1] >> 2) & 7;
        if (disposal == 0) disposal = 1;
        transparent = ext[1] & 1;
        delay = static_cast<float>(ext[2] | ext[3] << 8) / 100.0f;
        transIndex = ext[4];
      }
      bool ok = true;
      // The remaining sub-blocks must be read until ext is null, or the next record would be
      // looked for in the middle of this extension.
      while (ext) {
        if (DGifGetExtensionNext(gif, &ext) != GIF_OK) {
          ok = false;
          break;
        }
      }
      if (!ok) {
        result.failed = true;
        break;
      }
      continue;
    }
    if (type != IMAGE_DESC_RECORD_TYPE) continue;
    if (DGifGetImageDesc(gif) != GIF_OK) {
      result.failed = true;
      break;
    }
    const GifImageDesc& d = gif->Image;
    // A copy, so that clearing the transparent entry below does not reach later images. Indexes
    // beyond a local table stay 0 and draw nothing.
    std::vector<uint32_t> palette = global;
    if (d.ColorMap) {
      std::fill(palette.begin(), palette.end(), 0u);
      for (int i = 0; i < d.ColorMap->ColorCount; ++i)
        palette[static_cast<size_t>(i)] =
            detail::Color({d.ColorMap->Colors[i].Red, d.ColorMap->Colors[i].Green, d.ColorMap->Colors[i].Blue});
    } else if (gif->SBackGroundColor == transIndex) {
      // The comparison ignores `transparent`, and transIndex starts at 0. The change lasts for the
      // rest of the file.
      bg = 0;
    }
    if (transparent) palette[static_cast<size_t>(transIndex)] = 0;
    // All rows are decoded before the canvas is touched, so an image that stops short leaves no
    // partial frame.
    std::vector<GifPixelType> rows(static_cast<size_t>(d.Width) * d.Height);
    bool ok = true;
    auto get = [&](int row) {
      if (ok && DGifGetLine(gif, rows.data() + static_cast<size_t>(row) * d.Width, d.Width) != GIF_OK) ok = false;
    };
    if (d.Interlace) {
      const int start[4] = {0, 4, 2, 1}, step[4] = {8, 8, 4, 2};
      for (int p = 0; p < 4; ++p)
        for (int row = start[p]; row < d.Height; row += step[p]) get(row);
    } else {
      for (int row = 0; row < d.Height; ++row) get(row);
    }
    if (!ok) {
      result.failed = true;
      break;
    }
    // The order matters: undo the previous image, save this one's area, then draw. `saved` still
    // holds the previous image's area here and is overwritten just below.
    if (hasPrevious && lastDisposal == 2) {
      for (int y = ly; y < ly + lh; ++y)
        for (int x = lx; x < lx + lw; ++x) at(x, y) = transparent ? 0u : lastBg;
    } else if (hasPrevious && lastDisposal == 3) {
      for (int y = 0; y < lh; ++y)
        for (int x = 0; x < lw; ++x) at(lx + x, ly + y) = saved[static_cast<size_t>(y) * lw + x];
    }
    if (disposal == 3) {
      saved.assign(static_cast<size_t>(d.Width) * d.Height, 0u);
      for (int y = 0; y < d.Height; ++y)
        for (int x = 0; x < d.Width; ++x) saved[static_cast<size_t>(y) * d.Width + x] = at(d.Left + x, d.Top + y);
    }
    for (int y = 0; y < d.Height; ++y)
      for (int x = 0; x < d.Width; ++x) {
        const uint32_t c = palette[rows[static_cast<size_t>(y) * d.Width + x]];
        if (c != 0) at(d.Left + x, d.Top + y) = c;
      }
    hasPrevious = true;
    RefFrame frame;
    frame.delay = delay;
    frame.rgba.resize(canvas.size() * 4);
    std::memcpy(frame.rgba.data(), canvas.data(), frame.rgba.size());
    result.frames.push_back(std::move(frame));
    lastDisposal = disposal;
    lx = d.Left, ly = d.Top, lw = d.Width, lh = d.Height;
    // Taken now, so a change of bg by the next image does not affect how this one is cleared.
    lastBg = bg;
    disposal = 1;
    transparent = false;
  }
  DGifCloseFile(gif, &error);
  return result;
}

// The offset of the `n`th image descriptor (0x2C) of a well-formed file, walking its blocks.
inline size_t ImageDescriptorOffset(const std::string& bytes, int n) {
  // at() throws std::out_of_range when the bytes end early.
  auto u8 = [&](size_t i) { return static_cast<uint8_t>(bytes.at(i)); };
  // Six signature bytes and seven of screen descriptor. A global table follows if the top bit of
  // byte 10 is set: low bits of 1 mean 2 << 1 = 4 colours, 12 bytes, so the blocks start at 25.
  size_t p = 13;
  if (u8(10) & 0x80) p += 3u * (2u << (u8(10) & 7));
  auto skipBlocks = [&] {
    while (u8(p) != 0) p += u8(p) + 1u;
    ++p;
  };
  for (;;) {
    const uint8_t code = u8(p);
    if (code == 0x21) {
      p += 2;
      skipBlocks();
    } else if (code == 0x2C) {
      // n counts from 0, so 0 gives the first image.
      if (n-- == 0) return p;
      const uint8_t packed = u8(p + 9);
      p += 10;
      if (packed & 0x80) p += 3u * (2u << (packed & 7));
      ++p;  // minimum code size
      skipBlocks();
    } else {
      throw std::runtime_error("no such image");
    }
  }
}

}  // namespace giftest
