/*
 * Expands the record implementation macro for the three collection types.
 */
#include "data/config/GiftCollectionRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(CollectionGift, Collection, CollectionGroup)

}  // namespace Vorl::Config
