#pragma once
// Finds the emoji of a UTF-8 text: keycaps, single pictographs (with an optional presentation
// selector), skin-tone modified ones, zero-width-joined sequences, flags of two regional
// indicators and the tagged subdivision flags. Plain code points that merely have an emoji form
// (digits, "#", the copyright sign without its selector) are not emoji here.

#include <string>
#include <string_view>
#include <vector>

namespace Vorl::Utils {

class EmojiMatcher {
 public:
  struct Match {
    size_t offset = 0;  // in bytes
    size_t length = 0;
  };
  // Every emoji in order; sequences never overlap.
  static std::vector<Match> FindAll(std::string_view text);
  // The distinct emoji in order of first appearance.
  static std::vector<std::string> Distinct(std::string_view text);
};

}  // namespace Vorl::Utils
