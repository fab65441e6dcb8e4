#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

namespace Vorl::Session {

// A GUID as the session wire carries it: 16 bytes in the usual layout (the first three groups
// little-endian, the last eight as written).
struct GameGuid {
  std::array<uint8_t, 16> bytes{};

  bool IsEmpty() const;
  // The lowercase hyphenated text (8-4-4-4-12).
  std::string ToString() const;
  // A short, stable hash of the GUID for logs: who a line is about without the GUID itself.
  std::string LogHash() const;
  static std::optional<GameGuid> Parse(const std::string& text);
  static GameGuid New();

  friend bool operator==(const GameGuid&, const GameGuid&) = default;
  friend bool operator<(const GameGuid& a, const GameGuid& b) { return a.bytes < b.bytes; }
};

// The text with every GUID in it (8-4-4-4-12 hexadecimal digits) replaced by its log hash, for
// log lines that carry bodies: passes and player GUIDs never reach a log in clear.
std::string RedactGuids(const std::string& text);

struct GameGuidHash {
  size_t operator()(const GameGuid& g) const {
    uint64_t a = 0, b = 0;
    std::memcpy(&a, g.bytes.data(), 8);
    std::memcpy(&b, g.bytes.data() + 8, 8);
    return std::hash<uint64_t>()(a ^ (b * 0x9E3779B97F4A7C15ull));
  }
};

}  // namespace Vorl::Session
