/*
 * Keeps one ClientUdpConnection at a time wired to the rules' protocol: packets go through
 * HandleMessageOnClient to the state and ping subscriptions, and sends go out through the action
 * that Connect gives to SetupClient. The subscriptions belong to the container, not to a
 * connection, so they stay in place across reconnects. A lost connection leads through
 * OnConnectionLost to Reconnect, and _disposed ends that cycle.
 */
#include "games/session/ClientGameContainer.h"

#include "engine/device/Log.h"
#include "games/session/ClientUdp.h"
#include "games/session/GameRules.h"

namespace Vorl::Session {

ClientGameContainer::ClientGameContainer(std::shared_ptr<BaseGameRules> baseRules, const GameGuid& accessGuid,
                                         const GameGuid& clientGuid, ClientUdpNetwork& network,
                                         const ServerEndPoint& serverEndPoint)
    : _baseRules(std::move(baseRules)),
      _accessGuid(accessGuid),
      _clientGuid(clientGuid),
      _network(network),
      _serverEndPoint(serverEndPoint) {
  Connect();
  _stateToken = _baseRules->BaseProtocol().SubscribeClient<StateGameMessage>(
      [this](const StateGameMessage& m) { OnStateReceived(m); });
  // Each ping goes straight back, so the server sees who is still there.
  _pingToken = _baseRules->BaseProtocol().SubscribeClient<PingGameMessage>([this](const PingGameMessage& m) {
    PingGameMessage echo;
    echo.TickNum = m.TickNum;
    _baseRules->BaseProtocol().SendToServer(echo, DeliveryMethod::Sequenced);
  });
}

// The rules are shared and may outlive the container, so handlers that capture it must go. The
// connection is disposed directly, not through Disconnect, so onDisconnected is not raised from
// here.
ClientGameContainer::~ClientGameContainer() {
  engine::Routines::Stop(_reconnect);
  if (_stateToken) _baseRules->BaseProtocol().UnsubscribeClient<StateGameMessage>(_stateToken);
  if (_pingToken) _baseRules->BaseProtocol().UnsubscribeClient<PingGameMessage>(_pingToken);
  if (_connection) {
    _connection->OnConnect.RemoveAllListeners();
    _connection->OnMessage.RemoveAllListeners();
    _connection->OnDisconnect.RemoveAllListeners();
    _connection->Dispose();
  }
}

bool ClientGameContainer::isConnected() const { return _connection && _connection->IsConnected(); }

void ClientGameContainer::Connect() {
  if (_disposed) return;
  // Frees a connection retired earlier. If one is still held, Disconnect retires it and raises
  // onDisconnected, and the second reset frees that one too.
  _retired.reset();
  if (_connection) Disconnect();
  _retired.reset();
  _connection = std::make_unique<ClientUdpConnection>(_network);
  _connection->OnConnect.AddListener([this] { OnConnected(); });
  _connection->OnMessage.AddListener([this](ByteReader& r) { _baseRules->BaseProtocol().HandleMessageOnClient(r); });
  _connection->OnDisconnect.AddListener([this] { OnConnectionLost(); });
  _connection->Connect(_accessGuid, _clientGuid, _serverEndPoint);
  // The send action captures a bare pointer, so each new connection needs a new action.
  ClientUdpConnection* connection = _connection.get();
  _baseRules->BaseProtocol().SetupClient(
      [connection](const ByteWriter& w, DeliveryMethod d) { connection->Call(w, d); }, _writersPool);
}

void ClientGameContainer::Disconnect() {
  // A second call finds nothing and raises nothing, as when Dispose comes during the wait for a
  // reconnect.
  if (!_connection) return;
  _connection->OnConnect.RemoveAllListeners();
  _connection->OnMessage.RemoveAllListeners();
  _connection->OnDisconnect.RemoveAllListeners();
  _connection->Dispose();
  // The protocol's send action still points at it: kept until the next connect, so a send in
  // between logs and goes nowhere, and a connection ending inside its own event is not destroyed
  // under it.
  _retired = std::move(_connection);
  onDisconnected.Invoke();
}

void ClientGameContainer::Dispose() {
  // Set before Disconnect, so a listener of onDisconnected that calls Connect gets no new
  // connection.
  _disposed = true;
  engine::Routines::Stop(_reconnect);
  _reconnect = {};
  Disconnect();
}

void ClientGameContainer::Concede() { _baseRules->BaseProtocol().SendConcede(); }

void ClientGameContainer::SendEmoji(const std::string& emojiId) { _baseRules->BaseProtocol().SendEmoji(emojiId); }

void ClientGameContainer::TriggerGameFinish() { onGameFinished.Invoke(_baseRules->MakeResults()); }

void ClientGameContainer::CheckFirstStateReceived() {
  // Raised once per container: a reconnect does not reset the flag.
  if (_isFirstStateReceived) return;
  _isFirstStateReceived = true;
  onFirstStateReceived.Invoke();
}

void ClientGameContainer::OnStateReceived(const StateGameMessage& message) {
  const int32_t tick = message.StoredTickNumber;
  // The acknowledgement goes out before the subclass sees the state, whatever it does with it.
  _baseRules->BaseProtocol().SendGameStateAck(tick);
  OnGameStateUpdated(tick);
}

void ClientGameContainer::OnConnected() {
  _reconnectAttempt = 0;
  onClientConnected.Invoke();
}

void ClientGameContainer::OnConnectionLost() {
  if (_disposed) return;
  // Only one reconnect may be pending at a time.
  engine::Routines::Stop(_reconnect);
  _reconnect = engine::Routines::Start(nullptr, Reconnect());
}

engine::Routine ClientGameContainer::Reconnect() {
  Disconnect();
  co_await engine::WaitRealSeconds(RECONNECT_DELAY);
  if (_disposed) co_return;
  Connect();
  // Two failed attempts in a row report 1, then 2; a connection the server accepts sets the count
  // back to 0.
  ++_reconnectAttempt;
  onReconnect.Invoke(_reconnectAttempt);
}

}  // namespace Vorl::Session
