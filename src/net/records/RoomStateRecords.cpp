#include "net/records/RoomStateRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl {

VORL_RECORD_IMPL(RoomDecorInfo, RoomStartState::KickedUser, RoomStartState::AdditionalData, RoomStartState::Round,
                 RoomStartState::ChatMessage, RoomStartState::GameSettings, RoomStartState, TutorialData)

}  // namespace Vorl
