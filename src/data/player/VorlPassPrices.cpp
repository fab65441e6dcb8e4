#include "data/player/VorlPassPrices.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <regex>

namespace Vorl::VorlPassPrices {

namespace {
// Digits, an optional space and more digits (a thousands group), an optional point, an optional
// comma, digits. A space after the number is not the number's: "99 ₽" keeps it before its sign.
const std::regex& PriceNumber() {
  static const std::regex re(R"(\d+(?:\s\d+)?\.?\,?\d*)");
  return re;
}
}  // namespace

std::string ReplacePriceNumber(const std::string& storeText, const std::string& number) {
  std::smatch match;
  if (!std::regex_search(storeText, match, PriceNumber())) return storeText;
  return match.prefix().str() + number + match.suffix().str();
}

std::string FirstPriceNumber(const std::string& storeText) {
  std::smatch match;
  return std::regex_search(storeText, match, PriceNumber()) ? match.str() : std::string();
}

std::optional<int64_t> OldPrice(double price, int32_t discount) {
  if (discount < 0 || discount >= 100 || !std::isfinite(price)) return std::nullopt;
  const double old = static_cast<float>(price) / (1.0 - discount / 100.0);
  return static_cast<int64_t>(std::nearbyint(old));  // the default rounding mode is half to even
}

std::optional<double> PerLevelPrice(double price, int32_t count) {
  if (count <= 0 || !std::isfinite(price)) return std::nullopt;
  return std::nearbyint(price / count * 100.0) / 100.0;
}

std::string FormatCents(double value, const std::string& storeText) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", value);
  std::string out = text;
  std::smatch match;
  // The store's number decides the decimal mark, so the new figure reads like the price beside it.
  if (std::regex_search(storeText, match, PriceNumber()) && match.str().find(',') != std::string::npos &&
      match.str().find('.') == std::string::npos)
    std::replace(out.begin(), out.end(), '.', ',');
  return out;
}

int32_t VideosNeeded(int32_t maxScore, int32_t currentScore, int32_t pointsPerVideo) {
  const int64_t missing = static_cast<int64_t>(maxScore) - currentScore;
  if (missing <= 0) return 0;
  const int64_t k = pointsPerVideo > 0 ? pointsPerVideo : 6;
  return static_cast<int32_t>(std::min<int64_t>((missing + k - 1) / k, INT32_MAX));
}

float ProgressFill(int64_t current, int64_t max) {
  if (max <= 0) return 0;
  return std::clamp(static_cast<float>(current) / static_cast<float>(max), 0.0f, 1.0f);
}

}  // namespace Vorl::VorlPassPrices
