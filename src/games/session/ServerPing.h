#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/loop/Signal.h"

namespace engine {
class IPinger;
}

namespace Vorl::Session {

// The value at `fraction` (0..1, both ends open but 1 itself allowed) of the sorted values,
// interpolated between neighbours. Throws std::invalid_argument on an empty list or a fraction
// outside the range.
struct EnumerableExtensions {
  static float PercentileWithLerp(std::vector<float> values, float fraction);
  static float MedianWithLerp(std::vector<float> values);
};

// Measures the round trip to game servers: ten echoes per server one after another, reduced to
// their median; positive infinity for a server that cannot be pinged or takes longer than 20 s in
// all. One pass at a time; a new pass cancels the old one.
class ServerPingService {
 public:
  static constexpr int NUM_SERVER_PINGS = 10;
  static constexpr double MAX_SERVER_PING_TIME_MS = 20000.0;

  // The pinger must outlive the service (the engine's ICMP pinger by default).
  explicit ServerPingService(engine::IPinger* pinger = nullptr);
  ~ServerPingService();
  ServerPingService(const ServerPingService&) = delete;
  ServerPingService& operator=(const ServerPingService&) = delete;

  engine::Signal<const std::map<std::string, float>&> onPingCompleted;

  // serversData: server name to numeric address.
  void StartPing(const std::map<std::string, std::string>& serversData);
  void CancelPing();
  void Dispose() { CancelPing(); }
  bool IsPinging() const { return _pass.IsRunning(); }

 private:
  engine::Routine Pass(std::vector<std::pair<std::string, std::string>> servers);

  engine::IPinger& _pinger;
  engine::RoutineHandle _pass;
};

// Pings the current game server every 10 s and hands each result on.
class PingChecker {
 public:
  static constexpr double PING_TIMEOUT = 10.0;

  PingChecker(ServerPingService& pingService, std::string serverAddress,
              std::function<void(const std::string&, float)> onPingResult);
  ~PingChecker();
  PingChecker(const PingChecker&) = delete;
  PingChecker& operator=(const PingChecker&) = delete;

  void Run();
  // Stops the cycle, drops the receiver and cancels a pass in progress.
  void Dispose();
  bool IsRunning() const { return _isRunning; }

 private:
  engine::Routine Delayed();
  void OnCompleted(const std::map<std::string, float>& results);

  ServerPingService& _pingService;
  std::string _serverAddress;
  std::function<void(const std::string&, float)> _onPingResult;
  bool _isRunning = false;
  int _token = 0;
  engine::RoutineHandle _wait;
};

}  // namespace Vorl::Session
