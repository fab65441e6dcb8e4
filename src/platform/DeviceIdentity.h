#pragma once
#include <optional>
#include <string>

namespace platform {

// The device's identifier, the root of the device uid and so of the device account. The system's
// machine id where it has one; where it has none (containers, minimal installs) a random id made
// once and kept with the credentials, so that two such devices never share one device account.
// Main thread only.
class DeviceIdentity {
 public:
  static std::string uniqueIdentifier();
  // False while the id is a provisional one of this run (the credential store could not be read
  // yet): a caller keeps nothing of it for good.
  static bool isSettled();

  // The credential store's entry of the random id (the platform's own, not a preference).
  static constexpr const char* kStoredIdKey = "deviceIdentifier";

  // Forgets the id read in this run; `machineId` stands for the system's id (empty: none).
  static void ResetForTests(std::optional<std::string> machineId = std::nullopt);
};

}  // namespace platform
