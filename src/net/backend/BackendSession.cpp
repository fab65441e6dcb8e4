#include "net/backend/BackendSession.h"

#include <locale>
#include <map>
#include <memory>
#include <sstream>

#include <simdjson.h>

#include "analytics/AppsFlyerInit.h"
#include "analytics/ChannelUtils.h"
#include "analytics/ErrorsKeys.h"
#include "analytics/LogKeys.h"
#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/utils/common/AppUtils.h"
#include "core/utils/common/Resolution.h"
#include "core/utils/common/SystemInfoEx.h"
#include "net/backend/BackendPlayerState.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/Preferences.h"
#include "engine/loop/Time.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebSocket.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendConnectionSettings.h"
#include "net/backend/LogMask.h"
#include "core/mapping/RecordWriter.h"
#include "net/records/ChannelSnapshotRecords.h"
#include "net/records/PushEventTable.h"

namespace Vorl::Network {

using Merovint::Utils::ProgressState;
using Merovint::Utils::ProgressStatePtr;

namespace {

BackendConnectionSettings* Settings() { return BackendConnectionSettings::instance(); }

bool Verbose() {
  auto* s = BackendConnectionSettings::hasInstance() ? Settings() : nullptr;
  return s && s->socketsVerboseLogging;
}

template <class F>
auto Get(const F& f, decltype(f()) fallback) {
  return f ? f() : fallback;
}

// The "method" of a message frame; empty when the text is no frame or names none.
std::string SessionFrameMethod(const std::string& frame) {
  simdjson::dom::parser parser;
  simdjson::dom::element root;
  if (parser.parse(frame).get(root) || !root.is_object()) return {};
  std::string_view method;
  if (root["method"].get(method)) return {};
  return std::string(method);
}

// Which replies to the client's own socket messages count: a "session.start" reply only while
// its start waits (a reply carrying another start's id, or any reply once the start has ended,
// confirms nothing; a reply without an id is the waiting start's, the only one there is), and a
// "room.change", "room.exit" or "channel.subscribe" reply only while such a message sent on this
// socket waits for one, each reply answering one message.
struct SessionStrayReplies {
  const std::string* sessionStartId;
  std::shared_ptr<std::map<std::string, int>> awaited = std::make_shared<std::map<std::string, int>>();

