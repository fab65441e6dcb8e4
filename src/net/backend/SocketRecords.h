#pragma once
// The push events that answer the client's own socket messages ("session.start", "ping.send",
// "channel.subscribe", "room.change", "room.exit") and the bases of channel snapshots.

#include <cstdint>
#include <optional>
#include <string>

#include "net/backend/ServerRecords.h"
#include "net/records/OffersRecords.h"

namespace Vorl::Network {

// The answer part of a socket message's echo, generic over its result.
template <class T>
struct SocketResponseBase {
  T result{};
};
template <class T>
SocketResponseBase<T>* VorlRecordTag(const SocketResponseBase<T>*) {
  return nullptr;
}
template <class T>
constexpr const char* VorlRecordName(const SocketResponseBase<T>*) {
  return "SocketResponseBase";
}
template <class T>
void VorlRecordBase(const SocketResponseBase<T>*) {}
template <class T>
constexpr bool VorlRecordInline(const SocketResponseBase<T>*) {
  return true;
}
template <class T>
constexpr auto VorlRecordFields(const SocketResponseBase<T>*) {
  using Self = SocketResponseBase<T>;
  return std::make_tuple(VORL_FIELD(result));
}

// Base of the snapshots that a "channel.subscribe" answer carries (roulette, truth-or-dare, spy).
class IChannelData {
 public:
  virtual ~IChannelData() = default;
};
VORL_RECORD(IChannelData)

// Base of the game states that the channel connections keep.
class AChannelData {
 public:
  virtual ~AChannelData() = default;
};

// The snapshot kinds of a "channel.subscribe" answer.
struct ChannelSubscribeDataType {
  static constexpr const char* fruitRoulette = "fruitRoulette";
  static constexpr const char* TOD = "tod";
  static constexpr const char* spyGame = "spyGame";
};

// The server's confirmation of the socket session start.
struct SessionStart : IEvent {
  static constexpr const char* kMethodName = "session.start";
  struct Response {
    std::string sessionId;
    uint64_t userId = 0;
  };
  std::optional<Response> response;
  std::optional<ServerResponseUserStatus> status;
};
VORL_RECORD(SessionStart::Response, VORL_FIELD_AS(sessionId, "sid"), VORL_FIELD(userId))
VORL_RECORD_DERIVED(SessionStart, IEvent, VORL_FIELD(response), VORL_FIELD(status))

// The server's echo of a ping, with the sales it knows of.
struct Ping : IEvent {
  static constexpr const char* kMethodName = "ping.send";
  struct Response {
    std::optional<SalesInfo> salesInfo;
  };
  std::optional<Response> response;
  std::optional<ServerResponseMaintenance> maintenance;
};
VORL_RECORD(Ping::Response, VORL_FIELD_AS(salesInfo, "result"))
VORL_RECORD_DERIVED(Ping, IEvent, VORL_FIELD(response), VORL_FIELD(maintenance))

// The answer of a channel subscription: the snapshot's kind and the snapshot as JSON text.
struct ChannelSubscribeResponse {
  std::string type;
  std::string contextData;
};
VORL_RECORD(ChannelSubscribeResponse, VORL_FIELD(type), VORL_FIELD(contextData))

struct ChannelSubscribe : IEvent {
  static constexpr const char* kMethodName = "channel.subscribe";
  std::optional<ChannelSubscribeResponse> response;
};
VORL_RECORD_DERIVED(ChannelSubscribe, IEvent, VORL_FIELD(response))

struct RoomChangeResponse : ServerResponseErrorBase {};
VORL_RECORD_DERIVED(RoomChangeResponse, ServerResponseErrorBase)

struct RoomChange : IEvent {
  static constexpr const char* kMethodName = "room.change";
  std::optional<RoomChangeResponse> response;
};
VORL_RECORD_DERIVED(RoomChange, IEvent, VORL_FIELD(response))

struct RoomExit : IEvent {
  static constexpr const char* kMethodName = "room.exit";
  std::optional<SocketResponseBase<bool>> response;
};
VORL_RECORD_DERIVED(RoomExit, IEvent, VORL_FIELD(response))

}  // namespace Vorl::Network
