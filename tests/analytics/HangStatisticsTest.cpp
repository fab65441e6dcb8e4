/*
 * Feeds the hang statistics with request results, frames of a chosen length, and room or effect
 * starts, and checks which events come out. The configuration, a number and the internet check
 * come from lambdas into the fixture, so a test fills in config and then calls OnOptionsLoaded,
 * before which nothing is measured. Time is simulated: Step(15 * 6, 1.0f / 15) is 90 frames of
 * 1/15 s, or six seconds.
 */
#include "analytics/AnalyticsTestSupport.h"
#include "analytics/HangStatistics.h"
#include "engine/loop/Scene.h"
#include "engine/net/Reachability.h"

using Vorl::HangStatistics;

namespace {

class HangStatisticsTest : public vorltest::AnalyticsTest {
 protected:
  void SetUp() override {
    AnalyticsTest::SetUp();
    // The lambdas hold a pointer to this fixture, so TearDown has to replace them before it goes.
    // The 12 comes back as the plc of a no-response event. The internet check calls done at once,
    // so a report is already recorded when BackendRequestDone returns.
    HangStatistics::SetEnvironment({[this] { return config; }, [] { return 12; },
                                    [this](std::function<void(bool)> done) {
                                      ++internetChecks;
                                      done(internetReachable);
                                    }});
    hang = engine::SceneObject::Create("Hang")->MakeComponent<HangStatistics>();
    hang->Setup();
  }
  void TearDown() override {
    HangStatistics::SetEnvironment({});
    engine::Reachability::ClearOverride();
    AnalyticsTest::TearDown();
  }
  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    for (const auto& e : recorder->events) keys.push_back(e.keyName);
    return keys;
  }
  void Requests(int good, int slow) {
    // A good request takes 0.1 s. A slow one succeeds as well but takes 3.0 s, which is over the
    // 2000 ms limit the threshold tests set.
    for (int i = 0; i < good; ++i) hang->BackendRequestDone(0.1, true, std::nullopt);
    for (int i = 0; i < slow; ++i) hang->BackendRequestDone(3.0, true, std::nullopt);
  }

  std::optional<HangStatistics::Config> config = HangStatistics::Config{};
  HangStatistics* hang = nullptr;
  bool internetReachable = true;
  int internetChecks = 0;
};

TEST_F(HangStatisticsTest, SlowRequestsOverTheThresholdReportOnceAnHour) {
  config->isNoResponseStatActive = true;
  config->noResponseThreshold = 3;
  config->noResponseDelayMs = 2000;
  hang->OnOptionsLoaded();
  engine::Reachability::SetOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  // The third slow request brings the bad entries to 3, which is not above the threshold; the
  // fourth makes 4 and triggers the report.
  Requests(6, 4);
  ASSERT_EQ(recorder->events.size(), 1u);
  EXPECT_EQ(recorder->events[0].keyName, "no_backend_response");
  EXPECT_EQ(recorder->events[0].val, "4");
  EXPECT_EQ(recorder->events[0].plc, "12");
  // A report empties the stored results, so the next count starts from nothing.
  for (const auto& e : hang->lastBackendRequestResults()) EXPECT_FALSE(e.has_value());
  // Ten slow requests are well over the threshold again, so only the hourly limit holds back a
  // second event.
  Requests(0, 10);  // within the hour
  EXPECT_EQ(recorder->events.size(), 1u);
}

TEST_F(HangStatisticsTest, SlowAndFailedEntriesAndTheThresholdEdge) {
  config->isNoResponseStatActive = true;
  config->noResponseThreshold = 4;
  config->noResponseDelayMs = 2000;
  hang->OnOptionsLoaded();
  engine::Reachability::SetOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  Requests(6, 3);
  // Fast but failed, and without a text, so it is stored as "unknown error". The results now run
  // from oldest to newest: six good at 0 to 5, three slow at 6 to 8, this one at 9.
  hang->BackendRequestDone(0.2, false, std::nullopt);
  EXPECT_TRUE(recorder->events.empty());  // four bad entries are not above 4
  EXPECT_EQ(hang->lastBackendRequestResults()[9], "unknown error");
  EXPECT_EQ(hang->lastBackendRequestResults()[6], "Delay 3.00");
  // Slow and failed: stored as its delay text, which makes five, and the run is reported.
  hang->BackendRequestDone(5.0, false, std::string("timeout"));
  ASSERT_EQ(recorder->events.size(), 1u);
  EXPECT_EQ(recorder->events[0].val, "5");
}

TEST_F(HangStatisticsTest, OfflineOrUnreachableDevicesNeverReport) {
  config->isNoResponseStatActive = true;
  config->noResponseThreshold = 1;
  hang->OnOptionsLoaded();
  engine::Reachability::SetOverride(engine::NetworkReachability::NotReachable);
  for (int i = 0; i < 5; ++i) hang->BackendRequestDone(0.1, false, std::string("down"));
  // With no network at all, the internet check is not even asked.
  EXPECT_EQ(internetChecks, 0);
  engine::Reachability::SetOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  internetReachable = false;
  // A single failure is not above the threshold of 1, so the check made here shows that the
  // failures stored while offline still count. Its negative answer then stops the report.
  hang->BackendRequestDone(0.1, false, std::string("down"));
  EXPECT_EQ(internetChecks, 1);
  EXPECT_TRUE(recorder->events.empty());
}

