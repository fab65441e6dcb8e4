/*
 * Builds the JSON of the two room messages: "id" and "method" come from the base accessors, which
 * ask the derived class for its name, and the record goes under "data".
 */
#include "net/backend/SocketMessages.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Network {

Records::Json RoomChangeData::ToJson() const {
  return Records::Json{{"id", id()}, {"method", method()}, {"data", Records::ToJson(data)}};
}

Records::Json RoomExitData::ToJson() const {
  return Records::Json{{"id", id()}, {"method", method()}, {"data", Records::ToJson(data)}};
}

VORL_RECORD_IMPL(RoomChangeMessageData, RoomExitMessageData, SocketStartSessionMessage, SocketStartSessionData,
                 PingDataStatus, PingData, ChannelData, ChannelSubscribeData)

}  // namespace Vorl::Network
