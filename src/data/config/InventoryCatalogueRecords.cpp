/*
 * Implements the record mapping of InventoryGroup, whose fields the header lists.
 */
#include "data/config/InventoryCatalogueRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(InventoryGroup)

}  // namespace Vorl::Config
