/*
 * Implements the mappings of the poll records, innermost answer first, and two configs.
 */
#include "net/records/PollRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(VoteAnswerInfo, VoteItemInfo, VoteConfig, RequestVorlPassConfig, RedesignConfig)

}  // namespace Vorl::Config
