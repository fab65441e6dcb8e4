#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Vorl::Utils {

enum class EngineeringNotationFormatType { Default = 0, Short = 1 };

// Shared static helpers. Extensions is a namespace rather than a class so that each group of
// helpers keeps a header of its own: numbers and text here, dates in ExtensionsDates.h,
// collections and parsing in ExtensionsCollections.h, engine objects in ExtensionsEngine.h.
// Display texts follow the device culture where a rule says so; everything else is invariant.
// Main thread only (they read the localisation table and the configuration).
namespace Extensions {

inline constexpr const char* engineeringNotationFormatDefault = "0.00";
inline constexpr const char* engineeringNotationFormatShort = "0.0";

// Short counts: 1.2K, 12.3M; digits are cut, never rounded. Values above 2^63 - 1 throw
// std::out_of_range; `decimals` is 0 or more.
std::string ToStringShort(int32_t value, int decimals = 0);
std::string ToStringShort(int64_t value, int decimals = 0);
std::string ToStringShort(uint32_t value, int decimals = 0);
std::string ToStringShort(uint64_t value, int decimals = 0);
std::string ToStringShort(float value, int decimals = 0);
// Rounded up to a multiple of 100 (100,000 from a million) first: 1,201 gives 1.3K.
std::string ToStringCeilShortDecimal(int32_t value);
// Rounded to a whole K or M, ties to even: 2,500 gives 2K. `decimals` does not change it.
std::string ToStringRoundShort(uint64_t value, int decimals = 0);

// Grouped digits in the invariant form with the given group separator: ("N0", " ") gives
// 1 234 567. Formats "N<d>" and "D"/"" (plain digits) are understood.
std::string ToStringNumberFormat(int32_t value, const std::string& numberGroupSeparator, const std::string& format);
std::string ToStringNumberFormat(int64_t value, const std::string& numberGroupSeparator, const std::string& format);
std::string ToStringNumberFormat(uint32_t value, const std::string& numberGroupSeparator, const std::string& format);
std::string ToStringNumberFormat(uint64_t value, const std::string& numberGroupSeparator, const std::string& format);

// A number with an SI prefix letter in the device culture: 1,234 gives 1.23k (1,23k in German).
std::string ToEngineeringNotation(double value, EngineeringNotationFormatType type = EngineeringNotationFormatType::Default);
std::string ToEngineeringNotation(float value, EngineeringNotationFormatType type = EngineeringNotationFormatType::Default);
std::string ToEngineeringNotation(int32_t value, EngineeringNotationFormatType type = EngineeringNotationFormatType::Default);

// A store price without a fraction of zeros: 99,00 ₽ gives 99 ₽, $1.90 gives $1.9.
std::string TruncatePrice(const std::string& price);

// Limits count characters, never bytes, and never cut a character in half.
std::string Truncate(const std::string& value, int maxLength);
std::string GetShortString(const std::string& name, int maxCharInName);

std::string ToEnglishDigits(const std::string& input);
std::string LowerFirstSymbol(const std::string& input, char32_t exc);
bool IsNullOrWhiteSpace(std::string_view text);
bool IsNullOrWhiteSpace(const char* text);

// Seconds as approximate whole days ("2"), or hours or days with their unit ("2h", "3d").
std::string IntToApproxDaysString(int sec);
std::string IntToLocalizeApproxTimeString(int sec);

}  // namespace Extensions
}  // namespace Vorl::Utils

// The text, or "" for none.
class Extentions {
 public:
  static std::string safe(const char* text) { return text ? text : ""; }
  static std::string safe(const std::string* text) { return text ? *text : ""; }
};
