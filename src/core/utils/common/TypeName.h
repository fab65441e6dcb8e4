#pragma once
#include <string>
#include <typeinfo>

namespace Vorl::Utils {

// A type's name without its namespaces ("GameConfig" for Vorl::GameConfig), for log lines and
// object names.
std::string ShortTypeName(const std::type_info& type);

// A type's full name with its namespaces ("Vorl::GameConfig"), from the compiler's encoded name
// (std::type_info::name()); the encoded name itself when it cannot be decoded.
std::string FullTypeName(const char* encodedName);

template <class T>
std::string ShortTypeName() {
  return ShortTypeName(typeid(T));
}

}  // namespace Vorl::Utils
