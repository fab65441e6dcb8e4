/*
 * Supplies the mapping code for five gift records; NewbieGiftsData has none.
 */
#include "net/records/GiftCatalogueRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(Gift, GiftGroup, GenderGiftGroupsConfig, GiftShopConfig, GiftsNewbieToPlayerConfig)

}  // namespace Vorl::Config
