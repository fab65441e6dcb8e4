#pragma once
#include <string>

class QQmlEngine;

namespace engine {

class Texture;

// Lets QML show engine textures: an Image whose source is SourceFor(texture) displays it.
// The source changes with the texture's version, so a view whose texture changed pixels
// (an animation frame, a new download) shows them once it sets the new source; such an Image
// should have `cache: false`.
class TextureImageProvider {
 public:
  // The provider's name in "image://<name>/...".
  static constexpr const char* kProviderId = "vorltexture";

  // "image://vorltexture/<id>/<version>"; empty for no texture.
  static std::string SourceFor(const Texture* texture);
  // Adds the provider to a QML engine (which then owns it); safe to call once per engine.
  static void InstallInto(QQmlEngine* qmlEngine);
};

}  // namespace engine
