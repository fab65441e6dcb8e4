// A nice offer's pack views: the price before the offer in the store's own text, cents rounded
// half to even and no old price for a factor that names none; products made from the template
// with their prefix and former count, and made afresh at a second fill.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "shop/offers/NiceOfferItemView.h"
#include "support/TestSupport.h"

namespace vorltest {
namespace {

using Vorl::Offers::NiceOfferItemView;

TEST(NiceOfferPricesTest, TheOldPriceIsTheLocalPriceOverTheFactorInTheStoresText) {
  struct Case {
    const char* store;
    double price, coef;
    std::optional<std::string> old;
  };
  const Case cases[] = {
      {"$9.99", 9.99, 0.5, "$19.98"},
      {"1 099,00 ₽", 1099.0, 0.7, "1570 ₽"},
      {"€0.13", 0.125, 1.0, "€0.12"},  // 12.5 cents go to the even neighbour
      {"$4.99", 4.99, 0.0, std::nullopt},
      {"$4.99", 4.99, -2.0, std::nullopt},
      {"free", 3.0, 0.5, "free"},  // a text without a number stays as it is
  };
  for (const Case& c : cases) EXPECT_EQ(NiceOfferItemView::OldPriceText(c.store, c.price, c.coef), c.old) << c.store << " / " << c.coef;
}

class NiceOfferViewsTest : public EngineTest {};

TEST_F(NiceOfferViewsTest, ProductsComeFromTheTemplateWithTheirPrefixAndAreMadeAfreshAtASecondFill) {
  engine::SceneObject* root = engine::Prefabs::Instantiate("Widgets/hdpi/NiceOfferItemView", engine::Ui::canvas());
  Step();
  auto* item = root ? root->FindComponent<NiceOfferItemView>() : nullptr;
  ASSERT_NE(item, nullptr);
  std::vector<Vorl::Config::NiceProduct> products(3);
  for (int i = 0; i < 3; ++i) {
    products[static_cast<size_t>(i)].count = (i + 1) * 100;
    products[static_cast<size_t>(i)].prevCount = (i + 1) * 50;
  }
  item->InitProducts(products);
  ASSERT_EQ(item->productViews().size(), 3u);
  EXPECT_EQ(item->productViews()[1]->amountText()->text(), "x200");
  EXPECT_EQ(item->productViews()[1]->oldAmountText()->text(), "100");
  EXPECT_NE(item->productViews()[0]->GetProductTransform(), nullptr);
  item->InitProducts({products[0]});
  Step();
  EXPECT_EQ(item->productViews().size(), 1u);
  size_t made = 0;
  for (engine::SceneObject* child : root->FindChild("_productContainer", true)->children()) made += !child->isDestroyed();
  EXPECT_EQ(made, 1u) << "the first fill's products are gone";
}

}  // namespace
}  // namespace vorltest
