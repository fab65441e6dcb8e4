#include "games/session/ClientUdp.h"

#include "engine/device/Log.h"

namespace Vorl::Session {

const char* DisconnectReasonName(DisconnectReason reason) {
  switch (reason) {
    case DisconnectReason::None: return "None";
    case DisconnectReason::BadVersion: return "BadVersion";
    case DisconnectReason::BadPayload: return "BadPayload";
    case DisconnectReason::UnknownClient: return "UnknownClient";
    case DisconnectReason::Unauthorised: return "Unauthorised";
    case DisconnectReason::AlreadyConnected: return "AlreadyConnected";
    case DisconnectReason::NoPayload: return "NoPayload";
    case DisconnectReason::Stopping: return "Stopping";
    case DisconnectReason::Timeout: return "Timeout";
    case DisconnectReason::Refused: return "Refused";
  }
  return "Unknown";
}

// The transport itself comes with the reliable-UDP layer; until then nothing connects.
struct ClientUdpNetwork::Impl {
  bool running = true;
};

ClientUdpNetwork::ClientUdpNetwork() : _impl(std::make_unique<Impl>()) {}
ClientUdpNetwork::~ClientUdpNetwork() = default;
void ClientUdpNetwork::Process() {}
void ClientUdpNetwork::Stop() {
  if (!_impl->running) return;
  _impl->running = false;
  engine::Log::Write(engine::LogLevel::Warning, "[ClientUdpNetwork] Client udp network stopped!");
}
bool ClientUdpNetwork::IsRunning() const { return _impl->running; }

ClientUdpConnection::ClientUdpConnection(ClientUdpNetwork& network) : _network(network) {}
ClientUdpConnection::~ClientUdpConnection() = default;

void ClientUdpConnection::Connect(const GameGuid&, const GameGuid&, const ServerEndPoint& serverEndPoint) {
  _endPoint = serverEndPoint.host + ":" + std::to_string(serverEndPoint.port);
  engine::Log::Write(engine::LogLevel::Information, "[ClientUdpConnection] ConnectionRequest awaiting");
}

void ClientUdpConnection::Call(const ByteWriter&, DeliveryMethod) {
  if (!_accepted)
    engine::Log::Write(engine::LogLevel::Warning,
                       "[ClientUdpConnection] Trying to send message without an active server connection");
}

void ClientUdpConnection::Dispose() { _disposed = true; }
bool ClientUdpConnection::IsConnected() const { return _accepted; }
void ClientUdpConnection::HandleConnected() {}
void ClientUdpConnection::HandleDisconnected(DisconnectReason reason) { _lastReason = reason; }
void ClientUdpConnection::HandlePacket(const uint8_t*, size_t) {}

}  // namespace Vorl::Session
