#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "core/utils/common/TypeName.h"
#include "engine/loop/Scene.h"

namespace Merovint::Utils {

// The scene's single component of InstanceType with a read-only view of it (ReadOnlyInstanceType,
// built from the component). Other code reaches the component only through readOnly(). Main
// thread only.
template <class InstanceType, class ReadOnlyInstanceType>
class ReadOnlySingletonComponent : public engine::Component {
 public:
  // The view, made on first use; the same view until the component wakes again. Throws when
  // there is no component to view.
  static std::shared_ptr<ReadOnlyInstanceType> readOnly() {
    if (!_readOnlyInstance) _readOnlyInstance = MakeView(instance());
    return _readOnlyInstance;
  }

  // True once a view was made; it stays true after the component is destroyed.
  static bool hasInstance() { return _readOnlyInstance != nullptr; }
  // Forgets the view and the component (tests: a view otherwise lasts for the whole process).
  static void ResetForTests() {
    _readOnlyInstance.reset();
    _instance = {};
  }

 protected:
  // Throws std::runtime_error("Failed to get singleton instance: <type>") when the scene has none.
  static InstanceType* instance() {
    if (!IsPresent()) {
      if (auto* found = engine::Scene::FindFirstOfType<InstanceType>()) _instance = found->template weak<InstanceType>();
    }
    if (!IsPresent())
      throw std::runtime_error("Failed to get singleton instance: " + Vorl::Utils::ShortTypeName<InstanceType>());
    return _instance.get();
  }

  void OnCreated() override {
    auto* self = sceneObject()->template FindComponent<InstanceType>();
    if (!self) return;
    _instance = self->template weak<InstanceType>();
    _readOnlyInstance = MakeView(self);
  }

 private:
  static std::shared_ptr<ReadOnlyInstanceType> MakeView(InstanceType* target) {
    // A view that takes a weak handle cannot outlive the component it reads.
    if constexpr (std::is_constructible_v<ReadOnlyInstanceType, engine::Weak<InstanceType>>)
      return std::make_shared<ReadOnlyInstanceType>(target->template weak<InstanceType>());
    else
      return std::make_shared<ReadOnlyInstanceType>(target);
  }

  static bool IsPresent() {
    auto* t = _instance.get();
    return t && !t->isDestroyed();
  }

  static inline std::shared_ptr<ReadOnlyInstanceType> _readOnlyInstance;
  static inline engine::Weak<InstanceType> _instance;
};

}  // namespace Merovint::Utils
