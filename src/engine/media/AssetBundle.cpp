/*
 * Packs named assets into one byte string and reads them back. Build writes the magic, the entries
 * and a closing checksum; LoadFromMemory checks them before it hands out a bundle, and copies each
 * entry so the input bytes may go afterwards. Lookups go by name through an index map into the
 * entry list. Decoded textures are cached on the bundle, and Unload empties entries, index and
 * cache together.
 */
#include "engine/media/AssetBundle.h"

#include <array>
#include <cstring>

#include "engine/media/Texture.h"

namespace engine {
namespace {

// Walks the bytes from front to back. The views it gives out point into the caller's buffer, which
// must outlive them.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : _bytes(bytes) {}
  bool Take(size_t n, std::string_view& out) {
    // Compares with what is left instead of adding n to _pos, which could wrap for a huge n. _pos
    // never passes the end, so the subtraction cannot go below zero.
    if (_bytes.size() - _pos < n) return false;
    out = _bytes.substr(_pos, n);
    _pos += n;
    return true;
  }
  template <class T>
  bool Number(T& value) {
    std::string_view raw;
    if (!Take(sizeof(T), raw)) return false;
    value = 0;
    // Lowest byte first on any host: the bytes 34 12 (hex) read as 0x1234. The uint8_t cast keeps
    // bytes from 0x80 up from spreading their sign over the higher bits.
    for (size_t i = 0; i < sizeof(T); ++i) value |= static_cast<T>(static_cast<uint8_t>(raw[i])) << (8 * i);
    return true;
  }
  size_t left() const { return _bytes.size() - _pos; }

 private:
  std::string_view _bytes;
  size_t _pos = 0;
};

template <class T>
void PutNumber(std::string& out, T value) {
  for (size_t i = 0; i < sizeof(T); ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

uint32_t AssetBundle::Crc32(std::string_view bytes) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      // Works out the eight bit steps for each byte value ahead, so the loop over the input needs
      // one lookup per byte.
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  // Empty input gives 0, as this start value and the final XOR cancel out.
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char b : bytes) crc = table[(crc ^ b) & 0xff] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

std::string AssetBundle::Build(const std::vector<Entry>& entries) {
  std::string out(kMagic, 8);
  PutNumber<uint32_t>(out, static_cast<uint32_t>(entries.size()));
  for (const auto& e : entries) {
    PutNumber<uint16_t>(out, static_cast<uint16_t>(e.name.size()));
    out += e.name;
    out.push_back(static_cast<char>(e.kind));
    PutNumber<uint32_t>(out, static_cast<uint32_t>(e.data.size()));
    out += e.data;
  }
  // The checksum is computed before its own four bytes are appended. One text entry "a" holding
  // "hi" makes 12 + 2 + 1 + 1 + 4 + 2 + 4 = 26 bytes.
  PutNumber<uint32_t>(out, Crc32(out));
  return out;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string_view bytes) {
  // Magic, count and checksum alone make 16 bytes, the size of an empty bundle. The length is
  // tested first so that memcmp and the cuts below stay in range.
  if (bytes.size() < 16 || std::memcmp(bytes.data(), kMagic, 8) != 0) return nullptr;
  const std::string_view body = bytes.substr(0, bytes.size() - 4);
  Reader crcReader(bytes.substr(bytes.size() - 4));
  uint32_t crc = 0;
  if (!crcReader.Number(crc) || crc != Crc32(body)) return nullptr;

  Reader r(body.substr(8));
  uint32_t count = 0;
  if (!r.Number(count)) return nullptr;
  auto bundle = std::make_shared<AssetBundle>();
  // Each entry takes at least 7 bytes, which bounds what a forged count can ask for.
  if (count > r.left() / 7) return nullptr;
  bundle->_entries.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    uint16_t nameLength = 0;
    uint32_t dataLength = 0;
    uint8_t kind = 0;
    std::string_view name, data;
    if (!r.Number(nameLength) || !r.Take(nameLength, name) || !r.Number(kind) || !r.Number(dataLength) ||
        !r.Take(dataLength, data))
      return nullptr;
    if (kind < 1 || kind > 3) return nullptr;
    // The index is the entry's place, taken before push_back adds it; emplace reports a repeated
    // name.
    if (!bundle->_byName.emplace(std::string(name), bundle->_entries.size()).second) return nullptr;
    bundle->_entries.push_back({std::string(name), static_cast<Kind>(kind), std::string(data)});
  }
  if (r.left() != 0) return nullptr;
  return bundle;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  for (const auto& e : _entries) names.push_back(e.name);
  return names;
}

bool AssetBundle::Contains(const std::string& name) const { return _byName.count(name) > 0; }

std::optional<AssetBundle::Kind> AssetBundle::KindOf(const std::string& name) const {
  auto it = _byName.find(name);
  if (it == _byName.end()) return std::nullopt;
  return _entries[it->second].kind;
}

std::shared_ptr<Texture> AssetBundle::LoadTexture(const std::string& name) {
  if (auto it = _loaded.find(name); it != _loaded.end()) return it->second;
  auto entry = _byName.find(name);
  if (entry == _byName.end() || _entries[entry->second].kind != Kind::Texture) return nullptr;
  auto texture = Texture::FromImageBytes(_entries[entry->second].data);
  // A failed decode is not cached, so the next call tries again.
  if (!texture) return nullptr;
  texture->name = name;
  _loaded.emplace(name, texture);
  return texture;
}

std::optional<std::string> AssetBundle::LoadText(const std::string& name) const {
  auto it = _byName.find(name);
  if (it == _byName.end() || _entries[it->second].kind != Kind::Text) return std::nullopt;
  return _entries[it->second].data;
}

std::optional<std::string> AssetBundle::LoadBytes(const std::string& name) const {
  auto it = _byName.find(name);
  if (it == _byName.end()) return std::nullopt;
  return _entries[it->second].data;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  // Reaches the textures through _loaded, so it has to run before the maps are cleared. Textures
  // still held elsewhere live on.
  if (unloadAllLoadedObjects)
    for (auto& [name, texture] : _loaded)
      if (texture) texture->Fill({0, 0, 0, 0});
  _entries.clear();
  _byName.clear();
  _loaded.clear();
  _unloaded = true;
}

}  // namespace engine
