/*
 * Invokes the record implementation macro for the account, moderation and interview records.
 */
#include "data/config/AccountRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(AuthInfoConfig, FacebookLoginWarningConfig, AuthConfig, BanTimers, ModerationConfig, InterviewConfig)

}  // namespace Vorl::Config
