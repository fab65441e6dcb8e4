#include "net/backend/SocketMessages.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Network {

VORL_RECORD_IMPL(RoomChangeMessageData, RoomExitMessageData, SocketStartSessionMessage, SocketStartSessionData,
                 PingDataStatus, PingData, ChannelData, ChannelSubscribeData)

}  // namespace Vorl::Network
