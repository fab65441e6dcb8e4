/*
 * Tests the percentile arithmetic, the ping service that measures a set of servers in one pass,
 * and the checker that repeats a measurement. A scripted pinger replaces network echoes in most
 * tests and counts engine frames, so time passes only as the engine is stepped. A pass hands its
 * listener one map from server name to median time, with infinity for a server that gave no
 * answer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <set>
#include <stdexcept>

#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/net/IcmpPing.h"
#include "games/session/ServerPing.h"
#include "support/TestSupport.h"

namespace {

using namespace Vorl::Session;

// Echoes that answer after a scripted number of frames with a scripted time; -1 frames: never.
class ScriptedPinger final : public engine::IPinger {
 public:
  struct Echo {
    int frames;
    int ms;
  };
  // Each Start takes one entry from the front; once it is empty, fallback is used. Silent
  // addresses are looked up first and use up no entry, so a silent server cannot take echoes
  // scripted for another.
  std::deque<Echo> script;
  Echo fallback{1, 10};
  std::set<std::string> silent;  // addresses that never answer

  std::unique_ptr<engine::PingProbe> Start(const std::string& address) override {
    Echo e = fallback;
    if (silent.count(address)) {
      e = {-1, 0};
    } else if (!script.empty()) {
      e = script.front();
      script.pop_front();
    }
    return std::make_unique<Probe>(e);
  }

 private:
  class Probe final : public engine::PingProbe {
   public:
    // The answer frame is fixed at the start: an echo of 2 frames begun at frame 100 is done from
    // frame 102 on. A negative count is stored as -1, which isDone never accepts.
    explicit Probe(Echo e) : _echo(e), _doneAt(e.frames < 0 ? -1 : engine::Time::frameCount() + e.frames) {}
    bool isDone() const override { return _doneAt >= 0 && engine::Time::frameCount() >= _doneAt; }
    int timeMs() const override { return _echo.ms; }

   private:
    Echo _echo;
    int64_t _doneAt;
  };
};

class ServerPing : public vorltest::EngineTest {};

TEST_F(ServerPing, TheMedianInterpolatesBetweenNeighbours) {
  // The middle of ten sorted values lies at position 0.5 * 9 = 4.5, halfway between 50 and 60.
  EXPECT_FLOAT_EQ(EnumerableExtensions::MedianWithLerp({10, 20, 30, 40, 50, 60, 70, 80, 90, 100}), 55.0f);
  EXPECT_FLOAT_EQ(EnumerableExtensions::PercentileWithLerp({7}, 0.3f), 7.0f);
  EXPECT_FLOAT_EQ(EnumerableExtensions::PercentileWithLerp({1, 3}, 1.0f), 3.0f);
  // The fraction must be above 0 and may be 1, the largest value. Zero, NaN and an empty list
  // throw.
  EXPECT_THROW(EnumerableExtensions::PercentileWithLerp({1, 2}, 0.0f), std::invalid_argument);
  EXPECT_THROW(EnumerableExtensions::PercentileWithLerp({}, 0.5f), std::invalid_argument);
  EXPECT_THROW(EnumerableExtensions::PercentileWithLerp({1}, NAN), std::invalid_argument);
}

TEST_F(ServerPing, APassReportsEachServersMedianOrInfinity) {
  ScriptedPinger pinger;
  // "a" answers ten times; "b" never does and runs into the 20 s limit.
  for (int i = 1; i <= 10; ++i) pinger.script.push_back({1, i * 10});
  ServerPingService service(&pinger);
  std::map<std::string, float> results;
  int passes = 0;
  service.onPingCompleted.AddListener([&](const std::map<std::string, float>& r) {
    results = r;
    ++passes;
  });
  pinger.silent.insert("127.0.0.2");
  vorltest::LogCapture log;
  service.StartPing({{"a", "127.0.0.1"}, {"b", "127.0.0.2"}});
  // The report waits for the slowest server, so the limit of 25 s of frames has to exceed the 20 s
  // that the silent one takes.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return passes == 1; }, 60 * 25));
  EXPECT_FLOAT_EQ(results["a"], 55.0f);
  EXPECT_TRUE(std::isinf(results["b"]));
  EXPECT_TRUE(log.Contains("Max server ping time exceeded for 127.0.0.2"));
}

TEST_F(ServerPing, ANewPassCancelsTheOneInProgress) {
  ScriptedPinger pinger;
  // Two frames for each echo keep the first pass unfinished after the three frames below, so the
  // second StartPing has something to cancel.
  pinger.fallback = {2, 30};
  ServerPingService service(&pinger);
  std::vector<std::map<std::string, float>> passes;
  service.onPingCompleted.AddListener([&](const std::map<std::string, float>& r) { passes.push_back(r); });
  vorltest::LogCapture log;
  service.StartPing({{"old", "127.0.0.1"}});
  engine::Engine::Step(3);
  service.StartPing({{"new", "127.0.0.1"}});
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !passes.empty(); }, 200));
  // Gives the cancelled pass another 60 frames in which a late report would raise the count above
  // 1.
  engine::Engine::Step(60);
  ASSERT_EQ(passes.size(), 1u);
  EXPECT_EQ(passes[0].count("new"), 1u);
  EXPECT_TRUE(log.Contains("[ServerPingService] Servers ping was cancelled!"));
}

TEST_F(ServerPing, AnAddressThatCannotBePingedIsInfinityAtOnce) {
  ServerPingService service;  // the engine's own echoes
  std::map<std::string, float> results;
  service.onPingCompleted.AddListener([&](const std::map<std::string, float>& r) { results = r; });
  service.StartPing({{"named", "game.example"}, {"far", "10.9.8.7"}});
  // Five frames are far fewer than the 20 s limit, so infinity has to come from the address itself
  // and not from a timeout.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !results.empty(); }, 5));
  EXPECT_TRUE(std::isinf(results["named"]));
  EXPECT_TRUE(std::isinf(results["far"])) << "tests reach no other machine";
}

TEST_F(ServerPing, TheCheckerRepeatsEveryTenSecondsUntilDisposed) {
  ScriptedPinger pinger;
  ServerPingService service(&pinger);
  std::vector<float> reported;
  PingChecker checker(service, "127.0.0.1", [&](const std::string&, float ms) { reported.push_back(ms); });
  checker.Run();
  checker.Run();
  engine::Engine::Step(9 * 60);
  EXPECT_TRUE(reported.empty()) << "the first measurement waits 10 s";
  // Nine seconds have passed, and twelve more reach 21 s, enough for the measurements that start
  // near 10 s and 20 s.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return reported.size() == 2; }, 60 * 12));
  // With no script, each echo takes the fallback's 10 ms, so the median is 10 too.
  EXPECT_FLOAT_EQ(reported[0], 10.0f);
  engine::Engine::Step(5 * 60);
  // Disposed midway through the wait for a third measurement; the 20 s that follow would otherwise
  // bring more reports.
  checker.Dispose();
  engine::Engine::Step(20 * 60);
  EXPECT_EQ(reported.size(), 2u);
}

}  // namespace
