#pragma once
// The purchase facade. Holds only what the configuration asks of it so far: the coin-pack reload
// that a finished sale waits for, and the event that tells the store views.

#include <string>

#include "core/reactive/Event.h"
#include "engine/loop/Routine.h"

namespace Vorl {

namespace Network {
class BackendConnection;
}

class MobilePayments {
 public:
  MobilePayments() = default;
  ~MobilePayments();
  MobilePayments(const MobilePayments&) = delete;
  MobilePayments& operator=(const MobilePayments&) = delete;

  // Also hands the coin-pack reload to the sales' finish routines (one facade at a time).
  void SetupDependencies(Network::BackendConnection* backendConnection);

  // Reloads the coin packs from the server into the options' coins product and raises
  // onPacksUpdated. A failed request is logged and leaves the old packs.
  engine::Routine UpdatePacks();

  Utils::Event<> onPacksUpdated;

  // The store back-end exists and can sell. This platform has no store back-end yet, so the
  // facade stays uninitialised: the bank shows its "not initialised" notice and no price.
  bool isInitialized() const { return storeInitialized; }
  bool storeInitialized = false;
  // Logout: the store back-end starts afresh, so the next sign-in sets purchasing up again.
  void Reset() { storeInitialized = false; }
  // Initialised and some coin pack has a sale bonus.
  bool isSaleActive() const { return false; }
  // The store's currency code; empty without a back-end.
  std::string storeCurrencyCode() const { return {}; }

 private:
  Network::BackendConnection* _backendConnection = nullptr;
  bool _installed = false;
};

}  // namespace Vorl
