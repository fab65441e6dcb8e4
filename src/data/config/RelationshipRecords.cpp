/*
 * Invokes the record implementation macro for the love house, weddings and courtship records.
 */
#include "data/config/RelationshipRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(LoveHouseShortConfig, LoveHouseConfig, WeddingsTopElementData, WeddingsTopData, FlirtationConfig)

}  // namespace Vorl::Config
