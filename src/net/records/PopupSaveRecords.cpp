#include "net/records/PopupSaveRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Network {

VORL_RECORD_IMPL(ShownPopupSaveRequest)

}  // namespace Vorl::Network
