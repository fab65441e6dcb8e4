#pragma once
#include "engine/loop/Scene.h"

namespace Vorl::Utils {

// Moves its element below a notch. No screen of this platform has one (SystemInfoEx::IsIPhoneX),
// so it leaves the element where the layout put it.
class PushElementForIPhoneX : public engine::Component {
 protected:
  void OnCreated() override;
};

}  // namespace Vorl::Utils
