#pragma once
#include <string>

#include "core/utils/log/Logg.h"
#include "core/utils/common/TypeName.h"
#include "core/utils/common/ValidateComponent.h"
#include "engine/loop/Scene.h"

namespace Merovint::Utils {

// The scene's single component of type T, found on first use. Main thread only.
template <class T>
class SingletonComponent : public Vorl::Utils::ValidateComponent {
 public:
  // The stored instance, else the first one found in the scene; null (with an error line) when
  // the scene has none.
  static T* instance() {
    if (!IsPresent()) {
      if (T* found = engine::Scene::FindFirstOfType<T>()) _instance = found->template weak<T>();
    }
    if (!IsPresent()) Vorl::Logg::LogError("Failed to get singleton instance: " + Vorl::Utils::ShortTypeName<T>());
    return IsPresent() ? _instance.get() : nullptr;
  }

  // Whether the stored instance is alive; does not search the scene.
  static bool hasInstance() { return IsPresent(); }

 protected:
  // A subclass that wakes too calls this first, so it is found without a search.
  void OnCreated() override {
    if (T* self = sceneObject()->template FindComponent<T>()) _instance = self->template weak<T>();
  }

 private:
  static bool IsPresent() {
    T* t = _instance.get();
    return t && !t->isDestroyed();
  }

  static inline engine::Weak<T> _instance;
};

}  // namespace Merovint::Utils
