#pragma once
// The season pass's premium and level packs of the configuration joined with the store's data of
// their products.

#include "data/config/StoreProductRecords.h"
#include "shop/payments/store/IPayment.h"

namespace Vorl::Payments {

struct VorlPassPackData {
  Config::VorlPassPremiumPackInfo pack;
  StoreProductMetadata storeMetadata;
};

struct VorlPassLevelsPackData {
  Config::VorlPassLevelsPackInfo pack;
  StoreProductMetadata storeMetadata;
};

}  // namespace Vorl::Payments
