// A value offer's tile in its own layout: its slots (premium as days, more products than slots,
// a pair in the big slots), its packs-left line, its bonus badges with their hints (and a badge
// whose parameters are missing), a product's own hint title, the buy press, and the store wait
// that gives up after 15 seconds and closes the owner once. The price texts on their own.
#include <map>

#include <gtest/gtest.h>

#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "data/config/OffersConfigRecords.h"
#include "engine/device/Culture.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "shop/payments/bank/ValueOfferContentItemViewTMP.h"
#include "shop/payments/bank/ValueOfferProductSlotWithHintTMP.h"
#include "shop/payments/bank/ValueOfferSpecialProductsViewTMP.h"
#include "support/TestSupport.h"
#include "ui/widgets/popups/TextPopups.h"

namespace vorltest {
namespace {

using namespace Vorl;
using FeatureDialogs::ValueOfferContentItemViewTMP;
using FeatureDialogs::ValueOfferContentItemViewTMPBigItem;

// Fills value-offer tiles from prefab layouts and checks what they show and how they react to
// presses and to time passing. A test builds a ValueOfferContent, hands it to Initialize with a
// buy and a close callback, and then reads slots, badges and texts back from the tile. Badge
// numbers come from the shared modules config, which has to be loaded before Initialize. Hint
// presses end in one popup that the fixture gives to the tiles, and stepping the engine runs the
// wait for the store. Tiles are often filled more than once, so Initialize also has to clear what
// the previous fill left.
constexpr const char* kSpecialParameters =
    R"({"special_products_params":{"reward_increase":{"league_percent":20,"tours_count":3},"points_well":{"league_points":50,"days":7}}})";

// An empty title means that the product has no name of its own, and its hint then falls back to
// the text for its type.
ProductBasicWithHint Product(ProductType type, uint64_t count, std::string title = "") {
  ProductBasicWithHint product;
  product.id = type;
  product.count = count;
  product.title = std::move(title);
  return product;
}

class ValueOfferItemViewsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    modules.Setup();
    // ModulesConfig is a single shared instance, so it is reset both here and in TearDown;
    // otherwise badge parameters loaded by one test would still be there in the next.
    modules.Reset();
    engine::SceneObject* boot = engine::SceneObject::Create("Boot");
    config = boot->MakeComponent<GameConfig>();
    // The popup comes from the offers dialog's own layout, so the hint tests write into the real
    // description field.
    hint = engine::Prefabs::Instantiate("Dialogs/hdpi/ValueOffersDlg", engine::Ui::canvas())
               ->FindChild("_productHint")
               ->FindComponent<Widgets::PopupWithText>();
  }
  void TearDown() override {
    modules.Reset();
    EngineTest::TearDown();
  }
  // A tile of its own layout; the big one as the bank's single offer has it.
  template <class T = ValueOfferContentItemViewTMP>
  T* Item(const char* prefab = "Common/ValueOfferItem") {
    engine::SceneObject* made = engine::Prefabs::Instantiate(prefab, engine::Ui::canvas());
    // The result is null when the prefab can't be made or holds no T. The popups are set here,
    // before a test calls Initialize or presses a hint, and the same popup fills the first two
    // places.
    T* item = made ? made->FindComponentInChildren<T>(true) : nullptr;
    if (item) item->SetPopups(hint, hint, nullptr);
    return item;
  }
  std::vector<std::string> ShownCounts(const ValueOfferContentItemViewTMP& item) {
    std::vector<std::string> out;
    // Gives one entry for each slot the tile reports, so comparing the whole list checks the
    // number of slots as well as their texts.
    for (auto* slot : item.slots()) out.push_back(slot->sceneObject()->isActive() ? slot->countText()->text() : "hidden");
    return out;
  }

  Config::ModulesConfig& modules = Config::ModulesConfig::instance();
  GameConfig* config = nullptr;
  Widgets::PopupWithText* hint = nullptr;
};

TEST_F(ValueOfferItemViewsTest, TheTileShowsWhatFitsItsSlotsAndLines) {
  struct Row {
    const char* name;
    std::vector<ProductBasicWithHint> products;
    std::string labelN;
    std::vector<std::string> counts;
    bool overflowLogged;
  };
  // Premium is counted in seconds and cut down to whole days: 172800 / 86400 is 2, and 200000 /
  // 86400 is about 2.3, which also shows as 2 d. UINT64_MAX is capped at 2147483647, the largest
  // 32-bit signed value. With five products and four slots, the fifth is dropped and logged.
  const Row rows[] = {
      {"premium as whole days", {Product(ProductType::Premium, 172800), Product(ProductType::Premium, 200000)}, "", {"2 d", "2 d"}, false},
      {"a count beyond a slot's", {Product(ProductType::Coins, UINT64_MAX)}, "3", {"2147483647"}, false},
      {"more products than slots",
       {Product(ProductType::Coins, 1), Product(ProductType::Chance, 2), Product(ProductType::Kick, 3), Product(ProductType::Music, 4),
        Product(ProductType::Chance, 5)},
       "",
       {"1", "2", "3", "4"},
       true},
  };
  // One tile serves all rows, so going from two products to one and then to five also checks that
  // slots of an earlier fill don't stay in the list.
  ValueOfferContentItemViewTMP* item = Item();
  ASSERT_NE(item, nullptr);
  for (const Row& row : rows) {
    // A capture for each row keeps the overflow line of one row from counting for another.
    LogCapture log;
    Config::ValueOfferContent content;
    content.sku = "offer_1";
    content.products = row.products;
    content.labelN = row.labelN;
    item->Initialize(content, nullptr, nullptr);
    EXPECT_EQ(ShownCounts(*item), row.counts) << row.name;
    EXPECT_EQ(item->productTransforms().size(), row.counts.size()) << row.name << ": the flights of the shown products only";
    EXPECT_EQ(log.Contains("To much products for view"), row.overflowLogged) << row.name;
    // The label's parent is switched, so an empty labelN hides the whole packs-left line and not
    // just its text.
    EXPECT_EQ(item->labelNText()->sceneObject()->parent()->isActive(), !row.labelN.empty()) << row.name;
    if (!row.labelN.empty()) {
      EXPECT_EQ(item->labelNText()->text(), "Left " + row.labelN) << row.name;
    }
  }
}

