/*
 * Asks SystemInfoEx about the device on Awake; the element stays unchanged.
 */
#include "core/utils/PushElementForIPhoneX.h"

#include "core/utils/SystemInfoEx.h"

namespace Vorl::Utils {

void PushElementForIPhoneX::Awake() {
  if (!SystemInfoEx::IsIPhoneX()) return;
}

}  // namespace Vorl::Utils
