// The interval interstitials counted per account, and the remarketing box that the options step
// starts: activated once the store can sell, its dialog opened, ended at its end date.
#include <gtest/gtest.h>

#include "app/FacebookDeeplinks.h"
#include "app/Game.h"
#include "data/config/AdvertRecords.h"
#include "data/config/ConfigRecordTestSupport.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "data/player/Profile.h"
#include "net/backend/ServerTime.h"
#include "sandbox/Sandbox.h"
#include "shop/offers/AdsIntervalShowingController.h"
#include "shop/offers/AdsRemarketingController.h"
#include "shop/offers/Advertising.h"
#include "shop/payments/StoreTestSupport.h"
#include "ui/facade/VorlUITestSupport.h"

namespace vorltest {
namespace {

using Vorl::Config::AdsConfig;

constexpr uint64_t kAdvertNow = 1'900'000'000;

class AdvertControllersTest : public facade::VorlUITest {
 protected:
  void SetUp() override {
    VorlUITest::SetUp();
    Vorl::Network::ServerTime::Initialize(kAdvertNow);
    config = engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
    boot = engine::SceneObject::Create("Boot");
    advertising = boot->MakeComponent<Vorl::Advertising>();
    advertising->availableAdPoints = {"interstitial_after_x_room_round", "interstitial_after_x_chat_message"};
  }
  void TearDown() override {
    if (game) {
      game->adsRemarketingController->Reset();
      game->mobilePayments->Reset();
    }
    paytest::ForgetStore();
    configtest::ResetModules();
    if (server) server->Stop();
    VorlUITest::TearDown();
  }
  void Ads(const std::string& json) { configtest::SetModule(std::make_shared<AdsConfig>(configtest::Read<AdsConfig>(json))); }

  Vorl::GameConfig* config = nullptr;
  engine::SceneObject* boot = nullptr;
  Vorl::Advertising* advertising = nullptr;
  std::unique_ptr<sandbox::Sandbox> server;
};

TEST_F(AdvertControllersTest, EachAccountCountsItsOwnActionsToTheNextInterstitial) {
  Ads(R"({"interstitial":{"intervals":{"roundCount":3,"chatCount":0}}})");
  auto* player = boot->MakeComponent<Vorl::PlayerStats>();
  Vorl::AdsIntervalShowingController intervals;
  intervals.SetupDependencies(advertising, player);
  intervals.Initialize();
  const std::string round = "roundCount", point = "interstitial_after_x_room_round";
  struct Turn {
    uint64_t account;
    int actions;
    size_t interstitialsAfter;
    const char* why;
  };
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
    EXPECT_EQ(advertising->interstitialRequests.size(), s.interstitialsAfter);
  }
  // The counts are kept across runs: a new controller over the same preferences goes on.
  Vorl::AdsIntervalShowingController later;
  later.SetupDependencies(advertising, player);
  later.Initialize();
  player->profile().userId = 2;
  EXPECT_EQ(later.CounterValue(round), 0u);
  later.IncrementCounterVal(round, point);
  player->profile().userId = 1;
  EXPECT_EQ(later.CounterValue(round), 0u) << "account 1 had just had its advert";
  // A maximum of 0 keeps counting but never asks for an advert.
  for (int i = 0; i < 4; ++i) later.IncrementCounterVal("chatCount", "interstitial_after_x_chat_message");
  EXPECT_EQ(later.CounterValue("chatCount"), 4u);
  EXPECT_EQ(advertising->interstitialRequests.size(), 3u);
}

TEST_F(AdvertControllersTest, TheOptionsStepActivatesTheRemarketingBoxOnceTheStoreCanSell) {
  server = std::make_unique<sandbox::Sandbox>();
  ASSERT_TRUE(server->Start());
  auto* backend = paytest::MakeBackend(engine::SceneObject::Create("Net"), server->baseUrl());
  Ads(R"({"remarketing_magic_box":{"id":7,"sku":"coins.100","end_date":)" + std::to_string(kAdvertNow + 100) + "}}");
  game->adsRemarketingController->SetupDependencies(game.get(), backend);
  int started = 0, completed = 0;
  game->adsRemarketingController->onStarted += [&] { ++started; };
  game->adsRemarketingController->onCompleted += [&] { ++completed; };
  game->SetupGameConfig(*config);
  const auto& step = config->dependencies().controllers.at("AdsIntervalShowingController.Initialize");

  step();
  Step(30);
  EXPECT_FALSE(game->adsRemarketingController->isActive) << "the box waits for the store";
  paytest::UseStore();
  game->mobilePayments->SetupDependencies(backend);
  ASSERT_TRUE(paytest::InitializeStore(*game->mobilePayments, {"coins.100"}));
  Step(2);
  EXPECT_TRUE(game->adsRemarketingController->isActive);
  EXPECT_EQ(game->adsRemarketingController->finishTime, kAdvertNow + 100);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(std::count(released.begin(), released.end(), "RemarketingBoxDialog"), 1);

  // A second options load starts one run, not a second timer beside the first.
  step();
  Step(2);
  EXPECT_EQ(started, 2);
  Step(101 * 60);
  EXPECT_FALSE(game->adsRemarketingController->isActive);
  EXPECT_EQ(completed, 1) << "one timer ended";

  // A box whose end has passed is never activated.
  Ads(R"({"remarketing_magic_box":{"id":8,"sku":"coins.100","end_date":)" + std::to_string(kAdvertNow - 1) + "}}");
  released.clear();
  step();
  Step(2);
  EXPECT_FALSE(game->adsRemarketingController->isActive);
  EXPECT_TRUE(released.empty());
}

}  // namespace
}  // namespace vorltest
