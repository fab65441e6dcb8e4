/*
 * Runs the price and progress helpers of VorlPassPrices over tables of inputs. PerLevelPrice and
 * OldPrice give an optional number, which is written into the store's own price text so that its
 * currency sign and decimal mark survive. VideosNeeded and ProgressFill are checked at and beyond
 * their limits.
 */
#include <gtest/gtest.h>

#include "data/player/VorlPassPrices.h"

namespace Vorl {
namespace {

using namespace VorlPassPrices;

TEST(VorlPassPricesTest, PricesAndDiscountsByTable) {
  struct Row {
    const char* name;
    std::string store;
    double price;
    int32_t count, discount;
    std::string perLevelText, oldText;  // the store's text with the new figure; "" for none
  };
  // First row: 4.99 / 3 is 1.66, and 4.99 at half price was 9.98 before, shown as 10. Third row:
  // 9.99 / 0.8 is 12.49, shown as 12.
  const std::vector<Row> rows = {
      {"3 levels at 4.99, half price", "4.99 €", 4.99, 3, 50, "1.66 €", "10 €"},
      {"a comma decimal mark stays", "4,99 €", 4.99, 3, 50, "1,66 €", "10 €"},
      {"currency in front", "$9.99", 9.99, 10, 20, "$1.00", "$12"},
      {"a space inside the number", "1 299 ₽", 1299, 2, 0, "649.50 ₽", "1299 ₽"},
      {"a whole price keeps the space before its sign", "99 ₽", 99, 2, 50, "49.50 ₽", "198 ₽"},
      {"a free pack has no old price", "4.99 €", 4.99, 1, 100, "4.99 €", ""},
      {"a discount above 100", "4.99 €", 4.99, 1, 150, "4.99 €", ""},
      {"a negative discount", "4.99 €", 4.99, 1, -5, "4.99 €", ""},
      {"a pack without levels", "4.99 €", 4.99, 0, 0, "", "5 €"},
      {"a price with no digits", "free", 0, 2, 10, "free", "free"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    // No value comes back for a pack without levels, and the row then expects an empty text.
    const auto perLevel = PerLevelPrice(r.price, r.count);
    EXPECT_EQ(perLevel ? ReplacePriceNumber(r.store, FormatCents(*perLevel, r.store)) : "", r.perLevelText);
    const auto old = OldPrice(r.price, r.discount);
    EXPECT_EQ(old ? ReplacePriceNumber(r.store, std::to_string(*old)) : "", r.oldText);
  }
}

TEST(VorlPassPricesTest, RoundingIsHalfToEven) {
  // Both are exact halves and go to the even neighbour. 0.125 is 12.5 cents and becomes 12.
  EXPECT_EQ(*OldPrice(2.5, 0), 2);
  EXPECT_EQ(*OldPrice(3.5, 0), 4);
  EXPECT_DOUBLE_EQ(*PerLevelPrice(0.125, 1), 0.12);
}

TEST(VorlPassPricesTest, VideosAndFillByTable) {
  struct Row {
    int32_t max, current, perVideo, videos;
  };
  const std::vector<Row> rows = {
      {100, 50, 6, 9},  // 50 missing at 6 a video
      {100, 95, 6, 1},  {100, 100, 6, 0}, {100, 120, 6, 0},
      {100, 94, 6, 1},  {100, 93, 6, 2},
      {100, 0, 0, 17},  // no points per video configured: 6
      {INT32_MAX, INT32_MIN, 1, -1},  // no overflow: the count is clamped below
  };
  for (const auto& r : rows) {
    // A negative count marks a row where only the sign of the result is checked.
    if (r.videos < 0) {
      EXPECT_GT(VideosNeeded(r.max, r.current, r.perVideo), 0);
      continue;
    }
    EXPECT_EQ(VideosNeeded(r.max, r.current, r.perVideo), r.videos) << r.max << " " << r.current;
  }
  EXPECT_EQ(ProgressFill(40, 100), 0.4f);
  EXPECT_EQ(ProgressFill(5, 0), 0.0f) << "a level that needs no points";
  EXPECT_EQ(ProgressFill(150, 100), 1.0f);
  EXPECT_EQ(ProgressFill(-5, 100), 0.0f);
}

}  // namespace
}  // namespace Vorl
