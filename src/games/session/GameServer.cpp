#include "games/session/GameServer.h"

#include <algorithm>
#include <random>

#include "engine/device/Log.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "games/session/HostedSession.h"
#include "games/session/PlayerPreference.h"

namespace Vorl::Session {

namespace {
void LogError(const std::string& text) { engine::Log::Write(engine::LogLevel::Error, text); }
}  // namespace

std::optional<std::string> CommandLineParser::GetArgumentValue(const std::string& key) const {
  for (size_t i = 0; i + 1 < _args.size(); ++i)
    if (_args[i] == key) return _args[i + 1];
  return std::nullopt;
}

std::optional<uint32_t> CommandLineParser::GetUIntArgumentValue(const std::string& key) const {
  const auto text = GetArgumentValue(key);
  if (!text || text->empty() || text->size() > 10) return std::nullopt;
  uint64_t value = 0;
  for (char c : *text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  if (value > 0xFFFFFFFFull) return std::nullopt;
  return static_cast<uint32_t>(value);
}

bool AppSettings::TryParseCommandLineArg(const std::string& key, std::string& value) const {
  auto v = _parser.GetArgumentValue(key);
  value = v.value_or("");
  return v.has_value();
}

bool AppSettings::TryParseCommandLineUInt(const std::string& key, uint32_t& value) const {
  auto v = _parser.GetUIntArgumentValue(key);
  value = v.value_or(0);
  return v.has_value();
}

std::string AppSettings::GetServerIp() const {
  if (auto v = _parser.GetArgumentValue("--serverIp")) return *v;
  return PlayerPreference<std::string>(kAnnouncedIpKey, "127.0.0.1").Value();
}

uint32_t AppSettings::GetServerPort() const {
  if (ShouldRunServer())
    if (auto v = _parser.GetUIntArgumentValue("--serverPort")) return *v;
  return static_cast<uint32_t>(PlayerPreference<int>(kAnnouncedPortKey, 6345).Value());
}

uint32_t AppSettings::GetSessionsLimit() const {
  if (auto v = _parser.GetUIntArgumentValue("--sessionsLimit")) return *v;
  return static_cast<uint32_t>(PlayerPreference<int>(kSessionsLimitKey, 100).Value());
}

std::string AppSettings::GetBackendUrl() const {
  if (auto v = _parser.GetArgumentValue("--backend")) return *v;
  return PlayerPreference<std::string>(kBackendKey, kDefaultBackendUrl).Value();
}

ServerOptions ServerOptions::GetServerOptionsOnStart(const AppSettings& settings) {
  ServerOptions options;
  if (auto custom = settings.TryGetCustomServerName()) {
    options.name = *custom;
  } else {
    std::random_device seed;
    std::uniform_int_distribution<int> number(10000, 99998);
    options.name = "VezaruDazeRodude" + std::to_string(number(seed));
  }
  options.address = settings.GetServerIp();
  options.port = settings.GetServerPort();
  options.backendUrl = settings.GetBackendUrl();
  options.sessionsLimit = settings.GetSessionsLimit();
  return options;
}

ServerPresence::ServerPresence(const ServerOptions& options, const ISessionsHolder& sessionsHolder)
    : _options(options), _sessions(sessionsHolder), _backend(options.verboseLogging) {
  _backend.SetBaseUrl(options.backendUrl);
}

void ServerPresence::ExecuteStartupRequests() {
  const double now = engine::Time::realtimeSinceStartup();
  if (_startupConfirmed) {
    Poll(now);
    return;
  }
  if (_startupInFlight || now - _lastStartupAttempt <= _options.checkRequestPeriod) return;
  _lastStartupAttempt = now;
  _startupInFlight = true;
  ServerStartupRequest request;
  request.type = _options.gameType;
  request.version = _options.version;
  request.name = _options.name;
  request.address = _options.address;
  request.port = _options.port;
  request.sessionsCount = _sessions.GetSessionsCount();
  request.sessionsLimit = _options.sessionsLimit;
  _backend.SendStartupRequest(request, [this](bool ok) {
    _startupInFlight = false;
    if (!ok) {
      LogError("[ServerPresence] Error on server startup request!");
      return;
    }
    _startupConfirmed = true;
    _statusEnabled = true;
    _nextStatusAt = engine::Time::realtimeSinceStartup() + _options.checkRequestPeriod;
  });
}

void ServerPresence::Poll(double now) {
  if (!_statusEnabled || _statusInFlight || now < _nextStatusAt) return;
  _statusInFlight = true;
  ServerGetStatusRequest request;
  request.name = _options.name;
  request.version = _options.version;
  request.address = _options.address;
  request.port = _options.port;
  request.sessionsCount = _sessions.GetSessionsCount();
  request.sessionsLimit = _options.sessionsLimit;
  _backend.SendGetStatusRequest(request, [this](bool ok, const ServerGetStatusResponse& answer) { OnStatus(ok, answer); });
}

void ServerPresence::OnStatus(bool ok, const ServerGetStatusResponse& answer) {
  _statusInFlight = false;
  _nextStatusAt = engine::Time::realtimeSinceStartup() + _options.checkRequestPeriod;
  if (!ok) {
    LogError("[ServerStatusService] Error on server get status request!");
    return;
  }
  for (const auto& session : answer.response->gameData) {
    const int count = _sessions.GetSessionsCount();
    if (count >= 0 && static_cast<uint32_t>(count) < _options.sessionsLimit)
      onNewSessionRequest.Invoke(session);
    else
      LogError("[ServerStatusService] Unable to start new game session! Limit reached: (" + std::to_string(count) + ")!");
  }
}

void ServerPresence::SendGameFinish(ServerGameContainer& container) {
  const MiniGameFinishedRequest request = FinishedRequestOf(container);
  const std::string sessionId = request.sessionId;
  _backend.SendMiniGameResult(request, [sessionId](bool ok) {
    if (!ok) LogError("[ServerPresence] Could not send results for session " + sessionId + " to the backend");
  });
}

void ServerPresence::SendGameStats(const CarromStats& stats, const std::string& gameType) {
  const MiniGameActionRequest request = ActionRequestOf(stats, gameType);
  const std::string matchId = request.matchId;
  _backend.SendMiniGameActionStats(request, [matchId](bool ok) {
    if (!ok) LogError("[ServerPresence] Could not send stats for session " + matchId + " to the backend!");
  });
}

ServerEnterPoint::ServerEnterPoint(GameRulesProvider rulesProvider, std::vector<std::string> args, std::string bindHost)
    : _rulesProvider(std::move(rulesProvider)), _args(std::move(args)), _bindHost(std::move(bindHost)) {}

ServerEnterPoint::~ServerEnterPoint() { Shutdown(); }

void ServerEnterPoint::Begin() {
  if (_begun) return;
  _begun = true;
  engine::Application::SetTargetFrameRate(60);
  _serverOptions = ServerOptions::GetServerOptionsOnStart(AppSettings(CommandLineParser(_args)));
  _serverUdpNetwork = std::make_unique<ServerUdpNetwork>(static_cast<int>(std::min<uint32_t>(_serverOptions->port, 65535)), _bindHost);
  // Port 0 takes a free one; that one is announced.
  if (_serverOptions->port == 0 && _serverUdpNetwork->port() > 0) _serverOptions->port = static_cast<uint32_t>(_serverUdpNetwork->port());
  _resource = std::make_unique<ServerUdpResource>(*_serverUdpNetwork);
  _driver = std::make_unique<ServerGameDriver>([this](ServerGameContainer& c) { OnFinished(c); });
  _serverPresence = std::make_unique<ServerPresence>(*_serverOptions, *_resource);
  _serverPresence->onNewSessionRequest.AddListener([this](const MiniGameSessionData& s) { OnNewSessionRequest(s); });
  engine::Log::Write(engine::LogLevel::Information, "[ServerEnterPoint] Server " + _serverOptions->name + " on port " +
                                                        std::to_string(_serverUdpNetwork->port()) + ", backend " +
                                                        _serverOptions->backendUrl);
}

void ServerEnterPoint::Update() {
  if (!_begun) return;
  const double now = engine::Time::realtimeSinceStartup();
  if (_lastFrameAt >= 0) _longestFrame = std::max(_longestFrame, now - _lastFrameAt);
  _lastFrameAt = now;
  if (!_finishedSessions.empty()) {
    for (const ServerUdpSession* s : _finishedSessions)
      _sessions.erase(std::remove_if(_sessions.begin(), _sessions.end(), [s](const auto& p) { return p.get() == s; }),
                      _sessions.end());
    _finishedSessions.clear();
  }
  _driver->Update();
  _serverUdpNetwork->Process();
  _serverPresence->ExecuteStartupRequests();
  _serverUdpNetwork->Flush();
}

void ServerEnterPoint::OnNewSessionRequest(const MiniGameSessionData& sessionInfo) {
  const auto sessionGuid = GameGuid::Parse(sessionInfo.sessionGuid);
  if (!sessionGuid) {
    LogError("[ServerEnterPoint] Unable to parse sessionGuid from string: " + sessionInfo.sessionGuid + "!");
    return;
  }
  if (_resource->IsSessionExist(*sessionGuid)) {
    LogError("[ServerEnterPoint] Session '" + sessionInfo.sessionGuid + "' already exists!");
    return;
  }
  auto rules = _rulesProvider.Get(sessionInfo.gameType, sessionInfo.modeType, sessionInfo.gameVersion);
  if (!rules) {
    LogError("[ServerEnterPoint] Unable to get rules '" + sessionInfo.gameType + ":" +
             std::to_string(sessionInfo.gameVersion) + "' in session '" + sessionInfo.sessionGuid + "'");
    return;
  }
  if (!rules->Initialize(sessionInfo.gameRulesSettings, sessionInfo.modeType, *sessionGuid)) {
    LogError("[ServerEnterPoint] Unable to initialize game rules from param: " + sessionInfo.gameRulesSettings);
    return;
  }
  auto plan = PlanHostedSession(sessionInfo, *sessionGuid, "ServerEnterPoint");
  if (!plan) return;
  _sessions.push_back(std::make_unique<ServerUdpSession>(*sessionGuid, plan->pass, std::move(plan->humans), std::move(plan->bots)));
  ServerUdpSession& session = *_sessions.back();
  _resource->AddSession(session);
  ServerPresence* presence = _serverPresence.get();
  _driver->Add(std::make_unique<ServerGameContainer>(
      session, std::move(rules), std::move(plan->userIds), std::move(plan->botPresets), _writersPool,
      [presence](const CarromStats& stats, const std::string& id) { presence->SendGameStats(stats, id); }));
}

void ServerEnterPoint::OnFinished(ServerGameContainer& container) {
  _resource->RemoveSession(container.Session());
  _serverPresence->SendGameFinish(container);
  _finishedSessions.push_back(&container.Session());
}

void ServerEnterPoint::OnDestroying() { Shutdown(); }

void ServerEnterPoint::Shutdown() {
  if (!_begun) return;
  _begun = false;
  engine::Log::Write(engine::LogLevel::Information,
                     "[ServerEnterPoint] Longest frame " + std::to_string(static_cast<int>(_longestFrame * 1000)) +
                         " ms, longest tick lateness " +
                         std::to_string(static_cast<int>(_driver->LongestTickLateness() * 1000)) + " ms");
  _driver->Stop();
  _driver.reset();
  _serverPresence.reset();
  _resource.reset();
  _serverUdpNetwork->Stop();
  _serverUdpNetwork.reset();
  _sessions.clear();
}

}  // namespace Vorl::Session
