// The advertising facade over the SDK stand-in (its key and user id from the settings, the daily
// launch, an interstitial asked for before any loaded, the SDK's events from its own thread), the
// interval interstitials counted per account, and the remarketing box that the options step
// starts: activated once the store can sell, its dialog opened, ended at its end date.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/FacebookDeeplinks.h"
#include "core/reactive/CoroutinesHost.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "app/Game.h"
#include "core/utils/text/DateTime.h"
#include "data/config/AdvertRecords.h"
#include "data/config/BuildConfig.h"
#include "data/config/ConfigRecordTestSupport.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "engine/device/Preferences.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/ServerTime.h"
#include "platform/AdvertSdk.h"
#include "sandbox/Sandbox.h"
#include "shop/offers/AdsIntervalShowingController.h"
#include "shop/offers/AdsRemarketingController.h"
#include "shop/offers/Advertising.h"
#include "shop/offers/RewardedVideoAvailabilityController.h"
#include "data/config/OffersConfigRecords.h"
#include "net/backend/BackendEventDispatch.h"
#include "shop/offers/DoubleRewardedChangeController.h"
#include "net/records/PushEventTable.h"
#include "shop/payments/StoreTestSupport.h"
#include "ui/facade/VorlUITestSupport.h"

namespace vorltest {
namespace {

using Vorl::Config::AdsConfig;

// The server time each test starts at. The remarketing boxes' end dates are set relative to it:
// +100 is a box with 100 seconds left, -1 one that has just ended.
constexpr uint64_t kAdvertNow = 1'900'000'000;

// Builds the least an advertising facade needs: a config with the SDK key, a player with id 42 and
// four active ad points, and the facade wired to the game. The facade is not initialized here,
// because tests first change the key, the module or the server and then call Initialize
// themselves. Time passes only through stepped frames, 60 to the second.
class AdvertControllersTest : public facade::VorlUITest {
 protected:
  void SetUp() override {
    VorlUITest::SetUp();
    Vorl::Network::ServerTime::Initialize(kAdvertNow);
    platform::AdvertSdk::ResetForTests();
    // A load takes two seconds, which is why tests step 3 * 60 frames before they expect a video.
    platform::AdvertSdk::behaviour().loadDelaySeconds = 2;
    // With no showing time set, the tests end a showing themselves with FinishShowing or
    // CloseByPlayer; only the poster test sets a length.
    platform::AdvertSdk::behaviour().showSeconds = -1;
    config = engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
    config->buildConfig = std::make_shared<Vorl::BuildConfig>();
    config->buildConfig->adsSdkKey = kKey;
    boot = engine::SceneObject::Create("Boot");
    player = boot->MakeComponent<Vorl::PlayerStats>();
    player->profile().userId = 42;
    player->adPointsAvailable = {"interstitial_after_x_room_round", "interstitial_after_x_chat_message", "room_ribbon",
                                 "interstitial_second_visit"};
    game->playerStats = player;
    advertising = boot->MakeComponent<Vorl::Advertising>();
    // Records requests, not showings: an interstitial asked for before one has loaded is listed
    // too.
    advertising->onInterstitialRequested.Add([this](const std::string& point) { interstitialRequests.push_back(point); });
    advertising->SetupDependencies(game.get());
  }
  // The order matters. The controllers are reset while the game and the objects they use still
  // exist, the game lets go of the player before boot, which owns it, is destroyed, and the base
  // fixture goes last. The null checks let this run after a SetUp that stopped half way.
  void TearDown() override {
    if (game) {
      game->adsRemarketingController->Reset();
      game->mobilePayments->Reset();
    }
    paytest::ForgetStore();
    configtest::ResetModules();
    if (server) server->Stop();
    if (game) game->playerStats = nullptr;
    if (boot) engine::SceneObject::Destroy(boot);
    Step();
    platform::AdvertSdk::ResetForTests();
    VorlUITest::TearDown();
  }
  // Puts the advert module in place from JSON, replacing the one set before. Fields left out of
  // the JSON keep what the record's reader gives them.
  void Ads(const std::string& json) { configtest::SetModule(std::make_shared<AdsConfig>(configtest::Read<AdsConfig>(json))); }

