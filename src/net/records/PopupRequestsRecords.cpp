#include "net/records/PopupRequestsRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Network {

VORL_RECORD_IMPL(ShownTroublePopupRequest, ShownPopupSaveRateUs)

}  // namespace Vorl::Network
