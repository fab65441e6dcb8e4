/*
 * Checks the session length report, the capped preference counters, the observer that sends a
 * one-time event, and the experiment flags. Session times are kept in preferences as wall-clock
 * seconds, which stepping the engine does not move, so the tests shift the stored stamps into the
 * past instead of waiting. Sent events are looked up in the shared recorder by key. Environment
 * and platform state are global, which is why the fixture resets them after each test.
 */
#include <chrono>

#include "analytics/AnalyticsTestSupport.h"
#include "analytics/FBStatisticService.h"
#include "analytics/PrefCountersUtil.h"
#include "analytics/SessionStatsHandler.h"
#include "analytics/StatisticEventObserver.h"
#include "engine/loop/ApplicationState.h"
#include "engine/loop/Scene.h"
#include "platform/SocialAppEvents.h"

using Vorl::SessionStatsHandler;

namespace {

// Whole seconds since the epoch, the same unit as the stored session stamps.
int64_t Now() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

class SessionStatisticsTest : public vorltest::AnalyticsTest {
 protected:
  void SetUp() override {
    AnalyticsTest::SetUp();
    SessionStatsHandler::SetEnvironment({[this] { return newPlayer; }, [] { return true; },
                                         [] { return static_cast<uint64_t>(Now()); }});
  }
  // The environment holds a lambda that captures this fixture, so it must be cleared before the
  // fixture goes away.
  void TearDown() override {
    SessionStatsHandler::SetEnvironment({});
    engine::ApplicationState::ResetForTests();
    platform::SocialAppEvents::ResetForTests();
    AnalyticsTest::TearDown();
  }
  SessionStatsHandler* Make() { return engine::SceneObject::Create("Start")->MakeComponent<SessionStatsHandler>(); }
  // Returns the first event with the key, or null when there is none. The pointer refers into the
  // recorder's list, so look it up again after sending more.
  const vorltest::RecordingChannel::Event* Find(const std::string& key) const {
    for (const auto& e : recorder->events)
      if (e.keyName == key) return &e;
    return nullptr;
  }
  bool newPlayer = true;
};

TEST_F(SessionStatisticsTest, ForegroundTimeAddsUpAcrossAPause) {
  auto* s = Make();
  s->NewSessionBegin();
  // 100 s in the foreground, 50 s away, 30 s more: the stored stamps stand in for the clock.
  engine::Preferences::SetString("sessionLogStart", std::to_string(Now() - 180));
  engine::Preferences::SetString("sessionLogFinish", std::to_string(Now() - 80));
  engine::ApplicationState::NotifyPause(true);  // (re-stamps the finish: undo that below)
  engine::Preferences::SetString("sessionLogFinish", std::to_string(Now() - 80));
  // Returning banks the stretch between the two stamps: 180 - 80 = 100 s.
  engine::ApplicationState::NotifyPause(false);
  ASSERT_NE(Find("push_permission_check"), nullptr);
  EXPECT_EQ(Find("push_permission_check")->val, "True");
  EXPECT_EQ(Find("push_permission_check")->plc, "returnToApp");
  // The return began a new stretch; moving its start back makes it 30 s long, for a total of 100 +
  // 30 = 130.
  engine::Preferences::SetString("sessionLogStart", std::to_string(Now() - 30));
  // Destroying the component is what closes the session and sends session_log.
  engine::SceneObject::Destroy(s->sceneObject());
  Step();
  const auto* log = Find("session_log");
  ASSERT_NE(log, nullptr);
  EXPECT_EQ(log->val, "130");
  EXPECT_EQ(log->plc, "1");
  EXPECT_EQ(log->reff, "install");
  // The stamp must go once the session is reported, or the next start would take it for a killed
  // session and report it again.
  EXPECT_FALSE(engine::Preferences::HasKey("sessionLogStart"));
}

TEST_F(SessionStatisticsTest, ASessionKilledInTheBackgroundIsReportedAtTheNextStartAsAuth) {
  engine::Preferences::SetString("sessionLogStart", std::to_string(Now() - 500));
  engine::Preferences::SetString("sessionLogFinish", std::to_string(Now() - 440));
  // Seconds banked from earlier stretches: (500 - 440) + 15 = 75.
  engine::Preferences::SetInt("sessionLogPause", 15);
  Make()->NewSessionBegin();
  const auto* log = Find("session_log");
  ASSERT_NE(log, nullptr);
  EXPECT_EQ(log->val, "75");
  // newPlayer is still true here, so a leftover session does not get "install" from that flag.
  EXPECT_EQ(log->reff, "auth");
  EXPECT_EQ(engine::Preferences::GetInt("sessionLogCount"), 1);
}

TEST_F(SessionStatisticsTest, ClosingBeforeTheSessionBeganSendsNothing) {
  auto* s = Make();
  // NewSessionBegin() was never called, so there is no start stamp to measure from.
  engine::SceneObject::Destroy(s->sceneObject());
  Step();
  EXPECT_EQ(Find("session_log"), nullptr);
}

TEST_F(SessionStatisticsTest, CountersKeepTheirMaximaAndACounterWithoutOneIsZero) {
  Vorl::PrefCountersUtil counters(Vorl::PrefCountersUtil::MaxValues{3, 0, 5, 7});
  counters.IncrementCounterVal("roundCount", 2);
  // The amounts add up: 2 + 1 = 3, which is also the maximum given first in MaxValues.
  counters.IncrementCounterVal("roundCount", 1);
  EXPECT_EQ(counters.GetCurrentCounterVal("roundCount"), 3u);
  EXPECT_EQ(counters.GetMaxCounterVal("roundCount"), 3u);
  EXPECT_EQ(counters.GetMaxCounterVal("messengerCount"), 0u);
  // An unknown name is no error; it reads the same as a counter whose maximum is 0.
  EXPECT_EQ(counters.GetMaxCounterVal("unknown"), 0u);
  counters.ResetCounter("roundCount");
  EXPECT_EQ(counters.GetCurrentCounterVal("roundCount"), 0u);
}

TEST_F(SessionStatisticsTest, VorlCountObserverSendsOnceAtFive) {
  uint64_t count = 4;
  std::function<void()> changed;
  Vorl::StatisticEventObserver observer;
  // The observer gets a getter for the count and a subscribe function. The test keeps the callback
  // in `changed` to fire it by hand, and the returned function is the unsubscribe.
  observer.SetupDependencies(std::make_shared<Vorl::FBStatisticService>(),
                             {[&] { return std::optional<uint64_t>(count); },
                              [&](std::function<void()> onChanged) {
                                changed = std::move(onChanged);
                                return std::function<void()>([&] { changed = nullptr; });
                              }});
  observer.Initialize();
  ASSERT_TRUE(changed);
  for (uint64_t v : {5u, 6u}) {
    count = v;
    changed();
  }
  // Falls below five and passes it again, which must not send a second event.
  count = 4, changed(), count = 6, changed();
  const auto events = platform::SocialAppEvents::events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "remarketing_vorles_finished");
  observer.Clear();
  // Empty only because Clear() called the unsubscribe function; a callback left behind could reach
  // a dead observer.
  EXPECT_FALSE(changed);
}

TEST_F(SessionStatisticsTest, ExperimentsMissingFromTheMapAreFalse) {
  Vorl::ExpermentHelper::SetExperimentsSource([](const std::string& type) -> std::optional<Vorl::ExpermentHelper::Flags> {
    if (type == "a") return Vorl::ExpermentHelper::Flags{true, false};
    return std::nullopt;
  });
  // "a" is in the experiment but outside the target group, so the two flags are read separately;
  // "b" has no entry and counts as false.
  EXPECT_TRUE(Vorl::ExpermentHelper::InExperiment("a"));
  EXPECT_FALSE(Vorl::ExpermentHelper::InTargetGroup("a"));
  EXPECT_FALSE(Vorl::ExpermentHelper::InTargetGroup("b"));
  // A null source is accepted and turns every answer to false; it also keeps the lambda from
  // outliving this test.
  Vorl::ExpermentHelper::SetExperimentsSource(nullptr);
  EXPECT_FALSE(Vorl::ExpermentHelper::InExperiment("a"));
}

}  // namespace
