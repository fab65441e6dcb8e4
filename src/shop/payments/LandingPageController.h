#pragma once
// The landing page: a web shop outside the app whose purchases the server grants. The controller
// says whether the bank offers it (by its status, or by the store's currency), reports the store's
// currency to the server when the server holds another one, and shows what the landing page
// brought: the configured items at start-up, or the server's answer when the player comes back
// from the browser.

#include "core/utils/common/RecentAsks.h"
#include <cstddef>
#include <memory>
#include <vector>

#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"

namespace Vorl {

namespace Network {
class BackendConnection;
struct LandingPageGetItemsResponse;
}  // namespace Network
namespace FeatureDialogs {
class LandingPageReceiveItemsDialog;
}
class MobilePayments;
struct PrizesBasic;

class LandingPageController {
 public:
  LandingPageController();
  ~LandingPageController();
  LandingPageController(const LandingPageController&) = delete;
  LandingPageController& operator=(const LandingPageController&) = delete;

  // Set directly by the composition root.
  Network::BackendConnection* backendConnection = nullptr;
  // The purchase facade whose store currency a landing page by currency depends on.
  MobilePayments* mobilePayments = nullptr;
  void SetupDependencies(Network::BackendConnection* gameBackendConnection) { backendConnection = gameBackendConnection; }

  // Every options load: the currency report, now or once the store is ready.
  void Initialize();
  void Clear() { initialized = false; }
  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  // Reports the store's currency when the server holds another one; the answer is not read.
  void TryUpdateCurrency();
  // The bank's landing-page record says so: status Enable, or ByCurrencyCode with the store
  // initialised and its currency listed. False without the record.
  bool IsLandingPageEnabled() const;
  // From start-up: the configured purchases (already credited). Otherwise: the server's answer,
  // mirrored on the player when the player confirms.
  void CheckLandingPagePurchases(bool fromStartup);
  void OpenLandingItemsDialog(const PrizesBasic& items, bool needCollectLocal);
  engine::Routine CheckPurchases(
      std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::LandingPageGetItemsResponse>>> state);
  ::Vorl::Utils::RecentAsks<bool> purchaseChecks;

 private:
  engine::Routine CheckOnReturn();
  void Unsubscribe();
  uint64_t _storeSubscription = 0;
  MobilePayments* _subscribedPayments = nullptr;
  std::weak_ptr<char> _subscribedPaymentsLife;
  engine::RoutineHandle _check;
  std::shared_ptr<char> _life = std::make_shared<char>(0);
};

}  // namespace Vorl
