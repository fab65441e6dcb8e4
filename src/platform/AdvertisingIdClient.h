#pragma once
#include <optional>
#include <string>

namespace platform {

// The device's advertising-id service. A desktop has none: GetAdvertisingId fails unless a test
// installed an id, as a phone or store build without the service would.
class AdvertisingIdClient {
 public:
  // The advertising id; throws std::runtime_error when the service is not available.
  static std::string GetAdvertisingId();
  // An id the service reports (tests); none removes the service again.
  static void SetForTests(std::optional<std::string> id);
};

}  // namespace platform
