#pragma once
// The dedicated game server's parts: its options (command line, then stored preferences), its
// presence at the game backend (announce, then poll for sessions) and its root component.
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/loop/Scene.h"
#include "engine/loop/Signal.h"
#include "engine/net/StatusListener.h"
#include "games/session/GameRules.h"
#include "games/session/Pools.h"
#include "games/session/ServerBackendConnection.h"
#include "games/session/ServerGameContainer.h"
#include "games/session/ServerUdp.h"
#include "net/records/GameSessionRecords.h"

namespace Vorl::Session {

// Reads options of the form "--key value" from the process arguments.
class CommandLineParser {
 public:
  explicit CommandLineParser(std::vector<std::string> args) : _args(std::move(args)) {}
  // The argument after the first one equal to key; none for a key that is last or absent.
  std::optional<std::string> GetArgumentValue(const std::string& key) const;
  // That value as an unsigned 32-bit number; none when absent or not such a number.
  std::optional<uint32_t> GetUIntArgumentValue(const std::string& key) const;
  // Whether the key is among the arguments (a flag without a value).
  bool HasFlag(const std::string& key) const;

 private:
  std::vector<std::string> _args;
};

// The server's settings: an option on the command line, else its environment variable (VORL_ and
// the option's name in capitals: --serverIp is VORL_SERVER_IP), else the stored preference, else
// the default.
class AppSettings {
 public:
  static constexpr const char* kAnnouncedIpKey = "AppSettings#AnnouncedIp";
  // The port the server binds (the preference's name is older than the announced port option).
  static constexpr const char* kAnnouncedPortKey = "AppSettings#AnnouncedPort";
  static constexpr const char* kSessionsLimitKey = "AppSettings#SessionsLimit";
  static constexpr const char* kBackendKey = "AppSettings#Backend";
  static constexpr const char* kDefaultBackendUrl = "http://127.0.0.1:8080/";

  explicit AppSettings(CommandLineParser parser) : _parser(std::move(parser)) {}
  // A desktop or a server build (this program) takes its port from the command line.
  static bool IsStandaloneMachine() { return true; }
  static bool ShouldRunServer() { return IsStandaloneMachine(); }
  // "--serverIp" -> "VORL_SERVER_IP".
  static std::string EnvironmentNameOf(const std::string& key);
  // The option's text from the command line, else from the environment.
  std::optional<std::string> Text(const std::string& key) const;
  // A flag given on the command line, or its variable set to 1 or true.
  bool Flag(const std::string& key) const;

  std::optional<std::string> TryGetCustomServerName() const { return Text("--serverName"); }
  // Empty when neither the option nor a stored address names one.
  std::string GetServerIp() const;
  std::string GetBackendUrl() const;

 private:
  CommandLineParser _parser;
};

struct ServerOptions {
  std::string name;
  std::string address;
  std::string version = "0.0.1";
  std::string gameType = "carrom";
  // The UDP port bound; 0 (any free one) for local tests only.
  uint32_t port = 6345;
  // The port announced to the backend (a container's mapped host port); 0: the bound one.
  uint32_t announcedPort = 0;
  std::string backendUrl;
  bool verboseLogging = true;
  int32_t checkRequestPeriod = 3;
  uint32_t sessionsLimit = 100;
  // Serves local tests: may announce 127.0.0.1 and bind any free port.
  bool localTest = false;
  // The TCP port of /healthz and /readyz; 0: no health listener.
  uint32_t healthPort = 0;
  // How long a stopping server lets its running sessions end and its results reach the backend.
  uint32_t drainSeconds = 60;
  // Why the server must not start (shown to whoever started it); empty when it may.
  std::string problem;

  uint32_t AnnouncedPort() const { return announcedPort ? announcedPort : port; }
  static ServerOptions GetServerOptionsOnStart(const AppSettings& settings);
};

// The most sessions one server hosts: every player of each holds a transport slot.
inline constexpr uint32_t kMostSessions = 1000;

// Exit statuses of the program.
inline constexpr int kExitServed = 0;
// Wrong options: nothing was bound or announced.
inline constexpr int kExitBadOptions = 2;
// A port could not be bound: nothing was announced.
inline constexpr int kExitCannotListen = 3;

// The dedicated server at the backend: announces itself every 3 s until one announcement is
// confirmed, then asks for sessions 3 s after each answer, starting those offered while below
// the limit. A session's results are posted until the backend takes them (a failed post is tried
// again, less often each time). Driven by ExecuteStartupRequests once a frame.
class ServerPresence {
 public:
  static constexpr double kFirstRetrySeconds = 1.0;
  // Sessions of one answer started a frame: a thousand offered at once would hold one frame (and
  // every running game's tick) for a tenth of a second.
  static constexpr int kSessionsStartedAFrame = 32;
  static constexpr double kLongestRetrySeconds = 30.0;

