#pragma once

namespace engine {

enum class NetworkReachability {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2,
};

// Whether the device reports a network, as the platform tells it. Where the platform cannot tell
// (no reachability service), the device counts as reachable: a request will show soon enough.
class Reachability {
 public:
  static NetworkReachability internetReachability();
  // Tests: report this state instead of the platform's until cleared.
  static void SetOverride(NetworkReachability value);
  static void ClearOverride();
};

}  // namespace engine
