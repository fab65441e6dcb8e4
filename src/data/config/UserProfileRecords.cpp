/*
 * Supplies the mapping code of the account facts record.
 */
#include "data/config/UserProfileRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(UserInfo)

}  // namespace Vorl::Config
