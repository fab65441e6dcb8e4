// The timed effects the player carries, reported to the sandbox over a real socket: once a second
// each ended effect is sent ("api/TruthOrDare/ActivityEnd" with its kind) and dropped from the
// profile, also when the server refuses it, one request at a time; an effect not yet ended
// waits for a later pass, tracking ends with the list and starts again after a reload while
// effects remain; nothing runs on after Clear.
#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "games/room_games/ToDActivityTrackingService.h"
#include "games/room_games/ToDNetService.h"
#include "net/backend/ServerTime.h"
#include "net/records/Profile.h"
#include "sandbox/Sandbox.h"
#include "sandbox/ToDTable.h"
#include "shop/payments/StoreTestSupport.h"
#include "support/TestSupport.h"

namespace {

using Vorl::ActivityTypeEnum;

constexpr const char* kToDActivityEndPath = "api/TruthOrDare/ActivityEnd";

class ToDActivityTrackingTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    vorltest::EngineTest::SetUp();
    Vorl::Network::ServerTime::Initialize(kNow);
    sandbox::InstallToDPlayerRoutes(server);
    ASSERT_TRUE(server.Start());
    net = std::make_unique<Vorl::ToDNetService>(paytest::MakeBackend(engine::SceneObject::Create("Boot"), server.baseUrl()));
    tracking.SetupDependencies([this] { return &profile; }, [this] { return net.get(); });
  }
  void TearDown() override {
    tracking.Clear();
    server.Stop();
    vorltest::EngineTest::TearDown();
  }
  void Effect(ActivityTypeEnum type, int64_t finishTime) {
    Vorl::ToDActivityInfo info;
    info.type = type;
    info.imageId = "img";
    info.finishTime = finishTime;
    profile.todActivities.push_back(info);
  }
  std::vector<std::string> SentKinds() const {
    std::vector<std::string> kinds;
    for (const auto& r : server.Requests())
      if (r.path == kToDActivityEndPath) kinds.push_back(r.Query("type").value_or("?"));
    return kinds;
  }
  bool StepUntilLeft(size_t effects) {
    return engine::Engine::StepUntil([&] { return profile.todActivities.size() <= effects; }, 600);
  }
  static void Seconds(float seconds) { engine::Engine::Step(static_cast<int>(seconds * 60), 1.0f / 60); }
  static constexpr int64_t kNow = 1'900'000'000;
  sandbox::Sandbox server;
  Vorl::Profile profile;
  std::unique_ptr<Vorl::ToDNetService> net;
  Vorl::ToDActivityTrackingService tracking;
};

TEST_F(ToDActivityTrackingTest, EndedEffectsGoOneByOneAndALaterOneWaitsForItsPass) {
  tracking.Initialize();
  EXPECT_FALSE(tracking.isTracking()) << "nothing to track";

  Effect(ActivityTypeEnum::Text, kNow - 10);
  Effect(ActivityTypeEnum::Vorl, kNow);
  Effect(ActivityTypeEnum::WhoLooksLike, kNow + 1000);  // far enough for a slow machine
  tracking.OnProfileUpdated();
  ASSERT_TRUE(tracking.isTracking());
  tracking.OnProfileUpdated();  // a second start is not a second routine
  ASSERT_TRUE(StepUntilLeft(1));
  EXPECT_EQ(profile.todActivities[0].type, ActivityTypeEnum::WhoLooksLike);
  EXPECT_EQ(SentKinds(), (std::vector<std::string>{"Text", "Vorl"})) << "each ended effect once, in the list's order";

  Vorl::Network::ServerTime::Initialize(kNow + 2000);
  ASSERT_TRUE(StepUntilLeft(0));
  EXPECT_EQ(SentKinds(), (std::vector<std::string>{"Text", "Vorl", "WhoLooksLike"}));
  Seconds(1.5f);
  EXPECT_FALSE(tracking.isTracking());
}

TEST_F(ToDActivityTrackingTest, ARefusedReportStillDropsTheEffectAndTheNextOneIsSent) {
  // The server refuses an effect without a kind, and then every report.
  Effect(ActivityTypeEnum::Empty, kNow - 1);
  Effect(ActivityTypeEnum::Text, kNow - 1);
  tracking.Initialize();
  ASSERT_TRUE(StepUntilLeft(0));
  EXPECT_EQ(SentKinds(), (std::vector<std::string>{"Empty", "Text"}));

  server.SetAnswer(kToDActivityEndPath, sandbox::Answer::Error(500, 500, "sandbox: down"));
  Effect(ActivityTypeEnum::Vorl, kNow - 1);
  tracking.OnProfileUpdated();
  ASSERT_TRUE(StepUntilLeft(0)) << "a failed report does not keep the effect for ever";
  EXPECT_EQ(SentKinds().size(), 3u) << "one report, not retried";
}

TEST_F(ToDActivityTrackingTest, ClearStopsTrackingAndAReloadStartsItAgain) {
  Effect(ActivityTypeEnum::Text, kNow + 1000);
  tracking.Initialize();
  ASSERT_TRUE(tracking.isTracking());
  tracking.Clear();
  EXPECT_FALSE(tracking.isTracking());
  Vorl::Network::ServerTime::Initialize(kNow + 2000);
  Seconds(3);
  EXPECT_EQ(profile.todActivities.size(), 1u) << "a stopped tracking reports nothing";
  EXPECT_TRUE(SentKinds().empty());
  tracking.Initialize();
  ASSERT_TRUE(StepUntilLeft(0));
  EXPECT_EQ(SentKinds(), (std::vector<std::string>{"Text"}));
}

}  // namespace
