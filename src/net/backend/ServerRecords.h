#pragma once
// The bases every wire record derives from, the envelope of HTTP answers, and the records of the
// session itself (HTTP session start, socket messages and their answers). Only declarations of the
// JSON libraries: nearly every source sees this header.

#include <optional>
#include <string>
#include <vector>

#include "net/backend/RoomStatus.h"
#include "core/mapping/FileVorl.h"
#include "core/mapping/RecordMapping.h"

namespace simdjson::dom {
class element;
}

namespace Vorl::Network {

enum class HTTPMethod { Get = 0, Post = 1 };
VORL_ENUM_NAMES(HTTPMethod, Get, Post)

// Which of the two request properties a POST body leaves out.
enum class RequestHides { None = 0, HttpMethod = 1, RequestName = 2, Both = 3 };

// Base of every request record. `bundleId` travels with every request as "bundle_id".
class ServerRequestBase {
 public:
  ServerRequestBase() : bundleId(AppBundleId()) {}
  virtual ~ServerRequestBase() = default;

  // The path appended to the server URL, such as "api/room/answer".
  virtual std::string requestName() const = 0;
  virtual HTTPMethod httpMethod() const { return HTTPMethod::Get; }
  virtual RequestHides hides() const { return RequestHides::None; }
  // True for a request whose requestName is a whole URL.
  virtual bool isFullUrl() const { return false; }

  std::string bundleId;

