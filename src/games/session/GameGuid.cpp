/*
 * Turns 16-byte GUIDs into text and back, and keeps them out of logs. ToString and Parse work with
 * the hyphenated form, while LogHash gives a one-way short tag. RedactGuids ties these together:
 * it scans a line for GUID text, parses each hit and puts its tag in place.
 */
#include "games/session/GameGuid.h"

#include "engine/device/Guid.h"

namespace Vorl::Session {

bool GameGuid::IsEmpty() const {
  for (uint8_t b : bytes)
    if (b != 0) return false;
  return true;
}

std::string GameGuid::ToString() const {
  // Byte order of the text: the first three groups are stored little-endian.
  static constexpr int kOrder[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(36);
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) out.push_back('-');
    // Text 01020304-... is stored as 04 03 02 01, so the first pair printed comes from bytes[3].
    const uint8_t b = bytes[kOrder[i]];
    out.push_back(kHex[b >> 4]);
    out.push_back(kHex[b & 15]);
  }
  return out;
}

// Different GUIDs can share a tag, so it must not serve as a key.
std::string GameGuid::LogHash() const {
  // FNV-1a over the bytes, eight hex digits: enough to follow one player through a log.
  uint32_t h = 2166136261u;
  for (uint8_t b : bytes) {
    h ^= b;
    h *= 16777619u;
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "#";
  for (int shift = 28; shift >= 0; shift -= 4) out.push_back(kHex[(h >> shift) & 15]);
  return out;
}

std::optional<GameGuid> GameGuid::Parse(const std::string& text) {
  GameGuid g;
  if (!engine::GuidBytes(text, g.bytes)) return std::nullopt;
  return g;
}

std::string RedactGuids(const std::string& text) {
  static constexpr int kGroups[5] = {8, 4, 4, 4, 12};
  auto isHex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); };
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    // A match is tried from each character, so a GUID directly after other hex digits is still
    // found. On failure one character is copied and the scan moves on by one.
    size_t j = i;
    bool match = true;
    for (int g = 0; g < 5 && match; ++g) {
      for (int k = 0; k < kGroups[g]; ++k, ++j)
        if (j >= text.size() || !isHex(text[j])) {
          match = false;
          break;
        }
      if (match && g < 4) {
        if (j >= text.size() || text[j] != '-') match = false;
        ++j;
      }
    }
    if (match) {
      if (auto g = GameGuid::Parse(text.substr(i, 36))) {
        out += g->LogHash();
        i += 36;
        continue;
      }
    }
    out.push_back(text[i]);
    ++i;
  }
  return out;
}

GameGuid GameGuid::New() {
  GameGuid g;
  engine::GuidBytes(engine::NewGuid(), g.bytes);
  return g;
}

}  // namespace Vorl::Session
