// The finger of the helix journey's hold: pressed on the tower's left half for a short part of
// every second, so the tower turns less than one of its pieces between two landings of the ball
// (which hops once a second), it brings every try of the scene's tower to its end (the ball lost
// or at the platform) whatever the seed and however the frames come; a finger held down steadily
// leaves some towers hopping forever.
#include <algorithm>
#include <cstdio>
#include <random>

#include <gtest/gtest.h>

#include "app/shell/JourneyScript.h"
#include "progress/events/helix/HelixTry.h"

namespace journey_pulsing_finger_test {
namespace {

using Vorl::Journeys::PulsingFinger;
using namespace Vorl::HelixGame;

enum class Frames { Steady, Jittered, Hitching };

// Seconds of the try until the ball is lost or reaches the platform; -1 when it does neither in
// `limit` seconds.
double PulsedTrySeconds(uint32_t seed, Frames frames, const PulsingFinger& finger, double limit) {
  TrySettings settings;
  settings.seed = seed;
  settings.maxPointPerTry = 3;  // the journey's short tower
  IngameManager manager(settings);
  std::mt19937 frameDraws(seed * 7919u + static_cast<uint32_t>(frames));
  std::uniform_real_distribution<double> jitter(1.0 / 144, 1.0 / 15);
  double now = 0;
  for (int frame = 0; now < limit; ++frame) {
    double dt = 1.0 / 60;
    if (frames == Frames::Jittered) dt = jitter(frameDraws);
    if (frames == Frames::Hitching && frame % 37 == 36) dt = 0.25;
    // The frame's input is the finger as the frame begins.
    const bool down = finger.Down(static_cast<float>(now));
    now += dt;
    manager.Step(dt, down, 0.2f);
    if (manager.ball().state == PlayerState::Died || manager.ball().isStopControl) return now;
  }
  return -1;
}

TEST(JourneyPulsingFingerTest, AShortPressEverySecondEndsEveryTryOfTheShortTowerWhereASteadyOneMayNot) {
  const PulsingFinger pulsed{0, 0.15f, 1.0f}, steady{0, 1.0f, 1.0f};
  for (Frames frames : {Frames::Steady, Frames::Jittered, Frames::Hitching}) {
    double longest = 0, total = 0;
    int endless = 0;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", frames " << static_cast<int>(frames));
      const double seconds = PulsedTrySeconds(seed, frames, pulsed, 120);
      ASSERT_GT(seconds, 0) << "the try never ended";
      longest = std::max(longest, seconds);
      total += seconds;
      endless += PulsedTrySeconds(seed, frames, steady, 120) < 0 ? 1 : 0;
    }
    std::printf("frames %d: the longest try %.1f s, on average %.1f s; held steadily, %d of 300 never end\n",
                static_cast<int>(frames), longest, total / 300, endless);
    // The journey's step allows 100 s.
    EXPECT_LT(longest, 70.0);
    if (frames == Frames::Steady) {
      EXPECT_GT(endless, 0);
    }
  }
}

TEST(JourneyPulsingFingerTest, TheFingerIsDownForTheFirstPartOfEachPeriod) {
  const PulsingFinger finger{2.0f, 0.15f, 1.0f};
  EXPECT_TRUE(finger.Down(2.0f));
  EXPECT_TRUE(finger.Down(2.1f));
  EXPECT_FALSE(finger.Down(2.2f));
  EXPECT_FALSE(finger.Down(2.99f));
  EXPECT_TRUE(finger.Down(3.05f));
  EXPECT_FALSE(finger.Down(13.5f));
  EXPECT_TRUE((PulsingFinger{0, 1.0f, 1.0f}.Down(0.7f)));
}

}  // namespace
}  // namespace journey_pulsing_finger_test
