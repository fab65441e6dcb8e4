#pragma once
// What the features that sell store packs from their own offers share: the purchase facade the
// links hand over, the wait for its store (every 0.5 s for at most 15 s) before a dialog that sells
// packs opens, and a pack bought as a task whose end calls back. A purchase is credited by the
// server's verification only. Main thread only.

#include <functional>
#include <optional>
#include <string>

#include "engine/loop/Routine.h"
#include "platform/PlatformStore.h"

namespace Vorl {
class IStorePurchase;
}

namespace Vorl::UI {

class StorePurchases {
 public:
  // The facade of the facade's links, else of the screen manager's (a dialog pictured on its own).
  static IStorePurchase* Store();
  static bool IsInitialized();
  // Ends once the store is initialised or 15 s have passed; the caller checks which.
  static engine::Routine WaitForStore();
  // The store's data of a product (its localised price text and decimal price); none while the
  // store does not know it.
  static std::optional<platform::StoreProductMetadata> StoreProductOf(const std::string& sku);
  // Buys the pack through the purchase facade; `success` or `failed` (with the error text) runs at
  // its end. Without a facade it fails at once.
  static void PurchasePack(const std::string& sku, const std::string& fromPlc, std::function<void()> success,
                           std::function<void(const std::string&)> failed);
};

}  // namespace Vorl::UI
