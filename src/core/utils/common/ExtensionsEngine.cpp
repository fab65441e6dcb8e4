/*
 * Decodes image bytes into a texture and drops its CPU copy, passing a failed decode on as null.
 */
#include "core/utils/common/ExtensionsEngine.h"

#include "engine/media/Texture.h"

namespace Vorl::Utils::Extensions {

std::shared_ptr<engine::Texture> GetTextureFromBytes(std::string_view bytes) {
  auto texture = engine::Texture::FromImageBytes(bytes);
  if (!texture) return nullptr;
  texture->Apply(false, true);
  return texture;
}

}  // namespace Vorl::Utils::Extensions
