#include "net/records/GameSessionRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl {

VORL_RECORD_IMPL(MiniGamePlayerResult, VoiceChannelInfo, MiniGameClientData, MiniGamePlayerData, MiniGameServerData,
                 MiniGameSessionData)

}  // namespace Vorl
