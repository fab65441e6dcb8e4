#pragma once
#include <memory>

namespace engine {

class Texture;

// How a picture is sampled when it is drawn at another size.
enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };

// Resamples textures on the CPU: point sampling takes the nearest pixel, bilinear and trilinear
// use smooth (area-weighted) scaling. Colours are scaled premultiplied, so transparent areas stay
// transparent and leave no dark fringes. Main thread only.
class ImageScaler {
 public:
  // A new RGBA32 texture of width x height holding the resampled picture.
  static std::shared_ptr<Texture> Scaled(const Texture& source, int width, int height, FilterMode mode,
                                         bool mipChain = false);
  // Resizes the texture itself to width x height, keeping its format. Returns false (texture
  // unchanged) for a size below 1 or a texture without pixels.
  static bool Scale(Texture& texture, int width, int height, FilterMode mode);
};

}  // namespace engine
