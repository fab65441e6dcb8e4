// Memory-cache hits of the two image caches: a texture reference for a URL already loaded, and a
// web image's bytes from the memory map. Goal: under 1 microsecond each.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchGoals.h"

#include "core/utils/images/RemoteTexture.h"
#include "core/utils/images/WebImageCache.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "net/backend/UrlContentRequests.h"

namespace {

void BM_RemoteTextureHit(benchmark::State& state) {
  // A few hundred URLs known, as after a while in the lobby; the one asked for is among them.
  std::vector<std::unique_ptr<Vorl::Utils::RemoteTexture::Reference>> held;
  for (int i = 0; i < 300; ++i)
    held.push_back(Vorl::Utils::RemoteTexture::GetTexture("http://127.0.0.1:1/avatar/" + std::to_string(i) + ".png", nullptr));
  const std::string url = "http://127.0.0.1:1/avatar/150.png";
  for (auto _ : state) {
    auto ref = Vorl::Utils::RemoteTexture::GetTexture(url, nullptr);
    benchmark::DoNotOptimize(ref.get());
  }
}
BENCHMARK(BM_RemoteTextureHit);

void BM_WebImageMemoryHit(benchmark::State& state) {
  auto* cache = WebImageCache::instance();
  for (int i = 0; i < 300; ++i)
    cache->StoreImageDataInMemory("http://127.0.0.1:1/anim/" + std::to_string(i) + ".gif",
                                  std::make_shared<const std::string>(4096, 'x'));
  const std::string url = "http://127.0.0.1:1/anim/150.gif";
  size_t seen = 0;
  for (auto _ : state) {
    cache->QueryImageDataFromCacheForURL(url, WebImageOptions::MemoryCache,
                                         [&seen](const WebImageCache::Bytes& bytes) { seen += bytes->size(); });
  }
  benchmark::DoNotOptimize(seen);
}
BENCHMARK(BM_WebImageMemoryHit);

}  // namespace

int main(int argc, char** argv) {
  std::string root = (std::filesystem::temp_directory_path() / "vorlbench-XXXXXX").string();
  if (!mkdtemp(root.data())) return 2;
  setenv("VORL_DATA_DIR", root.c_str(), 1);
  int code = 0;
  {
    engine::Application app(argc, argv, false);
    engine::Time::UseManualClock(true);
    Vorl::Utils::IContentRequests::Set(std::make_shared<Vorl::Network::UrlContentRequests>());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchgoals::Reporter r;
    benchgoals::RunAll(r);
    benchgoals::Line("texture reference for a loaded address", r.CpuMs("BM_RemoteTextureHit") * 1000, "us", true, 1);
    benchgoals::Line("web image bytes from the memory map", r.CpuMs("BM_WebImageMemoryHit") * 1000, "us", true, 1);
  }
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
  return code;
}
