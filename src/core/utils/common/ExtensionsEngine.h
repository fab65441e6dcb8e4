#pragma once
#include <memory>
#include <string_view>

#include "engine/loop/Scene.h"

namespace engine {
class Texture;
}

namespace Vorl::Utils::Extensions {

// The object's component of type T, or a new one added to it.
template <class T>
T* TryGetOrAddComponent(engine::SceneObject* obj) {
  if (!obj) return nullptr;
  if (T* existing = obj->FindComponent<T>()) return existing;
  return obj->MakeComponent<T>();
}

// False for null and for an object or component that has been destroyed (or is being).
inline bool IsExist(const engine::SceneItem* obj) { return obj && !obj->isDestroyed(); }
template <class T>
bool IsExist(const engine::Weak<T>& obj) {
  return IsExist(obj.get());
}

// A new RGBA32 texture without mipmaps decoded from PNG or JPEG bytes, its CPU copy released;
// null when the bytes are neither or are damaged.
std::shared_ptr<engine::Texture> GetTextureFromBytes(std::string_view bytes);

}  // namespace Vorl::Utils::Extensions
