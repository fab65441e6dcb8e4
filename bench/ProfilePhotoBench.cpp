// The profile photo path: a 12-megapixel camera JPEG made into upload bytes (goal <= 300 ms, the
// peak memory it adds <= 3x the picture decoded whole), a huge picture refused (goal <= 5 ms) and
// the 10,000 combinations of the generated avatars listed (goal <= 50 ms). Each beside its bare
// work: the JPEG decoded whole, a small picture prepared, and 10,000 texts built.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchGoals.h"

#include "core/utils/images/PhotoUtils.h"
#include "dialogs/social/GeneratedAvatarDialog.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/media/Texture.h"

namespace {

using Vorl::Utils::PhotoUtils;

// A camera-sized picture with detail in it (a flat one would compress to nothing).
const std::string& CameraJpeg() {
  // Encoded once, on the first call. PreparationPeakMb makes that call before the benchmarks run,
  // so no timed loop pays for it.
  static const std::string bytes = [] {
    auto t = engine::Texture::Create(4000, 3000);
    std::string raw(static_cast<size_t>(4000) * 3000 * 4, '\0');
    for (size_t y = 0; y < 3000; ++y)
      for (size_t x = 0; x < 4000; ++x) {
        // Four bytes a pixel, row after row: x = 1, y = 2 starts at byte (2 * 4000 + 1) * 4 =
        // 32004.
        char* p = &raw[(y * 4000 + x) * 4];
        // The mask wraps each value into one byte. At x = 100, y = 50 the three colours are 850 &
        // 255 = 82, 100 ^ 50 = 86 and 5000 >> 6 = 78.
        p[0] = static_cast<char>((x * 7 + y * 3) & 0xFF);
        p[1] = static_cast<char>((x ^ y) & 0xFF);
        p[2] = static_cast<char>((x * y >> 6) & 0xFF);
        p[3] = static_cast<char>(0xFF);
      }
    t->LoadRawTextureData(raw);
    return t->EncodeToJPG(90);
  }();
  return bytes;
}

// A PNG whose header declares 30,000 x 30,000 pixels.
const std::string& HugePng() {
  static const std::string bytes = [] {
    auto t = engine::Texture::Create(1, 1);
    std::string png = t->EncodeToPNG();
    // In a PNG the width starts at byte 16 and the height at byte 20, both with the highest byte
    // first, so 30000 is written as 00 00 75 30. The pixel data stays that of a 1 x 1 picture,
    // which keeps the file tiny although decoding it as declared would take 3.6 GB at four bytes a
    // pixel.
    for (size_t at : {size_t{16}, size_t{20}})
      for (int i = 0; i < 4; ++i) png[at + i] = static_cast<char>(30000u >> (24 - 8 * i));
    return png;
  }();
  return bytes;
}

void BM_CameraJpegToUploadBytes(benchmark::State& state) {
  for (auto _ : state) {
    auto prepared = PhotoUtils::PreparePhoto(CameraJpeg());
    benchmark::DoNotOptimize(prepared);
  }
}
BENCHMARK(BM_CameraJpegToUploadBytes)->Unit(benchmark::kMillisecond);

void BM_CameraJpegDecodedWhole(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(engine::Texture::FromImageBytes(CameraJpeg()));
}
BENCHMARK(BM_CameraJpegDecodedWhole)->Unit(benchmark::kMillisecond);

void BM_HugePictureRefused(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(PhotoUtils::PreparePhoto(HugePng()));
}
BENCHMARK(BM_HugePictureRefused);

void BM_SmallPicturePrepared(benchmark::State& state) {
  static const std::string small = [] {
    auto t = engine::Texture::Create(16, 16);
    t->Fill({10, 20, 30, 255});
    return t->EncodeToPNG();
  }();
  for (auto _ : state) benchmark::DoNotOptimize(PhotoUtils::PreparePhoto(small));
}
BENCHMARK(BM_SmallPicturePrepared);

std::vector<Vorl::Config::GenAvatarFilter> TenThousandCombinations() {
  std::vector<Vorl::Config::GenAvatarFilter> filters;
  // Four filters of ten values give 10 * 10 * 10 * 10 combinations. The names are also the
  // placeholders in the address template passed to Build, so the two have to change together.
  for (const char* name : {"race", "hair_color", "hair_length", "beard_length"}) {
    Vorl::Config::GenAvatarFilter f;
    f.filter = std::make_shared<Vorl::Config::NameLocalePair>(Vorl::Config::NameLocalePair{name, ""});
    for (int v = 0; v < 10; ++v) f.values.push_back({std::string(name) + "_" + std::to_string(v), ""});
    filters.push_back(f);
  }
  return filters;
}

void BM_AvatarCombinationsListed(benchmark::State& state) {
  const auto filters = TenThousandCombinations();
  // One entry for each filter; -1 is none of the value positions 0 to 9, so no filter narrows the
  // list.
  const std::vector<int> any(filters.size(), -1);
  size_t listed = 0;
  for (auto _ : state) {
    Vorl::FeatureDialogs::GeneratedAvatarGrid grid;
    grid.Build("https://cdn.example/avatars/{gender}/{race}_{hair_color}_{hair_length}_{beard_length}.png", filters, Vorl::Gender::Male);
    listed = grid.Matching(any).size();
    benchmark::DoNotOptimize(listed);
  }
  state.counters["listed"] = static_cast<double>(listed);
}
BENCHMARK(BM_AvatarCombinationsListed)->Unit(benchmark::kMillisecond);

void BM_TenThousandTextsBuilt(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<std::string> texts;
    // Reserving up front keeps the vector's regrowth out of the baseline, leaving the building of
    // the texts themselves.
    texts.reserve(10'000);
    for (int i = 0; i < 10'000; ++i) texts.push_back("https://cdn.example/avatars/male/" + std::to_string(i) + ".png");
    benchmark::DoNotOptimize(texts);
  }
}
BENCHMARK(BM_TenThousandTextsBuilt)->Unit(benchmark::kMillisecond);

// The peak resident memory the preparation adds, in megabytes: the kernel's high-water mark,
// reset just before (clear_refs 5), less what was resident then.
double PreparationPeakMb() {
  // Makes the JPEG beforehand, so that encoding it does not raise the peak and its bytes already
  // count in the starting figure.
  CameraJpeg();
  { std::ofstream("/proc/self/clear_refs") << "5"; }
  const double before = benchgoals::ResidentMb();
  auto prepared = PhotoUtils::PreparePhoto(CameraJpeg());
  benchmark::DoNotOptimize(prepared);
  // Stays 0 if the status file cannot be opened or has no VmHWM line, and the result is then
  // negative.
  double peakKb = 0;
  if (FILE* f = std::fopen("/proc/self/status", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, f))
      if (std::sscanf(line, "VmHWM: %lf kB", &peakKb) == 1) break;
    std::fclose(f);
  }
  // The kernel's kB are 1024 bytes, while the result is in millions of bytes: 200,000 kB become
  // 204.8 MB.
  return peakKb * 1024 / 1e6 - before;
}

}  // namespace

