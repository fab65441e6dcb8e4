#pragma once
#include <string>

namespace engine {

// Facts about the device the app runs on. Main thread only.
class DeviceInfo {
 public:
  // The display's current resolution in pixels, as reported in the current orientation.
  static int displayWidth();
  static int displayHeight();
  // The pixel size of the app's drawing surface: the window when it has reported one, else the
  // display.
  static int screenWidth();
  static int screenHeight();
  // The window reports its pixel size here whenever it changes.
  static void SetScreenSize(int width, int height);

  // The operating-system text, such as "Android OS 13 / API-33 (TQ3A.230805.001)".
  static std::string operatingSystem();
  // "Android", "IOS", "Linux", "Windows", "OSX", ...
  static std::string platform();
  // The app's bundle identifier: the package name on a phone; on a desktop the setting
  // VORL_BUNDLE_ID, else the build's own identifier.
  static std::string bundleIdentifier();
  static std::string deviceModel();
  // The processor's architecture ("x86_64", "arm64").
  static std::string processorType();
  // The name the owner gave the device (the host name on a desktop).
  static std::string deviceName();
  // A stable identifier of this device, as the platform gives it (may be empty).
  static std::string deviceUniqueIdentifier();

  // Test settings: a zero size or an empty text returns to what the device reports.
  static void SetDisplaySizeForTests(int width, int height);
  static void SetOperatingSystemForTests(const std::string& text);
  static void ResetForTests();
};

}  // namespace engine
