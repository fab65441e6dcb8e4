#include "core/utils/text/EmojiMatcher.h"

#include <algorithm>
#include <regex>

namespace Vorl::Utils {
namespace {

constexpr wchar_t kInvalid = 0xFFFD;

// Pictographs shown as emoji on their own.
const wchar_t* const kEmojiDefault =
    L"\u231A\u231B\u23E9-\u23EC\u23F0\u23F3\u2600-\u27BF\u2B1B\u2B1C\u2B50\u2B55"
    L"\U0001F000-\U0001F1E5\U0001F200-\U0001F3FA\U0001F400-\U0001FAFF";
// Pictographs shown as text unless the selector or a skin tone follows.
const wchar_t* const kTextDefault =
    L"\u00A9\u00AE\u203C\u2049\u2122\u2139\u2194-\u2199\u21A9\u21AA\u2328\u23CF\u23ED-\u23EF\u23F1\u23F2"
    L"\u23F8-\u23FA\u24C2\u25AA\u25AB\u25B6\u25C0\u25FB\u25FC\u2934\u2935\u2B05-\u2B07\u3030\u303D\u3297\u3299";

std::wstring BuildPattern() {
  const std::wstring emojiDefault = std::wstring(L"[") + kEmojiDefault + L"]";
  const std::wstring textDefault = std::wstring(L"[") + kTextDefault + L"]";
  const std::wstring any = std::wstring(L"[") + kEmojiDefault + kTextDefault + L"]";
  const std::wstring modifier = L"(?:\uFE0F|[\U0001F3FB-\U0001F3FF])";
  const std::wstring tagFlag = L"\U0001F3F4[\U000E0020-\U000E007E]+\U000E007F";
  // The first element of a sequence must be shown as emoji; after a joiner a text-default
  // pictograph needs no selector of its own.
  const std::wstring first = L"(?:" + tagFlag + L"|" + emojiDefault + modifier + L"?|" + textDefault + modifier + L")";
  const std::wstring joined = L"(?:" + tagFlag + L"|" + any + modifier + L"?)";
  return L"[0-9#*]\uFE0F?\u20E3|[\U0001F1E6-\U0001F1FF]{2}|" + first + L"(?:\u200D" + joined + L")*";
}

struct Decoded {
  wchar_t cp = kInvalid;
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
  return {static_cast<wchar_t>(cp), length};
}

}  // namespace

struct EmojiMatcher::Compiled {
  std::wregex regex;
};

const std::wstring& EmojiMatcher::Pattern() {
  static const std::wstring pattern = BuildPattern();
  return pattern;
}

EmojiMatcher::EmojiMatcher(const std::wstring& pattern)
    : _compiled(std::make_unique<const Compiled>(Compiled{std::wregex(pattern, std::regex::ECMAScript | std::regex::optimize)})) {}

EmojiMatcher::~EmojiMatcher() = default;

std::vector<EmojiMatcher::Match> EmojiMatcher::FindAll(std::string_view text) const {
  // Code points with the byte offset each starts at; one more offset ends the text.
  std::wstring points;
  std::vector<size_t> offsets;
  for (size_t at = 0; at < text.size();) {
    const Decoded d = DecodeAt(text, at);
    points.push_back(d.cp);
    offsets.push_back(at);
    at += d.length;
  }
  offsets.push_back(text.size());
  std::vector<Match> matches;
  for (std::wsregex_iterator it(points.begin(), points.end(), _compiled->regex), end; it != end; ++it) {
    const auto begin = static_cast<size_t>(it->position());
    const size_t stop = begin + static_cast<size_t>(it->length());
    matches.push_back({offsets[begin], offsets[stop] - offsets[begin]});
  }
  return matches;
}

std::vector<std::string> EmojiMatcher::Distinct(std::string_view text) const {
  std::vector<std::string> found;
  for (const Match& m : FindAll(text)) {
    std::string emoji(text.substr(m.offset, m.length));
    if (std::find(found.begin(), found.end(), emoji) == found.end()) found.push_back(std::move(emoji));
  }
  return found;
}

}  // namespace Vorl::Utils
