/*
 * Goes through the component's reported fields and logs each required one that is empty.
 */
#include "core/utils/common/ValidateComponent.h"

#include "core/utils/log/Logg.h"

namespace Vorl::Utils {

int ValidateComponent::OnValidate() const {
  int warnings = 0;
  // A component without an object is still checked, under an empty object name.
  const std::string objectName = sceneObject() ? sceneObject()->name() : std::string();
  for (const auto& field : ValidatedFields()) {
    if (field.dontValidate || !field.isNull) continue;
    Logg::LogWarning("!!! Field validation failed: " + field.name + " in " + objectName + ":" + field.typeName);
    ++warnings;
  }
  return warnings;
}

}  // namespace Vorl::Utils
