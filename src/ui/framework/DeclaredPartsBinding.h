#pragma once
// The binding of parts declared with VORL_DECLARED_PART: included by a source where the part's
// type is complete, which makes the binding of that type once (see DeclaredParts.h). Including
// this header instantiates nothing: a source that also sees other views' parts of types it only
// declares still compiles.

#include "ui/framework/DeclaredParts.h"

namespace Vorl::UI {

template <class T>
bool MakePartTypeBinding() {
  PartTypeBinding<T>::bind = &BindPartField<T>;
  return true;
}

}  // namespace Vorl::UI

#define VORL_PART_BINDING_JOIN2(a, b) a##b
#define VORL_PART_BINDING_JOIN(a, b) VORL_PART_BINDING_JOIN2(a, b)
// At namespace scope; the same type may be bound by several sources.
#define VORL_PART_BINDING(Type)                                                        \
  [[maybe_unused]] static const bool VORL_PART_BINDING_JOIN(vorlPartTypeBinding_, __COUNTER__) = \
      ::Vorl::UI::MakePartTypeBinding<Type>()
