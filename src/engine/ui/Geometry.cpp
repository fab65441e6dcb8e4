/*
 * Converts rotations and colours between their forms: Euler degrees to a quaternion and back to an
 * angle about z, colour text to float channels and back to hex digits. The functions keep no state
 * and share only constants and small helpers. Text written by ToHtmlRGBA can be read again by
 * ParseHtml, with each channel rounded to a byte on the way.
 */
#include "engine/ui/Geometry.h"

#include <array>
#include <cctype>
#include <cstdio>

namespace engine {
namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The name must be in lower case, as ParseHtml lowers its text before comparing.
struct NamedColor {
  const char* name;
  Color color;
};

// The names the engine's colour parser has always accepted.
constexpr std::array<NamedColor, 23> kNames{{
    {"red", {1, 0, 0, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"blue", {0, 0, 1, 1}},
    {"darkblue", {0, 0, 160 / 255.f, 1}},
    {"lightblue", {173 / 255.f, 216 / 255.f, 230 / 255.f, 1}},
    {"purple", {128 / 255.f, 0, 128 / 255.f, 1}},
    {"yellow", {1, 1, 0, 1}},
    {"lime", {0, 1, 0, 1}},
    {"fuchsia", {1, 0, 1, 1}},
    {"white", {1, 1, 1, 1}},
    {"silver", {192 / 255.f, 192 / 255.f, 192 / 255.f, 1}},
    {"grey", {128 / 255.f, 128 / 255.f, 128 / 255.f, 1}},
    {"gray", {128 / 255.f, 128 / 255.f, 128 / 255.f, 1}},
    {"black", {0, 0, 0, 1}},
    {"orange", {1, 165 / 255.f, 0, 1}},
    {"brown", {165 / 255.f, 42 / 255.f, 42 / 255.f, 1}},
    {"maroon", {128 / 255.f, 0, 0, 1}},
    {"green", {0, 128 / 255.f, 0, 1}},
    {"olive", {128 / 255.f, 128 / 255.f, 0, 1}},
    {"navy", {0, 0, 128 / 255.f, 1}},
    {"teal", {0, 128 / 255.f, 128 / 255.f, 1}},
    {"aqua", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},
}};

int ToByte(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  if (xDeg == 0 && yDeg == 0) {
    // A turn about z alone (every UI element's): the same values as below with the x and y
    // factors at 1 and 0, without their four trigonometric calls.
    Quaternion q;
    // A quaternion holds half the angle: 90 degrees gives w and z of about 0.707 each.
    q.w = std::cos(zDeg * kDegToRad * 0.5f);
    q.z = std::sin(zDeg * kDegToRad * 0.5f);
    return q;
  }
  const float cx = std::cos(xDeg * kDegToRad * 0.5f), sx = std::sin(xDeg * kDegToRad * 0.5f);
  const float cy = std::cos(yDeg * kDegToRad * 0.5f), sy = std::sin(yDeg * kDegToRad * 0.5f);
  const float cz = std::cos(zDeg * kDegToRad * 0.5f), sz = std::sin(zDeg * kDegToRad * 0.5f);
  // z, then x, then y: the order the UI side has always used for Euler angles.
  Quaternion q;
  q.w = cx * cy * cz + sx * sy * sz;
  q.x = sx * cy * cz + cx * sy * sz;
  q.y = cx * sy * cz - sx * cy * sz;
  q.z = cx * cy * sz - sx * sy * cz;
  return q;
}

// Rebuilds the sine and cosine of the whole angle from the half-angle parts. For a turn of 270
// degrees about z alone, siny is -1 and cosy 0, so atan2 gives -90 and adding 360 makes it 270.
float Quaternion::zDegrees() const {
  const float siny = 2.0f * (w * z + x * y);
  const float cosy = 1.0f - 2.0f * (y * y + z * z);
  float deg = std::atan2(siny, cosy) / kDegToRad;
  if (deg < 0) deg += 360.0f;
  return deg;
}

Color Color::Lerp(Color a, Color b, float t) {
  // Held to 0..1, unlike the Lerp of Vector2 and Vector3, so a t past the end gives b and not a
  // colour beyond it.
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

std::optional<Color> Color::ParseHtml(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (text[0] != '#') {
    std::string lower;
    for (char c : text) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    for (const auto& n : kNames)
      if (lower == n.name) return n.color;
    return std::nullopt;
  }
  std::string_view hex = text.substr(1);
  // Each digit is checked before the lambdas below use it, as HexDigit's -1 would otherwise be
  // mixed into a channel.
  for (char c : hex)
    if (HexDigit(c) < 0) return std::nullopt;
  auto pair = [&](size_t i) { return (HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1])) / 255.0f; };
  // A single digit counts as written twice: 8 times 17 is 136, the same as "88".
  auto single = [&](size_t i) { return (HexDigit(hex[i]) * 17) / 255.0f; };
  switch (hex.size()) {
    case 3: return Color(single(0), single(1), single(2), 1);
    case 4: return Color(single(0), single(1), single(2), single(3));
    case 6: return Color(pair(0), pair(2), pair(4), 1);
    case 8: return Color(pair(0), pair(2), pair(4), pair(6));
    default: return std::nullopt;
  }
}

std::string Color::ToHtmlRGB() const {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02X%02X%02X", ToByte(r), ToByte(g), ToByte(b));
  return buf;
}

std::string Color::ToHtmlRGBA() const {
  char buf[10];
  // Room for exactly the hash, eight digits and the closing zero.
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", ToByte(r), ToByte(g), ToByte(b), ToByte(a));
  return buf;
}

}  // namespace engine
