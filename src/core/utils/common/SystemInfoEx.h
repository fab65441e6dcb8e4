#pragma once
#include <optional>
#include <string>

namespace Vorl::Utils {

// Operating-system checks and the advertising id. Main thread only.
class SystemInfoEx {
 public:
  // The height in UI units of the top inset of a screen with a notch.
  static constexpr float deltaCutoff = 44;
  // The lowest Android API level on which every feature is offered.
  static constexpr int _minAndroidApiLevel = 21;

  // False on Android API level 20 or lower; computed once and kept.
  static bool isAllowedOperatingSystem();
  // The API level as digits, "0" when the system text has none.
  static std::string GetOsVersion();
  // False only when the level is known and lower than `reqVer`.
  static bool IsOsVersionCorrect(int reqVer);
  static bool IsIPhoneX() { return false; }
  // The device's advertising id, or "" (with an error line) when the service is missing.
  static std::string GetAndroidAdvertiserId();

  // The API level read from an operating-system text such as "Android OS 13 / API-33 (...)".
  static std::optional<int> ParseApiLevel(const std::string& operatingSystem);
  // Forgets the kept system check (tests).
  static void ResetForTests();
};

}  // namespace Vorl::Utils
