#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <cstddef>
#include <vector>

namespace Vorl {

namespace Network {
class BackendConnection;
}
class MobilePayments;

class LandingPageController {
 public:
  // Set directly by the composition root.
  Network::BackendConnection* backendConnection = nullptr;
  // The purchase facade whose store currency a landing page by currency depends on.
  MobilePayments* mobilePayments = nullptr;
  void Initialize() {
    Clear();
    ++initializeCount;
    initialized = true;
  }
  void Clear() { initialized = false; }

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  // The bank's landing-page record says so: status Enable, or ByCurrencyCode with the store
  // initialised and its currency listed. False without the record.
  bool IsLandingPageEnabled() const;
  // The landing-page purchases check (from start-up or on resume); until the purchases feature
  // asks the server, each request is only kept, so nothing opens.
  void CheckLandingPagePurchases(bool fromStartup) { purchaseChecks.push_back(fromStartup); }
  std::vector<bool> purchaseChecks;
};

}  // namespace Vorl