TEST_F(HangStatisticsTest, LowFrameRateReportsOnceAndThenWaitsTheRepeatDelay) {
  config->isLowFpsStatActive = true;
  config->lowFpsDuration = 5;
  config->lowFpsThreshold = 20;
  config->lowFpsRepeatDelayS = 30;
  hang->OnOptionsLoaded();
  Step(15 * 6, 1.0f / 15);  // six seconds at 15 fps
  EXPECT_EQ(Keys(), std::vector<std::string>{"general_low_fps"});
  EXPECT_NE(recorder->events[0].reff.find("\"fps\":"), std::string::npos);
  // The first report falls at about 5 s and a repeat is due no earlier than about 35 s. This step
  // ends at 26 s, so nothing is added; the next one ends at 46 s, past the repeat but before a
  // third could be due.
  Step(15 * 20, 1.0f / 15);
  EXPECT_EQ(recorder->events.size(), 1u);
  Step(15 * 20, 1.0f / 15);
  EXPECT_EQ(recorder->events.size(), 2u);
}

TEST_F(HangStatisticsTest, RoomEnterDropIsMeasuredAgainstTheAverage) {
  config->isRoomEnterFpsDropStatActive = true;
  config->roomEnterFpsMeasureTimeS = 3;
  config->roomEnterFpsDropThreshold = 20;
  hang->OnOptionsLoaded();
  // With an average of 55 and a drop threshold of 20, the limit is 35 fps: 40 passes and 30 is
  // reported.
  Step(55 * 12, 1.0f / 55);  // an average of 55 fps
  EXPECT_NEAR(hang->GetAvgFps(), 55, 1.5);
  hang->UserEnteredRoom(777);
  // Two frames more than the three-second measurement, so that it ends within this step.
  Step(40 * 3 + 2, 1.0f / 40);  // 40 fps: above 35, nothing
  EXPECT_TRUE(recorder->events.empty());
  // The frames at 40 fps pulled the average down; twelve seconds at 55 bring it back before the
  // next room.
  Step(55 * 12, 1.0f / 55);
  hang->UserEnteredRoom(778);
  Step(30 * 3 + 2, 1.0f / 30);
  ASSERT_EQ(Keys(), std::vector<std::string>{"user_enter_low_fps"});
  EXPECT_EQ(recorder->events[0].val, "778");
}

TEST_F(HangStatisticsTest, AfterALogoutTheNextAccountIsMeasuredAgain) {
  // As the app runs it: set up once, options per sign-in, a reset at each logout.
  config->isLowFpsStatActive = true;
  config->lowFpsDuration = 5;
  config->lowFpsThreshold = 20;
  config->lowFpsRepeatDelayS = 30;
  config->isRoomEnterFpsDropStatActive = true;
  config->roomEnterFpsMeasureTimeS = 3;
  config->roomEnterFpsDropThreshold = 20;
  hang->OnOptionsLoaded();
  Step(55 * 12, 1.0f / 55);
  EXPECT_NEAR(hang->GetAvgFps(), 55, 1.5);
  hang->Reset();
  EXPECT_FALSE(hang->initialized());
  // Forty seconds at 55 fps while reset. If they or the earlier frames were still counted, the
  // average below could not come out near 15.
  Step(55 * 40, 1.0f / 55);  // signing in again
  hang->OnOptionsLoaded();
  Step(15 * 12, 1.0f / 15);
  EXPECT_NEAR(hang->GetAvgFps(), 15, 1.5) << "the frame rate is counted again";
  EXPECT_EQ(Keys(), std::vector<std::string>{"general_low_fps"});
}

TEST_F(HangStatisticsTest, NothingBeforeTheFirstOptionsLoadAndAZeroLengthCheckMeasuresNothing) {
  EXPECT_FALSE(hang->initialized());
  hang->EffectPlaybackStarted(1, "fx");
  Requests(0, 10);
  Step(120);
  EXPECT_TRUE(recorder->events.empty());
  config->isEffectFpsStatActive = true;
  // The limit is the average minus the threshold, so here it lies 1000 above the average.
  config->effectFpsDropThreshold = -1000;  // any rate would be a drop
  hang->OnOptionsLoaded();
  // A length of 0 gives no frames to measure, so even this limit yields no event.
  hang->EffectPlaybackStarted(0, "fx");
  Step(3);
  EXPECT_TRUE(recorder->events.empty());
  hang->EffectPlaybackStarted(1, "fx");
  Step(70);
  EXPECT_EQ(Keys(), std::vector<std::string>{"effect_low_fps"});
}

}  // namespace
