/*
 * Runs a dedicated game server from its start options to its last posted result. Options come from
 * the command line, then the environment, then stored preferences, and a bad one ends up as a
 * problem text that keeps Begin from starting. After Begin, Update must be called every frame: it
 * ticks the running games, handles the network and lets the presence talk to the backend. A status
 * answer queues offered sessions, StartOffered passes them to OnNewSessionRequest, the driver runs
 * them, and OnFinished turns each into a result that is posted until the backend takes it. Drain
 * stops new sessions and lets UpdateDrain end in Shutdown, which takes the objects down in
 * dependency order.
 */
#include "games/session/GameServer.h"

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string_view>

#include "engine/device/Log.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "games/session/HostedSession.h"
#include "games/session/PlayerPreference.h"
#include "games/session/UdpWire.h"

namespace Vorl::Session {

namespace {
void LogError(const std::string& text) { engine::Log::Write(engine::LogLevel::Error, text); }
}  // namespace

// The first occurrence of the key wins, and the word after it is taken as it stands, even if it
// looks like another option.
std::optional<std::string> CommandLineParser::GetArgumentValue(const std::string& key) const {
  // Writing i + 1 < size rather than i < size - 1 keeps an empty list from wrapping round the
  // unsigned size. A key that is the last word has no value and yields none.
  for (size_t i = 0; i + 1 < _args.size(); ++i)
    if (_args[i] == key) return _args[i + 1];
  return std::nullopt;
}

// Takes plain decimal digits: a sign, a space or a hex prefix gives none, the same as a missing
// option.
std::optional<uint32_t> CommandLineParser::GetUIntArgumentValue(const std::string& key) const {
  const auto text = GetArgumentValue(key);
  // Ten digits are enough for 4294967295, the largest 32-bit value, and too few to overflow the
  // 64-bit sum below. So 9999999999 is summed correctly and then refused by the range check,
  // instead of wrapping into a valid-looking number.
  if (!text || text->empty() || text->size() > 10) return std::nullopt;
  uint64_t value = 0;
  for (char c : *text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  if (value > 0xFFFFFFFFull) return std::nullopt;
  return static_cast<uint32_t>(value);
}

bool CommandLineParser::HasFlag(const std::string& key) const {
  return std::find(_args.begin(), _args.end(), key) != _args.end();
}

// Turns an option into its variable's name: dashes are dropped, letters become capitals and an
// inner capital starts a new word, so --serverIp gives VORL_SERVER_IP.
std::string AppSettings::EnvironmentNameOf(const std::string& key) {
  std::string name = "VORL_";
  for (char c : key) {
    if (c == '-') continue;
    // The prefix is five characters long, so a longer name means a letter was already added.
    // Without this test a key starting with a capital would get a double underscore after VORL.
    if (c >= 'A' && c <= 'Z' && name.size() > 5) name += '_';
    name += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  }
  return name;
}

// The command line outranks the environment. A variable set to nothing counts as unset, while an
// empty value on the command line is returned as given and so hides the variable.
std::optional<std::string> AppSettings::Text(const std::string& key) const {
  if (auto v = _parser.GetArgumentValue(key)) return v;
  if (const char* v = std::getenv(EnvironmentNameOf(key).c_str()); v && *v) return std::string(v);
  return std::nullopt;
}

// On the command line the key's presence is enough. The variable must be exactly 1 or true, in
// lower case, and no command line word can switch off a flag the environment has set.
bool AppSettings::Flag(const std::string& key) const {
  if (_parser.HasFlag(key)) return true;
  const char* v = std::getenv(EnvironmentNameOf(key).c_str());
  return v && (std::string_view(v) == "1" || std::string_view(v) == "true");
}

// May return an empty string when no source has an address; GetServerOptionsOnStart decides
// whether that is acceptable.
std::string AppSettings::GetServerIp() const {
  if (auto v = Text("--serverIp")) return *v;
  return PlayerPreference<std::string>(kAnnouncedIpKey, "").Value();
}

std::string AppSettings::GetBackendUrl() const {
  if (auto v = Text("--backend")) return *v;
  return PlayerPreference<std::string>(kBackendKey, kDefaultBackendUrl).Value();
}

namespace {

// A whole decimal number of at most ten digits; none otherwise.
std::optional<uint64_t> NumberOf(const std::string& text) {
  // Ten digits cannot overflow the 64-bit sum, so the caller's range check sees the true value.
  if (text.empty() || text.size() > 10) return std::nullopt;
  uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  return value;
}

// The option's number (else the stored or default one) within [low, high]; a value outside or
// not a number sets the problem, naming the option and its source.
uint32_t NumberSetting(const AppSettings& settings, const std::string& key, uint32_t fallback, uint64_t low,
                       uint64_t high, const std::string& what, std::string& problem) {
  const auto text = settings.Text(key);
  // The fallback skips the range check, which lets a caller pass 0 with a range starting at 1 to
  // tell "not given" from every accepted value.
  if (!text) return fallback;
  const auto value = NumberOf(*text);
  if (value && *value >= low && *value <= high) return static_cast<uint32_t>(*value);
  // The first problem is kept, so with several bad options the log names the one read earliest.
  // For --serverPort 70000 it reads: --serverPort (or VORL_SERVER_PORT) must be a port from 1 to
  // 65535, not '70000'.
  if (problem.empty())
    problem = key + " (or " + AppSettings::EnvironmentNameOf(key) + ") must be " + what + " from " + std::to_string(low) +
              " to " + std::to_string(high) + ", not '" + *text + "'";
  return fallback;
}

}  // namespace

// Does not throw or stop at a bad value: it fills in what it can and leaves the reason in problem.
// The caller must check that this is empty before using the rest.
ServerOptions ServerOptions::GetServerOptionsOnStart(const AppSettings& settings) {
  ServerOptions options;
  if (auto custom = settings.TryGetCustomServerName()) {
    options.name = *custom;
  } else {
    std::random_device seed;
    // Both ends are included, so the suffix has five digits and 89999 possible values, which makes
    // a clash between unnamed servers unlikely but not impossible.
    std::uniform_int_distribution<int> number(10000, 99998);
    options.name = "VezaruDazeRodude" + std::to_string(number(seed));
  }
  // Must be read before the port and the address, since both rules depend on it.
  options.localTest = settings.Flag("--localTest");
  std::string& problem = options.problem;
  const uint32_t storedPort = static_cast<uint32_t>(PlayerPreference<int>(AppSettings::kAnnouncedPortKey, 6345).Value());
  // Any free port (0) serves a local test only: an orchestrator maps and probes a known one.
  options.port = NumberSetting(settings, "--serverPort", storedPort, options.localTest ? 0 : 1, 65535, "a port", problem);
  // Zero is outside the accepted range and stands for "not given"; for the health port below it
  // means that Begin opens no health listener.
  options.announcedPort = NumberSetting(settings, "--announcedPort", 0, 1, 65535, "a port", problem);
  options.healthPort = NumberSetting(settings, "--healthPort", 0, 1, 65535, "a port", problem);
  const uint32_t storedLimit = static_cast<uint32_t>(PlayerPreference<int>(AppSettings::kSessionsLimitKey, 100).Value());
  options.sessionsLimit = NumberSetting(settings, "--sessionsLimit", storedLimit, 1, kMostSessions, "a number", problem);
  // Zero is allowed here: the deadline then falls at the moment Drain is called, and running
  // sessions are aborted by the next drain check.
  options.drainSeconds = NumberSetting(settings, "--drainSeconds", 60, 0, 3600, "a number of seconds", problem);
  options.backendUrl = settings.GetBackendUrl();
  options.address = settings.GetServerIp();
  if (options.address.empty() && options.localTest) options.address = "127.0.0.1";
  // Apps read 127.0.0.1 as "host the match yourself": announced by a server of a real backend, no
  // player would ever reach it.
  const char* why =
      " (apps read 127.0.0.1 as \"host the match yourself\", so no player could reach this server); give the address "
      "players connect to with --serverIp or VORL_SERVER_IP, or --localTest for a server of local tests";
  // Address checks run after the numbers and do not replace an earlier problem. The empty case
  // comes first because it would also fail the numeric test and get a less helpful message.
  if (problem.empty()) {
    if (options.address.empty())
      problem = std::string("No --serverIp given: the server would announce 127.0.0.1") + why;
    else if (!Udp::IsNumericIpv4(options.address.c_str()))
      problem = "--serverIp must be a numeric IPv4 address, not '" + options.address + "'";
    else if (options.address == "127.0.0.1" && !options.localTest)
      problem = std::string("--serverIp 127.0.0.1 is announced only with --localTest") + why;
  }
  return options;
}

ServerPresence::ServerPresence(const ServerOptions& options, const ISessionsHolder& sessionsHolder)
    : _options(options), _sessions(sessionsHolder), _backend(options.verboseLogging) {
  _backend.SetBaseUrl(options.backendUrl);
}

// Called every frame, before and after the backend has accepted the server. Results and queued
// offers are handled first, ahead of the early returns, so a stopping server still delivers its
// results.
void ServerPresence::ExecuteStartupRequests() {
  const double now = engine::Time::realtimeSinceStartup();
  PostResults(now);
  StartOffered();
  if (_startupConfirmed) {
    Poll(now);
    return;
  }
  // One startup request is out at a time, and a failed one is repeated after checkRequestPeriod
  // counted from the previous attempt. A server told to stop before it was accepted does not
  // announce itself any more.
  if (_stopping || _startupInFlight || now - _lastStartupAttempt <= _options.checkRequestPeriod) return;
  _lastStartupAttempt = now;
  _startupInFlight = true;
  ServerStartupRequest request;
  request.type = _options.gameType;
  request.version = _options.version;
  request.name = _options.name;
  request.address = _options.address;
  request.port = _options.AnnouncedPort();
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
    // The startup request already carried the session count, so the first status waits a full
    // period.
    _nextStatusAt = engine::Time::realtimeSinceStartup() + _options.checkRequestPeriod;
  });
}

