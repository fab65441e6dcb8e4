/*
 * Expands VORL_RECORD_IMPL for the header's mapped structs; their small methods stay inline there.
 */
#include "net/records/ProfileConfigRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl {

VORL_RECORD_IMPL(AchievementMedalShort, ToDActivityInfo, ToDProfileData, VorlPassProfileParams,
                 RequestVpProfileParams, PieceItem, GeoGroupShort, UserSubscriptionInfo)

}  // namespace Vorl