  static constexpr const char* kKey =
      "k3y-0f-the-edition-0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-abcd";

  Vorl::GameConfig* config = nullptr;
  engine::SceneObject* boot = nullptr;
  Vorl::PlayerStats* player = nullptr;
  Vorl::Advertising* advertising = nullptr;
  // The points the interstitials were asked for, in order.
  std::vector<std::string> interstitialRequests;
  // Null unless a test needs HTTP answers. Handlers set on it capture the test's locals by
  // reference, so it is stopped in TearDown and no request may be stepped through after the test
  // body.
  std::unique_ptr<sandbox::Sandbox> server;
};

TEST_F(AdvertControllersTest, TheSdkTakesTheSettingsKeyAndThePlayersIdAndAdvertsStayOffWithoutAKey) {
  struct Case {
    const char* name;
    std::string key;
    bool on;
  };
  const std::string key = kKey;
  ASSERT_EQ(key.size(), 86u);
  // The second key is the real one moved by a character with "_" added at the end. It still has 86
  // characters, so the length alone must not be enough to let a key through.
  for (const Case& c : {Case{"no key in the settings", "", false}, Case{"a key of another form", key.substr(1) + "_", false},
                        Case{"the edition's key", key, true}}) {
    SCOPED_TRACE(c.name);
    // The SDK's state is shared by the whole process; without the reset an earlier case's key or
    // start would carry over into the next.
    platform::AdvertSdk::ResetForTests();
    config->buildConfig->adsSdkKey = c.key;
    LogCapture log;
    auto* facade = engine::SceneObject::Create("Ads")->MakeComponent<Vorl::Advertising>();
    facade->SetupDependencies(game.get());
    facade->Initialize();
    Step(3 * 60);
    EXPECT_EQ(platform::AdvertSdk::isInitialized(), c.on);
    EXPECT_EQ(facade->IsRewardedLoaded(), c.on) << "loaded after its delay";
    if (c.on) { EXPECT_EQ(platform::AdvertSdk::userId(), "42"); }
    // Looks for 40 characters from the middle of the key. The moved key of the second case
    // contains them too, so one search covers both.
    EXPECT_FALSE(log.Contains(key.substr(8, 40))) << "the key is never logged";
    engine::SceneObject::Destroy(facade->sceneObject());
    Step();
  }
  // Without active points adverts stay off, however often the start-up asks.
  player->adPointsAvailable.clear();
  auto* off = engine::SceneObject::Create("Ads")->MakeComponent<Vorl::Advertising>();
  off->SetupDependencies(game.get());
  off->Initialize();
  // The point is added only after Initialize, and the facade must not pick it up: whether adverts
  // are on was settled at the start.
  player->adPointsAvailable = {"room_ribbon"};
  EXPECT_FALSE(off->IsAdPointActive("room_ribbon"));
}

TEST_F(AdvertControllersTest, TheServersBlockHoldsRewardedVideosBackUntilItsSecondsRunOut) {
  advertising->Initialize();
  Step(3 * 60);
  ASSERT_TRUE(advertising->IsRewardedLoaded());
  auto record = std::make_shared<Vorl::Config::RewardedVideoConfig>();
  record->timeLeft = 5;
  configtest::SetModule(record);
  Vorl::RewardedVideoAvailabilityController& block = *game->rewardedVideoAvailabilityController;
  int changes = 0;
  block.onRewardedVideoChange += [&] { ++changes; };
  block.Initialize();
  EXPECT_FALSE(block.isCanShow());
  EXPECT_FALSE(advertising->IsRewardedLoaded()) << "no video counts as loaded while blocked";
  // Six seconds, one more than the block's five.
  Step(6 * 60);
  EXPECT_TRUE(block.isCanShow());
  EXPECT_EQ(block.GetTimeLeft(), 0);
  // Only the end of the block has been announced; the block set up by Initialize raised no change.
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(advertising->IsRewardedLoaded());

  // The server blocks again by push; a second options load starts afresh, hearing it once.
  block.Initialize();
  // This dispatch is never handed to the controller, yet its push reaches it: the handlers hang on
  // the event, not on one dispatch.
  Vorl::Network::BackendEventDispatch dispatch;
  dispatch.RegisterTable([](auto&& v) { Vorl::Network::VisitPushEvents(v); });
  dispatch.OnSocketsRecieved(
      nlohmann::json{{"version", 1}, {"id", "p"}, {"method", "rewardedVideo.disabled"}, {"data", {{"timeLeft", 3}}}}.dump());
  // The controller has been initialized twice by now. A second handler left from the first time
  // would have made this 3.
  EXPECT_EQ(changes, 2) << "heard once";
  EXPECT_FALSE(block.isCanShow());
  Step(4 * 60);
  EXPECT_TRUE(block.isCanShow());
  EXPECT_EQ(changes, 3);
  block.Clear();
  // The false switches the module off while the record stays in place, so the nine seconds written
  // to it next must have no effect.
  configtest::SetModule(record, false);
  record->timeLeft = 9;
  EXPECT_TRUE(block.isCanShow()) << "the module off blocks nothing";
}

TEST_F(AdvertControllersTest, TheFirstRewardAfterTheDoubleFlagClearsItAndTheServerReplacesTheAdPoints) {
  auto record = std::make_shared<Vorl::Config::AdRewardConfig>();
  record->isOnceDoubleRewardForVideo = true;
  configtest::SetModule(record);
  Vorl::DoubleRewardedChangeController& doubles = *game->doubleRewardedChangeController;
  // Only the advertising facade is passed, since its reward event is what this test drives.
  doubles.SetupDependencies(nullptr, advertising);
  int changes = 0;
  doubles.onDoubleRewardChange += [&] { ++changes; };
  doubles.Initialize();
  doubles.Initialize();  // a second options load listens once
  advertising->onRewardReceived.Invoke(Vorl::ProductType::Unknown, 0);
  EXPECT_FALSE(record->isOnceDoubleRewardForVideo) << "a reward of nothing still clears the flag";
  EXPECT_EQ(changes, 1);
  advertising->onRewardReceived.Invoke(Vorl::ProductType::Coins, 50);
  EXPECT_EQ(changes, 1) << "only the first reward after the flag";

  // "adPoints.changed": an empty list is ignored, a list replaces the table whole.
  config->adPoints = {Vorl::AdPoint{}};
  Vorl::Network::BackendEventDispatch dispatch;
  dispatch.RegisterTable([](auto&& v) { Vorl::Network::VisitPushEvents(v); });
  // Sends the ad points through the same path as a real socket message, so the parsing of the
  // record is tested along with the handler.
  const auto push = [&](nlohmann::json points) {
    dispatch.OnSocketsRecieved(
        nlohmann::json{{"version", 1}, {"id", "p"}, {"method", "adPoints.changed"}, {"data", {{"adPoints", points}}}}.dump());
  };
  push(nlohmann::json::array());
  EXPECT_EQ(config->adPoints.size(), 1u);
  // Empty objects are enough here, as only the size of the table is checked. Had the list been
  // appended to the one point already there, the size would be 3.
  push(nlohmann::json::array({nlohmann::json::object(), nlohmann::json::object()}));
  EXPECT_EQ(config->adPoints.size(), 2u);

  // With the module off nothing listens.
  record->isOnceDoubleRewardForVideo = true;
  configtest::SetModule(record, false);
  doubles.Initialize();
  advertising->onRewardReceived.Invoke(Vorl::ProductType::Coins, 1);
  EXPECT_TRUE(record->isOnceDoubleRewardForVideo);
  doubles.Clear();
}

TEST_F(AdvertControllersTest, TheDailyLaunchKnowsTheDayWithItsYear) {
  advertising->Initialize();
  engine::Preferences::DeleteKey("dailyLoginDate");  // today's launch, stored by the start
  using Vorl::Utils::DateTime;
  // One launch and the ad point it should give; nullopt means no interstitial for that launch.
  struct Launch {
    DateTime day;
    std::optional<std::string> shown;
    const char* why;
  };
  // The rows depend on each other, because each call stores its day for the next to compare with.
  // The second row matches the day stored by the first and gives the second-visit point. The third
  // has the same month and day but another year, so it counts as a first visit, and the
  // first-visit point is not active yet.
  const Launch launches[] = {
      {DateTime::FromCivil(2026, 12, 30), std::nullopt, "the first launch of a day only stores it"},
      {DateTime::FromCivil(2026, 12, 30, 18), "interstitial_second_visit", "a later launch the same day"},
      {DateTime::FromCivil(2027, 12, 30), std::nullopt, "the same day of the year a year later is a new day"},
      {DateTime::FromCivil(2027, 12, 31), std::nullopt, "the next day"},
  };
  for (const Launch& l : launches) EXPECT_EQ(advertising->DailyLaunchPoint(l.day), l.shown) << l.why;
  // With the first-visit point active, a new day gives an interstitial where the rows above gave
  // none.
  player->adPointsAvailable.push_back("interstitial_first_visit");
  EXPECT_EQ(advertising->DailyLaunchPoint(DateTime::FromCivil(2028, 1, 1)), "interstitial_first_visit");
}

TEST_F(AdvertControllersTest, AdvertsFollowTheSdksLoadsAndItsEventsFromItsOwnThread) {
  advertising->Initialize();
  ASSERT_TRUE(advertising->isInitialized);
  int loaded = 0;
  advertising->onRewardedLoaded += [&] { ++loaded; };
  // Asked before anything loaded: remembered, shown at the first load.
  advertising->ShowInterstitial("interstitial_after_x_chat_message");
  // A point missing from the player's active list is dropped before the request event, so it
  // doesn't appear in the recorded requests below.
  advertising->ShowInterstitial("interstitial_not_active");
  EXPECT_FALSE(platform::AdvertSdk::isShowing());
  ASSERT_TRUE(engine::Engine::StepUntil([] { return platform::AdvertSdk::isShowing(); }, 5 * 60)) << "shown at the first load";
  EXPECT_EQ(loaded, 1);
  // The same point is listed twice: once for the early call and once when the first load made the
  // facade ask again.
  EXPECT_EQ(interstitialRequests,
            (std::vector<std::string>{"interstitial_after_x_chat_message", "interstitial_after_x_chat_message"}));
  platform::AdvertSdk::FinishShowing();
  Step();
  // A watched video: the SDK's hide arrives from its thread, the reward check follows 0.3 s later.
  advertising->ShowRewarded("room_ribbon");
  EXPECT_TRUE(platform::AdvertSdk::isShowing());
  const size_t checks = advertising->adsRewardChecks;
  platform::AdvertSdk::FinishShowing();
  // FinishShowing has returned, but the facade only handles the SDK's event on a later frame, so
  // the count can't have moved yet.
  EXPECT_EQ(advertising->adsRewardChecks, checks) << "nothing runs on the SDK's thread";
  // Half a second, enough to cover the 0.3 s wait before the check.
  Step(30);
  EXPECT_EQ(advertising->adsRewardChecks, checks + 1);
  EXPECT_EQ(engine::Preferences::GetInt("isAdsRewardVideoShown", 0), 1) << "the shown video waits for its reward check";
}

TEST_F(AdvertControllersTest, AWatchedVideosRewardIsTheServersCheckTriedUntilItHasIt) {
  server = std::make_unique<sandbox::Sandbox>();
  std::vector<std::string> answers;
  int checks = 0;
  server->SetHandler("api/advertisement/check_reward", [&](const sandbox::ReceivedRequest&) {
    // Plays the answers by position and gives "null", meaning no reward yet, once the list is used
    // up. Both variables are captured by reference, so setting checks to 0 and filling answers
    // anew starts another script without a new handler.
    const std::string answer = checks < static_cast<int>(answers.size()) ? answers[static_cast<size_t>(checks)] : "null";
    ++checks;
    return sandbox::Answer::Envelope(nlohmann::json{{"result", nlohmann::json::parse(answer)}});
  });
  ASSERT_TRUE(server->Start());
  auto* backend = paytest::MakeBackend(engine::SceneObject::Create("Net"), server->baseUrl(), 2, nullptr);
  // No session is opened in this test, so the connected state is set by hand.
  backend->SetCurrentState(Vorl::Network::BackendConnection::State::Connected);
  game->backendConnection = backend;
  advertising->Initialize();
  std::vector<std::pair<Vorl::ProductType, uint64_t>> received;
  advertising->onRewardReceived += [&](Vorl::ProductType p, uint64_t c) { received.emplace_back(p, c); };
  // Waits for a loaded video, then shows it and ends it at once. An ASSERT that fails in here
  // leaves only the lambda, not the test, so the waits after each call have to catch that failure
  // themselves.
  const auto watch = [&] {
    ASSERT_TRUE(engine::Engine::StepUntil([&] { return advertising->IsRewardedLoaded(); }, 5 * 60));
    advertising->ShowRewarded("room_ribbon");
    platform::AdvertSdk::FinishShowing();
  };
  const auto spins = [&] { return player->profile().GetProductsAmount(Vorl::ProductType::WheelOfFortune); };

  // The reward shows at the third check: null, null, then the spins.
  answers = {"null", "null", R"({"product":14,"count":2})"};
  watch();
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return checks == 1; }, 5 * 60)) << "the first check after half a second";
  EXPECT_TRUE(received.empty());
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !received.empty(); }, 30 * 60));
  EXPECT_EQ(checks, 3);
  // Product 14 in the answer is read as WheelOfFortune, and the count of 2 ends up both in the
  // event and in the player's products.
  EXPECT_EQ(received.front(), std::make_pair(Vorl::ProductType::WheelOfFortune, uint64_t{2}));
  EXPECT_EQ(spins(), 2u);
  EXPECT_FALSE(engine::Engine::StepUntil([&] { return checks > 3; }, 15 * 60)) << "no check after the reward";

  // Coins arrive with the server's status, never added here; a zero reward still counts as one.
  checks = 0;
  answers = {R"({"product":1,"count":50})"};
  // Read before the video so that the check below can show that the event for 50 coins left the
  // balance alone.
  const uint64_t money = player->money().value();
  watch();
  // The list is not cleared between the parts of this test, so the spins' entry is still there and
  // the coins make it 2.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return received.size() == 2; }, 5 * 60));
  EXPECT_EQ(player->money().value(), money);

  // Four empty checks, then the reward is left to the next trigger.
  checks = 0;
  // An empty script means that each check gets "null".
  answers = {};
  watch();
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return checks == 4; }, 40 * 60));
  // Fifteen more seconds without a fifth check show that the tries have stopped and are not just
  // spaced further apart.
  EXPECT_FALSE(engine::Engine::StepUntil([&] { return checks > 4; }, 15 * 60));
  EXPECT_EQ(received.size(), 2u);
}

