/*
 * Supplies the mapping code of the super-VIP and VIP status records.
 */
#include "data/config/VipRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(RewardsVariant, SuperVipConfig, VipSystemConfigShort)

}  // namespace Vorl::Config
