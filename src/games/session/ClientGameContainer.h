#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/loop/Signal.h"
#include "games/session/GameGuid.h"
#include "games/session/Pools.h"
#include "games/session/ServerEndPoint.h"
#include "net/records/GameSessionRecords.h"

namespace Vorl::Session {

class BaseGameRules;
class ClientUdpConnection;
class ClientUdpNetwork;
class StateGameMessage;

// The client end of one game session: the connection to the game server, the client-side rules'
// protocol wired to it, an acknowledgement for every state, and a reconnect 3 s after a lost
// connection. A game's rules make their own subclass (CreateClient), which applies the states.
// Everything runs on the frame loop.
class ClientGameContainer {
 public:
  static constexpr double RECONNECT_DELAY = 3.0;

  ClientGameContainer(std::shared_ptr<BaseGameRules> baseRules, const GameGuid& accessGuid, const GameGuid& clientGuid,
                      ClientUdpNetwork& network, const ServerEndPoint& serverEndPoint);
  virtual ~ClientGameContainer();
  ClientGameContainer(const ClientGameContainer&) = delete;
  ClientGameContainer& operator=(const ClientGameContainer&) = delete;

  engine::Signal<> onClientConnected;
  engine::Signal<> onFirstStateReceived;
  engine::Signal<int> onReconnect;
  engine::Signal<> onDisconnected;
  engine::Signal<const std::vector<MiniGamePlayerResult>&> onGameFinished;

  const GameGuid& matchId() const { return _accessGuid; }
  const GameGuid& clientGuid() const { return _clientGuid; }
  int reconnectAttempt() const { return _reconnectAttempt; }
  bool isFirstStateReceived() const { return _isFirstStateReceived; }
  bool isConnected() const;

  void Connect();
  void Disconnect();
  // Disconnects and stops a pending reconnect for good.
  virtual void Dispose();
  void Concede();
  void SendEmoji(const std::string& emojiId);

 protected:
  virtual void OnGameStateUpdated(int32_t tick) {}
  void TriggerGameFinish();
  void CheckFirstStateReceived();
  BaseGameRules& Rules() { return *_baseRules; }

 private:
  void OnStateReceived(const StateGameMessage& message);
  void OnConnected();
  void OnConnectionLost();
  engine::Routine Reconnect();

  std::shared_ptr<BaseGameRules> _baseRules;
  std::unique_ptr<ClientUdpConnection> _connection;
  // A connection let go inside its own event; destroyed at the next connect.
  std::unique_ptr<ClientUdpConnection> _retired;
  GameGuid _accessGuid;
  GameGuid _clientGuid;
  ClientUdpNetwork& _network;
  ServerEndPoint _serverEndPoint;
  int _reconnectAttempt = 0;
  bool _isFirstStateReceived = false;
  bool _disposed = false;
  NetWriterPool _writersPool{5, 5000};
  int _stateToken = 0;
  int _pingToken = 0;
  engine::RoutineHandle _reconnect;
};

}  // namespace Vorl::Session
