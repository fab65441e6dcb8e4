#include "core/utils/ui/HideElementForOutdatedSystem.h"

#include "core/utils/common/SystemInfoEx.h"

namespace Vorl::Utils {

void HideElementForOutdatedSystem::Awake() { gameObject()->SetActive(SystemInfoEx::isAllowedOperatingSystem()); }

}  // namespace Vorl::Utils
