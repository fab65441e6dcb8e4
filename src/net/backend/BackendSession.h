#pragma once
// The connection side of the backend client: the connect sequence (websocket, HTTP session,
// socket session), the outgoing queue, the ping loop, the watchdog, and push-event dispatch.
// BackendConnection derives from it, so features call these on the backend client itself.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "core/reactive/ProgressState.h"
#include "core/reactive/WaitCallback.h"
#include "engine/loop/Routine.h"
#include "net/backend/BackendEventDispatch.h"
#include "net/backend/SocketMessages.h"
#include "net/backend/SocketRecords.h"
#include "net/records/AccountsRecords.h"

namespace engine {
class WebSocket;
}

namespace Vorl::Network {

class BackendConnection;

// The login provider's kinds, shared with the login facade.
using SocnetType = ::Vorl::SocnetType;

struct SocialUser {
  std::string socialId;
  std::string accessToken;
};

// What the session needs of login, configuration, localisation and start-up. The composition root
// fills it; an empty function reads as "nothing known" (no signed-in user, no tags, ...).
struct SessionEnvironment {
  std::function<std::optional<SocialUser>()> meUser;
  std::function<SocnetType()> currentSocnet;
  std::function<std::string()> languageId;
  std::function<std::string()> versionCurrent;
  std::function<std::vector<std::string>()> experimentTags;
  std::function<std::string()> gpsAdId;
  std::function<std::string()> appsFlyerId;
  std::function<std::string()> appsFlyerData;
  std::function<bool()> isDatingAppMode;
  std::function<std::string()> resolutionName;  // the current density bucket, lower case
  std::function<std::string()> presenceStatusJson;
  std::function<void()> restartPresenceStatus;
  std::function<void(const std::string&)> sendLoadingProgress;
  std::function<bool()> isMaintenance;
  std::function<void(const std::string&)> trackLoadingTime;
  // The chance (0..1) that a received push message is counted in the statistics: the statistics
  // configuration's percent while that module is on, else 0.
  std::function<double()> statisticsProbability;
  // Bundle names of other editions and their own Facebook short ids.
  std::map<std::string, std::string> fbSocnetIds;
  // The main edition's bundle identifier, whose Android platform id differs.
  std::string mainEditionBundleId;
};

class BackendSession {
 public:
  BackendSession();
  virtual ~BackendSession();
  BackendSession(const BackendSession&) = delete;
  BackendSession& operator=(const BackendSession&) = delete;

  void SetupSessionDependencies(SessionEnvironment environment);

  // The connect sequence; start-up runs it, retries it and reads its errors.
  engine::Routine Reconnect(Merovint::Utils::ProgressStatePtr state);
  void Disconnect();
  // The account's session ended: the socket closes for good (its later frames reach nobody, and
  // no watchdog reopens it), the loops stop, and its queued messages and held pushes are dropped.
  void EndSocketSession();
  void SendSocketsMessage(const std::string& msg);
  void SendSocketsMessage(const SocketMessageBase& message);
  // Debug: closes the socket so the watchdog reopens it.
  void TestSocketsDisconnect();

  const std::string& sessionId() const { return _sessionId; }
  uint64_t sessionUserId() const { return _sessionUserId; }
  size_t queuedMessageCount() const { return _queuedMessages.size(); }
  bool isSocketOpen() const;

  Vorl::Utils::Event<> onConnected;
  Vorl::Utils::Event<> onSessionSocketStarted;
  // Asked on every fifth ping; the sales feature sets it.
  std::function<std::optional<PingDataStatus>()> getPingData;
  // Every ping echo; the sales feature and the speakers-room popups each register.
  Vorl::Utils::Event<Ping> onPingDataReceived;

  // ---- Push events
  template <class T>
  static void AddEventsListener(BackendEventDispatch::Listener<T> action) {
    BackendEventDispatch::AddEventsListener<T>(std::move(action));
  }
  template <class T>
  void AddListener(BackendEventDispatch::Listener<T> action) {
    BackendEventDispatch::AddEventsListener<T>(std::move(action));
  }
  template <class T>
  static void RemoveListener(const BackendEventDispatch::Listener<T>& action) {
    BackendEventDispatch::RemoveListener<T>(action);
  }
  template <class T>
  static void AddChannelEventsListener(BackendEventDispatch::Listener<T> action) {
    BackendEventDispatch::AddChannelEventsListener<T>(std::move(action));
  }
  template <class T>
  static void RemoveChannelListener(const BackendEventDispatch::Listener<T>& action) {
    BackendEventDispatch::RemoveChannelListener<T>(action);
  }
  void ProcessDelayedEvents() { _dispatch.ProcessDelayedEvents(); }
  // Debug: handles `msg` as if it had arrived.
  void SendFakeSocketMessageSelf(const std::string& msg);
  std::string GetChannelDataByType(const std::string& kind) const { return _dispatch.GetChannelDataByType(kind); }
  BackendEventDispatch& dispatch() { return _dispatch; }

  // The provider's short id, the platform id and the last stored user id.
  std::string _socnetId() const;
  std::string _fbSocnetId() const;
  std::string _platformId() const;
  static std::string _lastUserId();

 protected:
  // Called by the backend client every frame.
  void SessionUpdate();
  // Registers this client's listener of the ping echo; removed when the client goes.
  void ListenToPingEcho();
  // The app's current version ("" while start-up has not said).
  std::string AppVersion() const { return _env.versionCurrent ? _env.versionCurrent() : std::string(); }

 private:
  BackendConnection& Owner();
  engine::Routine OpenSockets(Merovint::Utils::ProgressStatePtr state, bool resetSocketCoroutines);
  void ReceiveSocketMessage(const std::string& msg);
  void CloseSockets();
  engine::Routine StartSession(Merovint::Utils::ProgressStatePtr state);
  engine::Routine SocketsStartSession(Merovint::Utils::ProgressStatePtr state);
  void SendQueuedMessages();
  void OnSocketSessionStartReceived(const SessionStart& data);
  std::string PresenceJson();
  void RestartPresence();
  void PingDataReceived(const Ping& pingData);
  engine::Routine PingSocketsCoroutine();
  engine::Routine CheckSocketsConnectionCoroutine();
  void StopLoops();
  void StartLoops();

  SessionEnvironment _env;
  std::unique_ptr<engine::WebSocket> _socket;
  std::shared_ptr<Merovint::Utils::WaitCallback> _socketsConnectionWaiter;
  std::string _socketConnectionError;
  // The id of the "session.start" now waiting for its reply; empty while none waits.
  std::string _sessionStartId;
  engine::RoutineHandle _pingSocketsCoroutine;
  engine::RoutineHandle _checkSocketsCoroutine;
  std::vector<std::string> _queuedMessages;
  std::string _sessionId;
  uint64_t _sessionUserId = 0;
  BackendEventDispatch _dispatch;
  std::shared_ptr<char> _life = std::make_shared<char>(0);
  BackendEventDispatch::Listener<Ping> _pingListener;
};

}  // namespace Vorl::Network
