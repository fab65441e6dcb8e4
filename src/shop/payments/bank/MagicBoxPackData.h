#pragma once
// A magic box of the configuration joined with the store's data of its product.

#include "data/config/CompetitionRecords.h"
#include "shop/payments/store/IPayment.h"

namespace Vorl::Payments {

struct MagicBoxPackData {
  Config::MagicBox pack;
  StoreProductMetadata storeMetadata;
};

}  // namespace Vorl::Payments