int main(int argc, char** argv) {
  // mkdtemp replaces the six X in place, so root has to be a writable string and afterwards holds
  // the real directory name.
  std::string root = (std::filesystem::temp_directory_path() / "vorlbench-XXXXXX").string();
  if (!mkdtemp(root.data())) return 2;
  setenv("VORL_DATA_DIR", root.c_str(), 1);
  {
    // The inner scope destroys the application before its data directory is removed below.
    engine::Application app(argc, argv, false);
    engine::Time::UseManualClock(true);
    // Measured before the benchmarks, since memory they leave resident could be reused by the
    // preparation and hide part of its growth.
    const double peakMb = PreparationPeakMb();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchgoals::Reporter r;
    benchgoals::RunAll(r);
    benchgoals::Line("12 MP JPEG to upload bytes", r.CpuMs("BM_CameraJpegToUploadBytes"), "ms", true, 300,
                     {"the JPEG decoded whole", r.CpuMs("BM_CameraJpegDecodedWhole")});
    // 48 MB at four bytes a pixel, so the limit below comes to 144 MB.
    const double decodedMb = 4000.0 * 3000 * 4 / 1e6;
    benchgoals::Line("peak memory the 12 MP preparation adds", peakMb, "MB", true, 3 * decodedMb, {"the picture decoded whole", decodedMb});
    benchgoals::Line("a huge picture refused", r.CpuMs("BM_HugePictureRefused"), "ms", true, 5,
                     {"a 16 x 16 picture prepared", r.CpuMs("BM_SmallPicturePrepared")});
    benchgoals::Line("10,000 avatar combinations listed", r.CpuMs("BM_AvatarCombinationsListed"), "ms", true, 50,
                     {"10,000 texts built", r.CpuMs("BM_TenThousandTextsBuilt")});
  }
  std::error_code ec;
  // With the error code passed in, a failed removal does not throw and the exit status stays 0.
  std::filesystem::remove_all(root, ec);
  return 0;
}
