/*
 * Forwards both calls to the engine's scaler; the in-place variant applies the texture only when
 * scaling succeeded, while the other passes the mode on and returns the new texture.
 */
#include "core/utils/images/GPUTextureScaler.h"

#include "engine/media/Texture.h"

namespace Merovint::Utils {

void GPUTextureScaler::Scale(engine::Texture& tex, int width, int height, engine::FilterMode mode) {
  if (engine::ImageScaler::Scale(tex, width, height, mode)) tex.Apply(true);
}

std::shared_ptr<engine::Texture> GPUTextureScaler::Scaled(const engine::Texture& src, int width, int height,
                                                          engine::FilterMode mode) {
  return engine::ImageScaler::Scaled(src, width, height, mode, true);
}

}  // namespace Merovint::Utils
