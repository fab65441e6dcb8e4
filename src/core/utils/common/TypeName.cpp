/*
 * Decodes type names with the C++ ABI's demangler and cuts the namespaces off.
 */
#include "core/utils/common/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Vorl::Utils {

std::string FullTypeName(const char* encodedName) {
  int status = 0;
  // The demangler allocates its result with malloc, so std::free must release it.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(encodedName, nullptr, nullptr, &status), std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(encodedName);
}

std::string ShortTypeName(const std::type_info& type) {
  const std::string full = FullTypeName(type.name());
  // Cut at the last "::" that is not inside template arguments.
  int depth = 0;
  // For "A::B<C::D>" this ends at 3, which gives "B<C::D>".
  size_t start = 0;
  for (size_t i = 0; i + 1 < full.size(); ++i) {
    if (full[i] == '<') ++depth;
    else if (full[i] == '>') --depth;
    else if (depth == 0 && full[i] == ':' && full[i + 1] == ':') start = i + 2;
  }
  return full.substr(start);
}

}  // namespace Vorl::Utils
