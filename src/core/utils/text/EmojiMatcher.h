#pragma once
// Finds the emoji of a UTF-8 text with a regular expression over code points: keycaps, single
// pictographs (with an optional presentation selector), skin-tone modified ones, zero-width-joined
// sequences, flags of two regional indicators and the tagged subdivision flags. Plain code points
// that merely have an emoji form (digits, "#", the copyright sign without its selector) are not
// emoji here.

#include <memory>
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

  // The expression of one emoji of the Unicode Emoji 13.1 sequences, over code points.
  static const std::wstring& Pattern();

  // Compiles the expression once; matching afterwards reuses it.
  explicit EmojiMatcher(const std::wstring& pattern = Pattern());
  ~EmojiMatcher();
  EmojiMatcher(const EmojiMatcher&) = delete;
  EmojiMatcher& operator=(const EmojiMatcher&) = delete;

  // Every emoji in order; sequences never overlap.
  std::vector<Match> FindAll(std::string_view text) const;
  // The distinct emoji in order of first appearance.
  std::vector<std::string> Distinct(std::string_view text) const;

 private:
  struct Compiled;
  std::unique_ptr<const Compiled> _compiled;
};

}  // namespace Vorl::Utils
