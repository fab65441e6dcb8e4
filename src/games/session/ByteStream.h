#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "games/session/GameGuid.h"

namespace Vorl::Session {

// The growing byte buffer a packet is written into. Little-endian throughout.
class ByteWriter {
 public:
  void Reset() { _data.clear(); }
  const uint8_t* Data() const { return _data.data(); }
  size_t Length() const { return _data.size(); }
  const std::vector<uint8_t>& Bytes() const { return _data; }

  void PutByte(uint8_t v) { _data.push_back(v); }
  void PutBool(bool v) { _data.push_back(v ? 1 : 0); }
  void PutUShort(uint16_t v);
  void PutInt(int32_t v);
  void PutUInt(uint32_t v);
  void PutFloat(float v);
  void PutGuid(const GameGuid& g);
  // Length L as uint16, then L - 1 bytes; L = 0 for an empty text and for one of 65535 bytes or more.
  void PutString(const std::string& s);
  void PutBytes(const uint8_t* data, size_t size) { _data.insert(_data.end(), data, data + size); }

 private:
  std::vector<uint8_t> _data;
};

// Reads a received packet. Every read checks the bytes left: a read past the end returns a zero
// value and marks the reader failed, so a short packet is refused instead of read out of bounds.
class ByteReader {
 public:
  ByteReader(const uint8_t* data, size_t size) : _data(data), _size(size) {}

  size_t Position() const { return _pos; }
  size_t Remaining() const { return _failed ? 0 : _size - _pos; }
  bool AtEnd() const { return Remaining() == 0; }
  bool Failed() const { return _failed; }
  void Fail() { _failed = true; }

  uint8_t GetByte();
  bool GetBool() { return GetByte() == 1; }
  uint16_t GetUShort();
  int32_t GetInt();
  uint32_t GetUInt();
  float GetFloat();
  GameGuid GetGuid();
  std::string GetString();

 private:
  bool Take(size_t n, const uint8_t*& at);

  const uint8_t* _data;
  size_t _size;
  size_t _pos = 0;
  bool _failed = false;
};

}  // namespace Vorl::Session
