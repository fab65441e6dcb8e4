/*
 * Applies the record implementation macro to the inventory group and the promo records.
 */
#include "net/records/InventoryCatalogueRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(InventoryGroup, InventoryPromoItemReward, InventoryPromoItem, InventoryPromoConfig,
                 InventoryPromoBackground)

}  // namespace Vorl::Config
