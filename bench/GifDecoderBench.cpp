// Decoding a 100-frame 480x480 GIF to RGBA canvases: the client's decoder against giflib
// followed by the same palette expansion onto a canvas. Goal: at most 1.2 times giflib's time.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "BenchGoals.h"

#include "../tests/core/utils/images/GifFiles.h"
#include "core/utils/images/GifDecoder.h"

namespace {

// Both benchmarks and the generated file take their size from these two constants, so the work on
// each side stays equal.
constexpr int kSide = 480;
constexpr int kFrames = 100;

// An animation like an animated avatar: a moving gradient with some grain, 64 colours.
const std::string& Animation() {
  // Encoded once, at the first call, and then shared. Both benchmarks call this ahead of their
  // loops, so the encoding is never timed.
  static const std::string bytes = [] {
    giftest::File file;
    file.width = file.height = kSide;
    file.loopCount = 0;
    // The factors keep each channel within a byte: the last entry, i = 63, is 252, 66, 126.
    for (int i = 0; i < 64; ++i)
      file.globalPalette.push_back({static_cast<uint8_t>(i * 4), static_cast<uint8_t>(255 - i * 3), static_cast<uint8_t>(i * 2)});
    // A fixed seed gives the same grain, and so the same compressed data, in each run.
    std::mt19937 rng(3);
    for (int f = 0; f < kFrames; ++f) {
      giftest::Frame frame = giftest::Solid(0, 0, kSide, kSide, 0);
      for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
          // The wave stays between 8 and 56, and the frame number shifts it by 5 pixels across and
          // 3 down, so that consecutive frames differ.
          const double v = 32 + 24 * std::sin((x + f * 5) * 0.02) * std::cos((y - f * 3) * 0.015);
          // About one pixel in sixteen is moved by -2 to 2. With the wave's range that gives
          // indexes from 6 to 58, inside the palette even before the clamp.
          const int grain = (rng() % 16 == 0) ? static_cast<int>(rng() % 5) - 2 : 0;
          frame.indexes[static_cast<size_t>(y) * kSide + x] = static_cast<uint8_t>(std::clamp(static_cast<int>(v) + grain, 0, 63));
        }
      frame.delayCs = 4;
      file.frames.push_back(std::move(frame));
    }
    return giftest::Encode(file);
  }();
  return bytes;
}

void BM_GifDecoder(benchmark::State& state) {
  auto bytes = std::make_shared<const std::string>(Animation());
  for (auto _ : state) {
    // A new decoder for each iteration, so that reading the file from its start is part of the
    // measured work, as opening it is for giflib.
    GifDecoder decoder;
    decoder.Read(bytes);
    for (int i = 0; i < kFrames; ++i) {
      decoder.ReadContents(false);
      benchmark::DoNotOptimize(decoder.GetCurrentFrame().bytes());
    }
    // A decoder that stopped early would look faster, so a wrong frame count fails the run.
    if (decoder.GetFrameCount() != kFrames) state.SkipWithError("frames missing");
  }
  // kIsRate divides the total by the elapsed time: 10 iterations are 1000 frames, which over 2
  // seconds show as 500.
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * kFrames, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GifDecoder)->Unit(benchmark::kMillisecond);

// giflib's read callback. It copies at most what is left and returns that count: with 10 bytes
// left, a request for 256 gets 10, and at the end of the data 0, by which giflib notices the end.
int ReadMemory(GifFileType* gif, GifByteType* out, int n) {
  auto* in = static_cast<giftest::detail::Input*>(gif->UserData);
  const size_t k = std::min(static_cast<size_t>(n), in->bytes->size() - in->position);
  std::memcpy(out, in->bytes->data() + in->position, k);
  in->position += k;
  return static_cast<int>(k);
}

void BM_GiflibWithPaletteExpansion(benchmark::State& state) {
  const std::string& bytes = Animation();
  std::vector<uint32_t> canvas(static_cast<size_t>(kSide) * kSide);
  for (auto _ : state) {
    // The read position lives in this object, so a new one per iteration starts the file from the
    // beginning again.
    giftest::detail::Input input{&bytes};
    int error = 0;
    GifFileType* gif = DGifOpen(&input, ReadMemory, &error);
    // DGifSlurp decompresses all the frames at once into palette indexes; the loops below then
    // turn them into colours.
    if (!gif || DGifSlurp(gif) != GIF_OK) {
      state.SkipWithError("giflib failed");
      break;
    }
    // Entries past the file's colour count stay 0, and the copy below skips a 0 colour, so such an
    // index leaves the canvas pixel as it was.
    uint32_t palette[256] = {};
    for (int i = 0; i < gif->SColorMap->ColorCount; ++i)
      palette[i] = giftest::detail::Color({gif->SColorMap->Colors[i].Red, gif->SColorMap->Colors[i].Green,
                                           gif->SColorMap->Colors[i].Blue});
    for (int f = 0; f < gif->ImageCount; ++f) {
      const SavedImage& image = gif->SavedImages[f];
      const GifImageDesc& d = image.ImageDesc;
      for (int y = 0; y < d.Height; ++y) {
        // The canvas is stored bottom row first: the picture's row 0 goes to canvas row 479 and
        // its row 479 to row 0. Top and Left place a frame smaller than the canvas.
        uint32_t* row = canvas.data() + static_cast<size_t>(kSide - 1 - (d.Top + y)) * kSide + d.Left;
        const GifByteType* src = image.RasterBits + static_cast<size_t>(y) * d.Width;
        for (int x = 0; x < d.Width; ++x) {
          const uint32_t c = palette[src[x]];
          if (c != 0) row[x] = c;
        }
      }
      benchmark::DoNotOptimize(canvas.data());
    }
    DGifCloseFile(gif, &error);
  }
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * kFrames, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GiflibWithPaletteExpansion)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchgoals::Reporter r;
  benchgoals::RunAll(r);
  // Both times cover the whole animation, so the ratio needs no division by the frame count.
  benchgoals::RatioLine("100-frame 480x480 GIF decoded to canvases", r.CpuMs("BM_GifDecoder"), r.CpuMs("BM_GiflibWithPaletteExpansion"),
                        "giflib with the same palette expansion", 1.2, "ms");
  return 0;
}