void ServerPresence::StopTaking() { _stopping = true; }

// Keeps a single status request in flight. If one is out when the stop comes, the final status
// waits for its answer.
void ServerPresence::Poll(double now) {
  if (!_statusEnabled || _statusInFlight) return;
  // A stopping server's last status goes out at once; after it, none.
  if (_stopping ? _stopAnnounced : now < _nextStatusAt) return;
  _statusInFlight = true;
  // Marked on sending, not on success, so the final status gets one attempt even if it fails.
  _stopAnnounced = _stopping;
  ServerGetStatusRequest request;
  request.name = _options.name;
  request.version = _options.version;
  request.address = _options.address;
  request.port = _options.AnnouncedPort();
  request.sessionsCount = _sessions.GetSessionsCount();
  // A limit of zero tells the backend there is no room, while the count still shows the sessions
  // being finished.
  request.sessionsLimit = _stopping ? 0 : _options.sessionsLimit;
  _backend.SendGetStatusRequest(request, [this](bool ok, const ServerGetStatusResponse& answer) { OnStatus(ok, answer); });
}

void ServerPresence::OnStatus(bool ok, const ServerGetStatusResponse& answer) {
  _statusInFlight = false;
  // The period counts from the answer, not from the request, so a slow backend is not asked more
  // often than it can reply. A failed request waits just as long.
  _nextStatusAt = engine::Time::realtimeSinceStartup() + _options.checkRequestPeriod;
  if (!ok) {
    LogError("[ServerStatusService] Error on server get status request!");
    return;
  }
  for (const auto& session : answer.response->gameData) {
    // This answer may belong to a request sent before the stop, so it can still carry offers; they
    // are logged and dropped.
    if (_stopping)
      LogError("[ServerStatusService] Unable to start new game session '" + RedactGuids(session.sessionGuid) +
               "': the server is stopping!");
    else
      _offers.push_back(session);
  }
  StartOffered();
}

