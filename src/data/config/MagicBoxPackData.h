#pragma once
// A magic box of the configuration joined with the store's data of its product.

#include "net/records/CompetitionRecords.h"
#include "platform/PlatformStore.h"

namespace Vorl::Payments {

struct MagicBoxPackData {
  Config::MagicBox pack;
  ::platform::StoreProductMetadata storeMetadata;
};

}  // namespace Vorl::Payments
