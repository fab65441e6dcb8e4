#pragma once
#include <string>

namespace engine {

// Character properties from the Unicode tables the engine carries.
class Unicode {
 public:
  static bool IsUpper(char32_t c);
  // Simple lower-case mapping, the same for every culture.
  static char32_t ToLower(char32_t c);
  // The value 0-9 of a decimal digit of any script (category Nd); -1 for anything else.
  static int DecimalDigitValue(char32_t c);
  static bool IsWhiteSpace(char32_t c);
  // The whole UTF-8 text in upper case, the same for every culture (a label's capitals).
  static std::string ToUpper(const std::string& utf8);
  // The whole UTF-8 text in lower case, likewise.
  static std::string ToLower(const std::string& utf8);
};

}  // namespace engine
