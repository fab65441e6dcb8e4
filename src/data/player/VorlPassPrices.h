#pragma once
// The numbers the season pass's views compute: prices in the store's own text, old prices before
// a discount, the price of one level, the videos that bring the next level and the bar's fill.

#include <cstdint>
#include <optional>
#include <string>

namespace Vorl::VorlPassPrices {

// The store's price text with its first price number replaced by `number`, keeping the currency
// sign and layout; the text as it is when it has no number.
std::string ReplacePriceNumber(const std::string& storeText, const std::string& number);
// The store's price text's first price number as it is written ("1 490,00"); empty without one.
std::string FirstPriceNumber(const std::string& storeText);
// The price before a discount in percent, rounded half to even; none for a discount of 100 or
// more (nothing was ever paid for a free pack) or below 0.
std::optional<int64_t> OldPrice(double price, int32_t discount);
// The price of one level of a pack, rounded to cents half to even; none for a pack without levels.
std::optional<double> PerLevelPrice(double price, int32_t count);
// A price with two decimals in the decimal mark the store's own text uses ("," or ".").
std::string FormatCents(double value, const std::string& storeText);
// Videos that bring the points still missing, counting in whole points; 0 when none are missing.
int32_t VideosNeeded(int32_t maxScore, int32_t currentScore, int32_t pointsPerVideo);
// The bar of `current` out of `max`: 0 to 1, and 0 for a level that needs no points.
float ProgressFill(int64_t current, int64_t max);

}  // namespace Vorl::VorlPassPrices
