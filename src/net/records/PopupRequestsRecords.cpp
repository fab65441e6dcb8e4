/*
 * Implements the mappings of the dialog requests; of these, only ShownPopupSaveRateUs adds a
 * field.
 */
#include "net/records/PopupRequestsRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Network {

VORL_RECORD_IMPL(ShownTroublePopupRequest, ShownPopupSaveRateUs, RestrictionStartRequest, RestrictionStartResponse,
                 DeleteMessageRequest)

}  // namespace Vorl::Network
