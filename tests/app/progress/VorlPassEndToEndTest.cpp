// The season pass against the sandbox's season as the app runs it: the pass screen shows every
// level in one list, a reached level's prize is collected from its cell and paid once, a prize
// the server refuses stays collectable, and the premium pass is bought through the store
// stand-in, verified by the sandbox and activated.
#include "app/Game.h"
#include "app/room/TableTestSupport.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "engine/ui/UiControls.h"
#include "progress/pass/VorlPassController.h"
#include "progress/pass/VorlPassScreen.h"
#include "sandbox/OptionsWorld.h"
#include "sandbox/PaymentRoutes.h"
#include "sandbox/SeasonRoutes.h"
#include "shop/payments/MobilePayments.h"
#include "shop/payments/StoreTestSupport.h"
#include "ui/facade/VorlUI.h"

namespace startup_test {
namespace {

using Vorl::Config::VorlPassRewardStatus;

class VorlPassEndToEndTest : public TableStartupTest {
 protected:
  void SetUp() override {
    TableStartupTest::SetUp();
    season = sandbox::SeasonWorld::Generate(world.player.userId, server.baseUrl());
    sandbox::InstallSeasonRoutes(server, socket, season);
    payments = std::make_shared<sandbox::PaymentWorld>();
    payments->signingKey = paytest::kSigningKey;
    payments->featureSkus = {"vorl_pass_premium", "vorl_pass_levels_5", "vorl_pass_levels_10"};
    payments->onCredited = [this](const std::string& sku, const nlohmann::json& request) {
      if (request.value("idUserTo", uint64_t{0}) == 0) season->PurchaseCredited(socket, sku);
    };
    const auto snapshot = sandbox::MakeOptionsSnapshot();
    const nlohmann::json packs = nlohmann::json::parse(snapshot["products"]["coins"]["packs"].dump());
    payments->coinsBySku = sandbox::CoinsOfPacks(packs);
    sandbox::InstallPaymentRoutes(server, packs, payments);
    std::vector<platform::PlatformStore::CatalogProduct> catalog = {{"vorl_pass_premium", 4.99, "Vorl Pass Premium", ""},
                                                                    {"vorl_pass_levels_5", 2.99, "5 levels", ""},
                                                                    {"vorl_pass_levels_10", 4.99, "10 levels", ""}};
    for (const auto& pack : packs) catalog.push_back({pack.value("sku", ""), pack.value("price", 0.0), "coins", ""});
    paytest::UseStore(catalog);
  }
  void TearDown() override {
    StopApp();
    paytest::ForgetStore();
    TableStartupTest::TearDown();
  }
  Vorl::VorlPassController& Pass() { return *initializer->game().vorlPassController; }
  Vorl::VorlPassScreenView* View() const {
    auto* screen = uiManager->currentScreen();
    return screen ? dynamic_cast<Vorl::VorlPassScreenView*>(screen->view()) : nullptr;
  }
  void OpenPass() {
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900)) << "no lobby";
    initializer->game().vorlUI->OpenVorlPassScreen("test");
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "VorlPassScreen" && !LoadingVisible() && View(); }, 900));
    ASSERT_TRUE(StepUntil([&] { return View()->RowOfLevel(3) != nullptr; }, 300)) << "the reached level is not in sight";
  }
  Vorl::Config::VorlPassRewardStatus FreeStatus(int level) {
    auto* l = Pass().FindLevel(level);
    return l && l->freeReward ? l->freeReward->status : VorlPassRewardStatus::locked;
  }

  std::shared_ptr<sandbox::SeasonWorld> season;
  std::shared_ptr<sandbox::PaymentWorld> payments;
};

TEST_F(VorlPassEndToEndTest, AReachedLevelsPrizeIsCollectedFromItsCellOnce) {
  StartApp();
  OpenPass();
  EXPECT_EQ(View()->osaLevelScroller()->count(), 31) << "every level in one list";
  EXPECT_EQ(FreeStatus(3), VorlPassRewardStatus::available);
  const uint64_t coins = initializer->game().playerStats->money().value();
  auto* cell = View()->RowOfLevel(3)->freePrize();
  ASSERT_TRUE(cell && cell->button());
  cell->button()->Click();
  cell->button()->Click();
  ASSERT_TRUE(StepUntil([&] { return FreeStatus(3) == VorlPassRewardStatus::received; }, 600));
  Step(30);
  EXPECT_EQ(server.RequestCount("api/vorlPass/collectReward"), 1) << "a collectable cell is pressed once";
  EXPECT_EQ(season->rewardsCredited, 1);
  EXPECT_EQ(initializer->game().playerStats->money().value(), coins + 25) << "the level's coins";
  ASSERT_TRUE(View()->RowOfLevel(3));
  EXPECT_TRUE(View()->RowOfLevel(3)->freePrize()->checkShown()) << "the cell shows the prize collected";
}

TEST_F(VorlPassEndToEndTest, ARefusedPrizeStaysCollectable) {
  StartApp();
  OpenPass();
  // The server has it collected already (another device); the client still shows it available.
  season->levels[3]["freeReward"]["status"] = 2;
  auto* cell = View()->RowOfLevel(3)->freePrize();
  cell->button()->Click();
  ASSERT_TRUE(StepUntil([&] { return season->refusals == 1; }, 600));
  Step(30);
  EXPECT_EQ(FreeStatus(3), VorlPassRewardStatus::available) << "a refusal is no collection";
  ASSERT_TRUE(View()->RowOfLevel(3));
  EXPECT_FALSE(View()->RowOfLevel(3)->freePrize()->checkShown());
  EXPECT_TRUE(View()->RowOfLevel(3)->freePrize()->button()->interactable()) << "the cell can be pressed again";
}

TEST_F(VorlPassEndToEndTest, ThePremiumPassIsBoughtThroughTheStoreAndActivated) {
  StartApp();
  OpenPass();
  ASSERT_TRUE(StepUntil([&] { return initializer->game().mobilePayments->isInitialized(); }, 600));
  const auto packs = Pass().GetVorlPassPremiumPackData();
  ASSERT_EQ(packs.size(), 1u);
  EXPECT_EQ(packs[0].storeMetadata.localizedPriceString, "4.99 €");
  bool bought = false;
  std::string failure;
  Pass().PurchaseVorlPass(packs[0].pack, [&] { bought = true; }, [&](const std::string& e) { failure = e; }, "test", 0);
  ASSERT_TRUE(StepUntil([&] { return bought || !failure.empty(); }, 900)) << "the purchase never ended";
  EXPECT_TRUE(bought) << failure;
  EXPECT_EQ(payments->credits, 1);
  EXPECT_TRUE(season->vorlPass["seasonInfo"].value("premium", false)) << "the server made the player premium";
  auto config = Vorl::GameConfig::ModuleConfig<Vorl::Config::VorlPassConfig>();
  ASSERT_TRUE(config && config->seasonInfo);
  EXPECT_TRUE(config->seasonInfo->premium);
  // The screen reloads: the premium rewards of reached levels are now collectable.
  ASSERT_TRUE(StepUntil([&] {
    auto* l = Pass().FindLevel(3);
    return l && l->premiumReward && l->premiumReward->status == VorlPassRewardStatus::available;
  }, 600));
}

}  // namespace
}  // namespace startup_test
