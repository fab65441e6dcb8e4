/*
 * Implements the mappings of the shown-popup notice and its optional context.
 */
#include "net/records/PopupSaveRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Network {

VORL_RECORD_IMPL(ShownPopupContext, ShownPopupSaveRequest)

}  // namespace Vorl::Network
