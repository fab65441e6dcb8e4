#pragma once
// Engine-internal: the Qt side of a texture. Include only from engine .cpp files.
#include <QImage>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "engine/media/Texture.h"

namespace engine {

struct Texture::Impl {
  // Guards image, width, height and format: views may read them from a loading thread.
  mutable std::mutex mutex;
  QImage image;  // top row first, as Qt keeps it; null for formats without pixels
  int width = 0;
  int height = 0;
  TextureFormat format = TextureFormat::RGBA32;
  bool mipChain = false;
  bool readable = true;
  uint64_t id = 0;
  std::atomic<uint64_t> version{1};

  // A copy that shares the pixels (Qt copies on write), for a view to show.
  QImage Snapshot() const {
    std::lock_guard lock(mutex);
    return image;
  }
};

// The live textures by id, for the image provider.
std::shared_ptr<Texture::Impl> FindTextureImpl(uint64_t id);

}  // namespace engine