TEST_F(AdvertControllersTest, TheServersRewardNewsAndAReconnectCheckTheRewardAndAGrantShowsAToast) {
  server = std::make_unique<sandbox::Sandbox>();
  int checks = 0;
  // The handler reads this by reference at each check, so assigning to it changes what the next
  // check finds.
  std::string answer = "null";
  server->SetHandler("api/advertisement/check_reward", [&](const sandbox::ReceivedRequest&) {
    ++checks;
    return sandbox::Answer::Envelope(nlohmann::json{{"result", nlohmann::json::parse(answer)}});
  });
  ASSERT_TRUE(server->Start());
  auto* backend = paytest::MakeBackend(engine::SceneObject::Create("Net"), server->baseUrl(), 2, nullptr);
  backend->SetCurrentState(Vorl::Network::BackendConnection::State::Connected);
  game->backendConnection = backend;
  advertising->Initialize();
  std::vector<std::pair<Vorl::ProductType, uint64_t>> received;
  advertising->onRewardReceived += [&](Vorl::ProductType p, uint64_t c) { received.emplace_back(p, c); };

  // The server's news of a granted reward asks once, after the short wait.
  answer = R"({"product":14,"count":3})";
  // No video was shown before this push, so the check that follows can only come from the server's
  // message.
  backend->dispatch().OnSocketsRecieved(R"({"version":1,"id":"r1","method":"rewardedVideo.rewardReceived","data":{}})");
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return received.size() == 1; }, 5 * 60));
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(player->profile().GetProductsAmount(Vorl::ProductType::WheelOfFortune), 3u);

  // A session that connects again asks too: a reward granted while away is not lost.
  answer = "null";
  // Raised by hand in place of a real reconnect. The count going from 1 to 2 shows that connecting
  // alone is enough to ask.
  backend->onConnected.Invoke();
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return checks == 2; }, 5 * 60));
  EXPECT_EQ(received.size(), 1u) << "nothing pending, nothing granted";

  // With the module's reporting on, a rewarded video tells the server its point once it was
  // watched to the end; one the player left early is no view.
  Ads(R"({"adPointSendingEnabled":true})");
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return advertising->IsRewardedLoaded(); }, 5 * 60));
  platform::AdvertSdk::behaviour().watchToTheEnd = false;
  advertising->ShowRewarded("room_ribbon");
  ASSERT_TRUE(platform::AdvertSdk::isShowing());
  platform::AdvertSdk::CloseByPlayer();
  // A full second, so that a report sent by mistake would have reached the server before the count
  // is read.
  Step(60);
  EXPECT_EQ(server->RequestCount("api/advertisement/setAdPointView"), 0) << "left early";
  platform::AdvertSdk::behaviour().watchToTheEnd = true;
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return advertising->IsRewardedLoaded(); }, 5 * 60));
  advertising->ShowRewarded("room_ribbon");
  // Read right after the showing starts, with no frame between, to fix the point from which the
  // report is awaited.
  EXPECT_EQ(server->RequestCount("api/advertisement/setAdPointView"), 0) << "not before its end";
  platform::AdvertSdk::FinishShowing();
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return server->RequestCount("api/advertisement/setAdPointView") == 1; }, 5 * 60));
  const auto sent = server->LastRequest("api/advertisement/setAdPointView");
  ASSERT_TRUE(sent);
  EXPECT_NE(sent->body.find("room_ribbon"), std::string::npos);
}

