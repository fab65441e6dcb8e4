#pragma once
// Deep copies of definition records, so that a built component never writes the shared
// definition. Records are value types whose nested records copy what they hold, so a copy is
// the record's own copy of its class.

#include <memory>

#include "ui/procedural/ProceduralComponentData.h"

namespace Vorl::Procedural {

class Copier {
 public:
  // A copy of `sample` of its own class, nested records, lists and texts included; none for none.
  static std::unique_ptr<AProceduralComponentData> Copy(const AProceduralComponentData* sample) {
    return sample ? sample->CloneRecord() : nullptr;
  }
  template <class T>
  static std::unique_ptr<T> CopyAs(const T* sample) {
    if (!sample) return nullptr;
    std::unique_ptr<AProceduralComponentData> copy = sample->CloneRecord();
    return std::unique_ptr<T>(static_cast<T*>(copy.release()));
  }
};

}  // namespace Vorl::Procedural
