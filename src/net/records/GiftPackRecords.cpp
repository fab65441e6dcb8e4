/*
 * Applies the record implementation macro to the four gift pack records.
 */
#include "net/records/GiftPackRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl {

VORL_RECORD_IMPL(GiftPack, PersonalMessageGiftPack, GiftGoodsPack, GiftReceiver)

}  // namespace Vorl
