// The rich-effect offer's old price: the store's price text with its number read as four times
// the decimal price, rounded half to even, in the store's own layout.
#include <gtest/gtest.h>

#include "shop/payments/bank/OfferItemViews.h"

namespace {

TEST(RichEffectPriceTextTest, TheOldPriceIsFourTimesThePriceInTheStoresOwnText) {
  struct Row {
    const char* storeText;
    double price;
    const char* oldText;
  };
  const Row rows[] = {
      {"0,99 €", 0.99, "4 €"},            // 3.96 reads 4
      {"0.875 $", 0.875, "4 $"},          // 3.5: half to even
      {"0.625 $", 0.625, "2 $"},          // 2.5: half to even
      {"1 490,00 ₽", 1490, "5960 ₽"},     // a number with a blank and a comma
      {"US$4.99", 4.99, "US$20"},         // the currency before the number
      {"1,99 € (1,99)", 1.99, "8 € (8)"}, // every occurrence of the number
      {"Free", 0, "Free"},                // no number: the text as it is
      {"", 0.99, ""},
  };
  for (const Row& row : rows)
    EXPECT_EQ(Vorl::FeatureDialogs::RichEffectPriceButtonView::OldPriceText(row.storeText, row.price), row.oldText) << row.storeText;
}

}  // namespace
