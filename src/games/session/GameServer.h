#pragma once
// The dedicated game server's parts: its options (command line, then stored preferences), its
// presence at the game backend (announce, then poll for sessions) and its root component.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/loop/Scene.h"
#include "engine/loop/Signal.h"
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

 private:
  std::vector<std::string> _args;
};

// The server's settings: an option on the command line, else the stored preference, else the
// default.
class AppSettings {
 public:
  static constexpr const char* kAnnouncedIpKey = "AppSettings#AnnouncedIp";
  static constexpr const char* kAnnouncedPortKey = "AppSettings#AnnouncedPort";
  static constexpr const char* kSessionsLimitKey = "AppSettings#SessionsLimit";
  static constexpr const char* kBackendKey = "AppSettings#Backend";
  static constexpr const char* kDefaultBackendUrl = "http://127.0.0.1:8080/";

  explicit AppSettings(CommandLineParser parser) : _parser(std::move(parser)) {}
  // A desktop or a server build (this program) takes its port from the command line.
  static bool IsStandaloneMachine() { return true; }
  static bool ShouldRunServer() { return IsStandaloneMachine(); }
  bool TryParseCommandLineArg(const std::string& key, std::string& value) const;
  bool TryParseCommandLineUInt(const std::string& key, uint32_t& value) const;

  std::optional<std::string> TryGetCustomServerName() const { return _parser.GetArgumentValue("--serverName"); }
  std::string GetServerIp() const;
  uint32_t GetServerPort() const;
  uint32_t GetSessionsLimit() const;
  std::string GetBackendUrl() const;

 private:
  CommandLineParser _parser;
};

struct ServerOptions {
  std::string name;
  std::string address;
  std::string version = "0.0.1";
  std::string gameType = "carrom";
  uint32_t port = 6345;
  std::string backendUrl;
  bool verboseLogging = true;
  int32_t checkRequestPeriod = 3;
  uint32_t sessionsLimit = 100;

  static ServerOptions GetServerOptionsOnStart(const AppSettings& settings);
};

// The dedicated server at the backend: announces itself every 3 s until one announcement is
// confirmed, then asks for sessions 3 s after each answer, starting those offered while below
// the limit. Driven by ExecuteStartupRequests once a frame.
class ServerPresence {
 public:
  ServerPresence(const ServerOptions& options, const ISessionsHolder& sessionsHolder);

  engine::Signal<const MiniGameSessionData&> onNewSessionRequest;

  void ExecuteStartupRequests();
  void SendGameFinish(ServerGameContainer& container);
  void SendGameStats(const CarromStats& stats, const std::string& gameType);
  bool IsStartupConfirmed() const { return _startupConfirmed; }
  ServerBackendConnection& Backend() { return _backend; }

 private:
  void Poll(double now);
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
  int SessionsCount() const { return _resource ? _resource->GetSessionsCount() : 0; }
  ServerPresence* Presence() const { return _serverPresence.get(); }
  ServerUdpNetwork* Network() const { return _serverUdpNetwork.get(); }
  // Starts at once instead of with the first frame (tests).
  void StartNow() { Begin(); }

 protected:
  void Start() override { Begin(); }
  void Update() override;
  void OnDestroying() override;

 private:
  void Begin();
  void OnNewSessionRequest(const MiniGameSessionData& sessionInfo);
  void OnFinished(ServerGameContainer& container);
  void Shutdown();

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
  bool _begun = false;
  double _lastFrameAt = -1;
  double _longestFrame = 0;
};

}  // namespace Vorl::Session
