/*
 * Implements the record mappings of the chat settings, nested ones included.
 */
#include "data/config/MessengerConfigRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(ChatStackConfig, ChatCustomAutoScrollConfig, ChatQuizConfig, ChatAdminMessagesConfig)

}  // namespace Vorl::Config
