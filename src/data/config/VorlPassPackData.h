#pragma once
// The season pass's premium and level packs of the configuration joined with the store's data of
// their products.

#include "net/records/StoreProductRecords.h"
#include "platform/PlatformStore.h"

namespace Vorl::Payments {

struct VorlPassPackData {
  Config::VorlPassPremiumPackInfo pack;
  ::platform::StoreProductMetadata storeMetadata;
};

struct VorlPassLevelsPackData {
  Config::VorlPassLevelsPackInfo pack;
  ::platform::StoreProductMetadata storeMetadata;
};

}  // namespace Vorl::Payments
