#pragma once
// A record for the pictures of views that read prices from the store: its store stand-in sells
// `products` in euros and stands a frame later.
#include <memory>
#include <vector>

#include "app/Game.h"
#include "platform/PlatformStore.h"
#include "shop/payments/store/IPayment.h"

namespace Vorl::UI::GallerySamples {

std::shared_ptr<Game> StoreRecord(std::vector<platform::PlatformStore::CatalogProduct> products, Payments::PurchasingSkus skus);

}  // namespace Vorl::UI::GallerySamples
