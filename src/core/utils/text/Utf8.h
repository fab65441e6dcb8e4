#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace Vorl::Utils {

// Text is UTF-8 throughout; limits count characters (code points) and never cut one in half.
class Utf8 {
 public:
  // Reads the code point at `pos` and moves `pos` past it. A malformed sequence reads as U+FFFD
  // and moves one byte.
  static char32_t Next(std::string_view text, size_t& pos);
  static void Append(std::string& out, char32_t codePoint);
  static size_t Length(std::string_view text);
  // The first `count` characters.
  static std::string Prefix(std::string_view text, size_t count);
  // The text with every malformed sequence replaced by U+FFFD.
  static std::string Sanitize(std::string_view text);
};

}  // namespace Vorl::Utils
