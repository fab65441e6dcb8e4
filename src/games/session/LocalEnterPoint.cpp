/*
 * Runs the client side of one game session at a time and, when the record names the local address,
 * hosts that session in this process too. RequestNewSession ends the previous client, builds the
 * hosted game if needed, then creates a client that connects to it or to a remote server over UDP.
 * Poll drives both networks and the hosted games, and the callbacks given with the request report
 * readiness, pings and results. Hosted games can outlive the client that started them, so their
 * results and statistics are posted to the backend separately.
 */
#include "games/session/LocalEnterPoint.h"

#include <algorithm>

#include "engine/device/Log.h"
#include "games/session/HostedSession.h"

namespace Vorl::Session {

namespace {

void LogError(const std::string& text) { engine::Log::Write(engine::LogLevel::Error, text); }

// Keeps a connection whose owner is gone until its last post has its answer.
engine::Routine KeepUntilAnswered(std::unique_ptr<ServerBackendConnection> connection) {
  // The reference is to the coroutine's own parameter, which lives in its frame until the wait is
  // over.
  auto answered = [&connection] { return connection->InFlight() == 0; };
  co_await engine::WaitUntil(answered);
}

}  // namespace

LocalEnterPoint::LocalEnterPoint() : _driver([this](ServerGameContainer& c) { OnLocalFinish(c); }) {}

LocalEnterPoint::~LocalEnterPoint() { OnDestroying(); }

// The hosted games are stopped before the in-flight check because stopping them may start new
// posts. The destructor calls this again after an earlier OnDestroying; by then the connection is
// gone, so nothing is posted or handed over twice.
void LocalEnterPoint::OnDestroying() {
  Clear();
  StopHostedGames();
  // The routine is started without an owner, so it does not depend on this object and can hold the
  // connection until the last answer.
  if (_backendConnection && _backendConnection->InFlight() > 0)
    engine::Routines::Start(nullptr, KeepUntilAnswered(std::move(_backendConnection)));
  _backendConnection.reset();
}

// An empty address switches reporting off, although the connection object stays. The connection
// must still be held, so this cannot follow OnDestroying.
void LocalEnterPoint::SetBackendUrl(const std::string& urlBase) {
  _backendConnection->SetBaseUrl(urlBase);
  _reportsToBackend = !urlBase.empty();
}

// Compares the address as text: another spelling of the same machine counts as remote and is
// pinged instead of hosted.
bool LocalEnterPoint::IsLocalServerEnvironment(const MiniGameSessionData& sessionInfo) {
  return sessionInfo.clientData && sessionInfo.clientData->serverIp == kLocalServerIp;
}

void LocalEnterPoint::Fail(const std::string& error) {
  LogError(error);
  // The callback is taken out and the members are cleared before it is called, so a callback that
  // starts a new request does not have its fresh state wiped here.
  ResultsCallback onDone = std::move(_onDone);
  _onDone = nullptr;
  _onConnectionReady = nullptr;
  _pingChecker.reset();
  _pingService.reset();
  if (onDone) onDone({});
}

// Returns a pointer that this object owns and that the next request destroys, or null after a
// failure. On failure onDone has already been called with an empty list, before this method
// returns.
ClientGameContainer* LocalEnterPoint::RequestNewSession(const MiniGameSessionData& sessionInfo,
                                                        const GameRulesProvider& rulesProvider, ResultsCallback onDone,
                                                        std::function<void()> onConnectionReady,
                                                        std::function<void(const std::string&, float)> onPingResult) {
  // One request at a time: what the last one left running on the client side ends here (an
  // in-process game it hosted plays on, and the server network stays for the same port).
  EndClientSide();
  // The container was created with a reference to the network, so it has to go first.
  _clientGameContainer.reset();
  _clientNetwork.reset();
  _onDone = std::move(onDone);
  _onConnectionReady = std::move(onConnectionReady);
  const bool local = IsLocalServerEnvironment(sessionInfo);
  const auto accessGuid = GameGuid::Parse(sessionInfo.sessionGuid);
  const auto clientGuid = sessionInfo.clientData ? GameGuid::Parse(sessionInfo.clientData->playerGuid) : std::nullopt;
  // Past this check clientData is known to be present, and the code below reads it without asking
  // again.
  if (!accessGuid || !clientGuid || !sessionInfo.clientData) {
    Fail("[LocalEnterPoint] The session '" + sessionInfo.sessionGuid + "' has no usable session or player GUID");
    return nullptr;
  }
  // The checker is only prepared here; OnReadinessChanged starts it once the client is ready. A
  // session hosted in this process has none.
  if (!local) {
    _pingService = std::make_unique<ServerPingService>(_pinger);
    _pingChecker = std::make_unique<PingChecker>(*_pingService, sessionInfo.clientData->serverIp, std::move(onPingResult));
  }
  auto rules = rulesProvider.Get(sessionInfo.gameType, sessionInfo.modeType, sessionInfo.gameVersion);
  if (!rules || !rules->Initialize(sessionInfo.gameRulesSettings, sessionInfo.modeType, *accessGuid)) {
    Fail("[LocalEnterPoint] Could not find rules '" + sessionInfo.gameType + ":" + std::to_string(sessionInfo.gameVersion) +
         "' in session '" + sessionInfo.sessionGuid + "' or deserialize received settings");
    return nullptr;
  }
  if (local && !CreateLocalServer(sessionInfo, *accessGuid, rules)) {
    Fail("[LocalEnterPoint] Could not host the session '" + sessionInfo.sessionGuid + "' on port " +
         std::to_string(sessionInfo.clientData->serverPort));
    return nullptr;
  }
  // The rules obtained above went to the hosted game, so the client asks the provider again and
  // initializes with the same settings and session GUID.
  auto clientRules = rulesProvider.Get(sessionInfo.gameType, sessionInfo.modeType, sessionInfo.gameVersion);
  if (!clientRules || !clientRules->Initialize(sessionInfo.gameRulesSettings, sessionInfo.modeType, *accessGuid)) {
    Fail("[LocalEnterPoint] Could not find rules '" + sessionInfo.gameType + ":" + std::to_string(sessionInfo.gameVersion) +
         "' in session '" + sessionInfo.sessionGuid + "' or deserialize received settings");
    return nullptr;
  }
  _clientNetwork = std::make_unique<ClientUdpNetwork>();
  ServerEndPoint endPoint{sessionInfo.clientData->serverIp, sessionInfo.clientData->serverPort};
  // An empty secret leaves the end point's seatSecret at its default, while text that is not a
  // GUID fails the request.
  if (!sessionInfo.clientData->playerSecret.empty()) {
    const auto secret = GameGuid::Parse(sessionInfo.clientData->playerSecret);
    if (!secret) {
      Fail("[LocalEnterPoint] The session '" + sessionInfo.sessionGuid + "' has a seat secret that is not a GUID");
      return nullptr;
    }
    endPoint.seatSecret = *secret;
  }
  _clientGameContainer = clientRules->CreateClient(*accessGuid, *clientGuid, *_clientNetwork, endPoint);
  if (!_clientGameContainer) {
    Fail("[LocalEnterPoint] The rules '" + sessionInfo.gameType + "' made no client for session '" + sessionInfo.sessionGuid + "'");
    return nullptr;
  }
  // Each token's index is matched by EndClientSide, which removes the listeners; a new listener
  // needs its own slot and removal there.
  _containerTokens[0] = _clientGameContainer->onFirstStateReceived.AddListener([this] {
    _localState.isStateSynchronized = true;
    OnReadinessChanged();
  });
  _containerTokens[1] = _clientGameContainer->onGameFinished.AddListener([this](const std::vector<MiniGamePlayerResult>& results) {
    if (_pingChecker) _pingChecker->Dispose();
    if (_onDone) _onDone(results);
  });
  _containerTokens[2] = _clientGameContainer->onClientConnected.AddListener([this] {
    _localState.isConnected = true;
    OnReadinessChanged();
  });
  return _clientGameContainer.get();
}

// Called from both the connect and the first-state listener, so the order in which they fire does
// not matter. A repeated event calls the ready callback again, but a running ping checker is not
// started twice.
void LocalEnterPoint::OnReadinessChanged() {
  if (!_localState.IsReady()) return;
  if (_onConnectionReady) _onConnectionReady();
  if (_pingChecker && !_pingChecker->IsRunning()) _pingChecker->Run();
}

bool LocalEnterPoint::CreateLocalServer(const MiniGameSessionData& sessionInfo, const GameGuid& sessionGuid,
                                        std::shared_ptr<BaseGameRules> rules) {
  // The plan is made before the network is touched, so a refused record leaves the games already
  // hosted running.
  auto plan = PlanHostedSession(sessionInfo, sessionGuid, "LocalEnterPoint");
  if (!plan) return false;
  const int port = sessionInfo.clientData->serverPort;
  // A running network on the same port is shared: the new session joins those already on it.
  // Another port replaces the network.
  if (!_serverNetwork || !_serverNetwork->IsRunning() || _serverNetwork->port() != port) {
    // The games hosted on the network being replaced end with it: their peers write through it.
    StopHostedGames();
    // Teardown goes from user to used: games, sessions, the resource that refers to the network,
    // and the network last, which also frees its port before the new bind.
    _finishedSessions.clear();
    _localSessions.clear();
    _resource.reset();
    _serverNetwork.reset();
    if (port <= 0) return false;
    auto network = std::make_unique<ServerUdpNetwork>(port, kLocalServerIp);
    if (!network->IsRunning()) return false;
    _serverNetwork = std::move(network);
    _resource = std::make_unique<ServerUdpResource>(*_serverNetwork);
  }
  // The sessions are held by unique_ptr, so the references given to the resource and the container
  // stay valid when this vector grows.
  _localSessions.push_back(MakeUdpSession(*plan));
  ServerUdpSession& session = *_localSessions.back();
  _resource->AddSession(session);
  auto container = std::make_unique<ServerGameContainer>(session, std::move(rules), std::move(plan->userIds),
                                                         std::move(plan->botPresets), _writersPool,
                                                         [this](const CarromStats& stats, const std::string& id) {
                                                           SendInternalGameStats(stats, id);
                                                         });
  // The raw pointer is a note of which games still owe results; the driver owns the container.
  _hostedGames.push_back(container.get());
  _driver.Add(std::move(container));
  return true;
}

void LocalEnterPoint::PostResults(ServerGameContainer& container) {
  if (!_reportsToBackend || !_backendConnection) return;
  const MiniGameFinishedRequest request = FinishedRequestOf(container);
  // The answer arrives later, perhaps after this object is gone, so the callback holds a copy of
  // the id and no reference to this.
  const std::string sessionId = request.sessionId;
  _backendConnection->SendMiniGameResult(request, [sessionId](bool ok) {
    if (!ok) LogError("[LocalEnterPoint] Could not send results of the session " + sessionId + " to the backend");
  });
}

void LocalEnterPoint::OnLocalFinish(ServerGameContainer& container) {
  // Taken off the list before posting, so that a later StopHostedGames does not post the same game
  // again.
  _hostedGames.erase(std::remove(_hostedGames.begin(), _hostedGames.end(), &container), _hostedGames.end());
  ServerUdpSession& session = container.Session();
  if (_resource) _resource->RemoveSession(session);
  // The container still refers to its session during this call, so the session is only marked here
  // and destroyed by Poll.
  PostResults(container);
  // The container goes after this call; its session is let go at the next poll.
  _finishedSessions.push_back(&session);
  if (_onDone) _onDone(container.MakeResults());
}

void LocalEnterPoint::StopHostedGames() {
  // A game the backend never hears the end of keeps its players' stakes and its match open
  // there: each one still held ends with its results as they stand (no winner while it runs).
  for (ServerGameContainer* container : _hostedGames) {
    engine::Log::Write(engine::LogLevel::Warning, "[LocalEnterPoint] The hosted session " +
                                                      container->Session().SessionGuid().LogHash() +
                                                      " is stopped before its end; its results are posted as they stand");
    // Posting comes before the driver is stopped, because the results are read from containers the
    // driver owns.
    PostResults(*container);
  }
  _hostedGames.clear();
  _driver.Stop();
}

void LocalEnterPoint::SendInternalGameStats(const CarromStats& stats, const std::string& gameType) {
  if (!_reportsToBackend) return;
  if (!_backendConnection) return;
  const MiniGameActionRequest request = ActionRequestOf(stats, gameType);
  const std::string matchId = request.matchId;
  _backendConnection->SendMiniGameActionStats(request, [matchId](bool ok) {
    if (!ok) LogError("[LocalEnterPoint] Could not send stats of the session " + matchId + " to the backend!");
  });
}

// Ends the client without calling onDone: a request replaced by another gets no result. The
// listeners are removed before Dispose, so nothing the container signals while closing reaches
// this object.
void LocalEnterPoint::EndClientSide() {
  if (_clientGameContainer) {
    _clientGameContainer->onFirstStateReceived.RemoveListener(_containerTokens[0]);
    _clientGameContainer->onGameFinished.RemoveListener(_containerTokens[1]);
    _clientGameContainer->onClientConnected.RemoveListener(_containerTokens[2]);
    _clientGameContainer->Dispose();
  }
  _onDone = nullptr;
  _onConnectionReady = nullptr;
  if (_clientNetwork) _clientNetwork->Stop();
  if (_pingChecker) _pingChecker->Dispose();
  _pingChecker.reset();
  _pingService.reset();
  _localState = LocalState{};
}

// Stops both networks but leaves the hosted games in the driver; OnDestroying calls
// StopHostedGames right after. The resource is made again only together with a new network, in
// CreateLocalServer.
void LocalEnterPoint::Clear() {
  EndClientSide();
  if (_resource) _resource->Dispose();
  _resource.reset();
  if (_serverNetwork) _serverNetwork->Stop();
}

// Meant to be called once a frame. Packets are read first, then the games advance on that input,
// and Flush comes last so that what they wrote leaves in the same frame.
void LocalEnterPoint::Poll() {
  // Sessions that finished during an earlier call are destroyed here, outside the driver's
  // callback that reported them.
  if (!_finishedSessions.empty()) {
    auto& list = _localSessions;
    for (const ServerUdpSession* s : _finishedSessions)
      list.erase(std::remove_if(list.begin(), list.end(), [s](const auto& p) { return p.get() == s; }), list.end());
    _finishedSessions.clear();
  }
  if (_serverNetwork) _serverNetwork->Process();
  if (_clientNetwork) _clientNetwork->Process();
  _driver.Update();
  if (_serverNetwork) _serverNetwork->Flush();
}

}  // namespace Vorl::Session
