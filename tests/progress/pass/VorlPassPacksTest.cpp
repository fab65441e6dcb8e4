// The pass's offers in the purchase dialogs: the premium pack's title by the levels it adds, its
// price before the sale only in a sale, the level pack's price of one level, its old price and
// labels, and the buy and info presses with the pack shown.
#include <gtest/gtest.h>

#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "progress/pass/VorlPassPacks.h"
#include "support/TestSupport.h"

namespace vorltest::progress {
namespace {

// Builds each pack's widget from its prefab on the UI canvas, feeds it hand-made payment data
// through Initialize and compares its texts, and which of its parts are active, with a table of
// cases. Made has to run first, because TextOf and Shown look parts up by name under the object of
// the component it returns. One widget serves all rows of its table, so each Initialize must
// overwrite the texts, visibility and callbacks left by the row before.
class VorlPassPacksTest : public EngineTest {
 protected:
  template <class T>
  T* Made(const char* prefab) {
    engine::SceneObject* root = engine::Prefabs::Instantiate(prefab, engine::Ui::canvas());
    Step();
    return root ? root->FindComponentInChildren<T>(true) : nullptr;
  }
  // Gives null when the part is absent or carries no Text, and the tests dereference the result at
  // once, so the names passed in must match the prefab's parts.
  static engine::Text* TextOf(engine::Component* owner, const char* part) {
    engine::SceneObject* object = owner->sceneObject()->FindChild(part);
    return object ? object->FindComponent<engine::Text>() : nullptr;
  }
  // A part that is absent counts as hidden. Each part checked this way has at least one row
  // expecting true, which proves that it exists.
  static bool Shown(engine::Component* owner, const char* part) {
    engine::SceneObject* object = owner->sceneObject()->FindChild(part);
    return object && object->isActive();
  }
};

TEST_F(VorlPassPacksTest, ThePremiumPackIsTitledByItsLevelsAndPricedBeforeTheSale) {
  auto* pack = Made<Vorl::VorlPassPack>("Widgets/hdpi/VorlPassPack");
  ASSERT_NE(pack, nullptr);
  struct Case {
    int levels, discount;
    bool sale, hideHint;
    std::string title, oldPrice;
    bool titleBold, oldShown, label;
  };
  // The old price is the store price with the discount undone, in whole units: 4.99 / (1 - 0.50) =
  // 9.98 gives "$10", and no discount gives "$5". At 100 percent there is nothing to divide by, so
  // the text is empty and stays hidden even in a sale. The third row repeats the second without
  // the sale: the old price is still written but not shown, while the label stays.
  const std::vector<Case> cases = {{0, 0, false, false, "Premium Pass", "$5", false, false, false},
                                   {10, 50, true, false, "<b>Premium Pass + 10 levels</b>", "$10", true, true, true},
                                   {10, 50, false, true, "<b>Premium Pass + 10 levels</b>", "$10", true, false, true},
                                   {3, 100, true, false, "<b>Premium Pass + 3 levels</b>", "", true, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.levels * 1000 + c.discount);
    Vorl::Payments::VorlPassPackData data;
    data.pack.sku = "vp_premium";
    data.pack.levelCount = c.levels;
    data.pack.discount = c.discount;
    data.storeMetadata.localizedPriceString = "$4.99";
    data.storeMetadata.localizedPrice = 4.99;
    std::vector<std::string> bought;
    std::vector<int> info;
    // Both lambdas hold references to this row's vectors while the pack outlives them, so the
    // presses must come before the row ends and the next Initialize must replace the callbacks.
    pack->Initialize(data, [&](const Vorl::Config::VorlPassPremiumPackInfo& p) { bought.push_back(p.sku); },
                     [&](engine::RectTransform*, int levels) { info.push_back(levels); }, c.sale, c.hideHint);
    EXPECT_EQ(TextOf(pack, "_titleText")->text(), c.title);
    EXPECT_EQ(TextOf(pack, "_titleText")->showsMarkup(), c.titleBold);
    EXPECT_EQ(TextOf(pack, "_priceText")->text(), "$4.99");
    EXPECT_EQ(TextOf(pack, "_salePriceText")->text(), c.oldPrice);
    EXPECT_EQ(Shown(pack, "_salePriceText"), c.oldShown);
    EXPECT_EQ(Shown(pack, "_labelRed"), c.label);
    EXPECT_EQ(Shown(pack, "_infoButtonRect"), !c.hideHint);
    pack->BuyPressed();
    // Calls the handler directly, so the level count is reported even in the row where the hint
    // hides the button.
    pack->InfoButtonPressed();
    EXPECT_EQ(bought, std::vector<std::string>{"vp_premium"});
    EXPECT_EQ(info, std::vector<int>{c.levels});
  }
}

TEST_F(VorlPassPacksTest, ALevelPackShowsThePriceOfOneLevelAndItsOldPrice) {
  auto* pack = Made<Vorl::VorlPassLevelsPack>("Widgets/hdpi/VorlPassLevelsPack");
  ASSERT_NE(pack, nullptr);
  struct Case {
    int count, discount;
    bool hit, sale;
    std::string store;
    double price;
    std::string perLevel, levelWord, oldPrice;
  };
  // The price of one level keeps the store's own format: 4.99 / 3 = 1.663 becomes "1,66 €", with
  // the comma and the trailing sign. A count of 0 has no price per level and gives an empty text
  // instead of a division by zero.
  const std::vector<Case> cases = {{3, 50, true, true, "4,99 €", 4.99, "1,66 €", "levels", "10 €"},
                                   {1, 0, false, false, "$0.99", 0.99, "$0.99", "level", "$1"},
                                   {0, 0, false, false, "$2.99", 2.99, "", "level", "$3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.store);
    Vorl::Payments::VorlPassLevelsPackData data;
    data.pack.sku = "vp_levels";
    data.pack.count = c.count;
    data.pack.discount = c.discount;
    data.pack.isHit = c.hit;
    data.storeMetadata.localizedPriceString = c.store;
    data.storeMetadata.localizedPrice = c.price;
    int bought = 0;
    pack->Initialize(data, [&](const Vorl::Config::VorlPassLevelsPackInfo&) { ++bought; }, c.sale);
    EXPECT_EQ(TextOf(pack, "_priceText")->text(), c.store);
    EXPECT_EQ(TextOf(pack, "_oneLevelPriceText")->text(), c.perLevel);
    EXPECT_EQ(TextOf(pack, "_levelText")->text(), c.levelWord);
    EXPECT_EQ(TextOf(pack, "_countText")->text(), std::to_string(c.count));
    EXPECT_EQ(TextOf(pack, "_oldPriceText")->text(), c.oldPrice);
    // The old price is written in each row, sale or not; only its visibility follows the sale,
    // trading places with the panel for one level.
    EXPECT_EQ(Shown(pack, "_oldPriceText"), c.sale);
    EXPECT_EQ(Shown(pack, "_saleImg"), c.sale);
    EXPECT_EQ(Shown(pack, "_perLevelPanel"), !c.sale);
    EXPECT_EQ(Shown(pack, "_labelRedHit"), c.hit);
    EXPECT_EQ(Shown(pack, "_labelRedSale"), c.discount > 0);
    EXPECT_EQ(TextOf(pack, "_discountText")->text(), "-" + std::to_string(c.discount) + "%");
    pack->BuyPressed();
    EXPECT_EQ(bought, 1);
  }
}

}  // namespace
}  // namespace vorltest::progress
