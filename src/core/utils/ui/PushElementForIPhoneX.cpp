/*
 * Queries the device at creation and leaves the element unchanged either way.
 */
#include "core/utils/ui/PushElementForIPhoneX.h"

#include "core/utils/common/SystemInfoEx.h"

namespace Vorl::Utils {

void PushElementForIPhoneX::OnCreated() {
  if (!SystemInfoEx::IsIPhoneX()) return;
}

}  // namespace Vorl::Utils
