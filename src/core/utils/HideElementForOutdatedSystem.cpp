/*
 * Sets the element's active state once, on Awake, from the operating-system check.
 */
#include "core/utils/HideElementForOutdatedSystem.h"

#include "core/utils/SystemInfoEx.h"

namespace Vorl::Utils {

void HideElementForOutdatedSystem::Awake() { gameObject()->SetActive(SystemInfoEx::isAllowedOperatingSystem()); }

}  // namespace Vorl::Utils
