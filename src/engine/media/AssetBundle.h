#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Texture;

// A downloadable archive of named assets (animated avatar frames, hats, room avatar effects).
//
// Format "VRLBNDL1", all numbers little-endian:
//   8 bytes   "VRLBNDL1"
//   u32       number of assets
//   per asset u16 name length, name (UTF-8), u8 kind (1 texture: PNG or JPEG bytes, 2 text,
//             3 raw bytes), u32 data length, data
//   u32       CRC-32 (IEEE) of every byte before it
// A body that is cut short, has trailing bytes, repeats a name or fails its checksum is refused
// as a whole.
class AssetBundle {
 public:
  enum class Kind : uint8_t { Texture = 1, Text = 2, Bytes = 3 };
  struct Entry {
    std::string name;
    Kind kind = Kind::Bytes;
    std::string data;
  };

  static constexpr const char* kMagic = "VRLBNDL1";

  // Null when the bytes are not a whole, intact bundle.
  static std::shared_ptr<AssetBundle> LoadFromMemory(std::string_view bytes);
  // The bytes of a bundle holding `entries` (the sandbox and tests make bundles with it).
  static std::string Build(const std::vector<Entry>& entries);
  static uint32_t Crc32(std::string_view bytes);

  std::vector<std::string> GetAllAssetNames() const;
  bool Contains(const std::string& name) const;
  std::optional<Kind> KindOf(const std::string& name) const;
  // Decoded on first load and shared by later loads; null when missing, not a texture, or its
  // picture does not decode.
  std::shared_ptr<Texture> LoadTexture(const std::string& name);
  std::optional<std::string> LoadText(const std::string& name) const;
  std::optional<std::string> LoadBytes(const std::string& name) const;

  // Frees the bundle's data. With unloadAllLoadedObjects the textures loaded from it are
  // cleared to transparent too (views holding them show nothing), as their source is gone.
  void Unload(bool unloadAllLoadedObjects);
  bool isUnloaded() const { return _unloaded; }

 private:
  std::vector<Entry> _entries;
  std::unordered_map<std::string, size_t> _byName;
  std::unordered_map<std::string, std::shared_ptr<Texture>> _loaded;
  bool _unloaded = false;
};

}  // namespace engine
