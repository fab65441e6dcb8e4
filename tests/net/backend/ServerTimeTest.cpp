/*
 * Checks the clock that Initialize sets to a server time in seconds and that then runs on with the
 * engine's own clocks. Frames are stepped by hand, 60 to a second, so the expected values are
 * exact. The clock is shared static state, so each test calls Initialize before it reads.
 */
#include "net/backend/ServerTime.h"

#include <gtest/gtest.h>

#include "engine/loop/Time.h"
#include "support/TestSupport.h"

namespace {

using Vorl::Network::ServerTime;

class ServerTimeTest : public vorltest::EngineTest {};

TEST_F(ServerTimeTest, FollowsTheRealTimeClockFromTheLastInitialize) {
  Step(762);  // 12.7 s
  ServerTime::Initialize(1000);
  EXPECT_EQ(ServerTime::realtimeSinceStartup(), 1000u);
  EXPECT_EQ(ServerTime::time(), 1000u);
  Step(1800);  // 30 s
  EXPECT_EQ(ServerTime::realtimeSinceStartup(), 1030u);
  EXPECT_EQ(ServerTime::localTimeSinceStartup(), 30);

  // A second load jumps to the new server time.
  ServerTime::Initialize(5000);
  EXPECT_EQ(ServerTime::realtimeSinceStartup(), 5000u);
  EXPECT_EQ(ServerTime::localTime(), 0);
}

// Local time starts at the frame clock minus the real clock: 5 - 10 = -5, so time() gives 2000 - 5
// = 1995.
TEST_F(ServerTimeTest, FrameClockLaggingRealTimeGivesANegativeLocalTime) {
  engine::Time::SetTimeScale(0.5f);
  Step(600);  // 10 s real, 5 s game
  engine::Time::SetTimeScale(1.0f);
  ServerTime::Initialize(2000);
  EXPECT_EQ(ServerTime::localTime(), -5);
  EXPECT_EQ(ServerTime::time(), 1995u);
}

struct DurationCase {
  const char* name;
  uint64_t endTime;
  int expected;
};

// A passed deadline gives 0, not 999'000 - 1'000'000 = -1000.
TEST_F(ServerTimeTest, DurationUntilAServerDeadline) {
  ServerTime::Initialize(1'000'000);
  const std::vector<DurationCase> cases = {
      {"no deadline", 0, 0},
      {"passed", 999'000, 0},
      {"now", 1'000'000, 0},
      {"ahead", 1'000'090, 90},
      // Only the low 32 bits count.
      {"high bits ignored", (uint64_t{1} << 32) + 1'000'090, 90},
  };
  for (const auto& c : cases) EXPECT_EQ(ServerTime::GetDurationByEndTime(c.endTime), c.expected) << c.name;
}

}  // namespace