// Starts a limited batch per call so that a long list of offers does not stall one frame; the rest
// stay queued for later calls.
void ServerPresence::StartOffered() {
  for (int started = 0; started < kSessionsStartedAFrame && !_offers.empty(); ++started) {
    // Taken out of the queue before the listener runs, because a reference to the front would
    // dangle after pop_front.
    const MiniGameSessionData session = std::move(_offers.front());
    _offers.pop_front();
    // Read again for each offer, as the listener may just have added a session. With a limit of 2
    // and 1 running, the first offer starts, the second sees 2 and is dropped, not queued again.
    const int count = _sessions.GetSessionsCount();
    if (count >= 0 && static_cast<uint32_t>(count) < _options.sessionsLimit)
      onNewSessionRequest.Invoke(session);
    else
      LogError("[ServerStatusService] Unable to start new game session! Limit reached: (" + std::to_string(count) + ")!");
  }
}

// Copies what the backend needs out of the container at once, so later retries do not depend on
// the container still existing.
void ServerPresence::SendGameFinish(ServerGameContainer& container, bool aborted) {
  PendingResult pending;
  pending.request = FinishedRequestOf(container);
  if (aborted)
    for (auto& result : pending.request.result) result = MiniGamePlayerResult{result.playerId, false, false, false};
  _results.push_back(std::move(pending));
  PostResults(engine::Time::realtimeSinceStartup());
}

