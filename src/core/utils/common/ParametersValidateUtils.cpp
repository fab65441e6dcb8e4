/*
 * Looks one field up by name in the list a component reports about itself, and answers with a bool
 * and, on failure, a warning line.
 */
#include "core/utils/common/ParametersValidateUtils.h"

#include <typeinfo>

#include "core/utils/log/Logg.h"
#include "core/utils/common/TypeName.h"
#include "core/utils/common/ValidateComponent.h"

namespace Vorl::Utils {

bool ParametersValidateUtils::ValidateObjectParameter(const ValidateComponent* beh, const std::string& name) {
  if (!beh) return false;
  // The typeid of the dereferenced pointer is that of the most derived class, so the warnings name
  // the concrete component.
  const std::string typeName = ShortTypeName(typeid(*beh));
  for (const auto& field : beh->ValidatedFields()) {
    if (field.name != name) continue;
    if (!field.isNull) return true;
    const std::string objectName = beh->sceneObject() ? beh->sceneObject()->name() : std::string();
    Logg::LogWarning("Parameter \"" + name + "\" is null in " + typeName + " on object " + objectName + "!");
    return false;
  }
  Logg::LogWarning("Can't check link parameter \"" + name + "\": " + typeName + " doesn't contains this field!");
  return false;
}

}  // namespace Vorl::Utils
