#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Scene.h"
#include "games/session/ClientGameContainer.h"
#include "games/session/ClientUdp.h"
#include "games/session/GameRules.h"
#include "games/session/Pools.h"
#include "games/session/ServerBackendConnection.h"
#include "games/session/ServerGameContainer.h"
#include "games/session/ServerPing.h"
#include "games/session/ServerUdp.h"
#include "net/records/GameSessionRecords.h"

namespace engine {
class IPinger;
}

namespace Vorl::Session {

// Readiness of the current session: connected and holding a first state.
struct LocalState {
  bool isConnected = false;
  bool isStateSynchronized = false;
  bool IsReady() const { return isConnected && isStateSynchronized; }
};

// The app's one entry into real-time sessions, a component of a persistent scene object. From a
// session record it makes the rules, connects a client container to the game server and, for the
// address "127.0.0.1", first hosts the session itself on this device (bound to 127.0.0.1 only),
// reporting the results to the backend as a game server does. It polls the networks and ticks the
// in-process server every frame.
class LocalEnterPoint final : public engine::Component {
 public:
  using ResultsCallback = std::function<void(const std::vector<MiniGamePlayerResult>&)>;
  static constexpr const char* kLocalServerIp = "127.0.0.1";

  LocalEnterPoint();
  ~LocalEnterPoint() override;

  // Where the in-process server reports its results and statistics; an entry given none (a
  // developer's table) keeps them on the device.
  void SetBackendUrl(const std::string& urlBase);
  // The pinger of remote game servers (the engine's ICMP one unless set; tests give their own).
  void SetPinger(engine::IPinger* pinger) { _pinger = pinger; }

  // Ends the previous request first. Returns the new session's client container (owned here, valid
  // until the next request), or none after calling onDone with an empty list.
  ClientGameContainer* RequestNewSession(const MiniGameSessionData& sessionInfo, const GameRulesProvider& rulesProvider,
                                         ResultsCallback onDone, std::function<void()> onConnectionReady,
                                         std::function<void(const std::string&, float)> onPingResult);
  static bool IsLocalServerEnvironment(const MiniGameSessionData& sessionInfo);
  // Ends the current session's networking and drops its callbacks: nothing of it reaches the
  // caller afterwards. An in-process game still running plays on and still posts its results.
  void Clear();

  ClientGameContainer* CurrentContainer() const { return _clientGameContainer.get(); }
  const LocalState& State() const { return _localState; }
  int LocalServerPort() const { return _serverNetwork ? _serverNetwork->port() : -1; }
  ServerUdpResource* Resource() const { return _resource.get(); }
  const ServerGameDriver& Driver() const { return _driver; }
  int PostsInFlight() const { return _backendConnection ? _backendConnection->InFlight() : 0; }

  // One frame's work (Update calls it): both networks polled, then the in-process server's ticks.
  void Poll();

 protected:
  void Update() override { Poll(); }
  void OnDestroying() override;

 private:
  bool CreateLocalServer(const MiniGameSessionData& sessionInfo, const GameGuid& sessionGuid,
                         std::shared_ptr<BaseGameRules> rules);
  void OnLocalFinish(ServerGameContainer& container);
  void PostResults(ServerGameContainer& container);
  // Posts the results of every hosted game as they stand, before the driver drops them.
  void StopHostedGames();
  void SendInternalGameStats(const CarromStats& stats, const std::string& gameType);
  void OnReadinessChanged();
  void Fail(const std::string& error);
  void EndClientSide();

  std::unique_ptr<ClientUdpNetwork> _clientNetwork;
  std::unique_ptr<ServerUdpNetwork> _serverNetwork;
  std::unique_ptr<ServerUdpResource> _resource;
  // Sessions hosted here, kept until their container is handed back.
  std::vector<std::unique_ptr<ServerUdpSession>> _localSessions;
  std::vector<const ServerUdpSession*> _finishedSessions;
  ServerGameDriver _driver;
  // Held apart so its posts still in flight outlive this entry (a logout destroys it).
  std::unique_ptr<ServerBackendConnection> _backendConnection = std::make_unique<ServerBackendConnection>(true);
  // The driver's containers not yet handed back; they live while the driver holds them.
  std::vector<ServerGameContainer*> _hostedGames;
  bool _reportsToBackend = false;
  NetWriterPool _writersPool{30, 5000};
  ResultsCallback _onDone;
  std::function<void()> _onConnectionReady;
  std::unique_ptr<ClientGameContainer> _clientGameContainer;
  int _containerTokens[3] = {0, 0, 0};
  LocalState _localState;
  engine::IPinger* _pinger = nullptr;
  std::unique_ptr<ServerPingService> _pingService;
  std::unique_ptr<PingChecker> _pingChecker;
};

}  // namespace Vorl::Session
