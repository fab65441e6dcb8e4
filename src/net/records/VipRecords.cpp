/*
 * Passes each record type the header declares with VORL_RECORD or VORL_RECORD_DERIVED to
 * VORL_RECORD_IMPL, together in one source file.
 */
#include "net/records/VipRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(RewardsVariant, SuperVipConfig, VipSystemConfigShort, SuperVipSaleConfig, VipSubscriptionTrialConfig,
                 VipSubscriptionConfig, VipNonPrizeReward, VipSystemReward, VipBenefit, VipSystemLevelColorBlock,
                 VipSystemLevel, VipSystemConfig)

}  // namespace Vorl::Config
