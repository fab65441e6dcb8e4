/*
 * Implements the records declared in the header; SocketResponseBase, which marks itself inline, is
 * not listed.
 */
#include "net/backend/SocketRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Network {

VORL_RECORD_IMPL(IChannelData, SessionStart::Response, SessionStart, Ping::Response, Ping, ChannelSubscribeResponse,
                 ChannelSubscribe, RoomChangeResponse, RoomChange, RoomExit)

}  // namespace Vorl::Network