TEST_F(AdvertControllersTest, EachAccountCountsItsOwnActionsToTheNextInterstitial) {
  // An advert after each third round; the 0 for chat means that chat messages never lead to one.
  Ads(R"({"interstitial":{"intervals":{"roundCount":3,"chatCount":0}}})");
  advertising->Initialize();
  Vorl::AdsIntervalShowingController intervals;
  intervals.SetupDependencies(advertising, player);
  intervals.Initialize();
  const std::string round = "roundCount", point = "interstitial_after_x_room_round";
  // A step of the scenario: who is signed in, how many rounds are played, and how many
  // interstitials have been asked for in total afterwards, over both accounts.
  struct Turn {
    uint64_t account;
    int actions;
    size_t interstitialsAfter;
    const char* why;
  };
  // Traced with a maximum of 3: account 1 reaches 2, account 2 reaches 1 and then 3, which asks
  // for the first advert and sets its count back to 0. One more round takes account 1 from 2 to 3
  // for the second advert, and three further rounds bring the third. A count shared by the
  // accounts would have asked as early as the second row.
  const Turn turns[] = {
      {0, 5, 0, "nothing counts before an account is signed in"},
      {1, 2, 0, "two of three"},
      {2, 1, 0, "another account on the device starts from its own 0"},
      {2, 2, 1, "its own third"},
      {1, 1, 2, "the first account's third"},
      {1, 3, 3, "the count starts again after an advert"},
  };
  for (const Turn& s : turns) {
    SCOPED_TRACE(s.why);
    player->profile().userId = s.account;
    for (int i = 0; i < s.actions; ++i) intervals.IncrementCounterVal(round, point);
    EXPECT_EQ(interstitialRequests.size(), s.interstitialsAfter);
  }
  // The counts are kept across runs: a new controller over the same preferences goes on.
  Vorl::AdsIntervalShowingController later;
  later.SetupDependencies(advertising, player);
  later.Initialize();
  player->profile().userId = 2;
  EXPECT_EQ(later.CounterValue(round), 0u);
  // Account 2 now stands at 1, so the 0 read for account 1 below also shows that the new
  // controller keeps the two apart.
  later.IncrementCounterVal(round, point);
  player->profile().userId = 1;
  EXPECT_EQ(later.CounterValue(round), 0u) << "account 1 had just had its advert";
  // A maximum of 0 keeps counting but never asks for an advert.
  for (int i = 0; i < 4; ++i) later.IncrementCounterVal("chatCount", "interstitial_after_x_chat_message");
  // Past the maximum of the rounds and still not set back, because the count returns to 0 only
  // with an advert.
  EXPECT_EQ(later.CounterValue("chatCount"), 4u);
  EXPECT_EQ(interstitialRequests.size(), 3u);
}

