/*
 * Decodes and encodes UTF-8 one code point at a time. Length, Prefix and Sanitize all step through
 * a text with Next, so they agree on what one character is, malformed bytes included. Next moves
 * at least one byte on every call, which is what ends their loops.
 */
#include "core/utils/text/Utf8.h"

namespace Vorl::Utils {

namespace {
constexpr char32_t kReplacement = 0xFFFD;
}

// `pos` must be below text.size(), as the lead byte is read unchecked.
char32_t Utf8::Next(std::string_view text, size_t& pos) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  size_t extra;
  char32_t cp;
  char32_t minimum;
  // The lead byte tells how many bytes follow and gives the top bits; `minimum` is the smallest
  // code point that needs this length.
  if ((lead & 0xE0) == 0xC0) {
    extra = 1, cp = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, cp = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, cp = lead & 0x07, minimum = 0x10000;
  } else {
    ++pos;
    return kReplacement;
  }
  // The sequence would run past the end of the text.
  if (pos + extra >= text.size()) {
    ++pos;
    return kReplacement;
  }
  for (size_t i = 1; i <= extra; ++i) {
    const unsigned char b = byte(pos + i);
    if ((b & 0xC0) != 0x80) {
      // Only the lead byte is skipped, so the byte that broke the sequence is read afresh: E2 41
      // gives U+FFFD, then "A".
      ++pos;
      return kReplacement;
    }
    // Each following byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    cp = (cp << 6) | (b & 0x3F);
  }
  // Refuses overlong forms (C0 80 would decode to 0), values past Unicode's end and UTF-16
  // surrogates.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++pos;
    return kReplacement;
  }
  pos += extra + 1;
  return cp;
}

void Utf8::Append(std::string& out, char32_t cp) {
  // Keeps the output valid UTF-8 whatever number comes in.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

size_t Utf8::Length(std::string_view text) {
  size_t n = 0;
  for (size_t pos = 0; pos < text.size(); ++n) Next(text, pos);
  return n;
}

std::string Utf8::Prefix(std::string_view text, size_t count) {
  size_t pos = 0;
  for (size_t n = 0; n < count && pos < text.size(); ++n) Next(text, pos);
  // Bytes are copied as they stand, so malformed ones within the prefix stay.
  return std::string(text.substr(0, pos));
}

std::string Utf8::Sanitize(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // A bad byte grows to the three bytes of U+FFFD, so the result can outgrow the reserved size.
  for (size_t pos = 0; pos < text.size();) Append(out, Next(text, pos));
  return out;
}

}  // namespace Vorl::Utils
