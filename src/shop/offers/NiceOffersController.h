#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <cstddef>

#include "data/config/NiceOfferRecords.h"

namespace Vorl {

namespace Network {
class BackendConnection;
}

class NiceOffersController {
 public:
  // Set directly by the composition root.
  Network::BackendConnection* backendConnection = nullptr;
  void Initialize(std::vector<Config::NiceOffersActive> niceOffersActive) {
    Clear();
    (void)niceOffersActive;
    ++initializeCount;
    initialized = true;
  }
  void Clear() { initialized = false; }

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;
  // Sends the nice-offer trigger without waiting (no request until the offers feature).
  void TriggerOffer() { ++triggerCount; }
  size_t triggerCount = 0;
};

}  // namespace Vorl
