#pragma once
#include <functional>

namespace engine {

// The platform's low-memory notice. Listeners run on the main thread. Desktop systems send
// none; the platform layer (or a test) raises it with Notify.
class LowMemory {
 public:
  static int AddListener(std::function<void()> listener);
  static void RemoveListener(int token);
  // Calls every listener in the order they were added (main thread).
  static void Notify();
};

}  // namespace engine