TEST_F(AdvertControllersTest, TheOptionsStepActivatesTheRemarketingBoxOnceTheStoreCanSell) {
  server = std::make_unique<sandbox::Sandbox>();
  ASSERT_TRUE(server->Start());
  auto* backend = paytest::MakeBackend(engine::SceneObject::Create("Net"), server->baseUrl());
  // The end date is 100 seconds ahead, so the run can be stepped to its end within the test.
  Ads(R"({"remarketing_magic_box":{"id":7,"sku":"coins.100","end_date":)" + std::to_string(kAdvertNow + 100) + "}}");
  game->adsRemarketingController->SetupDependencies(game.get(), backend);
  int started = 0, completed = 0;
  game->adsRemarketingController->onStarted += [&] { ++started; };
  game->adsRemarketingController->onCompleted += [&] { ++completed; };
  game->SetupGameConfig(*config);
  // SetupGameConfig registers the start-up steps by name. Taking the step from there, rather than
  // calling the controller, tests that the box really hangs on it; at() throws if the name is not
  // registered.
  const auto& step = config->dependencies().controllers.at("AdsIntervalShowingController.Initialize");

  step();
  Step(30);
  EXPECT_FALSE(game->adsRemarketingController->isActive) << "the box waits for the store";
  // From here on the store can sell the box's product. The waiting start must notice this by
  // itself, as the step is not called again.
  paytest::UseStore();
  game->mobilePayments->SetupDependencies(backend);
  ASSERT_TRUE(paytest::InitializeStore(*game->mobilePayments, {"coins.100"}));
  Step(2);
  EXPECT_TRUE(game->adsRemarketingController->isActive);
  EXPECT_EQ(game->adsRemarketingController->finishTime, kAdvertNow + 100);
  EXPECT_EQ(started, 1);
  // The dialog must be opened once per start, not on each frame the box is active.
  EXPECT_EQ(std::count(released.begin(), released.end(), "RemarketingBoxDialog"), 1);

  // A second options load starts one run, not a second timer beside the first.
  step();
  Step(2);
  EXPECT_EQ(started, 2);
  // One second more than the 100 the box had. If the first run's timer were still alive beside the
  // second's, completed would be 2.
  Step(101 * 60);
  EXPECT_FALSE(game->adsRemarketingController->isActive);
  EXPECT_EQ(completed, 1) << "one timer ended";

  // A box whose end has passed is never activated.
  Ads(R"({"remarketing_magic_box":{"id":8,"sku":"coins.100","end_date":)" + std::to_string(kAdvertNow - 1) + "}}");
  // Clears the dialog opened by the earlier box, so that any entry found below would belong to the
  // expired one.
  released.clear();
  step();
  Step(2);
  EXPECT_FALSE(game->adsRemarketingController->isActive);
  EXPECT_TRUE(released.empty());
}