  static bool IsAwaitedMethod(const std::string& method) {
    return method == RoomChange::kMethodName || method == RoomExit::kMethodName || method == ChannelSubscribe::kMethodName;
  }
  void Sent(const std::string& frame) const {
    if (const std::string method = SessionFrameMethod(frame); IsAwaitedMethod(method)) ++(*awaited)[method];
  }
  void Forget() const { awaited->clear(); }
  bool operator()(const std::string& method, const std::string& id) const {
    if (IsAwaitedMethod(method)) {
      auto waiting = awaited->find(method);
      if (waiting == awaited->end() || waiting->second <= 0) return true;
      --waiting->second;
      return false;
    }
    if (method != SessionStart::kMethodName) return false;
    return sessionStartId->empty() || (!id.empty() && id != *sessionStartId);
  }
};

}  // namespace

BackendSession::BackendSession() {
  _dispatch.RegisterTable([](auto&& v) { VisitPushEvents(v); });
  _dispatch.RegisterChannelDataType<Events::FruitRouletteStateData>(ChannelSubscribeDataType::fruitRoulette);
  _dispatch.RegisterChannelDataType<Events::ToDStateData>(ChannelSubscribeDataType::TOD);
  _dispatch.RegisterChannelDataType<Events::SpyStateData>(ChannelSubscribeDataType::spyGame);
  _dispatch.OnRecordOfType<SessionStart>([this](const SessionStart& e) { OnSocketSessionStartReceived(e); });
  _dispatch.OnRecordOfType<ChannelSubscribe>([this](const ChannelSubscribe& e) {
    const std::string kind = e.response ? e.response->type : std::string();
    const std::string context = e.response ? e.response->contextData : std::string();
    _dispatch.DeliverChannelSnapshot(kind, context);
  });
  auto& hooks = _dispatch.hooks();
  hooks.isMaintenance = [this] { return _env.isMaintenance && _env.isMaintenance(); };
  hooks.disconnect = [this] { Disconnect(); };
  hooks.socketError = [this](const std::string& e) { _socketConnectionError = e; };
  hooks.sendError = [](const std::string& key, const std::string& value) { Statistic::SendError(key, value); };
  hooks.isStrayReply = SessionStrayReplies{&_sessionStartId};
  hooks.statisticsProbability = [this] { return _env.statisticsProbability ? _env.statisticsProbability() : 0.0; };
  hooks.sampledStatistic = [](const std::string& method, const std::string& place, double p) {
    std::ostringstream probability;
    probability.imbue(std::locale::classic());
    probability << p;
    Statistic::SendWithProb(LogKeys::socketReceived, static_cast<float>(p), method, place, probability.str());
  };
  _pingListener = BackendEventDispatch::Listener<Ping>::Guarded(std::weak_ptr<void>(_life),
                                                               [this](const Ping& p) { PingDataReceived(p); });
}

BackendSession::~BackendSession() {
  BackendEventDispatch::RemoveListener<Ping>(_pingListener);
  _socket.reset();
}

void BackendSession::ListenToPingEcho() {
  // The echo is heard like any other event, so it is held too while the full data loads. Added
  // once per client; a second set-up does not add it twice.
  BackendEventDispatch::RemoveListener<Ping>(_pingListener);
  BackendEventDispatch::AddEventsListener<Ping>(_pingListener);
}

BackendConnection& BackendSession::Owner() { return static_cast<BackendConnection&>(*this); }

void BackendSession::SetupSessionDependencies(SessionEnvironment environment) { _env = std::move(environment); }

bool BackendSession::isSocketOpen() const { return _socket && _socket->isOpen(); }

std::string BackendSession::_fbSocnetId() const {
  auto it = _env.fbSocnetIds.find(ServerRequestBase::AppBundleId());
  return it == _env.fbSocnetIds.end() ? "fb" : it->second;
}

std::string BackendSession::_socnetId() const {
  switch (Get(_env.currentSocnet, SocnetType::Disconnected)) {
    case SocnetType::VKontakte: return "vk";
    case SocnetType::Odnoklassninki: return "ok";
    case SocnetType::Facebook: return _fbSocnetId();
    case SocnetType::Google: return "gg";
    case SocnetType::MobileDevice: return "md";
    case SocnetType::Apple: return "ai";
    case SocnetType::Auth: return "auth";
    default: return "fb";
  }
}

std::string BackendSession::_platformId() const {
  const std::string platform = engine::DeviceInfo::platform();
  if (platform == "IOS") return "ios";
  if (platform == "Android" && !_env.mainEditionBundleId.empty() &&
      ServerRequestBase::AppBundleId() == _env.mainEditionBundleId)
    return "vorl_vorl_ostrel_android";
  return "android";
}

std::string BackendSession::_lastUserId() { return engine::Preferences::GetString("userId", "0"); }

// ---- Connect sequence

engine::Routine BackendSession::Reconnect(ProgressStatePtr state) {
  auto& owner = Owner();
  Logg::Log("Backend: reconnecting...");
  owner.SetCurrentState(BackendConnection::State::Connecting);
  auto* settings = Settings();
  if (settings && settings->testConnectionFail) {
    state->OnFailed("test");
    owner.SetCurrentState(BackendConnection::State::Disconnected);
    co_return;
  }
  struct Step {
    float weight;
    const char* statistic;
    const char* mark;
  };
  const Step steps[] = {{0.3f, ErrorsKeys::cantConnectSockets, "Sockets opened"},
                        {0.3f, ErrorsKeys::cantStartSession, "Started session"},
                        {0.4f, ErrorsKeys::cantStartSocketSession, "Sockets started session"}};
  for (int i = 0; i < 3; ++i) {
    auto child = state->SubProgress(steps[i].weight);
    engine::Routine step = i == 0 ? OpenSockets(child, true) : i == 1 ? StartSession(child) : SocketsStartSession(child);
    co_await state->SafeContinue(std::move(step));
    if (state->isFailed()) {
      Statistic::SendError(steps[i].statistic, LogMask::Text(state->error()));
      owner.SetCurrentState(BackendConnection::State::Disconnected);
      co_return;
    }
    if (_env.trackLoadingTime) _env.trackLoadingTime(steps[i].mark);
  }
  owner.SetCurrentState(BackendConnection::State::Connected);
  onConnected.Invoke();
  Logg::Log("Backend: connected!");
  state->Complete();
}

engine::Routine BackendSession::OpenSockets(ProgressStatePtr state, bool resetSocketCoroutines) {
  CloseSockets();
  if (Verbose()) Logg::Log("Opening sockets...");
  auto* settings = Settings();
  // Messages sent on the last socket are answered there or never.
  if (auto* replies = _dispatch.hooks().isStrayReply.target<SessionStrayReplies>()) replies->Forget();
  _socket = std::make_unique<engine::WebSocket>(settings ? settings->socketUrl() : std::string());
  // The wait belongs to this open only; a later error of the same socket must not write onto a
  // state that has already completed.
  auto done = std::make_shared<bool>(false);
  std::weak_ptr<void> life = _life;
  _socket->onOpen = [this, done, resetSocketCoroutines, life] {
    if (life.expired()) return;
    if (Verbose()) Logg::Log("Sockets opened");
    if (resetSocketCoroutines) {
      StopLoops();
      StartLoops();
    }
    *done = true;
  };
  _socket->onError = [state, done](const engine::WebSocketError& e) {
    std::string text = !e.body.empty() ? e.body + ", Status: " + std::to_string(e.httpStatus)
                                       : (!e.message.empty() ? e.message : std::string("sockets unknown error"));
    Logg::LogError("Failed to connect sockets:" + text);
    if (*done) return;
    state->OnFailed(text);
    *done = true;
  };
  _socket->onMessage = [this, life](const std::string& m) {
    if (!life.expired()) ReceiveSocketMessage(m);
  };
  _socket->Connect();
  auto answered = [done] { return *done; };
  co_await engine::WaitUntil(answered);
  state->Complete();
}

void BackendSession::CloseSockets() {
  if (_socket && _socket->isOpen()) {
    _socket->Close();
    StopLoops();
    if (Verbose()) Logg::Log("Sockets closed");
  }
}

void BackendSession::Disconnect() {
  Owner().SetCurrentState(BackendConnection::State::Disconnected);
  if (_socket) _socket->Close();
  StopLoops();
}

void BackendSession::EndSocketSession() {
  Disconnect();
  if (_socket) {
    _socket->onOpen = nullptr;
    _socket->onError = nullptr;
    _socket->onMessage = nullptr;
    _socket->onClose = nullptr;
    _socket.reset();
  }
  _queuedMessages.clear();
  if (auto* replies = _dispatch.hooks().isStrayReply.target<SessionStrayReplies>()) replies->Forget();
  _sessionStartId.clear();
  _sessionId.clear();
  _sessionUserId = 0;
  _socketConnectionError.clear();
  _dispatch.DropHeldEvents();
}

engine::Routine BackendSession::StartSession(ProgressStatePtr state) {
  SessionStartRequest request;
  request.sex = Get(_env.isDatingAppMode, false) ? 1 : 3;
  const auto user = Get(_env.meUser, std::optional<SocialUser>());
  if (!user) {
    state->OnFailed("SocialNetwork.instance.meUser is null");
    state->Complete();
    co_return;
  }
  std::string tags;
  for (const auto& t : Get(_env.experimentTags, std::vector<std::string>())) tags += (tags.empty() ? "" : ",") + t;
  request.tags = tags;
  request.socialId = user->socialId;
  request.accessToken = user->accessToken;
  request.locale = Get(_env.languageId, std::string());
  request.clientVersionName = Get(_env.versionCurrent, std::string());
  request.clientEngine = "ostrel";
  request.platformId = _socnetId();
  request.timezone = engine::WebRequest::EscapeURL(Utils::AppUtils::timezone());
  request.userDateTime = engine::WebRequest::EscapeURL(Utils::AppUtils::userDateTime());
  request.deviceId = ChannelUtils::deviceUid();
  request.clientDevice = engine::WebRequest::EscapeURL(engine::DeviceInfo::deviceModel());
  request.systemVersion = Utils::SystemInfoEx::GetOsVersion();
  request.gpsAdId = Get(_env.gpsAdId, std::string());
  request.appsFlyerUserId = _env.appsFlyerId ? _env.appsFlyerId() : AppsFlyerStatistic::GetAppsFlyerId();
  request.appsFlyerData = _env.appsFlyerData ? _env.appsFlyerData() : AppsFlyerStatistic::GetConversionData();

  auto child = state->SubProgressWithResult<std::shared_ptr<SessionStartResponse>>(0.9f);
  co_await state->SafeContinue(Owner().SendServerRequestAsync<SessionStartRequest, SessionStartResponse>(child, request));
  if (child->isFailed()) {
    state->Complete();
    co_return;
  }
  const auto& response = child->result();
  IBackendPlayerState* playerStats = Owner().playerState();
  if (!response) {
    state->OnFailed("result is null, " + child->error());
  } else if (!playerStats) {
    state->OnFailed("_playerStats is null");
  } else if (!state->isFailed()) {
    playerStats->TakeSessionStart(*response);
    _dispatch.SetWaitingFullDataLoading(!response->isDisableEventQueue);
    _sessionUserId = response->userId;
    engine::Preferences::SetString("userId", std::to_string(response->userId));
    Logg::Log("Session started");
    if (response->isNew) {
      AppsFlyerStatistic::SendRegistrationData(response->userId);
      FirebaseStatistic::SendRegistrationData(response->userId);
      if (_env.sendLoadingProgress) _env.sendLoadingProgress("new user");
    }
  } else {
    state->OnFailed(child->error());
  }
  state->Complete();
}

engine::Routine BackendSession::SocketsStartSession(ProgressStatePtr state) {
  const auto user = Get(_env.meUser, std::optional<SocialUser>());
  if (!user) {
    state->OnFailed("Social network user is null!");
    co_return;
  }
  SocketStartSessionData message;
  auto& d = message.data;
  d.accessToken = user->accessToken;
  d.socialId = user->socialId;
  d.clientBuildType = BackendConnectionSettings::kDebugBuild ? "debug" : "release";
  d.clientPlatform = _platformId();
  d.clientVersionName = Get(_env.versionCurrent, std::string());
  d.locale = Get(_env.languageId, std::string());
  d.platformId = _socnetId();
  d.resolution = _env.resolutionName ? _env.resolutionName() : Utils::Resolution::currentLowerName();
  d.timezone = engine::WebRequest::EscapeURL(Utils::AppUtils::timezone());
  d.userDateTime = engine::WebRequest::EscapeURL(Utils::AppUtils::userDateTime());
  d.clientDevice = engine::WebRequest::EscapeURL(engine::DeviceInfo::deviceModel());
  d.gpsAdId = Get(_env.gpsAdId, std::string());
  d.appsFlyerUserId = _env.appsFlyerId ? _env.appsFlyerId() : AppsFlyerStatistic::GetAppsFlyerId();
  d.bundleId = ServerRequestBase::AppBundleId();
  // Acting as another player is a tester's tool: only a debug build sends it.
  if (auto* settings = Settings(); BackendConnectionSettings::kDebugBuild && settings &&
                                   settings->requestsAdditionalHeaderKey == BackendConnectionSettings::kBecomeHeaderKey)
    d.becomeId = settings->requestsAdditionalHeaderValue;
  _socketsConnectionWaiter = std::make_shared<Merovint::Utils::WaitCallback>();
  _socketConnectionError.clear();
  _sessionStartId = message.id;
  SendSocketsMessage(Records::ToJson(message).dump());

  double waited = 0;
  auto waiter = _socketsConnectionWaiter;
  // However the wait ends, a later reply answers nothing; a newer start has its own id.
  struct EndWait {
    BackendSession* self;
    std::string id;
    ~EndWait() {
      if (self->_sessionStartId == id) self->_sessionStartId.clear();
    }
  } endWait{this, message.id};
  while (waiter->keepWaiting() && waited < 60.0) {
    co_await engine::WaitForFrameEnd();
    waited += engine::Time::deltaTime();
    // A socket closed under the start (a maintenance notice, a disconnect) never answers it: the
    // attempt fails now rather than at the wait's end, so the caller's next try comes at once.
    if (waiter->keepWaiting() && (!_socket || !_socket->isOpen())) {
      state->OnFailed("The socket closed before its session started");
      state->Complete();
      co_return;
    }
    if (!_socketConnectionError.empty()) {
      state->OnFailed(_socketConnectionError);
      state->Complete();
      co_return;
    }
  }
  if (waiter->keepWaiting())
    state->OnFailed("Sockets start session timeout or error, see log for more info");
  else
    Logg::Log("Sockets session started");
  SendQueuedMessages();
  onSessionSocketStarted.Invoke();
  state->Complete();
}

void BackendSession::OnSocketSessionStartReceived(const SessionStart& data) {
  // The reply answers the waiting start (strays never get here); a second reply to it is a stray.
  _sessionStartId.clear();
  if (data.response) _sessionId = data.response->sessionId;
  if (_socketsConnectionWaiter) _socketsConnectionWaiter->Continue();
  if (data.response) engine::Preferences::SetString("userId", std::to_string(data.response->userId));
  RestartPresence();
}

// The presence samples come from the player state unless the environment supplies its own.
std::string BackendSession::PresenceJson() {
  if (_env.presenceStatusJson) return _env.presenceStatusJson();
  if (auto* stats = Owner().playerState()) return stats->PresenceStatusJson();
  return "{}";
}

void BackendSession::RestartPresence() {
  if (_env.restartPresenceStatus) _env.restartPresenceStatus();
  else if (auto* stats = Owner().playerState()) stats->RestartPresenceStatus();
}

// ---- Outgoing messages

void BackendSession::SendSocketsMessage(const std::string& msg) {
  if (_socket && _socket->isOpen()) {
    if (Verbose()) Logg::LogWarning(">> Socket send msg:" + LogMask::Json(msg));
    if (auto* replies = _dispatch.hooks().isStrayReply.target<SessionStrayReplies>()) replies->Sent(msg);
    _socket->SendText(msg);
    return;
  }
  _queuedMessages.push_back(msg);
  Logg::LogWarning("Can't send socket message - isn't opened. Put message into queue...");
}

void BackendSession::SendSocketsMessage(const SocketMessageBase& message) { SendSocketsMessage(message.ToJson().dump()); }

void BackendSession::SendQueuedMessages() {
  auto queued = std::move(_queuedMessages);
  _queuedMessages.clear();
  for (const auto& m : queued) SendSocketsMessage(m);
}

void BackendSession::SendFakeSocketMessageSelf(const std::string& msg) {
  Logg::LogWarning("Fake Socket message sended: " + LogMask::Json(msg));
  ReceiveSocketMessage(msg);
}

void BackendSession::ReceiveSocketMessage(const std::string& msg) {
  // The debug and logging switches are read per message: a tester may flip them while connected.
  auto& hooks = _dispatch.hooks();
  const auto* settings = BackendConnectionSettings::hasInstance() ? Settings() : nullptr;
  hooks.testSocketMessageFail = settings && settings->testSocketMessageFail;
  hooks.verboseSocketLogging = settings && settings->socketsVerboseLogging;
  _dispatch.OnSocketsRecieved(msg);
}

void BackendSession::TestSocketsDisconnect() {
  Logg::Log("Test socket closing");
  if (_socket) _socket->Close();
}

// ---- Ping and watchdog

void BackendSession::StopLoops() {
  Owner().StopRoutine(_pingSocketsCoroutine);
  Owner().StopRoutine(_checkSocketsCoroutine);
  _pingSocketsCoroutine = {};
  _checkSocketsCoroutine = {};
}

void BackendSession::StartLoops() {
  _pingSocketsCoroutine = Owner().StartRoutine(PingSocketsCoroutine());
  _checkSocketsCoroutine = Owner().StartRoutine(CheckSocketsConnectionCoroutine());
}

engine::Routine BackendSession::PingSocketsCoroutine() {
  int counter = 0;
  for (;;) {
    auto* settings = Settings();
    co_await engine::WaitSeconds(settings ? settings->socketPingDelay : 60.0f);
    ++counter;
    if (Verbose()) Logg::Log("Socket - ping! " + std::to_string(engine::Time::time()));
    PingData ping;
    if (counter % 5 == 0 && getPingData) {
      if (auto data = getPingData()) ping.data = *data;
    }
    ping.data.presenceStatus = PresenceJson();
    SendSocketsMessage(Records::ToJson(ping).dump());
    RestartPresence();
  }
}

engine::Routine BackendSession::CheckSocketsConnectionCoroutine() {
  for (;;) {
    co_await engine::WaitSeconds(1.0);
    if ((_socket && _socket->isOpen()) || Owner().currentState() != BackendConnection::State::Connected) continue;
    Logg::LogWarning("Unexpected sockets disconnection! Trying to reconnect");
    auto p = std::make_shared<ProgressState>();
    co_await p->SafeContinue(OpenSockets(p->SubProgress(0.5f), false));
    if (p->isFailed()) {
      Owner().OnErrorOccured();
      continue;
    }
    Logg::LogWarning("Connection opened");
    co_await p->SafeContinue(SocketsStartSession(p->SubProgress(0.5f)));
    if (p->isFailed())
      Owner().OnErrorOccured();
    else
      Logg::LogWarning("Session restarted");
  }
}

void BackendSession::PingDataReceived(const Ping& pingData) {
  if (pingData.maintenance) Owner().onMaintenance.Invoke(pingData.maintenance->seconds);
  onPingDataReceived.Invoke(pingData);
}

void BackendSession::SessionUpdate() {
  auto* settings = BackendConnectionSettings::hasInstance() ? Settings() : nullptr;
  if (settings && settings->testSocketsDisconnect) {
    settings->testSocketsDisconnect = false;
    TestSocketsDisconnect();
  }
}

}  // namespace Vorl::Network
