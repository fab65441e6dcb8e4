#pragma once
#include <cstdint>
#include <memory>

namespace Vorl::Platform {

// The app's own bridge to the phone's system: free storage and the storage settings page.
class INativeProxy {
 public:
  virtual ~INativeProxy() = default;
  // Free bytes for the app's data folder, measured for real (64-bit); INT32_MAX when unknown.
  virtual int64_t GetAvailableSpace() = 0;
  virtual void OpenStorageSetting() = 0;
};

class NativeProxyFactory {
 public:
  std::unique_ptr<INativeProxy> Create();
  // Tests: the next Create hands out a proxy that reports this many free bytes.
  static void SetAvailableSpaceForTests(int64_t bytes);
  static void ClearForTests();
};

}  // namespace Vorl::Platform
