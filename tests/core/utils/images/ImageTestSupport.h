#pragma once
// Pictures and waits shared by the image cache tests.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/utils/images/RemoteTexture.h"
#include "engine/device/Folders.h"
#include "support/TestSupport.h"

#include "engine/loop/Engine.h"
#include "engine/device/FileTimes.h"
#include "engine/media/Texture.h"
#include "engine/loop/ThreadPool.h"

namespace imagetest {

// PNG bytes of a w x h picture whose pixel (x, y from the bottom) is (x, y, seed, 255).
inline std::string Png(int w, int h, uint8_t seed = 7) {
  auto texture = engine::Texture::Create(w, h);
  std::string raw(static_cast<size_t>(w) * h * 4, '\0');
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const size_t i = (static_cast<size_t>(y) * w + x) * 4;
      raw[i] = static_cast<char>(x);
      raw[i + 1] = static_cast<char>(y);
      raw[i + 2] = static_cast<char>(seed);
      raw[i + 3] = static_cast<char>(255);
    }
  texture->LoadRawTextureData(raw);
  return texture->EncodeToPNG();
}

// Lets worker jobs finish and the main thread take their results, a few rounds deep.
inline void Settle(int rounds = 3) {
  for (int i = 0; i < rounds; ++i) {
    engine::ThreadPool::WaitForIdle(10000);
    engine::Engine::Step(1);
  }
}

inline void Age(const std::string& path, int days) {
  engine::FileTimes::SetLastAccessTime(path, std::chrono::system_clock::now() - std::chrono::hours(24 * days));
}

// Base of the image tests: each starts and ends without pictures from an earlier test, neither
// in the caches' folders nor among the loaded remote textures.
class ImageTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    vorltest::EngineTest::SetUp();
    Clear();
  }
  void TearDown() override {
    vorltest::EngineTest::TearDown();
    Clear();
  }

 private:
  static void Clear() {
    engine::ThreadPool::WaitForIdle(10000);
    Vorl::Utils::RemoteTexture::ResetForTests();
    std::error_code ec;
    const std::filesystem::path data = engine::Folders::persistentDataPath();
    std::filesystem::remove_all(data / "WebImage", ec);
    std::filesystem::remove_all(data / "RemoteTextureCache", ec);
  }
};

}  // namespace imagetest
