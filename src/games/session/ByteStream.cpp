/*
 * Turns numbers, guids and texts into little-endian bytes and back. The fields carry no tags, so a
 * reader must ask for them in the order they were written. Every read goes through Take, whose
 * failure lasts: after one short read all later ones yield zero or empty values, so Failed can be
 * checked once at the end.
 */
#include "games/session/ByteStream.h"

#include <cstring>

namespace Vorl::Session {

void ByteWriter::PutUShort(uint16_t v) {
  _data.push_back(static_cast<uint8_t>(v));
  _data.push_back(static_cast<uint8_t>(v >> 8));
}

void ByteWriter::PutUInt(uint32_t v) {
  for (int i = 0; i < 4; ++i) _data.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void ByteWriter::PutInt(int32_t v) { PutUInt(static_cast<uint32_t>(v)); }

void ByteWriter::PutFloat(float v) {
  uint32_t bits;
  // Copies the bit pattern, not the value: 1.0f is 0x3F800000 and goes out as 00 00 80 3F.
  std::memcpy(&bits, &v, 4);
  PutUInt(bits);
}

void ByteWriter::PutGuid(const GameGuid& g) { PutBytes(g.bytes.data(), g.bytes.size()); }

void ByteWriter::PutString(const std::string& s) {
  if (s.empty() || s.size() >= 65535) {
    PutUShort(0);
    return;
  }
  // "abc" becomes 04 00 61 62 63. The longest text, 65534 bytes, gets the prefix 65535.
  PutUShort(static_cast<uint16_t>(s.size() + 1));
  PutBytes(reinterpret_cast<const uint8_t*>(s.data()), s.size());
}

bool ByteReader::Take(size_t n, const uint8_t*& at) {
  // _pos never passes _size, so this subtraction cannot wrap, while _pos + n could. On failure
  // "at" stays unset.
  if (_failed || _size - _pos < n) {
    _failed = true;
    return false;
  }
  at = _data + _pos;
  _pos += n;
  return true;
}

uint8_t ByteReader::GetByte() {
  const uint8_t* at;
  return Take(1, at) ? at[0] : 0;
}

uint16_t ByteReader::GetUShort() {
  const uint8_t* at;
  if (!Take(2, at)) return 0;
  return static_cast<uint16_t>(at[0] | (at[1] << 8));
}

uint32_t ByteReader::GetUInt() {
  const uint8_t* at;
  if (!Take(4, at)) return 0;
  return static_cast<uint32_t>(at[0]) | (static_cast<uint32_t>(at[1]) << 8) | (static_cast<uint32_t>(at[2]) << 16) |
         (static_cast<uint32_t>(at[3]) << 24);
}

int32_t ByteReader::GetInt() { return static_cast<int32_t>(GetUInt()); }

float ByteReader::GetFloat() {
  const uint32_t bits = GetUInt();
  float v;
  std::memcpy(&v, &bits, 4);
  return v;
}

GameGuid ByteReader::GetGuid() {
  GameGuid g;
  const uint8_t* at;
  if (Take(16, at)) std::memcpy(g.bytes.data(), at, 16);
  return g;
}

std::string ByteReader::GetString() {
  const uint16_t len = GetUShort();
  if (len == 0) return {};
  const uint8_t* at;
  if (!Take(len - 1u, at)) return {};
  return std::string(reinterpret_cast<const char*>(at), len - 1u);
}

}  // namespace Vorl::Session
