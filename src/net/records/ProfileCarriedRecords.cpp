/*
 * Expands VORL_RECORD_IMPL for the records declared in the header, with one call per namespace so
 * that each list can name its types unqualified.
 */
#include "net/records/ProfileCarriedRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl {

VORL_RECORD_IMPL(PersonalDialogSettings, VoiceMessageSettings, UserFactModel, PetBox)

}  // namespace Vorl

namespace Vorl::Network {

VORL_RECORD_IMPL(ActionTagData, ActionTagsData, RewardDescription, RewardData, StageInfo,
                 UserAdvancedRelationProgress)

}  // namespace Vorl::Network

namespace Vorl::Network::Events {

VORL_RECORD_IMPL(RelationProgressState, ButtonData, ProfileCompletionState)

}  // namespace Vorl::Network::Events
