// The purchase facade's coin-pack reload against the sandbox, run by a finished sale, and the
// facade hooks the sales' league factor reads.
#include <gtest/gtest.h>

#include "data/config/CoinPacksTestSupport.h"
#include "data/config/ConfigRecordTestSupport.h"
#include "data/config/GameConfig.h"
#include "net/records/PetRecords.h"
#include "net/records/SalesConfigRecords.h"
#include "net/records/StoreProductRecords.h"
#include "data/player/PlayerStats.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendConnectionSettings.h"
#include "net/backend/ServerTime.h"
#include "sandbox/PaymentRoutes.h"
#include "sandbox/Sandbox.h"
#include "shop/payments/MobilePayments.h"
#include "shop/payments/StoreTestSupport.h"
#include "progress/pets/PetsController.h"
#include "ui/facade/VorlUITestSupport.h"

namespace vorltest {
namespace {

using Vorl::Config::SalesConfig;

// The finish times in the sales below are read against this clock: 1900000003 lies three seconds
// ahead of it, 1899999007 lies 993 seconds behind.
constexpr int64_t kMobilePaymentsNow = 1'900'000'000;

// Each test builds its own server, because the answers to the pack request differ, and then wires
// server, backend, facade and configuration in that order. The configuration gets the facade as a
// raw pointer, so that link has to be cut before the facade goes.
class MobilePaymentsTest : public facade::VorlUITest {
 protected:
  void SetUp() override {
    VorlUITest::SetUp();
    Vorl::Network::ServerTime::Initialize(kMobilePaymentsNow);
    config = engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
  }
  // The configuration is disconnected first, while both it and the facade still exist; resetting
  // the facade earlier would leave a dangling pointer behind. The server is null in a test that
  // never made one, hence the check.
  void TearDown() override {
    configtest::GiveCoinPacks(config, nullptr);
    payments.reset();
    configtest::ResetModules();
    if (server) server->Stop();
    VorlUITest::TearDown();
  }

  // Reads the server's address, so the server must already be created and started.
  Vorl::Network::BackendConnection* Backend() {
    return paytest::MakeBackend(engine::SceneObject::Create("Boot"), server->baseUrl());
  }

  // Not owned here: the component belongs to the scene object made in SetUp.
  Vorl::GameConfig* config = nullptr;
  std::unique_ptr<Vorl::MobilePayments> payments;
  std::unique_ptr<sandbox::Sandbox> server;
};

TEST_F(MobilePaymentsTest, AFinishedSaleReloadsTheCoinPacksFromTheServer) {
  server = std::make_unique<sandbox::Sandbox>();
  sandbox::InstallPaymentRoutes(*server, nlohmann::json::array({{{"price", 1.99}, {"count", 100}, {"sku", "coins.100"}},
                                                                 {{"price", 4.99}, {"count", 300}, {"sku", "coins.300"}}}));
  ASSERT_TRUE(server->Start());
  auto* backend = Backend();
  payments = std::make_unique<Vorl::MobilePayments>();
  payments->SetupDependencies(backend);
  configtest::GiveCoinPacks(config, payments.get());
  int updated = 0;
  payments->packsUpdated += [&] { ++updated; };

  auto iaps = std::make_shared<Vorl::Config::ProductsIaps>();
  iaps->coinsPacks = std::make_shared<Vorl::Config::Product>();
  iaps->coinsPacks->packs = std::make_shared<std::vector<Vorl::Config::ProductsPack>>(1);
  // A second reference to the same vector, not a copy of its elements. It lets the end of the test
  // tell a replaced list from one refilled in place: the configuration then holds two packs while
  // this vector is empty.
  const auto oldPacks = iaps->coinsPacks->packs;  // a store view's copy
  config->products = std::make_shared<Vorl::Config::ProductsConfig>(iaps);

  // Three seconds after the test's clock, so the sale is running when it is initialised.
  auto sales = configtest::Read<SalesConfig>(R"({"coin_sale":{"finish_time":1900000003}})");
  sales.Initialize();
  int finished = 0;
  sales.coinsSale->onFinished() += [&] { ++finished; };
  // 120 frames of 1/60 s make two seconds, one short of the finish, so no request may have gone
  // out yet.
  Step(120, 1.0f / 60);
  EXPECT_EQ(server->RequestCount("api/payment/get_coin_packs"), 0) << "the sale still runs";
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return finished == 1; }, 600));
  EXPECT_EQ(server->RequestCount("api/payment/get_coin_packs"), 1);
  EXPECT_EQ(updated, 1) << "the packs were updated before the sale reported its end";
  // Stops the test here on a wrong size, since the next line indexes the second element.
  ASSERT_EQ(iaps->coinsPacks->packs->size(), 2u);
  EXPECT_EQ(iaps->coinsPacks->packs->at(1).sku, "coins.300");
  EXPECT_TRUE(oldPacks->empty()) << "holders of the old list see it emptied";
  // Disconnects before the counters captured by reference go out of scope. TearDown repeats the
  // call for a test that left early at an ASSERT.
  configtest::GiveCoinPacks(config, nullptr);
}

