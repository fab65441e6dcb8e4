/*
 * Masks the values of secret keys by scanning the text from left to right without parsing it into
 * a tree, so cut-off or malformed JSON still gets through. Text runs Json first and Url over its
 * result; Value either masks the whole value or hands it to Text. Both scanners ask IsSecretKey
 * about the keys they find, and Json calls itself for a string that holds another JSON document.
 * The rest is copied as it stands, but an inner document is escaped anew if something in it was
 * masked.
 */
#include "net/backend/LogMask.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <optional>

#include "analytics/EventStringifier.h"
#include "core/utils/text/Utf8.h"

namespace Vorl::Network {
namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  // tolower needs a value in the unsigned char range; a negative char from UTF-8 text would be
  // undefined behaviour.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string PercentDecoded(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    // Both digits are checked first, so stoi cannot throw; a malformed escape is copied unchanged.
    if (s[i] == '%' && i + 2 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
      out += static_cast<char>(std::stoi(std::string(s.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

bool IsKeyChar(char c) {
  // "%" admits percent-encoded keys and the brackets admit keys such as "data[token]".
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == '%' || c == '[' ||
         c == ']';
}

bool EndsQueryValue(char c) {
  // Quotes and the backslash end a value so that an address inside a JSON string, even an escaped
  // one, is not masked past its closing quote.
  return c == '&' || c == '#' || c == '"' || c == '\'' || c == '\\' || std::isspace(static_cast<unsigned char>(c));
}

// The text of a JSON string's contents (between its quotes); nullopt when it is no valid string.
std::optional<std::string> Unescaped(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  auto hex4 = [&](size_t at) -> std::optional<uint32_t> {
    if (at + 4 > s.size()) return std::nullopt;
    uint32_t v = 0;
    for (size_t k = at; k < at + 4; ++k) {
      if (!std::isxdigit(static_cast<unsigned char>(s[k]))) return std::nullopt;
      const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(s[k])));
      v = v * 16 + static_cast<uint32_t>(c <= '9' ? c - '0' : c - 'a' + 10);
    }
    return v;
  };
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\') {
      out += s[i];
      continue;
    }
    if (++i >= s.size()) return std::nullopt;
    switch (s[i]) {
      case '"': out += '"'; break;
      case '\\': out += '\\'; break;
      case '/': out += '/'; break;
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case 'u': {
        auto cp = hex4(i + 1);
        if (!cp) return std::nullopt;
        i += 4;
        // A character above U+FFFF comes as two escapes: D83D and DE00 give 0x10000 + (0x3D << 10)
        // + 0x200 = 0x1F600. A high half followed by an escape that is no low half makes the
        // string invalid.
        if (*cp >= 0xD800 && *cp < 0xDC00 && i + 2 < s.size() && s[i + 1] == '\\' && s[i + 2] == 'u') {
          auto low = hex4(i + 3);
          if (!low || *low < 0xDC00 || *low >= 0xE000) return std::nullopt;
          *cp = 0x10000 + ((*cp - 0xD800) << 10) + (*low - 0xDC00);
          // Stops on the last hex digit of the second escape; the loop's ++i then moves past it.
          i += 6;
        }
        Utils::Utf8::Append(out, static_cast<char32_t>(*cp));
        break;
      }
      default: return std::nullopt;
    }
  }
  return out;
}

}  // namespace

bool LogMask::IsSecretKey(std::string_view key) {
  const std::string k = Lower(key);
  // A substring match, so "accessToken" and "push_token" both count.
  if (k.find("token") != std::string::npos || k.find("password") != std::string::npos) return true;
  // The personal data of a profile save, which goes in a GET query, counts as secret too.
  static const std::array<const char*, 11> kExact = {"sid",       "code",     "key",      "iv",  "signature",   "receipt",
                                                     "authorization", "firstname", "birthday", "sex", "pushsettings"};
  // These match the whole key, so "key" does not catch "keyboard". The entries must be lower case
  // because k is, and the array size must equal their number: a spare slot would be a null pointer
  // in the comparison.
  for (const char* e : kExact)
    if (k == e) return true;
  return false;
}

