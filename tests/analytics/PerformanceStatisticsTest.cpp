/*
 * Drives a PerformanceStatistics component on a stepped clock and checks how it measures frame
 * rates and intervals, averages them, keeps them in a JSON cache file and reports them. Finished
 * measurements gather in the component's lists, a worker averages them, and the result arrives in
 * recorder->performance, so tests that expect a report wait for the worker as well as for engine
 * time. Creation already depends on stored state, so the preference key, the cache file and the
 * logging switch are set before Make().
 */
#include <filesystem>
#include <nlohmann/json.hpp>

#include "analytics/AnalyticsTestSupport.h"
#include "analytics/PerformanceStatistics.h"
#include "engine/loop/Scene.h"
#include "engine/loop/ThreadPool.h"

using Vorl::PerformanceStatistics;

namespace {

class PerformanceStatisticsTest : public vorltest::AnalyticsTest {
 protected:
  PerformanceStatistics* Make() {
    auto* object = engine::SceneObject::Create("Performance");
    auto* p = object->MakeComponent<PerformanceStatistics>();
    Step();
    return p;
  }
  // Steps until the worker's averages have been reported (or a bound is hit).
  void StepUntilReports(size_t count) {
    // The loop ends silently when the bound is hit, so callers assert the exact number of reports
    // themselves.
    engine::Engine::StepUntil([&] {
      engine::ThreadPool::WaitForIdle(50);
      return recorder->performance.size() >= count;
    }, 200);
  }
  // Must be the path the component itself uses: tests plant a file here before Make() and read it
  // back after Save().
  static std::string CacheFile() { return engine::Folders::persistentDataPath() + "/performance.json"; }
};

TEST_F(PerformanceStatisticsTest, FrameRateCounterPerScreenMeasuresFramesOverRealTime) {
  auto* p = Make();
  p->StartFPSCounting("screen_avg_fps_LobbyScreen");
  Step(60, 1.0f / 30);  // two seconds at 30 frames a second
  p->CompleteFPSCounting("screen_avg_fps_LobbyScreen");
  ASSERT_EQ(p->finishedFPSCounters().size(), 1u);
  EXPECT_EQ(p->finishedFPSCounters()[0].id, "screen_avg_fps_LobbyScreen");
  // 60 frames over 2 s give 30; the tolerance of 0.5 equals one frame more or less (61 / 2 =
  // 30.5).
  EXPECT_NEAR(p->finishedFPSCounters()[0].FPS, 30.0f, 0.5f);
}

TEST_F(PerformanceStatisticsTest, CountersAndIntervalsCompletedAtOnceOrTwiceAreHandled) {
  vorltest::LogCapture log;
  auto* p = Make();
  // Closed in the frame it was opened: no time has passed, so no rate (and no division by zero).
  p->StartFPSCounting("x");
  p->CompleteFPSCounting("x");
  EXPECT_TRUE(p->finishedFPSCounters().empty());
  p->CompleteFPSCounting("never");
  EXPECT_TRUE(log.Contains("[Performance] Cant complete FPS never: not found"));

  p->StartInterval("a");
  Step(10);
  p->CompleteInterval("a");
  // The first completion removed the interval, so this one only logs and the finished list stays
  // at one entry.
  p->CompleteInterval("a");
  EXPECT_TRUE(log.Contains("[Performance] Cant complete interval a: not started"));
  ASSERT_EQ(p->finishedIntervals().size(), 1u);
  EXPECT_NEAR(p->finishedIntervals()[0].time, 10.0f / 60, 1e-3);

  p->StartInterval("b");
  // Cancelling drops the interval without a result, so completing it afterwards yields an empty
  // optional.
  p->CancelInterval("b");
  EXPECT_FALSE(p->CompleteIntervalWithResult("b").has_value());
  p->StartInterval("c");
  Step(6);
  auto done = p->CompleteIntervalWithResult("c");
  ASSERT_TRUE(done.has_value());
  EXPECT_NEAR(done->time, 0.1f, 1e-3);
}

TEST_F(PerformanceStatisticsTest, AveragesGroupByIdInOrderOfFirstAppearance) {
  // Each entry is id, begin time, time. The two "a" entries give (1 + 3) / 2 = 2 and move up to
  // the place of the first one, ahead of "b".
  auto averaged = PerformanceStatistics::AverageIntervals({{"a", 0, 1}, {"b", 0, 2}, {"a", 0, 3}});
  ASSERT_EQ(averaged.size(), 2u);
  EXPECT_EQ(averaged[0].id, "a");
  EXPECT_FLOAT_EQ(averaged[0].time, 2);
  EXPECT_EQ(averaged[1].id, "b");
  EXPECT_FLOAT_EQ(averaged[1].time, 2);
  auto fps = PerformanceStatistics::AverageCounters({{"s", 40}, {"s", 60}});
  ASSERT_EQ(fps.size(), 1u);
  EXPECT_FLOAT_EQ(fps[0].FPS, 50);
}

TEST_F(PerformanceStatisticsTest, FirstRunReportsTwiceAndKeepsWhatFinishesWhileAveraging) {
  auto* p = Make();
  p->firstPerformanceTestSendDelay = 2;
  p->secondPerformanceTestSendDelay = 2;
  // The key is written at start-up, before any report has gone out, so "true" does not prove that
  // one was sent.
  EXPECT_EQ(engine::Preferences::GetString(PerformanceStatistics::kFirstTestPassedKey), "true");
  p->StartInterval("a");
  Step(30);
  p->CompleteInterval("a");
  // 30 default steps of 1/60 s plus 100 of 0.02 s make 2.5 s, beyond the delay of 2.
  Step(100, 0.02f);  // past the first delay
  StepUntilReports(1);
  ASSERT_EQ(recorder->performance.size(), 1u);
  const auto& [intervals, fps] = recorder->performance[0];
  ASSERT_EQ(intervals.size(), 1u);
  EXPECT_EQ(intervals[0].id, "a");
  ASSERT_EQ(fps.size(), 1u);
  // The test never opened this counter; the component supplies the overall frame rate itself.
  EXPECT_EQ(fps[0].id, "avg_fps");
  // Reported intervals leave the list, otherwise the second report would contain them again.
  EXPECT_TRUE(p->finishedIntervals().empty());
  Step(150, 0.02f);
  StepUntilReports(2);
  EXPECT_EQ(recorder->performance.size(), 2u);
}

TEST_F(PerformanceStatisticsTest, FileKeepsAtMostAHundredAndADueReportStartsAfterFifteenSeconds) {
  {
    nlohmann::json root = {{"intervals", nlohmann::json::array()}, {"fps", nlohmann::json::array()}};
    for (int i = 0; i < 150; ++i) root["intervals"].push_back({{"id", "i" + std::to_string(i)}, {"beginTime", 0}, {"time", 1}});
    root["lastSendDate"] = "2000-01-01T00:00:00+00:00";  // long past the 12 hours
    ASSERT_TRUE(engine::Folders::WriteFileAtomically(CacheFile(), root.dump()));
  }
  // Without this key the component would take the first-run path with its two reports.
  engine::Preferences::SetString(PerformanceStatistics::kFirstTestPassedKey, "true");
  auto* p = Make();
  // Loading takes all 150 entries; the limit of 100 is applied by Save(), which keeps i0 to i99
  // and drops the later fifty.
  EXPECT_EQ(p->finishedIntervals().size(), 150u);
  p->Save();
  std::string text;
  ASSERT_TRUE(engine::Folders::ReadFile(CacheFile(), text));
  auto saved = nlohmann::json::parse(text);
  ASSERT_EQ(saved["intervals"].size(), 100u);
  EXPECT_EQ(saved["intervals"][0]["id"], "i0");
  EXPECT_EQ(saved["intervals"][99]["id"], "i99");
  // 840 steps of 1/60 s are 14 s, still too early; the next 120 bring it to 16 s.
  Step(14 * 60);
  EXPECT_TRUE(recorder->performance.empty());
  Step(2 * 60);
  StepUntilReports(1);
  ASSERT_EQ(recorder->performance.size(), 1u);
  // Every id is different, so averaging merges nothing and the 100 is the limit itself.
  EXPECT_EQ(recorder->performance[0].first.size(), 100u);
}

TEST_F(PerformanceStatisticsTest, SwitchedOffItNeitherLoadsSavesNorReports) {
  // Has to precede Make(), because loading the file and writing the first-run key happen at
  // creation.
  Vorl::Statistic::enabledPerformanceLogging = false;
  auto* p = Make();
  p->StartInterval("a");
  Step(5);
  p->CompleteInterval("a");
  p->Save();
  EXPECT_FALSE(std::filesystem::exists(CacheFile()));
  EXPECT_FALSE(engine::Preferences::HasKey(PerformanceStatistics::kFirstTestPassedKey));
}

TEST_F(PerformanceStatisticsTest, DamagedFileIsLoggedAndLeavesTheListsEmpty) {
  // The text breaks off inside an object, so parsing must fail; creation has to survive that and
  // log it as critical.
  ASSERT_TRUE(engine::Folders::WriteFileAtomically(CacheFile(), "{\"intervals\": [ {\"id\""));
  vorltest::LogCapture log;
  auto* p = Make();
  EXPECT_TRUE(p->finishedIntervals().empty());
  EXPECT_FALSE(log.Lines(engine::LogLevel::Critical).empty());
}

TEST_F(PerformanceStatisticsTest, LoadingMilestonesRecordTheirDelta) {
  auto* p = Make();
  p->logLoadingPerformance = true;
  Step(30);
  p->TrackLoadingTime("Options basic loaded");
  Step(15);
  p->TrackLoadingTime("Sockets opened");
  ASSERT_EQ(p->loadingTimePoints.size(), 2u);
  // The delta counts from the previous milestone: 15 / 60 = 0.25 s, not the 0.75 s since the
  // start.
  EXPECT_NEAR(p->loadingTimePoints[1].delta, 0.25f, 1e-3);
  // rfind with position 0 is a prefix test; the stored name goes on after the given one.
  EXPECT_EQ(p->loadingTimePoints[1].name.rfind("Sockets opened ", 0), 0u);
}

}  // namespace
