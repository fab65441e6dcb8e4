/*
 * Checks that work posted from any thread is run by the dispatcher on the main thread, during a
 * frame. Tests post through the static MainThread::Execute and then call Step to run frames, so
 * what ran can be compared frame by frame. The fixture creates and initializes the dispatcher
 * before each test. The queue of posted actions does not depend on a dispatcher being there, which
 * the last test shows.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/utils/common/MainThread.h"
#include "support/TestSupport.h"

namespace {

class MainThreadTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    dispatcher = MainThread::instance();
    dispatcher->Init();
  }
  MainThread* dispatcher = nullptr;
};

TEST_F(MainThreadTest, ActionsFromEightThreadsRunOnceEachOnTheMainThreadInPostingOrder) {
  constexpr int kThreads = 8;
  constexpr int kPerThread = 20000;
  const auto mainId = std::this_thread::get_id();
  // One list per worker, all created up front. No lock is needed because the posted actions and
  // the checks run on the same thread.
  std::vector<std::vector<int>> ran(kThreads);  // touched on the main thread only
  std::atomic<int> offMain{0};
  // Holds the workers until all eight are ready, so that their posts really overlap.
  std::latch start(kThreads);
  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t) {
    workers.emplace_back([&, t] {
      start.arrive_and_wait();
      // t and i are captured by value, since the action runs after the loop has moved on; the rest
      // is by reference and outlives the frames below.
      for (int i = 0; i < kPerThread; ++i)
        MainThread::Execute([&, t, i] {
          if (std::this_thread::get_id() != mainId) ++offMain;
          ran[t].push_back(i);
        });
    });
  }
  // Frames run while the workers post, so batches are cut at arbitrary points.
  auto total = [&] {
    size_t n = 0;
    for (auto& r : ran) n += r.size();
    return n;
  };
  while (total() < size_t(kThreads) * kPerThread) Step();
  // The loop above ends once 8 x 20,000 = 160,000 actions have run; the three extra frames then
  // give an action that runs twice a chance to show up in the sizes.
  for (auto& w : workers) w.join();
  Step(3);

  EXPECT_EQ(offMain.load(), 0);
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(ran[t].size(), size_t(kPerThread)) << "thread " << t;
    // Order is promised within one posting thread; nothing is checked about how different threads
    // interleave.
    for (int i = 0; i < kPerThread; ++i) ASSERT_EQ(ran[t][i], i) << "thread " << t;
  }
}

TEST_F(MainThreadTest, BatchRunsInOrderAndWhatItPostsWaitsForTheNextFrame) {
  std::vector<std::string> order;
  std::thread worker([&] {
    MainThread::Execute([&] { order.push_back("a"); });
    MainThread::Execute([&] {
      order.push_back("b");
      // Posted while the batch is running, so it belongs to the next one. An action that posts
      // itself again thus cannot keep a frame from ending.
      MainThread::Execute([&] { order.push_back("posted by b"); });
    });
    MainThread::Execute([&] { order.push_back("c"); });
  });
  // Joining first means all four outer steps are settled: a, b and c are queued, and order can be
  // read without a race.
  worker.join();
  EXPECT_TRUE(order.empty()) << "nothing runs outside a frame";
  Step();
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
  Step();
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "posted by b"}));
}

TEST_F(MainThreadTest, EmptyActionIsIgnored) {
  MainThread::Execute(nullptr);
  MainThread::Execute(MainThread::Action{});
  Step();  // must not throw or log
  int runs = 0;
  MainThread::Execute([&] { ++runs; });
  // The second frame would expose an action that stays queued after it ran.
  Step(2);
  EXPECT_EQ(runs, 1);
}

// A failing action is logged and the rest of its batch still runs: posted work is never lost.
TEST_F(MainThreadTest, ThrowingActionIsLoggedAndTheRestOfTheBatchRuns) {
  vorltest::LogCapture log;
  std::vector<int> ran;
  MainThread::Execute([&] { ran.push_back(1); });
  // Placed between two good actions, so the result {1, 3} shows that the batch goes on past the
  // exception.
  MainThread::Execute([] { throw std::runtime_error("decode failed"); });
  MainThread::Execute([&] { ran.push_back(3); });
  Step();
  EXPECT_EQ(ran, (std::vector<int>{1, 3}));
  EXPECT_TRUE(log.Contains("[MainThread] A posted action failed: decode failed", engine::LogLevel::Error));
  Step();
  EXPECT_EQ(ran, (std::vector<int>{1, 3})) << "nothing runs twice";
}

TEST_F(MainThreadTest, InstanceIsOneObjectNamedAfterItAndInitRunsOnce) {
  EXPECT_EQ(MainThread::instance(), dispatcher);
  EXPECT_EQ(dispatcher->sceneObject()->name(), "MainThread");
  // SetUp has already called Init once, which makes this the second call.
  dispatcher->Init();  // a second Init must not drain twice per frame
  int runs = 0;
  MainThread::Execute([&] { ++runs; });
  Step();
  EXPECT_EQ(runs, 1);
}

TEST_F(MainThreadTest, ActionsPostedWhileNoDispatcherExistsRunOnceANewOneStarts) {
  // From here on the fixture's dispatcher pointer must not be used, so the test asks for the
  // instance again.
  engine::Engine::ResetForTests();  // the scene goes, the dispatcher with it
  int runs = 0;
  // This post is kept although the next frame has nobody to run it; the count stays 0 until a new
  // dispatcher is initialized.
  MainThread::Execute([&] { ++runs; });
  Step();
  EXPECT_EQ(runs, 0);
  MainThread::instance()->Init();
  Step();
  EXPECT_EQ(runs, 1);
}

}  // namespace
