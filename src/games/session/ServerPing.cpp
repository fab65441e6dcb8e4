/*
 * Measures round-trip times with coroutines polled once per frame, and repeats the measurement for
 * a game server on a timer. StartPing launches Pass, which moves all servers forward side by side
 * until each has a median or infinity, then publishes the map through onPingCompleted. PingChecker
 * listens to that signal: Delayed waits and starts a pass, OnCompleted hands the result on and
 * starts the next wait. Both classes keep a routine handle and stop it on destruction, since the
 * coroutines work on their members.
 */
#include "games/session/ServerPing.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/device/Log.h"
#include "engine/loop/Time.h"
#include "engine/net/IcmpPing.h"

namespace Vorl::Session {

// Sorts its own copy, so the caller's list keeps its order. Ten values at 0.5 give position 9 *
// 0.5 = 4.5, so low is 4, high is 5 and the result lies halfway between the fifth and sixth
// smallest values.
float EnumerableExtensions::PercentileWithLerp(std::vector<float> values, float fraction) {
  if (values.empty()) throw std::invalid_argument("source: Non-empty list is expected.");
  // Written as a negated range test so that NaN, which fails both comparisons, is rejected too.
  if (!(fraction >= std::numeric_limits<float>::denorm_min() && fraction <= 1.0f - std::numeric_limits<float>::denorm_min())) throw std::invalid_argument("fraction: Fraction should be in range: (0;1).");
  std::sort(values.begin(), values.end());
  const float position = static_cast<float>(values.size() - 1) * fraction;
  const size_t low = static_cast<size_t>(std::floor(position));
  const size_t high = static_cast<size_t>(std::ceil(position));
  if (low == high) return values[low];
  const float t = std::clamp(position - static_cast<float>(low), 0.0f, 1.0f);
  return values[low] + t * (values[high] - values[low]);
}

float EnumerableExtensions::MedianWithLerp(std::vector<float> values) { return PercentileWithLerp(std::move(values), 0.5f); }

namespace {

// Two times of 12 and 15 give "(2): 12,15".
std::string TimesText(const std::vector<float>& times) {
  std::string joined;
  for (size_t i = 0; i < times.size(); ++i) {
    if (i) joined += ",";
    joined += std::to_string(static_cast<int>(times[i]));
  }
  return "(" + std::to_string(times.size()) + "): " + joined;
}

// The probe is null between echoes; a filled one is the echo now in flight.
struct ServerProgress {
  std::string name;
  std::string address;
  std::vector<float> times;
  std::unique_ptr<engine::PingProbe> probe;
  double started = 0;
  bool done = false;
  float result = 0;
};

}  // namespace

ServerPingService::ServerPingService(engine::IPinger* pinger) : _pinger(pinger ? *pinger : engine::DefaultPinger()) {}

ServerPingService::~ServerPingService() { engine::Routines::Stop(_pass); }

// A cancelled pass publishes nothing, so listeners of onPingCompleted hear only of passes that ran
// to their end.
void ServerPingService::CancelPing() {
  if (!_pass.IsRunning()) return;
  engine::Routines::Stop(_pass);
  _pass = {};
  engine::Log::Write(engine::LogLevel::Warning, "[ServerPingService] Servers ping was cancelled!");
}

void ServerPingService::StartPing(const std::map<std::string, std::string>& serversData) {
  CancelPing();
  // The servers go in as a vector of copies, because the coroutine runs on over later frames when
  // the caller's map may be gone.
  _pass = engine::Routines::Start(nullptr, Pass({serversData.begin(), serversData.end()}));
}

engine::Routine ServerPingService::Pass(std::vector<std::pair<std::string, std::string>> servers) {
  const double passStart = engine::Time::realtimeSinceStartup();
  std::vector<ServerProgress> progress(servers.size());
  for (size_t i = 0; i < servers.size(); ++i) {
    progress[i].name = servers[i].first;
    progress[i].address = servers[i].second;
    // The clock starts once for all ten echoes, so the time limit covers their sum and not a
    // single echo.
    progress[i].started = passStart;
    progress[i].times.reserve(NUM_SERVER_PINGS);
  }
  while (true) {
    bool all = true;
    for (auto& p : progress) {
      if (p.done) continue;
      // Each server runs its echoes one after another; a finished echo makes room for the next.
      while (!p.done) {
        if (!p.probe) p.probe = _pinger.Start(p.address);
        // Leaves for the time check below, so an echo that never finishes holds its server up to
        // the limit.
        if (!p.probe->isDone()) break;
        const int ms = p.probe->timeMs();
        p.probe.reset();
        // A single negative time decides the result, even when earlier echoes succeeded.
        if (ms < 0) {
          // No echo can be sent there: the server counts as unreachable.
          p.done = true;
          p.result = std::numeric_limits<float>::infinity();
          break;
        }
        p.times.push_back(static_cast<float>(ms));
        if (static_cast<int>(p.times.size()) == NUM_SERVER_PINGS) {
          p.done = true;
          // The median works on a copy, so the log line below still lists the times in the order
          // they arrived.
          p.result = EnumerableExtensions::MedianWithLerp(p.times);
          engine::Log::Write(engine::LogLevel::Information, "[ServerPingService] Pinged " + p.address + ", results " +
                                                                TimesText(p.times) + ", median: " + std::to_string(p.result) + ".");
        }
      }
      if (p.done) continue;
      const double elapsedMs = (engine::Time::realtimeSinceStartup() - p.started) * 1000.0;
      // Tested after the echoes are collected: a tenth echo seen in this same frame still counts,
      // however late.
      if (elapsedMs > MAX_SERVER_PING_TIME_MS) {
        engine::Log::Write(engine::LogLevel::Warning,
                           "[ServerPingService] Max server ping time exceeded for " + p.address + "(" +
                               std::to_string(static_cast<int>(elapsedMs)) + " > 20000), results so far " +
                               TimesText(p.times) + ".");
        p.probe.reset();
        p.done = true;
        p.result = std::numeric_limits<float>::infinity();
        continue;
      }
      all = false;
    }
    // An empty server list gets here on the first lap and publishes an empty map.
    if (all) break;
    co_await engine::NextFrame();
  }
  std::map<std::string, float> results;
  for (const auto& p : progress) results[p.name] = p.result;
  engine::Log::Write(engine::LogLevel::Information,
                     "[ServerPingService] Successfully pinged all servers in " +
                         std::to_string(static_cast<int>((engine::Time::realtimeSinceStartup() - passStart) * 1000.0)) + " ms.");
  // The pass is over before anyone hears of it, so a receiver may start the next one.
  _pass = {};
  onPingCompleted.Invoke(results);
}

PingChecker::PingChecker(ServerPingService& pingService, std::string serverAddress,
                         std::function<void(const std::string&, float)> onPingResult)
    : _pingService(pingService), _serverAddress(std::move(serverAddress)), _onPingResult(std::move(onPingResult)) {
  _token = _pingService.onPingCompleted.AddListener([this](const std::map<std::string, float>& r) { OnCompleted(r); });
}

PingChecker::~PingChecker() {
  Dispose();
  _pingService.onPingCompleted.RemoveListener(_token);
}

// The first ping goes out after one full wait, not at once.
void PingChecker::Run() {
  if (_isRunning) return;
  _isRunning = true;
  _wait = engine::Routines::Start(nullptr, Delayed());
}

// May run more than once, as the destructor calls it again. The receiver is set only in the
// constructor, so it stays dropped after this.
void PingChecker::Dispose() {
  _isRunning = false;
  _onPingResult = nullptr;
  engine::Routines::Stop(_wait);
  _wait = {};
  _pingService.CancelPing();
}

// A single shot. OnCompleted starts the next wait, so the distance between two pings is the wait
// plus the length of the pass.
engine::Routine PingChecker::Delayed() {
  co_await engine::WaitRealSeconds(PING_TIMEOUT);
  if (_isRunning) _pingService.StartPing({{"gameServer", _serverAddress}});
}

void PingChecker::OnCompleted(const std::map<std::string, float>& results) {
  if (results.empty()) return;
  // The pass started by Delayed holds one server, so its result is the first entry.
  const float value = results.begin()->second;
  if (_onPingResult) _onPingResult(_serverAddress, value);
  engine::Log::Write(engine::LogLevel::Information,
                     "[PingChecker] Ping: " + _serverAddress + ", result: " + std::to_string(value));
  if (_isRunning) _wait = engine::Routines::Start(nullptr, Delayed());
}

}  // namespace Vorl::Session
