#include "core/utils/text/EmojiMatcher.h"

#include <algorithm>
#include <cstdint>

namespace Vorl::Utils {
namespace {

constexpr char32_t kVariation16 = 0xFE0F;
constexpr char32_t kZeroWidthJoiner = 0x200D;
constexpr char32_t kKeycap = 0x20E3;
constexpr char32_t kInvalid = 0xFFFFFFFF;

struct Decoded {
  char32_t cp = kInvalid;
  size_t length = 1;
};

// A malformed byte decodes to one invalid code point, so the scan moves on past it.
Decoded DecodeAt(std::string_view text, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || at + length > text.size()) return {};
  char32_t cp = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
  for (size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return {};
    cp = (cp << 6) | (byte(at + i) & 0x3F);
  }
  return {cp, length};
}

bool IsRegionalIndicator(char32_t cp) { return cp >= 0x1F1E6 && cp <= 0x1F1FF; }
bool IsSkinTone(char32_t cp) { return cp >= 0x1F3FB && cp <= 0x1F3FF; }
bool IsTag(char32_t cp) { return cp >= 0xE0020 && cp <= 0xE007E; }
bool IsKeycapBase(char32_t cp) { return (cp >= '0' && cp <= '9') || cp == '#' || cp == '*'; }

// Pictographs shown as text unless the selector follows: they count only with it.
bool IsTextDefault(char32_t cp) {
  return cp == 0x00A9 || cp == 0x00AE || cp == 0x203C || cp == 0x2049 || cp == 0x2122 || cp == 0x2139 ||
         (cp >= 0x2194 && cp <= 0x2199) || cp == 0x21A9 || cp == 0x21AA || cp == 0x2328 || cp == 0x23CF ||
         (cp >= 0x23ED && cp <= 0x23EF) || cp == 0x23F1 || cp == 0x23F2 || (cp >= 0x23F8 && cp <= 0x23FA) ||
         cp == 0x24C2 || cp == 0x25AA || cp == 0x25AB || cp == 0x25B6 || cp == 0x25C0 || cp == 0x25FB ||
         cp == 0x25FC || cp == 0x2934 || cp == 0x2935 || (cp >= 0x2B05 && cp <= 0x2B07) || cp == 0x3030 ||
         cp == 0x303D || cp == 0x3297 || cp == 0x3299;
}

// The pictographic code points of the emoji list (regional indicators and skin tones apart).
bool IsPictograph(char32_t cp) {
  if (IsRegionalIndicator(cp) || IsSkinTone(cp)) return false;
  if (IsTextDefault(cp)) return true;
  return cp == 0x231A || cp == 0x231B || (cp >= 0x23E9 && cp <= 0x23F3) || (cp >= 0x2600 && cp <= 0x27BF) ||
         cp == 0x2B1B || cp == 0x2B1C || cp == 0x2B50 || cp == 0x2B55 || (cp >= 0x1F000 && cp <= 0x1FAFF);
}

// One pictograph with what may follow it: the selector, a skin tone, or tags ended by the cancel
// tag. Returns the bytes taken, 0 when no emoji starts at `at`.
size_t Element(std::string_view text, size_t at) {
  const Decoded first = DecodeAt(text, at);
  if (!IsPictograph(first.cp)) return 0;
  size_t end = at + first.length;
  bool qualified = !IsTextDefault(first.cp);
  if (end < text.size()) {
    const Decoded next = DecodeAt(text, end);
    if (next.cp == kVariation16) {
      end += next.length;
      qualified = true;
    } else if (IsSkinTone(next.cp)) {
      end += next.length;
      qualified = true;
    } else if (first.cp == 0x1F3F4 && IsTag(next.cp)) {
      size_t p = end;
      while (p < text.size()) {
        const Decoded tag = DecodeAt(text, p);
        if (IsTag(tag.cp)) {
          p += tag.length;
          continue;
        }
        if (tag.cp == 0xE007F) end = p + tag.length;
        break;
      }
    }
  }
  return qualified ? end - at : 0;
}

size_t MatchAt(std::string_view text, size_t at) {
  const Decoded first = DecodeAt(text, at);
  if (IsKeycapBase(first.cp)) {
    size_t p = at + first.length;
    if (p < text.size() && DecodeAt(text, p).cp == kVariation16) p += 3;
    if (p < text.size() && DecodeAt(text, p).cp == kKeycap) return p + 3 - at;
    return 0;
  }
  if (IsRegionalIndicator(first.cp)) {
    const size_t p = at + first.length;
    if (p < text.size() && IsRegionalIndicator(DecodeAt(text, p).cp)) return p + 4 - at;
    return 0;
  }
  size_t end = at + Element(text, at);
  if (end == at) return 0;
  // Joined sequences: each joiner must be followed by a further pictograph.
  while (end < text.size() && DecodeAt(text, end).cp == kZeroWidthJoiner) {
    const size_t next = end + 3;
    if (next >= text.size()) break;
    const Decoded joined = DecodeAt(text, next);
    if (!IsPictograph(joined.cp)) break;
    size_t element = Element(text, next);
    // Inside a sequence a text-default pictograph needs no selector of its own.
    if (element == 0) element = joined.length;
    end = next + element;
  }
  return end - at;
}

}  // namespace

std::vector<EmojiMatcher::Match> EmojiMatcher::FindAll(std::string_view text) {
  std::vector<Match> matches;
  size_t at = 0;
  while (at < text.size()) {
    if (const size_t length = MatchAt(text, at)) {
      matches.push_back({at, length});
      at += length;
    } else {
      at += DecodeAt(text, at).length;
    }
  }
  return matches;
}

std::vector<std::string> EmojiMatcher::Distinct(std::string_view text) {
  std::vector<std::string> found;
  for (const Match& m : FindAll(text)) {
    std::string emoji(text.substr(m.offset, m.length));
    if (std::find(found.begin(), found.end(), emoji) == found.end()) found.push_back(std::move(emoji));
  }
  return found;
}

}  // namespace Vorl::Utils
