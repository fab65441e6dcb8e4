#pragma once
#include <cstdint>

namespace platform {

// The device's memory queries: the installed memory and what the app has reserved.
class DeviceMemory {
 public:
  // Installed memory in whole megabytes; 0 when the platform does not say.
  static int systemMemorySizeMb();
  // Bytes the app holds reserved (its resident set on a desktop); 0 when unknown.
  static int64_t totalReservedMemoryBytes();
};

}  // namespace platform
