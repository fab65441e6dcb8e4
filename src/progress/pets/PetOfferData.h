#pragma once
// A pet food offer joined with the store's data of its product (the real-money packs), or with
// the coin price the pets shop gives it.

#include "net/records/PetRecords.h"
#include "platform/PlatformStore.h"

namespace Vorl {

struct PetOfferData {
  Config::PetOfferInfo pack;
  platform::StoreProductMetadata storeMetadata;
};

}  // namespace Vorl