// Sends every result that is due and not already out. An entry leaves the list only when the
// backend confirms it, so there is no limit on the number of attempts.
void ServerPresence::PostResults(double now) {
  for (auto it = _results.begin(); it != _results.end(); ++it) {
    if (it->inFlight || now < it->nextAttemptAt) continue;
    it->inFlight = true;
    // The callback holds on to the iterator, so _results must be a container whose iterators
    // survive adding and erasing other entries; a vector would not do.
    _backend.SendMiniGameResult(it->request, [this, it](bool ok) {
      if (ok) {
        _results.erase(it);
        return;
      }
      it->inFlight = false;
      it->nextAttemptAt = engine::Time::realtimeSinceStartup() + it->retryDelay;
      LogError("[ServerPresence] Could not send results for session " + RedactGuids(it->request.sessionId) +
               " to the backend; trying again in " + std::to_string(static_cast<int>(it->retryDelay)) + " s");
      // Doubled after the next attempt was scheduled and logged, so the message shows the real
      // wait. A delay of 4 s is followed by 8 and 16, up to kLongestRetrySeconds.
      it->retryDelay = std::min(it->retryDelay * 2, kLongestRetrySeconds);
    });
  }
}

// Unlike results, statistics are sent once and a failure is just logged. The callback captures a
// copy of the match id and nothing of this object.
void ServerPresence::SendGameStats(const CarromStats& stats, const std::string& gameType) {
  const MiniGameActionRequest request = ActionRequestOf(stats, gameType);
  const std::string matchId = request.matchId;
  _backend.SendMiniGameActionStats(request, [matchId](bool ok) {
    if (!ok) LogError("[ServerPresence] Could not send stats for session " + RedactGuids(matchId) + " to the backend!");
  });
}

ServerEnterPoint::ServerEnterPoint(GameRulesProvider rulesProvider, std::vector<std::string> args, std::string bindHost)
    : _rulesProvider(std::move(rulesProvider)), _args(std::move(args)), _bindHost(std::move(bindHost)) {}

ServerEnterPoint::~ServerEnterPoint() { Shutdown(); }

// Does not end the process: it stores the code, which Begin also checks, so a failed start is not
// tried again.
void ServerEnterPoint::Fail(int code, const std::string& why) {
  LogError("[ServerEnterPoint] Not starting: " + why);
  _exitCode = code;
}

void ServerEnterPoint::Begin() {
  if (_begun || _exitCode) return;
  engine::Application::SetTargetFrameRate(60);
  _serverOptions = ServerOptions::GetServerOptionsOnStart(AppSettings(CommandLineParser(_args)));
  if (!_serverOptions->problem.empty()) return Fail(kExitBadOptions, _serverOptions->problem);
  // Nothing is announced and no session taken before both listeners are up: a server that cannot
  // listen ends at once, for its supervisor to see.
  _serverUdpNetwork = std::make_unique<ServerUdpNetwork>(static_cast<int>(_serverOptions->port), _bindHost,
                                                         PeerSlotsFor(_serverOptions->sessionsLimit));
  if (!_serverUdpNetwork->IsRunning()) {
    _serverUdpNetwork.reset();
    return Fail(kExitCannotListen, "the game port " + std::to_string(_serverOptions->port) + " (UDP) on " + _bindHost +
                                       " could not be bound");
  }
  // Port 0 takes a free one; that one is announced.
  if (_serverOptions->port == 0) _serverOptions->port = static_cast<uint32_t>(_serverUdpNetwork->port());
  if (_serverOptions->healthPort != 0) {
    _health = std::make_unique<engine::StatusListener>([this](const std::string& path) { return HealthAnswer(path); });
    if (!_health->Listen(_bindHost, static_cast<int>(_serverOptions->healthPort))) {
      _health.reset();
      // The game port is already bound at this point and has to be given back, as Shutdown does
      // nothing while _begun is false.
      _serverUdpNetwork.reset();
      return Fail(kExitCannotListen, "the health port " + std::to_string(_serverOptions->healthPort) + " (TCP) on " +
                                         _bindHost + " could not be bound");
    }
  }
  // Set once both listeners are up. Shutdown relies on it and uses the driver and the network
  // without null checks.
  _begun = true;
  _resource = std::make_unique<ServerUdpResource>(*_serverUdpNetwork);
  // The callback reaches _serverPresence, which is made on the next line; that works because the
  // driver is not updated before Update runs.
  _driver = std::make_unique<ServerGameDriver>([this](ServerGameContainer& c) { OnFinished(c, false); });
  _serverPresence = std::make_unique<ServerPresence>(*_serverOptions, *_resource);
  _serverPresence->onNewSessionRequest.AddListener([this](const MiniGameSessionData& s) { OnNewSessionRequest(s); });
  engine::Log::Write(engine::LogLevel::Information,
                     "[ServerEnterPoint] Server " + _serverOptions->name + " on port " +
                         std::to_string(_serverUdpNetwork->port()) + ", announced as " + _serverOptions->address + ":" +
                         std::to_string(_serverOptions->AnnouncedPort()) + ", backend " + _serverOptions->backendUrl +
                         (_health ? ", health on port " + std::to_string(_health->port()) : std::string()));
}