  ServerPresence(const ServerOptions& options, const ISessionsHolder& sessionsHolder);

  engine::Signal<const MiniGameSessionData&> onNewSessionRequest;

  void ExecuteStartupRequests();
  // aborted: the match was cut short by the server's stop; every player is reported without a win.
  void SendGameFinish(ServerGameContainer& container, bool aborted = false);
  void SendGameStats(const CarromStats& stats, const std::string& gameType);
  // Takes no more sessions: one last status tells the backend the server has no room (a limit of
  // 0), and polling ends.
  void StopTaking();
  bool IsStartupConfirmed() const { return _startupConfirmed; }
  // Results not yet taken by the backend, and calls still in flight.
  int PendingResults() const { return static_cast<int>(_results.size()); }
  bool IsIdle() const { return _results.empty() && _offers.empty() && _backend.InFlight() == 0; }
  ServerBackendConnection& Backend() { return _backend; }

 private:
  struct PendingResult {
    MiniGameFinishedRequest request;
    double nextAttemptAt = 0;
    double retryDelay = kFirstRetrySeconds;
    bool inFlight = false;
  };
  void Poll(double now);
  void PostResults(double now);
  void StartOffered();
  void OnStatus(bool ok, const ServerGetStatusResponse& answer);

  ServerOptions _options;
  const ISessionsHolder& _sessions;
  ServerBackendConnection _backend;
  bool _startupConfirmed = false;
  bool _startupInFlight = false;
  double _lastStartupAttempt = -1e9;
  bool _statusEnabled = false;
  bool _statusInFlight = false;
  double _nextStatusAt = 0;
  bool _stopping = false;
  bool _stopAnnounced = false;
  std::list<PendingResult> _results;
  std::deque<MiniGameSessionData> _offers;
};

// The root component of the dedicated server: listens, announces, hosts the sessions the backend
// offers (up to the limit) and reports their results and statistics.
class ServerEnterPoint final : public engine::Component {
 public:
  // The rules table and the process arguments; the network binds bindHost.
  ServerEnterPoint(GameRulesProvider rulesProvider, std::vector<std::string> args, std::string bindHost = "0.0.0.0");
  ~ServerEnterPoint() override;

  const ServerOptions* Options() const { return _serverOptions ? &*_serverOptions : nullptr; }
  // None before the start.
  std::optional<std::string> serverName() const { return _serverOptions ? std::optional(_serverOptions->name) : std::nullopt; }
  std::optional<std::string> serverIp() const { return _serverOptions ? std::optional(_serverOptions->address) : std::nullopt; }
  int ListeningPort() const { return _serverUdpNetwork ? _serverUdpNetwork->port() : -1; }
  int HealthPort() const;
  int SessionsCount() const { return _resource ? _resource->GetSessionsCount() : 0; }
  ServerPresence* Presence() const { return _serverPresence.get(); }
  ServerUdpNetwork* Network() const { return _serverUdpNetwork.get(); }
  // Starts at once instead of with the first frame (tests).
  void StartNow() { Begin(); }
  // Stops taking sessions and lets the running ones end (the process's stop signal): once they
  // have ended and their results are posted, or at the drain deadline, the server is done. Near
  // the deadline the sessions still running are ended and reported aborted.
  void Drain();
  bool IsDraining() const { return _draining; }
  // Bound, announced, below its limit and not draining.
  bool IsReady() const;
  // The status the process ends with once the server is done (it could not start, or it has
  // drained); none while it serves.
  std::optional<int> ExitCode() const { return _exitCode; }

 protected:
  void Start() override { Begin(); }
  void Update() override;
  void OnDestroying() override;

 private:
  void Begin();
  void OnNewSessionRequest(const MiniGameSessionData& sessionInfo);
  void OnFinished(ServerGameContainer& container, bool aborted);
  void Shutdown();
  void Fail(int code, const std::string& why);
  void UpdateDrain(double now);
  engine::StatusListener::Answer HealthAnswer(const std::string& path) const;

  GameRulesProvider _rulesProvider;
  std::vector<std::string> _args;
  std::string _bindHost;
  NetWriterPool _writersPool{30, 5000};
  std::optional<ServerOptions> _serverOptions;
  std::unique_ptr<ServerUdpNetwork> _serverUdpNetwork;
  std::unique_ptr<ServerUdpResource> _resource;
  std::vector<std::unique_ptr<ServerUdpSession>> _sessions;
  std::vector<const ServerUdpSession*> _finishedSessions;
  std::unique_ptr<ServerPresence> _serverPresence;
  std::unique_ptr<ServerGameDriver> _driver;
  std::unique_ptr<engine::StatusListener> _health;
  std::optional<int> _exitCode;
  bool _draining = false;
  bool _abortedRunning = false;
  double _drainDeadline = 0;
  bool _begun = false;
  double _lastFrameAt = -1;
  double _longestFrame = 0;
};

}  // namespace Vorl::Session
