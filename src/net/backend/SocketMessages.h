/*
 * Describes outgoing messages in two styles. The room messages are classes that take their data in
 * the constructor, get their name from methodName and write themselves through ToJson. Session
 * start, ping and channel subscription are plain records whose default member values supply "id"
 * and "method", so the sender fills in "data" and leaves those two alone.
 */
#pragma once
// The messages the client sends over the websocket. Each is {"id", "method", "data"}; no other
// outgoing message exists. Their JSON is written in SocketMessages.cpp (the value needs
// core/mapping/RecordWriter.h).

#include <map>
#include <string>

#include "engine/device/Guid.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Network {

// Base of the room messages: "id" and "method" both repeat the method name.
class SocketMessageBase {
 public:
  virtual ~SocketMessageBase() = default;
  std::string id() const { return methodName(); }
  std::string method() const { return methodName(); }
  virtual Records::Json ToJson() const = 0;

 protected:
  // The single source of the name; a new room message overrides this and ToJson.
  virtual std::string methodName() const = 0;
};

struct RoomChangeMessageData {
  bool isForeign = false;
  bool isVoice = false;
  int roomPlayType = 0;
  std::optional<std::string> channelName;
};
VORL_RECORD(RoomChangeMessageData, VORL_FIELD_AS(isForeign, "is_foreign"), VORL_FIELD(isVoice), VORL_FIELD(roomPlayType),
            VORL_FIELD(channelName))

class RoomChangeData : public SocketMessageBase {
 public:
  // The braces fill the record in its declaration order. Swapping isForeign and isVoice there
  // would still compile and would exchange their values.
  RoomChangeData(bool isForeign, bool isVoice, int roomPlayType, std::optional<std::string> channelName)
      : data{isForeign, isVoice, roomPlayType, std::move(channelName)} {}
  // Const, so a message cannot change once built and cannot be assigned over; make a new one for
  // each change of room.
  const RoomChangeMessageData data;
  Records::Json ToJson() const override;

 protected:
  std::string methodName() const override { return "room.change"; }
};

enum class RoomExitReasonType { Default = 0, UserAfk = 1 };
VORL_ENUM_NAMES(RoomExitReasonType, Default, UserAfk)

struct RoomExitMessageData {
  bool now = false;
  RoomExitReasonType reasonType = RoomExitReasonType::Default;
  std::string presenceStatus;
  std::optional<std::string> channelName;
};
VORL_RECORD(RoomExitMessageData, VORL_FIELD_AS(now, "exit_now"), VORL_FIELD(reasonType), VORL_FIELD(presenceStatus), VORL_FIELD(channelName))

class RoomExitData : public SocketMessageBase {
 public:
  // An immediate exit drops the presence status: now = true with "online" stores an empty string,
  // while now = false keeps "online".
  RoomExitData(bool now, RoomExitReasonType reasonType, std::string presenceStatus, std::optional<std::string> channelName)
      : data{now, reasonType, now ? std::string() : std::move(presenceStatus), std::move(channelName)} {}
  const RoomExitMessageData data;
  Records::Json ToJson() const override;

 protected:
  std::string methodName() const override { return "room.exit"; }
};

// "session.start": its id is a fresh GUID for every start.
struct SocketStartSessionMessage {
  std::string accessToken;
  std::string clientEngine = "ostrel";
  std::string clientBuildType;
  std::string clientPlatform;
  std::string clientVersionName;
  std::string locale;
  std::string platformId;
  std::string resolution;
  std::string socialId;
  std::string timezone;
  std::string userDateTime;
  std::string clientDevice;
  std::string gpsAdId;
  std::string appsFlyerUserId;
  std::string becomeId;
  // Starts empty, unlike the bundleId of ServerRequestBase, which its constructor fills; whoever
  // builds the message must set it.
  std::string bundleId;
};
VORL_RECORD(SocketStartSessionMessage, VORL_FIELD(accessToken), VORL_FIELD(clientEngine), VORL_FIELD(clientBuildType),
            VORL_FIELD(clientPlatform), VORL_FIELD(clientVersionName), VORL_FIELD(locale), VORL_FIELD(platformId),
            VORL_FIELD(resolution), VORL_FIELD(socialId), VORL_FIELD(timezone), VORL_FIELD(userDateTime),
            VORL_FIELD(clientDevice), VORL_FIELD(gpsAdId), VORL_FIELD(appsFlyerUserId), VORL_FIELD(becomeId),
            VORL_FIELD_AS(bundleId, "bundle_id"))

struct SocketStartSessionData {
  SocketStartSessionMessage data;
  // Evaluated for each newly constructed object. A copy keeps the id of its source, so construct a
  // new object for every start.
  std::string id = engine::NewGuid();
  std::string method = "session.start";
};
VORL_RECORD(SocketStartSessionData, VORL_FIELD(data), VORL_FIELD(id), VORL_FIELD(method))

// The sale states the client knows, sent with every fifth ping.
struct PingDataStatus {
  // VORL_FIELD is given no separate wire name, so these members carry the spelling used in the
  // JSON; renaming one changes the message.
  std::string presenceStatus;
  int magicbox = 0;
  int x2_stickers = 0;
  int x2_league = 0;
  int x2_clan = 0;
  int x2_contest = 0;
  int league_points_bonus = 0;
};
VORL_RECORD(PingDataStatus, VORL_FIELD(presenceStatus), VORL_FIELD(magicbox), VORL_FIELD(x2_stickers), VORL_FIELD(x2_league),
            VORL_FIELD(x2_clan), VORL_FIELD(x2_contest), VORL_FIELD(league_points_bonus))

struct PingData {
  std::string id = "ping.send";
  std::string method = "ping.send";
  // A ping left as constructed holds an empty presenceStatus and zero for each sale state.
  PingDataStatus data;
};
VORL_RECORD(PingData, VORL_FIELD(id), VORL_FIELD(method), VORL_FIELD(data))

struct ChannelData {
  std::string channelName;
};
VORL_RECORD(ChannelData, VORL_FIELD(channelName))

struct ChannelSubscribeData {
  // Equal to the method, so it does not tell two subscriptions apart; the channel name in "data"
  // does.
  std::string id = "channel.subscribe";
  std::string method = "channel.subscribe";
  ChannelData data;
};
VORL_RECORD(ChannelSubscribeData, VORL_FIELD(id), VORL_FIELD(method), VORL_FIELD(data))

}  // namespace Vorl::Network
