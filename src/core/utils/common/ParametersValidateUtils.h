#pragma once
#include <string>

namespace Vorl::Utils {

class ValidateComponent;

// Checks one wired reference of a component by its field name (the component lists its fields,
// see ValidateComponent::ValidatedFields).
class ParametersValidateUtils {
 public:
  // Warns when the component has no such field or the field is empty; returns whether it is set.
  static bool ValidateObjectParameter(const ValidateComponent* beh, const std::string& name);
};

}  // namespace Vorl::Utils
