#pragma once
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/device/Log.h"

namespace vorltest {

// Collects log lines written while it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  std::vector<std::string> Lines(engine::LogLevel atLeast = engine::LogLevel::Trace) const;
  bool Contains(const std::string& fragment, engine::LogLevel atLeast = engine::LogLevel::Trace) const;
  void Clear();

 private:
  int _token;
  mutable std::mutex _mutex;
  std::vector<std::pair<engine::LogLevel, std::string>> _lines;
};

// Base fixture: a clean scene and clock for each test; time moves only by Step.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Engine::ResetForTests(); }
  void TearDown() override { engine::Engine::ResetForTests(); }
  static void Step(int frames = 1, float dt = engine::Engine::kFrameTime) { engine::Engine::Step(frames, dt); }
};

// The data folder of this test process (each test runs in a process of its own).
std::string TestDataRoot();

}  // namespace vorltest