  // The app's bundle name: the device facts' bundle identifier, unless a test has set its own.
  static std::string AppBundleId();
  // Tests: a fixed bundle name in place of the device's; an empty one returns to the device's.
  static void SetAppBundleId(std::string bundleId);
};
VORL_RECORD(ServerRequestBase, VORL_FIELD_AS(bundleId, "bundle_id"))

// A request whose name is a whole URL (proxy discovery).
class ServerFullUrlRequestBase : public ServerRequestBase {
 public:
  bool isFullUrl() const override { return true; }
};
VORL_RECORD_DERIVED(ServerFullUrlRequestBase, ServerRequestBase)

// Declares a request's path, method and hidden properties inside its class:
//   class FooRequest : public ServerRequestBase { public: VORL_REQUEST("api/foo", Post, None) int x = 0; };
#define VORL_REQUEST(path, method, hidden)                                                           \
  std::string requestName() const override { return path; }                                          \
  ::Vorl::Network::HTTPMethod httpMethod() const override { return ::Vorl::Network::HTTPMethod::method; } \
  ::Vorl::Network::RequestHides hides() const override { return ::Vorl::Network::RequestHides::hidden; }

// The JSON body of a POST request: its members and, unless hidden, "requestName" and "httpMethod".
// Written through the record's own writer (ServerRecords.cpp): a source that sends requests does
// not instantiate the JSON library. The JSON value needs core/mapping/RecordWriter.h.
Records::Json RequestBodyJsonOf(const Records::RecordOps& ops, const void* record, const ServerRequestBase& request);
std::string RequestBodyText(const Records::RecordOps& ops, const void* record, const ServerRequestBase& request);

template <class T>
auto RequestBodyJson(const T& request) {
  return RequestBodyJsonOf(VorlRecordOps(static_cast<const T*>(nullptr)), &request, request);
}
template <class T>
std::string RequestBodyText(const T& request) {
  return RequestBodyText(VorlRecordOps(static_cast<const T*>(nullptr)), &request, request);
}

// ---- Response bases

struct ServerResponseBase {
  bool success = false;
};
VORL_RECORD(ServerResponseBase, VORL_FIELD(success))

struct ServerResponseErrorBase : ServerResponseBase {
  std::string error;
};
VORL_RECORD_DERIVED(ServerResponseErrorBase, ServerResponseBase, VORL_FIELD(error))

// The answer of a request that spends coins or products. The server refuses it with an error
// status, or with an answer that says no ("success" or "result" false); the request then fails,
// so its caller's undo runs. An answer that says neither was taken.
struct PaidAnswer {
  std::optional<bool> success;
  std::optional<bool> result;
  bool refused() const { return success == false || result == false; }
};
VORL_RECORD(PaidAnswer, VORL_FIELD(success), VORL_FIELD(result))

// A success flag the backend client does not check.
struct AStatusResponse {
  bool success = false;
};
VORL_RECORD(AStatusResponse, VORL_FIELD(success))

// Response records that compute derived values after decoding.
class IOnDeserialized {
 public:
  virtual ~IOnDeserialized() = default;
  virtual void OnDeserialized() = 0;
};

struct ServerResponseUserStatus {
  int roomId = 0;
  uint64_t money = 0;
  uint32_t guestCount = 0;
  RoomStatus state = RoomStatus::None;
  bool superVip = false;
  uint64_t superVipFinishTime = 0;
  int totalUnreadedMessageCount = 0;
  int totalUnreadedMessageCountWard = 0;
};
VORL_RECORD(ServerResponseUserStatus, VORL_FIELD(roomId), VORL_FIELD(money), VORL_FIELD(guestCount), VORL_FIELD(state),
            VORL_FIELD_AS(superVip, "super_vip"), VORL_FIELD_AS(superVipFinishTime, "super_vip_finish_time"),
            VORL_FIELD_AS(totalUnreadedMessageCount, "total_unreaded_message_count"),
            VORL_FIELD_AS(totalUnreadedMessageCountWard, "total_unreaded_message_count_ward"))

struct ServerResponseMaintenance {
  int seconds = 0;
};
VORL_RECORD(ServerResponseMaintenance, VORL_FIELD(seconds))

struct ServerResponseNewVersionPopup {
  std::string title;
  std::string text;
  std::string buttonText;
  std::string url;
  std::string type;
  bool canClose = false;
};
VORL_RECORD(ServerResponseNewVersionPopup, VORL_FIELD(title), VORL_FIELD(text), VORL_FIELD(buttonText), VORL_FIELD(url),
            VORL_FIELD(type), VORL_FIELD(canClose))

// The envelope of every HTTP answer. A missing "status" reads as an all-zero status; an explicit
// null reads as none.
template <class T>
struct ServerResponseData {
  T response{};
  std::optional<ServerResponseUserStatus> status = ServerResponseUserStatus{};
  std::optional<ServerResponseMaintenance> maintenance;
  std::optional<ServerResponseNewVersionPopup> newVersionPopup;
};
template <class T>
ServerResponseData<T>* VorlRecordTag(const ServerResponseData<T>*) {
  return nullptr;
}
template <class T>
constexpr const char* VorlRecordName(const ServerResponseData<T>*) {
  return "ServerResponseData";
}
template <class T>
void VorlRecordBase(const ServerResponseData<T>*) {}
// Read where the request is made: the envelope's own four members are few, its response is read
// through the response record's own reader.
template <class T>
constexpr bool VorlRecordInline(const ServerResponseData<T>*) {
  return true;
}
template <class T>
constexpr auto VorlRecordFields(const ServerResponseData<T>*) {
  using Self = ServerResponseData<T>;
  return std::make_tuple(VORL_FIELD(response), VORL_FIELD(status), VORL_FIELD(maintenance), VORL_FIELD(newVersionPopup));
}

// ---- Push events

// Base of every push-event record. Each event class also declares
//   static constexpr const char* kMethodName = "method.name";
class IEvent {
 public:
  virtual ~IEvent() = default;
  // Called after the record was filled, with the raw "data" object of the message (does nothing
  // unless overridden).
  virtual void OnDeserialized(simdjson::dom::element data);
};
VORL_RECORD(IEvent)

// ---- The HTTP session start

class SessionStartRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/session", Post, None)
  std::string socialId;
  std::string accessToken;
  std::string locale;
  std::string platformId;
  std::string clientVersionName;
  std::string clientEngine;
  std::string tags;
  std::string timezone;
  std::string userDateTime;
  std::string deviceId;
  std::string clientDevice;
  std::string systemVersion;
  std::string gpsAdId;
  std::string appsFlyerUserId;
  std::string appsFlyerData;
  int sex = 0;
};
VORL_RECORD_DERIVED(SessionStartRequest, ServerRequestBase, VORL_FIELD(socialId), VORL_FIELD(accessToken),
                    VORL_FIELD(locale), VORL_FIELD(platformId), VORL_FIELD(clientVersionName), VORL_FIELD(clientEngine),
                    VORL_FIELD(tags), VORL_FIELD(timezone), VORL_FIELD(userDateTime), VORL_FIELD(deviceId),
                    VORL_FIELD(clientDevice), VORL_FIELD(systemVersion), VORL_FIELD(gpsAdId), VORL_FIELD(appsFlyerUserId),
                    VORL_FIELD(appsFlyerData), VORL_FIELD(sex))

struct SessionStartResponse {
  uint64_t userId = 0;
  std::string sid;
  bool isNew = false;
  bool isNeedSex = false;
  bool isLoadFullOptions = false;
  bool isLowAge = false;
  bool isNeedChooseGame = false;
  bool isDisableEventQueue = false;
};
VORL_RECORD(SessionStartResponse, VORL_FIELD(userId), VORL_FIELD(sid), VORL_FIELD_AS(isNew, "is_new"),
            VORL_FIELD(isNeedSex), VORL_FIELD_AS(isLoadFullOptions, "isDatingSim"), VORL_FIELD(isLowAge),
            VORL_FIELD(isNeedChooseGame), VORL_FIELD(isDisableEventQueue))

}  // namespace Vorl::Network
