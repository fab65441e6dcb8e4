#pragma once
// The binding of parts declared with VORL_DECLARED_PART: included by the one source that makes
// the binding of each such type, where the type is complete (see DeclaredParts.h).

#include "ui/framework/DeclaredParts.h"

namespace Vorl::UI {

template <class T>
void BindPartOfType(const engine::TemplateParts& parts, T*& part, const char* name, bool required) {
  if (required) parts.Bind(part, name);
  else parts.BindOptional(part, name);
}

}  // namespace Vorl::UI

#define VORL_PART_BINDING(Type) \
  template void ::Vorl::UI::BindPartOfType<Type>(const ::engine::TemplateParts&, Type*&, const char*, bool)