int ServerEnterPoint::HealthPort() const { return _health ? _health->port() : -1; }

// Asks whether a new session could be placed here now, so a healthy server that is full or
// draining is not ready. The pointers are tested before use because Shutdown resets them.
bool ServerEnterPoint::IsReady() const {
  return _begun && !_draining && _serverUdpNetwork && _serverUdpNetwork->IsRunning() && _serverPresence &&
         _serverPresence->IsStartupConfirmed() && static_cast<uint32_t>(SessionsCount()) < _serverOptions->sessionsLimit;
}

engine::StatusListener::Answer ServerEnterPoint::HealthAnswer(const std::string& path) const {
  if (path == "/healthz") {
    // The answer itself comes from the frame loop; a loop stuck inside a frame does not answer.
    const bool turning = _begun && engine::Time::realtimeSinceStartup() - _lastFrameAt < 5.0;
    return turning ? engine::StatusListener::Answer{200, "alive"} : engine::StatusListener::Answer{503, "stalled"};
  }
  // The reasons are tested in an order that matters: _begun comes before the presence is touched,
  // because Shutdown destroys it. "full" is what remains when no earlier reason applied.
  if (path == "/readyz") {
    if (IsReady()) return {200, "ready"};
    if (_draining) return {503, "draining"};
    if (!_begun) return {503, "stopped"};
    if (!_serverPresence->IsStartupConfirmed()) return {503, "not announced"};
    return {503, "full"};
  }
  return {404, "not found"};
}

void ServerEnterPoint::Update() {
  if (!_begun) return;
  const double now = engine::Time::realtimeSinceStartup();
  // Measures from one frame start to the next, so time spent outside Update counts too. The first
  // frame has no predecessor and is skipped.
  if (_lastFrameAt >= 0) _longestFrame = std::max(_longestFrame, now - _lastFrameAt);
  _lastFrameAt = now;
  // Sessions are freed here, a frame after they ended, because OnFinished runs while the container
  // still refers to its session.
  if (!_finishedSessions.empty()) {
    for (const ServerUdpSession* s : _finishedSessions)
      _sessions.erase(std::remove_if(_sessions.begin(), _sessions.end(), [s](const auto& p) { return p.get() == s; }),
                      _sessions.end());
    _finishedSessions.clear();
  }
  _driver->Update();
  _serverUdpNetwork->Process();
  _serverPresence->ExecuteStartupRequests();
  // Flushed after the driver and the presence have run, so what they queued need not wait for the
  // next frame.
  _serverUdpNetwork->Flush();
  // Must stay last: UpdateDrain may call Shutdown, which destroys the objects used above.
  if (_draining) UpdateDrain(now);
}

// Starts the drain and returns at once; the work happens in later Update calls. A repeated call
// does not move the deadline.
void ServerEnterPoint::Drain() {
  if (!_begun || _draining) return;
  _draining = true;
  _drainDeadline = engine::Time::realtimeSinceStartup() + _serverOptions->drainSeconds;
  engine::Log::Write(engine::LogLevel::Warning, "[ServerEnterPoint] Stopping: taking no more sessions; " +
                                                    std::to_string(_driver->RunningCount()) + " running, " +
                                                    std::to_string(_serverOptions->drainSeconds) + " s to end them");
  _serverPresence->StopTaking();
}

