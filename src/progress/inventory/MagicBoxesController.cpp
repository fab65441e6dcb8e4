#include "progress/inventory/MagicBoxesController.h"

#include <algorithm>

#include "shop/offers/OfferStore.h"

namespace Vorl {

void MagicBoxesController::PurchasePack(const std::string& sku, const std::string& fromPlc) {
  auto box = std::find_if(magicboxPacks.begin(), magicboxPacks.end(), [&](const auto& p) { return p.pack.sku == sku; });
  if (box == magicboxPacks.end()) {
    purchaseFailed.Invoke();
    return;
  }
  const Payments::MagicBoxPackData bought = *box;
  engine::Weak<MagicBoxesController> self = weak<MagicBoxesController>();
  Offers::OfferStore::PurchasePack(
      sku, fromPlc,
      [self, bought] {
        MagicBoxesController* alive = self.get();
        if (!alive) return;
        alive->animationCallback = std::make_shared<Merovint::Utils::WaitCallback>();
        alive->animationCallback->Reset();
        engine::Routines::Start(alive, alive->DisableAfterFlight(bought.pack.sku));
        alive->purchaseSuccess.Invoke(bought);
      },
      [self](const std::string&) {
        if (MagicBoxesController* alive = self.get()) alive->purchaseFailed.Invoke();
      });
}

engine::Routine MagicBoxesController::DisableAfterFlight(std::string sku) {
  auto wait = animationCallback;
  if (wait) co_await engine::WaitFor(*wait);
  std::erase_if(magicboxPacks, [&](const auto& p) { return p.pack.sku == sku; });
  if (magicboxPacks.empty()) boxesAvailable = false;
  initialized.Invoke();
}

}  // namespace Vorl
