/*
 * Instantiates the record mappings for the season pass module, its levels and rewards.
 */
#include "net/records/SeasonPassRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

// VorlPassDialogsOpenParameters is absent because it has no VORL_RECORD.
VORL_RECORD_IMPL(VorlPassLevelReward, VorlPassLevel, EndingDialogPrizeData, BestPrizesPrizeData, BestPrizesInfo,
                 VorlPassInterfaceImage, VorlPassSeasonInfo, VorlPassPromoInfo, VorlPassSaleInfo,
                 VorlPassEndingDialogsPeriods, VorlPassFinishInfo, VorlPassIteration51Exp, VorlPassVariousGraphicsExp,
                 VorlPassExperimentsInfo, VorlPassConfig)

}  // namespace Vorl::Config
