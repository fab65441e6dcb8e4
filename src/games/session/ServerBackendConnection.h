#pragma once
#include <functional>
#include <list>
#include <string>

#include "engine/loop/Routine.h"
#include "net/records/GameSessionRecords.h"

namespace Vorl::Session {

// A game server's calls to the game backend: JSON POSTs under "api/games_meta/". A call succeeds
// only with a parsed answer whose "response.success" is true. Callbacks run on the frame loop;
// destroying the connection abandons the calls in flight (their callbacks never run).
class ServerBackendConnection {
 public:
  explicit ServerBackendConnection(bool verboseLogging);
  ~ServerBackendConnection();
  ServerBackendConnection(const ServerBackendConnection&) = delete;
  ServerBackendConnection& operator=(const ServerBackendConnection&) = delete;

  // The base URL, ending in "/".
  void SetBaseUrl(std::string url) { _backendUrl = std::move(url); }
  const std::string& BaseUrl() const { return _backendUrl; }
  void SetVerboseLogging(bool flag) { _verboseLogging = flag; }

  void SendStartupRequest(const ServerStartupRequest& request, std::function<void(bool)> onDone);
  void SendGetStatusRequest(const ServerGetStatusRequest& request,
                            std::function<void(bool, const ServerGetStatusResponse&)> onDone);
  void SendMiniGameResult(const MiniGameFinishedRequest& request, std::function<void(bool)> onDone);
  void SendMiniGameActionStats(const MiniGameActionRequest& request, std::function<void(bool)> onDone);
  int InFlight() const;

 private:
  // onDone(body or nothing, error text): the body of a 2xx answer, else the error.
  using Completion = std::function<void(const std::string* body, const std::string& error)>;
  void Post(const std::string& endPoint, const std::string& json, Completion onDone);
  engine::Routine Run(std::string url, std::string json, Completion onDone);

  std::string _backendUrl = "http://127.0.0.1/";
  bool _verboseLogging;
  std::list<engine::RoutineHandle> _calls;
};

}  // namespace Vorl::Session
