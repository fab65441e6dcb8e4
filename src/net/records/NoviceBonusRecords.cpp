/*
 * Implements the record mappings for the forcing offers and the free novice bonus, nothing else.
 */
#include "net/records/NoviceBonusRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(FreeNoviceBonusItemData, FreeNoviceBonusData, FreeNoviceBonusOffersData, FreeNoviceBonusConfig,
                 FreeNoviceCoinsConfig, ForcingOffer, ForcingOffersConfig)

}  // namespace Vorl::Config
