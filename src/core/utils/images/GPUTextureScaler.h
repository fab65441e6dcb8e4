#pragma once
#include <memory>

#include "engine/media/ImageScaler.h"

namespace engine {
class Texture;
}

namespace Merovint::Utils {

// Resizes textures with the platform's filtering. There is no graphics processor to draw on
// here, so the engine resamples on the CPU with the same filters; transparent areas stay
// transparent. Main thread only.
class GPUTextureScaler {
 public:
  // The texture itself takes width x height and holds the scaled picture.
  static void Scale(engine::Texture& tex, int width, int height, engine::FilterMode mode = engine::FilterMode::Trilinear);
  // A new RGBA32 texture with a mip chain; the source keeps its size.
  static std::shared_ptr<engine::Texture> Scaled(const engine::Texture& src, int width, int height,
                                                 engine::FilterMode mode = engine::FilterMode::Trilinear);
};

}  // namespace Merovint::Utils
