#pragma once
#include <charconv>
#include <optional>
#include <string_view>
#include <type_traits>

// Enumerations name their values with the record mapping's VORL_ENUM_NAMES (an ADL function
// VorlEnumNames(E*) giving (value, name) pairs); a flags enumeration says so with
// VORL_ENUM_FLAGS(Type) in the enumeration's namespace.
#define VORL_ENUM_FLAGS(Type) \
  [[maybe_unused]] inline constexpr bool VorlEnumIsFlags(Type*) { return true; }

namespace Vorl::Utils::EnumParsing {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E* p) { VorlEnumNames(p); };

template <class E>
constexpr bool IsFlags() {
  if constexpr (requires(E* p) { VorlEnumIsFlags(p); }) return VorlEnumIsFlags(static_cast<E*>(nullptr));
  else return false;
}

inline std::string_view Trim(std::string_view text) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
    if (x != y) return false;
  }
  return true;
}

// One value: a member name (exact, or ignoring ASCII case) or a decimal number that fits the
// underlying type. Surrounding white space is allowed.
template <class E>
std::optional<E> ParseOne(std::string_view text, bool ignoreCase) {
  static_assert(std::is_enum_v<E>);
  text = Trim(text);
  if (text.empty()) return std::nullopt;
  using U = std::underlying_type_t<E>;
  const char first = text.front();
  if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
    std::string_view digits = first == '+' ? text.substr(1) : text;
    U value{};
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec == std::errc() && ptr == digits.data() + digits.size() && !digits.empty()) return static_cast<E>(value);
    return std::nullopt;
  }
  if constexpr (NamedEnum<E>) {
    for (const auto& [value, name] : VorlEnumNames(static_cast<E*>(nullptr)))
      if (text == name) return value;
    if (ignoreCase)
      for (const auto& [value, name] : VorlEnumNames(static_cast<E*>(nullptr)))
        if (EqualsIgnoreCase(text, name)) return value;
  }
  return std::nullopt;
}

}  // namespace Vorl::Utils::EnumParsing
