#pragma once
// The game server a match asks for, by measured ping, and the watch over a match's connection:
// a reconnection that has not succeeded within 40 s of its first attempt tells the player.

#include <functional>
#include <memory>

#include "games/session/ServerPing.h"

namespace Vorl::Session {
class ClientGameContainer;
}

namespace Vorl::MiniGames {

class ServersModel;

// Measures the servers of a model and hands it every finite ping.
class BestServerDetector {
 public:
  BestServerDetector(std::shared_ptr<ServersModel> serversModel, engine::IPinger* pinger);
  ~BestServerDetector();
  void Start();
  void HandlePingCompleted(const std::map<std::string, float>& results);
  void Dispose();
  bool IsPinging() const { return _pingService.IsPinging(); }

 private:
  Session::ServerPingService _pingService;
  std::shared_ptr<ServersModel> _serversModel;
  int _listener = 0;
};

class ConnectionHandler {
 public:
  static constexpr float MAX_RECONNECT_TIME_SEC = 40.0f;

  // `showConnectionProblem` is the match's dialog; the handler only says when.
  ConnectionHandler(Session::ClientGameContainer* gameContainer, std::function<void()> showConnectionProblem);
  ~ConnectionHandler();
  ConnectionHandler(const ConnectionHandler&) = delete;
  ConnectionHandler& operator=(const ConnectionHandler&) = delete;

  void Dispose();
  // The container went first (the session ended under it): nothing of it is touched.
  void ForgetContainer() { _gameContainer = nullptr; }
  bool isDelayedShowStarted() const { return _isDelayedShowStarted; }

 private:
  void OnConnected();
  void OnReconnect(int attempt);
  void ShowInternetConnectionErrorPopup();

  Session::ClientGameContainer* _gameContainer = nullptr;
  std::function<void()> _showConnectionProblem;
  bool _isDelayedShowStarted = false;
  int _connectedListener = 0;
  int _reconnectListener = 0;
};

}  // namespace Vorl::MiniGames
