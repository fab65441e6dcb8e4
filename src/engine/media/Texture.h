#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Pixel layouts a texture can have. Only RGBA32 and RGB24 hold pixels on this platform; the
// block-compressed formats exist so that files written for them can be named and recognised,
// but no pixel data can be loaded into them here.
enum class TextureFormat {
  RGBA32,
  RGB24,
  ETC_RGB4,
  ETC2_RGB,
  ETC2_RGBA1,
  ETC2_RGBA8,
  ETC_RGB4Crunched,
  ETC2_RGBA8Crunched,
};

const char* TextureFormatName(TextureFormat format);
// Bytes per pixel of the formats that hold pixels, 0 for the others.
int BytesPerPixel(TextureFormat format);

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Color32&) const = default;
};

// Limits on a picture decoded from outside bytes (DecodeWithin).
struct DecodeBounds {
  // The picture is scaled down, never up, until its shorter side is at most maxShortSide and its
  // longer side at most maxLongSide; the aspect ratio is kept.
  int maxShortSide = 1440;
  int maxLongSide = 2560;
  // A picture whose header declares more pixels than this is refused before any pixel is decoded.
  int64_t maxSourcePixels = 50'000'000;
  // The decoder's own allocation limit, in megabytes.
  int allocationLimitMb = 256;
};

// A 2-D picture held in memory. Raw pixel data (LoadRawTextureData, GetRawTextureData) is
// tightly packed in the texture's format with the BOTTOM row first, as a GPU upload expects;
// GetPixel counts y from the bottom as well.
//
// Textures are made and changed on the main thread. A view shows one through the image
// provider (TextureImageProvider.h), which may read it from another thread.
class Texture {
 public:
  // A texture of the given size, all pixels transparent black.
  static std::shared_ptr<Texture> Create(int width, int height, TextureFormat format = TextureFormat::RGBA32,
                                         bool mipChain = false);
  // Decodes PNG or JPEG bytes into a new RGBA32 texture; null when they are neither or are damaged.
  static std::shared_ptr<Texture> FromImageBytes(std::string_view bytes);
  // Decodes PNG or JPEG bytes, told apart by their signature, straight to a size within `bounds`
  // (JPEG is decoded at the reduced size, so a large photo never exists whole in memory). Null
  // when the bytes are neither format, are damaged or declare too many pixels.
  static std::shared_ptr<Texture> DecodeWithin(std::string_view bytes, const DecodeBounds& bounds);
  // The size DecodeWithin gives a picture of width x height: scaled down only, ratio kept.
  static void FitWithin(int64_t& width, int64_t& height, const DecodeBounds& bounds);
  // One shared 4 by 4 opaque black texture, never to be changed.
  static const std::shared_ptr<Texture>& blackTexture();

  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const;
  int height() const;
  TextureFormat format() const;
  bool mipChain() const;
  // Process-unique; the image provider finds the texture by it.
  uint64_t id() const;
  // Changes whenever the pixels change, so a view knows to show the texture again.
  uint64_t version() const;
  // False once Apply(…, true) released the CPU copy. On this platform the pixels stay
  // available to views; only GetRawTextureData and GetPixel stop answering.
  bool isReadable() const;

  std::string name;
  // The texture was made by code for its own use: not saved, not shown in inspectors.
  bool hideAndDontSave = false;

  // Decodes PNG or JPEG bytes into this texture, which then takes the picture's size and the
  // RGBA32 format. Returns false and leaves the texture as it was when the bytes are neither
  // format or are damaged.
  bool LoadImage(std::string_view bytes, bool markNonReadable = false);
  // Replaces the pixels with tightly packed raw data in the texture's format, bottom row first.
  // Returns false (texture unchanged) when the size does not match or the format holds no pixels.
  bool LoadRawTextureData(std::string_view bytes);
  // The pixels as raw data (see LoadRawTextureData); empty when not readable.
  std::string GetRawTextureData() const;
  // x from the left, y from the bottom; transparent black outside the texture or when not readable.
  Color32 GetPixel(int x, int y) const;
  void Fill(Color32 color);
  // Marks the pixels as changed for views ("upload"); with makeNoLongerReadable the CPU copy
  // is released for code (see isReadable).
  void Apply(bool updateMipmaps = false, bool makeNoLongerReadable = false);

  // JPEG bytes of the picture (quality 0..100); empty when the texture holds no pixels.
  std::string EncodeToJPG(int quality = 75) const;
  std::string EncodeToPNG() const;
  // A new RGBA32 texture of the given size, resampled smoothly (bilinear).
  std::shared_ptr<Texture> ScaledSmooth(int width, int height) const;

  struct Impl;
  // For the image provider and other engine code only.
  const std::shared_ptr<Impl>& impl() const { return _impl; }

 private:
  explicit Texture(std::shared_ptr<Impl> impl);
  std::shared_ptr<Impl> _impl;
};

}  // namespace engine
