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
    const uint8_t b = bytes[kOrder[i]];
    out.push_back(kHex[b >> 4]);
    out.push_back(kHex[b & 15]);
  }
  return out;
}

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

GameGuid GameGuid::New() {
  GameGuid g;
  engine::GuidBytes(engine::NewGuid(), g.bytes);
  return g;
}

}  // namespace Vorl::Session
