#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace engine {

// A new random GUID in its 36-character hyphenated lower-case form.
std::string NewGuid();
// The 16 bytes of a GUID text in the usual layout (first three groups little-endian);
// false when the text is not a GUID.
bool GuidBytes(const std::string& text, std::array<uint8_t, 16>& out);

}  // namespace engine
