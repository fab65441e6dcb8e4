#pragma once
#include <string>
#include <typeinfo>

namespace Vorl::Utils {

// A type's name without its namespaces ("GameConfig" for Vorl::GameConfig), for log lines and
// object names.
std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string ShortTypeName() {
  return ShortTypeName(typeid(T));
}

}  // namespace Vorl::Utils
