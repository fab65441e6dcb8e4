/*
 * Expands the record implementation macro once for the gift catalogue's types.
 */
#include "data/config/GiftCatalogueRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(Gift, GiftGroup, GenderGiftGroupsConfig, GiftShopConfig, GiftsNewbieToPlayerConfig)

}  // namespace Vorl::Config
