/*
 * Turns the dotted version text fixed at build time into a single decimal number, with "0" for
 * text that does not parse.
 */
#include "app/shell/Version.h"

#include <charconv>
#include <cstdint>
#include <vector>

#ifndef VORL_APP_VERSION
#define VORL_APP_VERSION "1.0.0"
#endif

namespace Vorl {

const char* Version::versionText() { return VORL_APP_VERSION; }

std::string Version::current() { return Code(versionText()); }

std::string Version::Code(const std::string& text) {
  std::vector<int32_t> parts;
  size_t pos = 0;
  while (parts.size() < 3 && pos <= text.size()) {
    const size_t dot = text.find('.', pos);
    const std::string part = text.substr(pos, dot == std::string::npos ? std::string::npos : dot - pos);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The whole part must be a number that fits: "3-beta" or an overflowing value gives "0".
    if (error != std::errc() || end != part.data() + part.size() || part.empty()) return "0";
    parts.push_back(value);
    if (dot == std::string::npos) break;
    pos = dot + 1;
  }
  if (parts.size() < 3) return "0";
  // 64-bit: a major version above 214 must not wrap into a negative code.
  const int64_t code = int64_t{parts[0]} * 10'000'000 + int64_t{parts[1]} * 100'000 + parts[2];
  return std::to_string(code);
}

}  // namespace Vorl
