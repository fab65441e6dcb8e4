#pragma once
#include <memory>

namespace Vorl::Utils {

// A plain object made on first use that lives for the whole run (ModulesConfig). Main thread only.
template <class T>
class Singleton {
 public:
  static T& instance() {
    if (!_instance) _instance = std::make_shared<T>();
    return *_instance;
  }

  // Installs the given object as the instance.
  static void InitializeSingleton(std::shared_ptr<T> instance) { _instance = std::move(instance); }

 private:
  static inline std::shared_ptr<T> _instance;
};

}  // namespace Vorl::Utils