std::string LogMask::Value(std::string_view key, std::string_view value) {
  // A value under a plain key may itself be a document that holds secrets (a store purchase's
  // data carries its purchase token).
  return IsSecretKey(key) ? std::string(kMask) : Text(value);
}

std::string LogMask::Url(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    out += c;
    ++i;
    // The separator is already copied, so when no "key=" follows, the loop simply goes on from the
    // next character.
    if (c != '?' && c != '&') continue;
    // A key right after the separator, then "=".
    size_t k = i;
    while (k < text.size() && IsKeyChar(text[k])) ++k;
    if (k == i || k >= text.size() || text[k] != '=') continue;
    const std::string_view key = text.substr(i, k - i);
    out.append(key);
    out += '=';
    size_t v = k + 1;
    while (v < text.size() && !EndsQueryValue(text[v])) ++v;
    // The key is decoded only for the test and written out as it came: "%74oken=x" becomes
    // "%74oken=********". An empty value gets no mask.
    if (IsSecretKey(PercentDecoded(key)) && v > k + 1) out += kMask;
    else out.append(text.substr(k + 1, v - k - 1));
    // Leaves i on the character that ended the value; if that is "&", the next pass takes it as
    // the separator of the next key.
    i = v;
  }
  return out;
}

std::string LogMask::Json(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  // Reads a JSON string starting at the quote at `from`; returns the index after its closing quote.
  auto stringEnd = [&](size_t from) {
    // A backslash skips the character after it, so an escaped quote does not end the string. That
    // step can overshoot the text, hence the clamp in the return.
    size_t j = from + 1;
    while (j < text.size() && text[j] != '"') j += text[j] == '\\' ? 2 : 1;
    return j < text.size() ? j + 1 : text.size();
  };
  while (i < text.size()) {
    if (text[i] != '"') {
      out += text[i++];
      continue;
    }
    const size_t keyEnd = stringEnd(i);
    const std::string_view token = text.substr(i, keyEnd - i);
    out.append(token);
    i = keyEnd;
    // A key: followed by a colon.
    size_t j = i;
    while (j < text.size() && std::isspace(static_cast<unsigned char>(text[j]))) ++j;
    if (j >= text.size() || text[j] != ':' || token.size() < 2) continue;
    const std::string_view key = token.substr(1, token.size() - 2);
    ++j;
    while (j < text.size() && std::isspace(static_cast<unsigned char>(text[j]))) ++j;
    // Objects and arrays return to the main loop, which finds the keys inside them; this is how
    // nesting is covered without a stack.
    if (j >= text.size() || text[j] != '"') continue;
    if (!IsSecretKey(key)) {
      // A string that is itself a JSON document (a store purchase's data inside the request)
      // has its own secrets masked too.
      const size_t valueEnd = stringEnd(j);
      const std::string_view value = text.substr(j + 1, valueEnd > j + 1 ? valueEnd - j - 2 : 0);
      // Without an escaped quote there is no quoted key to look for, so the unescaping is skipped.
      // As i still stands after the key, each continue here leaves the value to be copied by the
      // main loop.
      if (value.find("\\\"") == std::string_view::npos) continue;
      const auto inner = Unescaped(value);
      if (!inner) continue;
      // The recursion ends because an unescaped value is shorter than the text around it.
      const std::string masked = Json(*inner);
      // An unchanged document keeps its original escaping.
      if (masked == *inner) continue;
      out.append(text.substr(i, j - i));
      EventStringifier::AppendJsonString(out, masked);
      i = valueEnd;
      continue;
    }
    out.append(text.substr(i, j - i));
    out += '"';
    out += kMask;
    out += '"';
    i = stringEnd(j);
  }
  return out;
}

std::string LogMask::Text(std::string_view text) { return Url(Json(text)); }

}  // namespace Vorl::Network