void ServerEnterPoint::UpdateDrain(double now) {
  // The sessions end a few seconds before the deadline, so their results still have time to reach
  // the backend.
  const double reserve = std::min(5.0, _serverOptions->drainSeconds / 2.0);
  if (!_abortedRunning && now >= _drainDeadline - reserve && _driver->RunningCount() + _driver->FinishedCount() > 0) {
    _abortedRunning = true;
    engine::Log::Write(engine::LogLevel::Warning, "[ServerEnterPoint] Drain deadline: " +
                                                      std::to_string(_driver->RunningCount()) +
                                                      " sessions still running are ended and reported aborted");
    // Goes through OnFinished like a normal end, so aborted sessions also produce a result to
    // post.
    _driver->Abort([this](ServerGameContainer& c) { OnFinished(c, true); });
    // The regular flush of this frame is already over, and a shutdown may follow below.
    _serverUdpNetwork->Flush();
  }
  const bool drained = _driver->RunningCount() + _driver->FinishedCount() == 0 && _serverPresence->IsIdle();
  // Ends early once no session is left and the presence is idle; otherwise it waits for the
  // deadline and then ends regardless.
  if (!drained && now < _drainDeadline) return;
  if (!drained)
    LogError("[ServerEnterPoint] Drain deadline passed with " + std::to_string(_serverPresence->PendingResults()) +
             " results the backend has not taken");
  // The pending count above has to be read first, as this destroys the presence together with its
  // unsent results.
  Shutdown();
  _exitCode = kExitServed;
}
// Every check comes before any state is changed, so a refused offer leaves nothing to undo.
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
  // The rules are a fresh instance, as Initialize may run once per object.
  if (!rules->Initialize(sessionInfo.gameRulesSettings, sessionInfo.modeType, *sessionGuid)) {
    LogError("[ServerEnterPoint] Unable to initialize game rules from param: " + sessionInfo.gameRulesSettings);
    return;
  }
  auto plan = PlanHostedSession(sessionInfo, *sessionGuid, "ServerEnterPoint");
  if (!plan) return;
  _sessions.push_back(MakeUdpSession(*plan));
  // The resource, the container and _finishedSessions all refer to this object by address. It is
  // held through a pointer, so it stays put when _sessions grows.
  ServerUdpSession& session = *_sessions.back();
  if (session.IsUnprotected())
    engine::Log::Write(engine::LogLevel::Warning, "[ServerEnterPoint] Session " + session.SessionGuid().LogHash() +
                                                      " is unprotected: the backend issued no seat secrets, so a "
                                                      "client that knows the session may take any of its seats");
  // From here on the session takes part in the duplicate check above, so a repeated offer of the
  // same id is refused.
  _resource->AddSession(session);
  // A plain pointer is enough because Shutdown destroys the driver, and the containers it owns,
  // before the presence.
  ServerPresence* presence = _serverPresence.get();
  _driver->Add(std::make_unique<ServerGameContainer>(
      session, std::move(rules), std::move(plan->userIds), std::move(plan->botPresets), _writersPool,
      [presence](const CarromStats& stats, const std::string& id) { presence->SendGameStats(stats, id); }));
}

// Called by the driver for both normal and aborted ends. Removing the session from the resource
// stops it being found there at once, while its memory is kept until the next Update.
void ServerEnterPoint::OnFinished(ServerGameContainer& container, bool aborted) {
  _resource->RemoveSession(container.Session());
  _serverPresence->SendGameFinish(container, aborted);
  _finishedSessions.push_back(&container.Session());
}

void ServerEnterPoint::OnDestroying() { Shutdown(); }

// Reached from the destructor, OnDestroying and the end of a drain. Clearing _begun first makes
// every call after the first do nothing.
void ServerEnterPoint::Shutdown() {
  if (!_begun) return;
  _begun = false;
  engine::Log::Write(engine::LogLevel::Information,
                     "[ServerEnterPoint] Longest frame " + std::to_string(static_cast<int>(_longestFrame * 1000)) +
                         " ms, longest tick lateness " +
                         std::to_string(static_cast<int>(_driver->LongestTickLateness() * 1000)) + " ms");
  // Users go before what they use: the driver before the presence its containers report to, the
  // health listener before the presence it queries, the resource before the network it was built
  // on. The sessions go last, since containers and resource refer to them.
  _driver->Stop();
  _driver.reset();
  _health.reset();
  _serverPresence.reset();
  _resource.reset();
  _serverUdpNetwork->Stop();
  _serverUdpNetwork.reset();
  _sessions.clear();
}

}  // namespace Vorl::Session
