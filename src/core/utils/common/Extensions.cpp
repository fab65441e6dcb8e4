/*
 * Formats numbers, prices, names and durations as short display text. The public overloads mostly
 * narrow their argument to one type and hand it to a shared helper: ShortFromPlain for K and M
 * forms, Grouped for separators, FormatFixed for engineering notation. Some forms cut digits, some
 * round up and some round half to even, so they are not interchangeable. Text functions step
 * through UTF-8 by character, so they do not split one.
 */
#include "core/utils/common/Extensions.h"

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include "core/utils/text/DateUtils.h"
#include "core/utils/text/LocalizationData.h"
#include "core/utils/text/Utf8.h"
#include "engine/device/Culture.h"
#include "engine/device/Unicode.h"

namespace Vorl::Utils::Extensions {
namespace {

// Works on the digits in `plain`, so decimals are cut, not rounded: 1999 with one decimal gives
// "1.9K" and 999999 gives "999.9K". Negative values count as below 1000 and come back in full.
std::string ShortFromPlain(const std::string& plain, int64_t v, int decimals) {
  if (v < 1000) return plain;
  const bool millions = v > 999'999;
  const std::string whole = std::to_string(millions ? v / 1'000'000 : v / 1'000);
  const char* suffix = millions ? "M" : "K";
  std::string candidates;
  if (decimals > 0 && plain.size() > whole.size())
    candidates = plain.substr(whole.size(), static_cast<size_t>(decimals));
  // A fraction of zeros only is dropped, otherwise it is kept whole: with two decimals 1000 gives
  // "1K", 1050 gives "1.05K" and 1500 gives "1.50K".
  if (candidates.find_first_not_of('0') != std::string::npos) return whole + "." + candidates + suffix;
  return whole + suffix;
}

// Throws rather than letting a value above the signed maximum turn negative.
int64_t CheckedSigned(uint64_t value) {
  if (value > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
    throw std::out_of_range("Value does not fit a signed 64-bit integer: " + std::to_string(value));
  return static_cast<int64_t>(value);
}

// Round half to even in single precision, as the counts are computed.
int64_t RoundEven(float v) {
  // nearbyint follows the thread's rounding mode, so the mode is set for the call and put back
  // afterwards. 2.5 gives 2 and 3.5 gives 4.
  const int mode = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const float r = std::nearbyint(v);
  std::fesetround(mode);
  return static_cast<int64_t>(r);
}

std::string Grouped(int64_t value, const std::string& separator, const std::string& format) {
  const bool negative = value < 0;
  // Through unsigned, so the most negative value keeps its digits.
  const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  const std::string digits = std::to_string(magnitude);
  std::string out;
  // Clearing bit 0x20 makes "n" and "N" the same. Any kind other than N gives the plain digits
  // without separators.
  const char kind = format.empty() ? 'D' : static_cast<char>(format[0] & ~0x20);
  if (kind == 'N') {
    for (size_t i = 0; i < digits.size(); ++i) {
      // A separator goes in wherever the digits still to come are a multiple of three: 1234567 is
      // split before the 2 and before the 5.
      if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
      out += digits[i];
    }
    // The value is whole, so the fraction is zeros only: "N" alone gives two, "N0" gives none.
    const int fraction = format.size() > 1 ? std::atoi(format.c_str() + 1) : 2;
    if (fraction > 0) out += "." + std::string(static_cast<size_t>(fraction), '0');
  } else {
    out = digits;
  }
  return negative ? "-" + out : out;
}

// Fixed-point text of `value` with `decimals` fraction digits: the value is taken to 15
// significant digits, then rounded half away from zero, as the culture-aware number formats do.
std::string FormatFixed(double value, int decimals) {
  const std::string minus = engine::Culture::negativeSign();
  if (std::isinf(value)) return value < 0 ? minus + "∞" : "∞";
  const double a = std::fabs(value);
  // This form gives one digit, a separator, 14 digits and the exponent. The loop below keeps only
  // the digits, whatever the separator is.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14e", a);
  std::string digits;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') digits += *p;
  const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
  // Digits of round(a * 10^decimals).
  const int count = exponent + decimals + 1;
  std::string n;
  if (count <= 0) {
    // With no digit kept, the first one still decides the rounding: 0.05 at one decimal gives "1",
    // later padded to "01" and shown as 0.1.
    n = count == 0 && digits[0] >= '5' ? "1" : "0";
  } else if (count >= static_cast<int>(digits.size())) {
    n = digits + std::string(static_cast<size_t>(count) - digits.size(), '0');
  } else {
    n = digits.substr(0, static_cast<size_t>(count));
    if (digits[static_cast<size_t>(count)] >= '5') {
      // The carry runs left through nines and may add a digit: 9.96 at one decimal keeps "99",
      // becomes "100" and is shown as 10.0.
      int i = static_cast<int>(n.size()) - 1;
      for (; i >= 0 && n[static_cast<size_t>(i)] == '9'; --i) n[static_cast<size_t>(i)] = '0';
      if (i < 0) n.insert(n.begin(), '1');
      else ++n[static_cast<size_t>(i)];
    }
  }
  // Pads on the left so that at least one digit stands before the separator.
  if (n.size() < static_cast<size_t>(decimals) + 1) n.insert(0, static_cast<size_t>(decimals) + 1 - n.size(), '0');
  std::string out = n.substr(0, n.size() - static_cast<size_t>(decimals));
  if (decimals > 0) out += engine::Culture::decimalSeparator() + n.substr(n.size() - static_cast<size_t>(decimals));
  // A negative value that rounds to zero loses its sign, so -0.04 at one decimal shows as 0.0.
  const bool zero = n.find_first_not_of('0') == std::string::npos;
  return value < 0 && !zero ? minus + out : out;
}

// One row of a prefix table: the smallest decimal exponent it serves and its scale. Large prefixes
// divide by the factor, small ones multiply by it.
struct Prefix {
  int minExponent;
  double factor;
  const char* letter;
};

// Matches ASCII only, so no byte of a multi-byte currency sign is taken for part of the number.
bool IsPriceChar(char c) { return (c >= '0' && c <= '9') || c == '.' || c == ','; }

}  // namespace

std::string ToStringShort(int32_t value, int decimals) { return ShortFromPlain(std::to_string(value), value, decimals); }
std::string ToStringShort(int64_t value, int decimals) { return ShortFromPlain(std::to_string(value), value, decimals); }
std::string ToStringShort(uint32_t value, int decimals) { return ShortFromPlain(std::to_string(value), value, decimals); }
std::string ToStringShort(uint64_t value, int decimals) {
  const int64_t v = CheckedSigned(value);
  return ShortFromPlain(std::to_string(value), v, decimals);
}
std::string ToStringShort(float value, int decimals) {
  // Only whole values reach this form; their plain text is their digits.
  const auto v = static_cast<int64_t>(value);
  return ShortFromPlain(std::to_string(v), v, decimals);
}

// Rounds up to the next tenth of the unit, so 1234 gives "1.3K". Rounding can change the unit:
// 999950 becomes 1000000 and shows as "1M".
std::string ToStringCeilShortDecimal(int32_t value) {
  if (value >= 1'000'000) return ToStringShort(std::ceil(static_cast<float>(value) / 100000.0f) * 100000.0f, 1);
  if (value < 1000) return ToStringShort(value, 1);
  return ToStringShort(std::ceil(static_cast<float>(value) / 100.0f) * 100.0f, 1);
}

std::string ToStringRoundShort(uint64_t value, int /*decimals*/) {
  // Halves go to the even count: 2500 gives "2K" and 3500 gives "4K".
  if (value >= 1'000'000) return std::to_string(RoundEven(static_cast<float>(value) / 1000000.0f)) + "M";
  if (value >= 1'000) return std::to_string(RoundEven(static_cast<float>(value) / 1000.0f)) + "K";
  return std::to_string(value);
}

std::string ToStringNumberFormat(int32_t value, const std::string& sep, const std::string& format) {
  return Grouped(value, sep, format);
}
std::string ToStringNumberFormat(int64_t value, const std::string& sep, const std::string& format) {
  return Grouped(value, sep, format);
}
std::string ToStringNumberFormat(uint32_t value, const std::string& sep, const std::string& format) {
  return Grouped(value, sep, format);
}
std::string ToStringNumberFormat(uint64_t value, const std::string& sep, const std::string& format) {
  return Grouped(CheckedSigned(value), sep, format);
}

std::string ToEngineeringNotation(double value, EngineeringNotationFormatType type) {
  const int decimals = type == EngineeringNotationFormatType::Short ? 1 : 2;
  const double a = std::fabs(value);
  if (a >= 1.0) {
    // Infinity gets an exponent above the whole table, so it takes the first prefix and avoids
    // converting an infinite logarithm to int.
    const int e = std::isinf(a) ? 1000 : static_cast<int>(std::floor(std::log10(a)));
    // Values below 1000 lose their fraction towards zero: 999.9 gives "999".
    if (e <= 2) return std::to_string(static_cast<int64_t>(std::trunc(value)));
    // Rows run from large to small, so the first match is the largest prefix that fits: 12345 has
    // exponent 4, takes "k" and gives "12.3k" in the short form.
    static const Prefix kLarge[] = {{24, 1e24, "Y"}, {21, 1e21, "Z"}, {18, 1e18, "E"}, {15, 1e15, "P"},
                                    {12, 1e12, "T"}, {9, 1e9, "G"},   {6, 1e6, "M"},   {3, 1e3, "k"}};
    for (const auto& prefix : kLarge)
      if (e >= prefix.minExponent) return FormatFixed(value / prefix.factor, decimals) + prefix.letter;
  }
  // Zero has no finite logarithm and NaN has no digits, so both leave before the exponent is
  // taken.
  if (a == 0.0 || std::isnan(a)) return "0";
  const int e = static_cast<int>(std::floor(std::log10(a)));
  // The exponent is floored, so 0.00045 has exponent -4, misses "m" and gives "450.0μ" in the
  // short form.
  static const Prefix kSmall[] = {{-3, 1e3, "m"},   {-6, 1e6, "μ"},   {-9, 1e9, "n"},   {-12, 1e12, "p"},
                                  {-15, 1e15, "f"}, {-18, 1e18, "a"}, {-21, 1e21, "z"}};
  for (const auto& prefix : kSmall)
    if (e >= prefix.minExponent) return FormatFixed(value * prefix.factor, decimals) + prefix.letter;
  return FormatFixed(value * 1e24, decimals) + "y";
}

std::string ToEngineeringNotation(float value, EngineeringNotationFormatType type) {
  return ToEngineeringNotation(static_cast<double>(value), type);
}
std::string ToEngineeringNotation(int32_t value, EngineeringNotationFormatType type) {
  return ToEngineeringNotation(static_cast<double>(value), type);
}

// Drops trailing zeros of a price's fraction and keeps the text on both sides of the number:
// "$4.50" gives "$4.5". A price without a fraction ending in zero comes back unchanged.
std::string TruncatePrice(const std::string& price) {
  size_t end = price.size();
  while (end > 0 && !IsPriceChar(price[end - 1])) --end;
  if (end == 0) return price;
  const char last = price[end - 1];
  if (last == '.' || last == ',' || last != '0') return price;
  size_t start = end;
  while (start > 0 && price[start - 1] >= '0' && price[start - 1] <= '9') --start;
  if (start == 0 || (price[start - 1] != '.' && price[start - 1] != ',')) return price;
  // Three digits after a separator are a thousands group ("¥1,000", "Rp 15.000"), not a
  // fraction: cutting them would turn a thousand into one.
  if (end - start == 3) return price;
  size_t keep = end;
  while (keep > start && price[keep - 1] == '0') --keep;
  // When the whole fraction was zeros, its separator goes too: "4,00 €" gives "4 €".
  const size_t cutFrom = keep == start ? start - 1 : keep;
  return price.substr(0, cutFrom) + price.substr(end);
}

std::string Truncate(const std::string& value, int maxLength) {
  if (value.empty()) return value;
  // Must come before the casts, which would turn a negative limit into a huge one.
  if (maxLength < 0) return "";
  if (Utf8::Length(value) <= static_cast<size_t>(maxLength)) return value;
  return Utf8::Prefix(value, static_cast<size_t>(maxLength));
}

std::string GetShortString(const std::string& name, int maxCharInName) {
  // One character fewer than the limit is kept, then two dots: "Roberto" with limit 5 gives
  // "Robe..". A limit of zero or less turns shortening off.
  if (maxCharInName > 0 && static_cast<size_t>(maxCharInName) < Utf8::Length(name))
    return Utf8::Prefix(name, static_cast<size_t>(maxCharInName - 1)) + "..";
  return name;
}

std::string ToEnglishDigits(const std::string& input) {
  std::string out;
  out.reserve(input.size());
  for (size_t pos = 0; pos < input.size();) {
    const size_t start = pos;
    // Next moves `pos` past the character, so start to pos spans its bytes, and a character that
    // is no digit is copied unchanged.
    const char32_t c = Utf8::Next(input, pos);
    const int digit = engine::Unicode::DecimalDigitValue(c);
    if (digit >= 0)
      out += static_cast<char>('0' + digit);
    else
      out.append(input, start, pos - start);
  }
  return out;
}

std::string LowerFirstSymbol(const std::string& input, char32_t exc) {
  if (input.empty()) return input;
  size_t pos = 0;
  const char32_t first = Utf8::Next(input, pos);
  if (first == exc || !engine::Unicode::IsUpper(first)) return input;
  std::string out;
  Utf8::Append(out, engine::Unicode::ToLower(first));
  // The rest is taken from `pos`, since the lower-case letter may differ in byte length from the
  // one it replaces.
  out.append(input, pos, std::string::npos);
  return out;
}

bool IsNullOrWhiteSpace(std::string_view text) {
  for (size_t pos = 0; pos < text.size();)
    if (!engine::Unicode::IsWhiteSpace(Utf8::Next(text, pos))) return false;
  // Empty text also ends here, as the loop never runs.
  return true;
}

bool IsNullOrWhiteSpace(const char* text) { return !text || IsNullOrWhiteSpace(std::string_view(text)); }

std::string IntToApproxDaysString(int sec) { return std::to_string(RoundEven(static_cast<float>(sec) / 86400.0f)); }

std::string IntToLocalizeApproxTimeString(int sec) {
  // The unit is chosen before rounding, and halves go to even: 5400 seconds are 1.5 hours and give
  // 2, while 216000 seconds are 2.5 days and also give 2.
  if (sec < 86400) return std::to_string(RoundEven(static_cast<float>(sec) / 3600.0f)) + DateUtils::HourUnit();
  return std::to_string(RoundEven(static_cast<float>(sec) / 86400.0f)) + DateUtils::DayUnit();
}

}  // namespace Vorl::Utils::Extensions
