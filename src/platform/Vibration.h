#pragma once
// The device's vibration. A desktop has none: the stand-in logs and counts the requests, so a run
// and a test can tell that the device was asked to vibrate.

namespace Vorl::Platform {

class Vibration {
 public:
  // One short vibration.
  static void Vibrate();
  // How often Vibrate was asked for since start-up.
  static int requests();
};

}  // namespace Vorl::Platform
