// The bank's coin pack cell and its bonus popup: the sales' counts and old prices, the badges, the
// bonus picture, the purchase's two ends (the button, the coin panel's hold) and the popup's rows.
#include <gtest/gtest.h>

#include "data/config/GameConfig.h"
#include "net/records/SalesConfigRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "dialogs/shop/BankDialog.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "net/backend/ServerTime.h"
#include "shop/payments/bank/BankPack.h"
#include "shop/payments/bank/BankPopupBonus.h"
#include "data/config/CoinPacksTestSupport.h"
#include "support/TestSupport.h"

namespace {

using namespace Vorl;
using Payments::BankPack;
using Payments::BankPackData;

BankPackData Pack(int32_t count, std::vector<int32_t> badges = {}, int32_t percent = 0,
                  std::vector<Config::SaleBonusProduct> products = {}) {
  BankPackData data;
  data.pack.count = count;
  data.pack.sku = "coins_" + std::to_string(count);
  data.pack.points = 50;
  data.pack.stickers = std::move(badges);
  data.storeMetadata.localizedPriceString = "69.99 $";
  data.storeMetadata.localizedPrice = 69.99;
  if (percent || !products.empty()) {
    data.pack.saleBonus = std::make_shared<Config::SaleBonus>();
    data.pack.saleBonus->percent = percent;
    data.pack.saleBonus->products = std::move(products);
  }
  return data;
}

class BankPackTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    config = engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
    configtest::GiveCoinPacks(config, &coinPacks);
    config->sales = std::make_shared<Config::SalesConfig>();
    dialog = engine::Prefabs::Instantiate("Dialogs/hdpi/BankDlg", engine::Ui::canvas());
    popup = dialog->FindChild("_bankPopup")->FindComponent<Payments::BankPopupBonusTMP>();
    cell = Cell();
  }
  BankPack* Cell() {
    engine::SceneObject* made = engine::Instantiate(engine::Prefabs::FindTemplate(dialog, "_packTemplate"), dialog);
    made->SetActive(true);
    return made->FindComponent<BankPack>();
  }
  template <class Sale>
  void StartSale(std::shared_ptr<Sale>& slot, int32_t percent) {
    slot = std::make_shared<Sale>();
    slot->_finishTime = static_cast<int64_t>(Network::ServerTime::time()) + 600;
    slot->percent = percent;
    slot->Initialize();
  }

  GameConfig* config = nullptr;
  configtest::CountedCoinPacks coinPacks;
  engine::SceneObject* dialog = nullptr;
  Payments::BankPopupBonusTMP* popup = nullptr;
  BankPack* cell = nullptr;
};

TEST_F(BankPackTest, SalesChangeTheCountAndShowTheOldPrice) {
  ASSERT_NE(cell, nullptr);
  cell->SetData(Pack(1000));
  EXPECT_EQ(cell->countText(), "1000");
  EXPECT_EQ(cell->prevCountText(), "");
  EXPECT_EQ(cell->oldPriceText(), "");
  EXPECT_EQ(cell->priceText(), "69.99 $");

  StartSale(config->sales->coinsXNSale, 50);
  StartSale(config->sales->coinsSale, 30);
  cell->SetData(Pack(1000));
  EXPECT_EQ(cell->countText(), "1500");
  EXPECT_EQ(cell->coinsAmount(), 1500) << "the flight carries the sale's coins";
  EXPECT_EQ(cell->prevCountText(), "1000");
  EXPECT_EQ(cell->oldPriceText(), "99") << "69.99 / 70 * 100, cut, a plain number";

  const struct {
    double price;
    int32_t percent;
    std::string old;
  } olds[] = {{69.99, 30, "99"}, {10, 50, "20"}, {10, 100, ""}, {10, 150, ""}, {10, 0, ""}};
  for (const auto& o : olds) EXPECT_EQ(BankPack::OldPrice(o.price, o.percent), o.old) << o.percent << "%: no division by zero or below";
}

TEST_F(BankPackTest, BadgesShowTheKindsThatApplyInTheSlotsThereAre) {
  const struct {
    std::vector<int32_t> badges;
    int32_t percent;
    std::vector<std::string> shown;
  } cases[] = {
      {{1, 2}, 0, {"Popular"}},                          // no bonus: no profitable badge
      {{1}, 25, {"Profitable-25%"}},
      {{3}, 0, {":heart: + 50"}},
      {{4, 2, 3}, 10, {"Bonus-10%", "Popular"}},         // two slots: the third kind gets none
      {{9}, 0, {""}},                                   // a kind without a colour keeps the slot's own
  };
  for (const auto& c : cases) {
    cell->SetData(Pack(100, c.badges, c.percent, c.percent ? std::vector<Config::SaleBonusProduct>{{5, ProductType::Coins}}
                                                           : std::vector<Config::SaleBonusProduct>{}));
    EXPECT_EQ(cell->shownBadges(), c.shown);
  }
  // The one-sticker bonus shows the local sticker picture.
  cell->SetData(Pack(100, {}, 10, {{3, ProductType::AlbumsSticker}}));
  EXPECT_EQ(cell->infoIcon(), cell->_stickerProductIcon);
  EXPECT_TRUE(cell->infoShown());
  cell->SetData(Pack(100));
  EXPECT_FALSE(cell->infoShown()) << "no bonus, no info button";
}