TEST_F(ValueOfferItemViewsTest, BadgesShowTheirBonusesAndHintsAndAProductNamesItself) {
  Config::ValueOfferContent content;
  content.sku = "offer_1";
  content.products = {Product(ProductType::Chance, 2, "Spins of luck"), Product(ProductType::Coins, 100)};
  content.specialProducts = {"increased_contests_reward", "a_bonus_without_a_badge", "contests_points_well"};

  // Without the offers' parameters the badges that need them hide, logged.
  {
    LogCapture log;
    ValueOfferContentItemViewTMP* item = Item();
    item->Initialize(content, nullptr, nullptr);
    ASSERT_TRUE(item->specialProductsView());
    // The three views are the badges of the layout, not the three bonus names in the content, one
    // of which has no badge. The container stays active here even though every badge in it hides.
    EXPECT_EQ(item->specialProductsView()->productsViews().size(), 3u);
    EXPECT_TRUE(item->specialProductsView()->sceneObject()->isActive());
    for (auto* badge : item->specialProductsView()->productsViews()) EXPECT_FALSE(badge->sceneObject()->isActive()) << badge->type();
    EXPECT_TRUE(log.Contains("valueOffersConfig == null || specialProductsParameters == null || rewardIncreaseInfo == null"));
    EXPECT_TRUE(log.Contains("rewardIncreaseInfo == null || pointsWellInfo = null"));
  }

  // Parameters are read when a tile is filled, so they are loaded first and a new tile is then
  // initialised with the same content.
  modules.UpdateModules({{"value_offer", true, {kSpecialParameters}}});
  ValueOfferContentItemViewTMP* item = Item();
  item->Initialize(content, nullptr, nullptr);
  // Keyed by type, so the checks don't depend on the order of the badges in the layout.
  std::map<std::string, FeatureDialogs::ValueOfferSpecialProductViewBase*> shown;
  for (auto* badge : item->specialProductsView()->productsViews())
    if (badge->sceneObject()->isActive()) shown[badge->type()] = badge;
  ASSERT_EQ(shown.size(), 2u) << "a bonus without a badge is passed over, the pass is not offered";
  EXPECT_EQ(shown["increased_contests_reward"]->text()->text(), "+ 20% of the competition rewards on the 3 tour");
  // The points badge draws on both parameter blocks: 50 is league_points from points_well, while 3
  // matches tours_count from reward_increase. That is why it also hides when reward_increase is
  // missing. Its hint below uses the 7 days of points_well instead.
  EXPECT_EQ(shown["contests_points_well"]->text()->text(), "+ 50 points every day on the 3 tour");

  shown["increased_contests_reward"]->sceneObject()->FindComponent<engine::Button>()->Click();
  EXPECT_TRUE(hint->sceneObject()->isActive());
  EXPECT_EQ(hint->_description->text(), "Take 1st places to get 20% increased reward in all competitions. This bonus will be active for 3 rounds.");
  // Calls the handler directly with null, so it must not depend on its argument. The popup is
  // still open from the first badge, and its text has to be replaced.
  shown["contests_points_well"]->OnHintPressed(nullptr);
  EXPECT_EQ(hint->_description->text(),
            "Within 7 days, you will receive 50 points for each competition, but only on the days when you enter the game.");

  item->slots()[0]->sceneObject()->FindChild("_button")->FindComponent<engine::Button>()->Click();
  EXPECT_EQ(hint->_description->text(), "Spins of luck") << "the server's own title for the product";
  item->slots()[1]->sceneObject()->FindChild("_button")->FindComponent<engine::Button>()->Click();
  EXPECT_EQ(hint->_description->text(), "Amount of coins") << "else the type's hint";

  // With an empty bonus list the container itself goes inactive, unlike the case of missing
  // parameters above, where only the badges hide.
  content.specialProducts.clear();
  item->Initialize(content, nullptr, nullptr);
  EXPECT_FALSE(item->specialProductsView()->sceneObject()->isActive()) << "no bonuses, no badges";
}