TEST_F(MobilePaymentsTest, AFailedReloadKeepsThePacksAndStillEndsTheSale) {
  server = std::make_unique<sandbox::Sandbox>();
  server->SetHandler("api/payment/get_coin_packs",
                     [](const sandbox::ReceivedRequest&) { return sandbox::Answer::Error(500, 500, "down"); });
  ASSERT_TRUE(server->Start());
  payments = std::make_unique<Vorl::MobilePayments>();
  payments->SetupDependencies(Backend());
  configtest::GiveCoinPacks(config, payments.get());
  int updated = 0;
  payments->packsUpdated += [&] { ++updated; };
  auto iaps = std::make_shared<Vorl::Config::ProductsIaps>();
  iaps->coinsPacks = std::make_shared<Vorl::Config::Product>();
  iaps->coinsPacks->packs = std::make_shared<std::vector<Vorl::Config::ProductsPack>>(3);
  config->products = std::make_shared<Vorl::Config::ProductsConfig>(iaps);

  // Has to exist before the sale runs, or the failure message would be written unseen.
  LogCapture log;
  // This finish time has already passed, so the sale ends without waiting. That is why the handler
  // is added before Initialize here: an end reported straight away is still heard.
  auto sales = configtest::Read<SalesConfig>(R"({"coin_sale":{"finish_time":1899999007}})");
  int finished = 0;
  sales.coinsSale->onFinished() += [&] { ++finished; };
  sales.Initialize();
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return finished == 1; }, 600));
  // The sale has ended by now, yet no update was announced: listeners of packsUpdated hear of
  // successful reloads only, and the three packs stay in place.
  EXPECT_EQ(updated, 0);
  EXPECT_EQ(iaps->coinsPacks->packs->size(), 3u);
  EXPECT_TRUE(log.Contains("[MobilePayments] Failed to update packs: "));
}

TEST_F(MobilePaymentsTest, TheLeagueFactorAsksTheFacadeForThePetStorageSale) {
  auto pets = configtest::SetModule(std::make_shared<Vorl::Config::PetsConfig>());
  pets->petStorage = std::make_shared<Vorl::Config::PetStorage>();
  pets->petStorage->multiplier = 3;
  pets->isCombinedX2SaleEnabled = true;
  const SalesConfig sales;
  // Going from true to false on the same objects shows that the facade reads the service's flag at
  // each call and keeps no earlier answer.
  for (const bool active : {true, false}) {
    game->petsController->petsSaleNxService().isSalesNxActive = active;
    EXPECT_EQ(ui->IsActivePetStorageSaleNx(), active);
    // With a multiplier of 3 and the combined sale on, the factor is 5 and not 3 * 2 = 6, so the
    // two are not multiplied together. Without an active sale the configured multiplier has no
    // effect and the factor is 1.
    EXPECT_EQ(sales.giftsLeaguePointsCoefficient(ui->IsActivePetStorageSaleNx()), active ? 5.0f : 1.0f) << active;
  }
}

}  // namespace
}  // namespace vorltest
