// The timed effects the player carries: once a second each ended effect is reported and dropped
// from the profile (also when the report fails, as here without a connection), an effect ending
// a second from now waits for a later pass, tracking ends with the list and starts again after
// a reload while effects remain; nothing runs on after Clear.
#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "games/room_games/ToDActivityTrackingService.h"
#include "games/room_games/ToDNetService.h"
#include "net/backend/ServerTime.h"
#include "net/records/Profile.h"
#include "support/TestSupport.h"

namespace {

using Vorl::ActivityTypeEnum;

class ToDActivityTrackingTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    vorltest::EngineTest::SetUp();
    Vorl::Network::ServerTime::Initialize(kNow);
    tracking.SetupDependencies([this] { return &profile; }, [this] { return &net; });
  }
  void Effect(ActivityTypeEnum type, int64_t finishTime) {
    Vorl::ToDActivityInfo info;
    info.type = type;
    info.imageId = "img";
    info.finishTime = finishTime;
    profile.todActivities.push_back(info);
  }
  static void Seconds(float seconds) { engine::Engine::Step(static_cast<int>(seconds * 60), 1.0f / 60); }
  static constexpr int64_t kNow = 1'900'000'000;
  Vorl::Profile profile;
  Vorl::ToDNetService net{nullptr};
  Vorl::ToDActivityTrackingService tracking;
};

TEST_F(ToDActivityTrackingTest, EndedEffectsGoOneByOneAndALaterOneWaitsForItsPass) {
  tracking.Initialize();
  EXPECT_FALSE(tracking.isTracking()) << "nothing to track";

  Effect(ActivityTypeEnum::Text, kNow - 10);
  Effect(ActivityTypeEnum::Vorl, kNow);
  Effect(ActivityTypeEnum::WhoLooksLike, kNow + 1);
  tracking.OnProfileUpdated();
  ASSERT_TRUE(tracking.isTracking());
  tracking.OnProfileUpdated();  // a second start is not a second routine
  Seconds(0.1f);
  ASSERT_EQ(profile.todActivities.size(), 1u);
  EXPECT_EQ(profile.todActivities[0].type, ActivityTypeEnum::WhoLooksLike);
  Seconds(3);
  EXPECT_TRUE(profile.todActivities.empty());
  EXPECT_FALSE(tracking.isTracking());
}

TEST_F(ToDActivityTrackingTest, ClearStopsTrackingAndAReloadStartsItAgain) {
  Effect(ActivityTypeEnum::Text, kNow + 5);
  tracking.Initialize();
  ASSERT_TRUE(tracking.isTracking());
  tracking.Clear();
  EXPECT_FALSE(tracking.isTracking());
  Seconds(10);
  EXPECT_EQ(profile.todActivities.size(), 1u) << "a stopped tracking reports nothing";
  tracking.Initialize();
  Seconds(1.5f);
  EXPECT_TRUE(profile.todActivities.empty());
}

}  // namespace
