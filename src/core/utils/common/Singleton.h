#pragma once
#include "core/utils/common/TypeName.h"
#include "engine/loop/Scene.h"

// The single component of type T, found in the scene or made on an object of its own on first
// use; it survives scene loads. Main thread only.
template <class T>
class Singleton : public engine::Component {
 public:
  // Null only once the app's exit has begun (engine::Scene::isTearingDown): a new root made then
  // would outlive the scene that frees it.
  static T* instance() {
    if (!IsPresent()) {
      if (T* found = engine::Scene::FindFirstOfType<T>()) _instance = found->template weak<T>();
    }
    if (!IsPresent() && engine::Scene::isTearingDown()) return nullptr;
    if (!IsPresent()) {
      auto* object = engine::SceneObject::Create(Vorl::Utils::ShortTypeName<T>());
      T* made = object->template MakeComponent<T>();
      // Its wake step has stored it, unless it woke inactive; store it either way.
      if (!IsPresent()) _instance = made->template weak<T>();
    }
    return _instance.get();
  }

 protected:
  // Keeps the first instance; a later one removes its whole object. A subclass that wakes too
  // calls this first and stops when its object is being removed.
  void OnCreated() override {
    if (IsPresent() && _instance.get() != static_cast<T*>(this)) {
      engine::SceneObject::Destroy(sceneObject());
      return;
    }
    _instance = this->template weak<T>();
    sceneObject()->keepAcrossLoads = true;
  }

 private:
  static bool IsPresent() {
    T* t = _instance.get();
    return t && !t->isDestroyed();
  }

  static inline engine::Weak<T> _instance;
};