TEST_F(ValueOfferItemViewsTest, APairGoesToTheBigSlotsAndAnyOtherCountToTheNormalOnes) {
  struct Row {
    size_t products;
    bool big;
  };
  ValueOfferContentItemViewTMPBigItem* item = Item<ValueOfferContentItemViewTMPBigItem>("Dialogs/hdpi/BankDlg");
  ASSERT_NE(item, nullptr);
  // The pair comes first and the same tile is refilled with three products and then one, so the
  // switch from the big slots back to the normal ones is covered too. slots() has to return the
  // set in use, and isLocalImage tells the two sets apart.
  for (const Row& row : {Row{2, true}, Row{3, false}, Row{1, false}}) {
    Config::ValueOfferContent content;
    content.sku = "offer_1";
    for (size_t i = 0; i < row.products; ++i) content.products.push_back(Product(ProductType::Coins, 10 + i));
    item->Initialize(content, nullptr, nullptr);
    EXPECT_EQ(item->bigSlotsShown(), row.big) << row.products;
    ASSERT_EQ(item->slots().size(), row.products) << row.products;
    EXPECT_EQ(item->slots()[0]->isLocalImage(), row.big) << row.products;
  }
}

TEST_F(ValueOfferItemViewsTest, TheStoreWaitGivesUpAfterFifteenSecondsAndClosesTheOwnerOnce) {
  LogCapture log;
  ValueOfferContentItemViewTMP* item = Item();
  Config::ValueOfferContent content;
  content.sku = "offer_1";
  content.products = {Product(ProductType::Coins, 100)};
  int closed = 0;
  std::vector<std::string> bought;
  item->Initialize(
      content, [&](const std::string& sku, const std::vector<ProductBasic>& products, const std::vector<engine::RectTransform*>& from,
                   bool fromClick) {
        EXPECT_TRUE(fromClick);
        EXPECT_EQ(products.size(), from.size());
        bought.push_back(sku);
      },
      [&] { ++closed; });
  EXPECT_TRUE(item->isSpinnerShown()) << "waiting for the store";
  // Counting 60 steps as a second, this stops at 14 seconds, just inside the limit; the next 120
  // steps reach 16, just past it.
  Step(60 * 14);
  EXPECT_TRUE(item->isWaitingForStore());
  EXPECT_EQ(closed, 0);
  Step(60 * 2);
  EXPECT_FALSE(item->isWaitingForStore());
  EXPECT_FALSE(item->isSpinnerShown());
  EXPECT_EQ(closed, 1) << "no store in 15 s: the owner closes";
  EXPECT_EQ(item->priceText()->text(), "") << "the layout's price stays";
  // A further 20 seconds is longer than a whole wait, so a timer that started again would close
  // the owner a second time.
  Step(60 * 20);
  EXPECT_EQ(closed, 1);

  // Filled again: one listener, one press, one purchase.
  item->Initialize(content, [&](const std::string& sku, const std::vector<ProductBasic>&, const std::vector<engine::RectTransform*>&,
                                bool) { bought.push_back(sku); },
                   nullptr);
  item->SetButtonInteractable(true);
  // If the listener of the first fill were still attached, this one press would add offer_1 twice.
  item->buyButton()->Click();
  EXPECT_EQ(bought, std::vector<std::string>{"offer_1"});
  // This fill passed null as its close callback. Sixteen seconds outlast the limit, so a close
  // callback kept from the first fill could raise the count to 2.
  Step(60 * 16);
  EXPECT_EQ(closed, 1) << "the bank's tiles give no way to close";
}

TEST_F(ValueOfferItemViewsTest, ThePriceLinesFollowTheButtonAndTheCulture) {
  EXPECT_EQ(ValueOfferContentItemViewTMP::PriceText("1.99 €", true), "1.99 €");
  EXPECT_EQ(ValueOfferContentItemViewTMP::PriceText("1.99 €", false), "buy for 1.99 €");
  struct Row {
    const char* culture;
    double price;
    float value;
    const char* old;
  };
  // The old price is price times value in the culture's number format, without trailing zeros:
  // 1.99 * 5 gives 9.95, 2 * 3 gives 6, and 1.99 * 2.5 gives 4,975 with the German comma. 0.1f is
  // not exactly 0.1, yet the result must read 0.099 with no stray digits. A value of 0 gives no
  // old price at all.
  const Row rows[] = {{"en_US", 1.99, 5, "9.95"}, {"en_US", 2, 3, "6"}, {"de_DE", 1.99, 2.5f, "4,975"}, {"en_US", 0.99, 0.1f, "0.099"}, {"en_US", 1.99, 0, ""}};
  for (const Row& row : rows) {
    engine::Culture::SetForTests(row.culture);
    EXPECT_EQ(ValueOfferContentItemViewTMP::OldPriceText(row.price, row.value), row.old) << row.culture << " " << row.price;
  }
  // The culture is set globally, so the last row's choice must not carry over into later tests.
  engine::Culture::SetForTests("");
}

}  // namespace
}  // namespace vorltest