TEST_F(AdvertControllersTest, TheStandInShowsAPosterAndAVideoLeftEarlyEarnsNothing) {
  // Replaces the fixture's values: a showing now ends by itself after five seconds and a load is
  // ready by the next frame. The facade is not initialized; the test listens to the SDK directly.
  platform::AdvertSdk::behaviour().showSeconds = 5;
  platform::AdvertSdk::behaviour().loadDelaySeconds = 0;
  int rewards = 0, hidden = 0;
  platform::AdvertSdk::Listener listener;
  listener.rewardReceived = [&](const std::string&, double, const std::string&) { ++rewards; };
  listener.rewardedHidden = [&](const std::string&) { ++hidden; };
  platform::AdvertSdk::SetListener(listener);
  platform::AdvertSdk::SetSdkKey(kKey);
  platform::AdvertSdk::Initialize("rewarded", "interstitial");
  // Reads the countdown from the poster on the canvas. With no such text among the canvas's
  // children it returns "no poster", so the same call also shows that the poster is gone.
  const auto time = [] {
    for (engine::SceneObject* child : engine::Ui::canvas()->children())
      if (auto* text = engine::TemplateParts(child).Find<engine::Text>("_timeText")) return text->text();
    return std::string("no poster");
  };

  platform::AdvertSdk::LoadRewarded();
  Step();
  ASSERT_TRUE(platform::AdvertSdk::ShowRewarded("room_ribbon"));
  EXPECT_TRUE(platform::AdvertSdk::posterShown());
  EXPECT_EQ(time(), "Reward in 5 s");
  // One frame more than a second, so that rounding in the summed frame times can't leave the
  // countdown at 5.
  Step(61, 1.0f / 60);
  platform::AdvertSdk::Tick();
  EXPECT_EQ(time(), "Reward in 4 s");
  platform::AdvertSdk::CloseByPlayer();
  // Closing early still reports the video as hidden, so a listener must not take hiding for a
  // reward.
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(rewards, 0) << "left before its end";
  EXPECT_FALSE(platform::AdvertSdk::posterShown());

  platform::AdvertSdk::LoadRewarded();
  Step();
  ASSERT_TRUE(platform::AdvertSdk::ShowRewarded("room_ribbon"));
  // 302 frames, just over the five seconds. This time the showing ends by itself, without
  // FinishShowing.
  Step(5 * 60 + 2, 1.0f / 60);
  platform::AdvertSdk::Tick();
  EXPECT_EQ(rewards, 1) << "watched to its end";
  EXPECT_EQ(hidden, 2);
  Step(2);
  EXPECT_EQ(time(), "no poster");
}

