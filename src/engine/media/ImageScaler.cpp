/*
 * Resamples a snapshot of a texture's picture into a new texture or back into the same one. The
 * scaling itself runs before the mutex is taken, so the lock is held only to swap the new image
 * in. The version goes up once the swap is done.
 */
#include "engine/media/ImageScaler.h"

#include <QImage>

#include "engine/media/Texture.h"
#include "engine/media/TextureImpl.h"

namespace engine {
namespace {

QImage Resampled(const QImage& source, int width, int height, FilterMode mode) {
  const Qt::TransformationMode how = mode == FilterMode::Point ? Qt::FastTransformation : Qt::SmoothTransformation;
  // Averaging opaque white with transparent black gives white at half alpha this way; with
  // straight alpha it would give grey.
  return source.convertToFormat(QImage::Format_RGBA8888_Premultiplied)
      .scaled(width, height, Qt::IgnoreAspectRatio, how);
}

}  // namespace

std::shared_ptr<Texture> ImageScaler::Scaled(const Texture& source, int width, int height, FilterMode mode,
                                             bool mipChain) {
  auto scaled = Texture::Create(width, height, TextureFormat::RGBA32, mipChain);
  const QImage picture = source.impl()->Snapshot();
  // A bad size or an empty source returns the texture just as Create left it.
  if (picture.isNull() || width <= 0 || height <= 0) return scaled;
  QImage image = Resampled(picture, width, height, mode).convertToFormat(QImage::Format_RGBA8888);
  {
    std::lock_guard lock(scaled->impl()->mutex);
    scaled->impl()->image = std::move(image);
  }
  scaled->impl()->version++;
  return scaled;
}

bool ImageScaler::Scale(Texture& texture, int width, int height, FilterMode mode) {
  auto& impl = *texture.impl();
  const QImage picture = impl.Snapshot();
  if (picture.isNull() || width <= 0 || height <= 0) return false;
  QImage image = Resampled(picture, width, height, mode).convertToFormat(picture.format());
  {
    // Image and size change under one lock, so a reader holding it does not see them disagree.
    std::lock_guard lock(impl.mutex);
    impl.image = std::move(image);
    impl.width = width;
    impl.height = height;
  }
  impl.version++;
  return true;
}

}  // namespace engine
