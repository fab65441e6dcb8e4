#pragma once
// A coin pack of the configuration joined with the store's data of its product.

#include "net/records/StoreProductRecords.h"
#include "shop/payments/store/IPayment.h"

namespace Vorl::Payments {

struct BankPackData {
  Config::ProductsPack pack;
  StoreProductMetadata storeMetadata;
};

}  // namespace Vorl::Payments
