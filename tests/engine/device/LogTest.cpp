#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/device/Log.h"

namespace {

// A gate one thread waits at until another opens it.
struct Gate {
  std::mutex mutex;
  std::condition_variable changed;
  bool open = false;
  void Open() {
    {
      std::lock_guard lock(mutex);
      open = true;
    }
    changed.notify_all();
  }
  void Wait() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return open; });
  }
  // Whether it opened within `limit`: only a fault opens it here, so the bound is how long the
  // fault gets to show, not a time the test depends on.
  bool OpensWithin(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, limit, [&] { return open; });
  }
};

TEST(LogTest, RemovingAListenerWaitsForAnotherThreadsCallInside) {
  Gate inside, release, removed;
  std::atomic<bool> ownerFreed = false;
  std::atomic<bool> usedAfterFree = false;
  const int token = engine::Log::AddListener([&](engine::LogLevel, const std::string& line) {
    if (line != "from the worker") return;
    inside.Open();
    release.Wait();
    // What the owner frees once the removal returns.
    if (ownerFreed) usedAfterFree = true;
  });
  std::thread worker([] { engine::Log::Write(engine::LogLevel::Debug, "from the worker"); });
  inside.Wait();
  std::thread owner([&] {
    engine::Log::RemoveListener(token);
    ownerFreed = true;
    removed.Open();
  });
  EXPECT_FALSE(removed.OpensWithin(std::chrono::milliseconds(150))) << "the removal returned during the call";
  release.Open();
  owner.join();
  worker.join();
  EXPECT_FALSE(usedAfterFree);

  // Later lines do not reach it.
  engine::Log::Write(engine::LogLevel::Debug, "from the worker");
}

TEST(LogTest, AListenerMayRemoveItselfAndTheOthersOfItsLine) {
  int first = 0, second = 0;
  int secondToken = 0;
  int firstToken = 0;
  firstToken = engine::Log::AddListener([&](engine::LogLevel, const std::string&) {
    ++first;
    engine::Log::RemoveListener(firstToken);
    engine::Log::RemoveListener(secondToken);
  });
  secondToken = engine::Log::AddListener([&](engine::LogLevel, const std::string&) { ++second; });
  engine::Log::Write(engine::LogLevel::Debug, "one");
  engine::Log::Write(engine::LogLevel::Debug, "two");
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0) << "removed before its turn in the same line";
}

}  // namespace
