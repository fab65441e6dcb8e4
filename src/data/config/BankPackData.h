#pragma once
// A coin pack of the configuration joined with the store's data of its product.

#include "net/records/StoreProductRecords.h"
#include "platform/PlatformStore.h"

namespace Vorl::Payments {

struct BankPackData {
  Config::ProductsPack pack;
  ::platform::StoreProductMetadata storeMetadata;
};

}  // namespace Vorl::Payments