TEST_F(BankPackTest, APurchaseLocksTheButtonUntilItsOutcomeAndCreditsNothingItself) {
  std::string sku;
  BankPack::Success succeed;
  BankPack::Failure fail;
  cell->buyPack = [&](const std::string& s, std::shared_ptr<Config::SaleBonus>, BankPack::Success ok, BankPack::Failure failed) {
    sku = s;
    succeed = ok;
    fail = failed;
  };
  cell->SetData(Pack(300));
  cell->buyButton()->Click();
  EXPECT_EQ(sku, "coins_300");
  EXPECT_FALSE(cell->buyButton()->interactable());
  cell->buyButton()->Click();
  EXPECT_EQ(sku, "coins_300");
  fail("UserCancelled");
  EXPECT_TRUE(cell->buyButton()->interactable()) << "a failure gives the button back";
  cell->buyButton()->Click();
  succeed();
  EXPECT_TRUE(cell->buyButton()->interactable());
  // Hidden while a flight would run: nothing is left playing.
  cell->CancelCoinsAnimation();
  EXPECT_FALSE(cell->isCoinsAnimationPlaying());
  // The ends of a purchase that outlived its cell are dropped.
  engine::SceneObject::Destroy(cell->sceneObject());
  Step(2);
  succeed();
  fail("late");
}

// The packs are filled again while a purchase runs (a sale ends, the server's prices come): the
// pack being bought still takes no press until its purchase has ended.
TEST_F(BankPackTest, ARefillWhileThePurchaseRunsLeavesTheButtonOff) {
  int purchases = 0;
  BankPack::Failure fail;
  cell->buyPack = [&](const std::string&, std::shared_ptr<Config::SaleBonus>, BankPack::Success, BankPack::Failure failed) {
    ++purchases;
    fail = failed;
  };
  cell->SetData(Pack(300));
  cell->buyButton()->Click();
  cell->SetData(Pack(300));
  EXPECT_FALSE(cell->buyButton()->interactable()) << "the refill gave the button back";
  cell->buyButton()->Click();
  EXPECT_EQ(purchases, 1);
  fail("UserCancelled");
  EXPECT_TRUE(cell->buyButton()->interactable());
  cell->buyButton()->Click();
  EXPECT_EQ(purchases, 2);
}

TEST_F(BankPackTest, TheSaleBonusIsMirroredWithoutItsCoins) {
  auto* stats = engine::SceneObject::Create("PlayerStats")->MakeComponent<PlayerStats>();
  stats->money().SetValue(1000);
  const uint64_t points = stats->profile().points;
  Config::SaleBonus bonus;
  bonus.products = {{200, ProductType::Coins}, {7, ProductType::LeaguePoints}};
  FeatureDialogs::BankDialog::AddSaleBonus(*stats, bonus);
  EXPECT_EQ(stats->money().value(), 1000u) << "the verified purchase's answer carries the coins";
  EXPECT_EQ(stats->profile().points, points + 7);
}

TEST_F(BankPackTest, ThePopupFillsRowsOfThreeAndTogglesForTheSamePack) {
  ASSERT_NE(popup, nullptr);
  popup->_longProductsTypes = {ProductType::Music};
  // Normal, long, normal: the second normal joins the first row.
  const BankPackData data = Pack(100, {}, 10, {{1, ProductType::Coins}, {2, ProductType::Music}, {3, ProductType::LeaguePoints}});
  cell->_bankPopup = popup;
  cell->SetData(data);
  cell->OnInfoButtonPressed();
  EXPECT_EQ(popup->lines(), (std::vector<std::vector<ProductType>>{{ProductType::Coins, ProductType::LeaguePoints}, {ProductType::Music}}));
  EXPECT_TRUE(popup->isVisible());
  EXPECT_FLOAT_EQ(popup->popupHeight(), 2 * 56.0f + 8.0f + 24.0f);
  cell->OnInfoButtonPressed();
  EXPECT_FALSE(popup->isVisible()) << "the same pack again closes it";
  EXPECT_EQ(popup->lines().size(), 2u) << "and keeps its rows";
  // Another pack rebuilds from the pools.
  BankPack* other = Cell();
  other->_bankPopup = popup;
  other->SetData(Pack(200, {}, 10, {{4, ProductType::LeaguePoints}}));
  other->OnInfoButtonPressed();
  EXPECT_EQ(popup->lines(), (std::vector<std::vector<ProductType>>{{ProductType::LeaguePoints}}));
}

// The pack is filled again whenever the bank's packs change: its info button still opens the
// popup with one press (a second run of the press would close it at once).
TEST_F(BankPackTest, TheInfoButtonsPressRunsOnceHoweverOftenThePackIsFilled) {
  ASSERT_NE(popup, nullptr);
  const BankPackData data = Pack(100, {}, 10, {{1, ProductType::Coins}});
  cell->_bankPopup = popup;
  for (int fill = 0; fill < 3; ++fill) cell->SetData(data);
  engine::SceneObject* info = cell->sceneObject()->FindChild("_infoButton", true);
  ASSERT_NE(info, nullptr);
  info->FindComponent<engine::Button>()->Click();
  EXPECT_TRUE(popup->isVisible());
  info->FindComponent<engine::Button>()->Click();
  EXPECT_FALSE(popup->isVisible());
}

}  // namespace
