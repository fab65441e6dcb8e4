/*
 * Drives the analytics start-up and the statistic senders against the platform layer's test hooks
 * and checks what arrives there. The launcher and the platform services keep static state, so the
 * fixture resets them around a test, on top of the recorder and the statistics switches its base
 * sets up. The crash reporter's availability is answered asynchronously, so tests that depend on
 * it step the engine until the answer is in. The other tests call a launcher, component or sender
 * directly and read the recorded events or the captured log lines straight afterwards.
 */
#include "analytics/AnalyticsLauncher.h"
#include "analytics/AnalyticsTestSupport.h"
#include "analytics/AppsFlyerInit.h"
#include "analytics/FBStatisticService.h"
#include "analytics/FirebaseLauncher.h"
#include "analytics/Statistic.h"
#include "core/utils/common/MainThread.h"
#include "engine/loop/Scene.h"
#include "platform/AttributionSdk.h"
#include "platform/CrashReporter.h"
#include "platform/SocialAppEvents.h"

using Vorl::AnalyticsLauncher;

namespace {

class AnalyticsLauncherTest : public vorltest::AnalyticsTest {
 protected:
  void SetUp() override {
    AnalyticsTest::SetUp();
    // These services are static, so without the resets an id, an event or a started state from an
    // earlier test would show up in this one.
    AnalyticsLauncher::ResetForTests();
    platform::CrashReporter::ResetForTests();
    platform::AttributionSdk::ResetForTests();
    platform::SocialAppEvents::ResetForTests();
    platform::EngineAnalytics::ResetForTests();
  }
  void TearDown() override {
    // The crash reporter and the social events are not reset here; the next SetUp does that before
    // its test body runs.
    AnalyticsLauncher::ResetForTests();
    platform::AttributionSdk::ResetForTests();
    AnalyticsTest::TearDown();
  }
  // The SDK answers on its own thread; the answer reaches the main thread in a later frame.
  bool StepUntilAnswered(Vorl::FirebaseLauncher& f) {
    // firebaseActive() is an empty optional until the answer arrives and then holds true or false,
    // so this waits for either answer. It gives up after 300 steps and returns false.
    return engine::Engine::StepUntil([&] { return f.firebaseActive().has_value(); }, 300);
  }
};

TEST_F(AnalyticsLauncherTest, UserIdGivenBeforeAvailabilityReachesTheReporterOnceItAnswers) {
  auto& firebase = AnalyticsLauncher::firebaseLauncher();
  int ran = 0;
  firebase.DoWhenFirebaseAvailable([&] { ++ran; });
  // Both the action and the id are handed over before anything has started, so they have to be
  // held until the answer comes. The number then reaches the reporter as the text "4242".
  AnalyticsLauncher::SetUserId(4242);
  AnalyticsLauncher::Initialize();
  EXPECT_TRUE(platform::EngineAnalytics::isInitialized());
  ASSERT_TRUE(StepUntilAnswered(firebase));
  EXPECT_EQ(platform::CrashReporter::userId(), "4242");
  EXPECT_EQ(ran, 1);
  firebase.DoWhenFirebaseAvailable([&] { ++ran; });  // known available: at once
  EXPECT_EQ(ran, 2);
}

TEST_F(AnalyticsLauncherTest, AnUnavailableReporterDropsTheWaitingActions) {
  // Set before Start, so that the answer the launcher waits for is a negative one.
  platform::CrashReporter::SetDependencyStatusForTests(platform::CrashReporter::DependencyStatus::UnavailableMissing);
  auto& firebase = AnalyticsLauncher::firebaseLauncher();
  int ran = 0;
  firebase.DoWhenFirebaseAvailable([&] { ++ran; });
  firebase.Start();
  ASSERT_TRUE(StepUntilAnswered(firebase));
  // The optional holds a value here because the wait above succeeded, so it may be dereferenced;
  // the value itself is false.
  EXPECT_FALSE(*firebase.firebaseActive());
  firebase.DoWhenFirebaseAvailable([&] { ++ran; });
  // Covers both actions: the one queued before the answer and the one given after it.
  EXPECT_EQ(ran, 0);
}

// Both entry points throw, so Initialize and SetUserId each have to contain the exception on their
// own.
struct Throwing : Vorl::IAnalyticsLauncher {
  void Start() override { throw std::runtime_error("sdk missing"); }
  void SetUserId(uint64_t) override { throw std::runtime_error("sdk missing"); }
};
struct Counting : Vorl::IAnalyticsLauncher {
  int starts = 0;
  void Start() override { ++starts; }
  void SetUserId(uint64_t) override {}
};

TEST_F(AnalyticsLauncherTest, OneLauncherThatThrowsDoesNotStopTheOthers) {
  auto counting = std::make_shared<Counting>();
  // The throwing launcher comes first: the counting one is reached only if the loop goes on after
  // the exception.
  AnalyticsLauncher::SetLaunchersForTests({std::make_shared<Throwing>(), counting});
  vorltest::LogCapture log;
  AnalyticsLauncher::Initialize();
  AnalyticsLauncher::SetUserId(1);
  EXPECT_EQ(counting->starts, 1);
  EXPECT_TRUE(log.Contains("sdk missing"));
}

TEST_F(AnalyticsLauncherTest, AttributionStartsAndReportsConversionDataAsAStatistic) {
  auto* init = engine::SceneObject::Create("AppsFlyer")->MakeComponent<Vorl::AppsFlyerInit>();
  // The key is static and InitStart passes it to the SDK, so it has to be set before that call.
  // The fixture does not restore it, which is why the test clears it at its end.
  Vorl::AppsFlyerStatistic::appsflyerDevKey = "dev-key-of-the-build";
  init->InitStart();
  EXPECT_TRUE(platform::AttributionSdk::isStarted());
  EXPECT_EQ(platform::AttributionSdk::devKey(), "dev-key-of-the-build");
  // One delivery has two results: the text is kept for GetConversionData, and it is sent unchanged
  // as the value of one statistic event.
  platform::AttributionSdk::DeliverConversionDataForTests(R"({"af_status":"Organic"})");
  EXPECT_EQ(Vorl::AppsFlyerStatistic::GetConversionData(), R"({"af_status":"Organic"})");
  ASSERT_EQ(recorder->events.size(), 1u);
  EXPECT_EQ(recorder->events[0].keyName, "ads_meta_received");
  EXPECT_EQ(recorder->events[0].val, R"({"af_status":"Organic"})");
  Vorl::AppsFlyerStatistic::Clear();
  EXPECT_TRUE(Vorl::AppsFlyerStatistic::GetConversionData().empty());
  Vorl::AppsFlyerStatistic::appsflyerDevKey.clear();
}

TEST_F(AnalyticsLauncherTest, RegistrationAndPurchaseEvents) {
  Vorl::AppsFlyerStatistic::SendRegistrationData(99);
  ASSERT_EQ(platform::AttributionSdk::events().size(), 1u);
  EXPECT_EQ(platform::AttributionSdk::events()[0].name, "af_complete_registration");
  EXPECT_EQ(platform::AttributionSdk::events()[0].values.at("userId"), "99");
  // The id comes from the SDK, so the test only asks that there is one.
  EXPECT_FALSE(platform::AttributionSdk::events()[0].values.at("appsflyerId").empty());

  // A development build only writes the console lines.
  Vorl::Statistic::SetDevelopmentBuildForTests(true);
  vorltest::LogCapture log;
  Vorl::AppsFlyerStatistic::SendPurchaseData(1.99, "USD");
  Vorl::FirebaseStatistic::SendPurchaseData(1.99, "USD");
  // The one event is still the registration from above; the purchase added nothing.
  EXPECT_EQ(platform::AttributionSdk::events().size(), 1u);
  EXPECT_TRUE(platform::CrashReporter::events().empty());
  EXPECT_TRUE(log.Contains("AppsFlyer: wrote payment: 1.99 USD isSandbox:True"));
  EXPECT_TRUE(log.Contains("Firebase: Track new payment event: 1.99 USD isSandbox:True"));
  // The same purchase call now goes through and becomes the second event, with the amount sent as
  // the text "1.99".
  Vorl::Statistic::SetDevelopmentBuildForTests(false);
  Vorl::AppsFlyerStatistic::SendPurchaseData(1.99, "USD");
  ASSERT_EQ(platform::AttributionSdk::events().size(), 2u);
  EXPECT_EQ(platform::AttributionSdk::events()[1].values.at("af_revenue"), "1.99");
  EXPECT_EQ(platform::AttributionSdk::events()[1].values.at("af_currency"), "USD");
  // The new player's id goes to the services, never into a log line.
  vorltest::LogCapture registration;
  Vorl::AppsFlyerStatistic::SendRegistrationData(987654321);
  Vorl::FirebaseStatistic::SendRegistrationData(987654321);
  EXPECT_TRUE(registration.Contains("AppsFlyer: Track new registration event"));
  EXPECT_TRUE(registration.Contains("Firebase: Track new registration event"));
  EXPECT_FALSE(registration.Contains("987654321"));
}

TEST_F(AnalyticsLauncherTest, SocialEventsNeedTheirOwnDataKind) {
  Vorl::FBStatisticService service;
  vorltest::LogCapture log;
  // The service takes a pointer to the base data type and checks the actual type behind it. Plain
  // base data is refused with a log line and nothing is sent.
  service.SendCustomEvent("plain", std::make_shared<Vorl::AStatisticData>());
  EXPECT_TRUE(log.Contains("plain event is not FbStatisticData!"));
  EXPECT_TRUE(platform::SocialAppEvents::events().empty());
  auto data = std::make_shared<Vorl::FbStatisticData>();
  // 2.5 has an exact binary form, so the float can be compared with EXPECT_EQ below.
  data->valueToSum = 2.5f;
  data->dictionary["k"] = "v";
  service.SendCustomEvent("custom", data);
  service.SendDefaultEvent("remarketing_tutor_started");
  const auto events = platform::SocialAppEvents::events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].valueToSum, 2.5f);
  EXPECT_EQ(events[0].parameters.at("k"), "v");
  // An event sent without data leaves the sum empty, which is different from a sum of 0.
  EXPECT_FALSE(events[1].valueToSum.has_value());
}

}  // namespace