TEST_F(AdvertControllersTest, ABoughtRemarketingBoxGivesAllButItsCoinsAndEndsAfterItsAnimation) {
  server = std::make_unique<sandbox::Sandbox>();
  ASSERT_TRUE(server->Start());
  auto* backend = paytest::MakeBackend(engine::SceneObject::Create("Net"), server->baseUrl());
  // The box holds 500 coins (product 1) and 5 of product 16, which the check below finds in the
  // profile's points.
  Ads(R"({"remarketing_magic_box":{"id":7,"sku":"coins.100","end_date":)" + std::to_string(kAdvertNow + 100) +
      R"(,"products":[{"productId":1,"count":500},{"productId":16,"count":5}]}})");
  auto& box = *game->adsRemarketingController;
  box.SetupDependencies(game.get(), backend);
  paytest::UseStore();
  game->mobilePayments->SetupDependencies(backend);
  ASSERT_TRUE(paytest::InitializeStore(*game->mobilePayments, {"coins.100"}));
  // Starts the box directly, without the options step. The store is ready by now, so two frames
  // are enough to make it active.
  box.Restart();
  Step(2);
  ASSERT_TRUE(box.isActive);
  int completed = 0;
  box.onCompleted += [&] { ++completed; };
  const uint64_t money = player->money().value();
  const uint64_t points = player->profile().points;
  // Runs the purchase's coroutine up to its wait for the dialog's animation. The products are
  // given before that wait, and the box is ended after it.
  auto run = Merovint::Utils::CoroutinesHost::StartCoroutine(box.PurchaseSucceed());
  Step(2);
  EXPECT_EQ(player->money().value(), money) << "the coins come with the server's status";
  EXPECT_EQ(player->profile().points, points + 5);
  EXPECT_EQ(completed, 0) << "the dialog's animation runs first";
  EXPECT_TRUE(box.isActive);
  // Stands for the end of the dialog's animation: the coroutine goes on from its wait, completes
  // the box and makes it inactive.
  box.animationCallback->Continue();
  Step(2);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(box.isActive);
  // Steps past the end date. A timer still running would complete the box a second time here.
  Step(101 * 60);
  EXPECT_EQ(completed, 1) << "its timer was stopped with it";
}

}  // namespace
}  // namespace vorltest
