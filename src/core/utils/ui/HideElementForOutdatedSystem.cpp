/*
 * Sets its object active or inactive once, at creation, from the operating system check.
 */
#include "core/utils/ui/HideElementForOutdatedSystem.h"

#include "core/utils/common/SystemInfoEx.h"

namespace Vorl::Utils {

void HideElementForOutdatedSystem::OnCreated() { sceneObject()->SetActive(SystemInfoEx::isAllowedOperatingSystem()); }

}  // namespace Vorl::Utils
