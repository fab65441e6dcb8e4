/*
 * Lets QML show textures by address. SourceFor writes a texture's id and version into an image
 * address, and the provider reads the id back, looks the texture up in the shared table and
 * returns a snapshot of it, so it never needs the Texture object.
 */
#include "engine/media/TextureImageProvider.h"

#include <QQmlEngine>
#include <QQuickImageProvider>

#include "engine/media/Texture.h"
#include "engine/media/TextureImpl.h"

namespace engine {
namespace {

// Ids look like "<texture id>/<version>"; the version only makes the source change.
class Provider : public QQuickImageProvider {
 public:
  Provider() : QQuickImageProvider(QQuickImageProvider::Image) {}

  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override {
    bool ok = false;
    // Text that is not a number clears ok and ends as the transparent pixel below.
    const uint64_t textureId = id.section('/', 0, 0).toULongLong(&ok);
    std::shared_ptr<Texture::Impl> impl = ok ? FindTextureImpl(textureId) : nullptr;
    QImage image = impl ? impl->Snapshot() : QImage();
    if (image.isNull()) {
      // An unknown or released texture shows as one transparent pixel rather than an error.
      image = QImage(1, 1, QImage::Format_RGBA8888);
      image.fill(Qt::transparent);
    }
    // Reports the picture's own size, before any scaling to the requested one.
    if (size) *size = image.size();
    if (requestedSize.isValid() && !requestedSize.isEmpty() && requestedSize != image.size())
      image = image.scaled(requestedSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
  }
};

}  // namespace

std::string TextureImageProvider::SourceFor(const Texture* texture) {
  if (!texture) return {};
  std::string source = "image://";
  source.append(kProviderId).append("/").append(std::to_string(texture->id()));
  source.append("/").append(std::to_string(texture->version()));
  return source;
}

void TextureImageProvider::InstallInto(QQmlEngine* qmlEngine) {
  // Installing twice is harmless: the first provider stays. The engine takes ownership of the new
  // one.
  if (!qmlEngine || qmlEngine->imageProvider(kProviderId)) return;
  qmlEngine->addImageProvider(kProviderId, new Provider());
}

}  // namespace engine
