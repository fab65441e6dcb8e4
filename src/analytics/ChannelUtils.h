#pragma once
#include <string>

namespace Vorl {

class ChannelUtils {
 public:
  // The device's unique id, computed once: the platform's identifier when it is 1 to 100 hex
  // digits or dashes, else "__" followed by the MD5 of it in lower-case hex.
  static const std::string& deviceUid();
  // The rule above for a given identifier.
  static std::string DeviceUidFrom(const std::string& platformId);
};

}  // namespace Vorl
