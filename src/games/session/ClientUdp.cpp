/*
 * Carries a game session's packets over one ENet host that serves a single connection.
 * ClientUdpNetwork::Process polls the host and passes its events to the current connection, so
 * nothing arrives unless it is called regularly. Connecting takes two steps: once the transport is
 * up HandleConnected sends the two guids, and only the server's accept byte sets _accepted, raises
 * OnConnect and opens Call for sending. Process reports a lost or refused connection through
 * HandleDisconnected, while Dispose closes one without raising OnDisconnect.
 */
#include "games/session/ClientUdp.h"

#include <enet/enet.h>

#include "engine/device/Log.h"
#include "engine/net/LoopbackOnly.h"
#include "games/session/UdpWire.h"

namespace Vorl::Session {

namespace {
void Info(const std::string& t) { engine::Log::Write(engine::LogLevel::Information, t); }
void Warn(const std::string& t) { engine::Log::Write(engine::LogLevel::Warning, t); }
}  // namespace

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
    case DisconnectReason::Busy: return "Busy";
    case DisconnectReason::Timeout: return "Timeout";
    case DisconnectReason::Refused: return "Refused";
  }
  // Reasons are cast from a number off the wire, so a value may match no case.
  return "Unknown";
}

// Connections are pointed at, not owned: Dispose takes a connection out of these fields so that
// Process does not call a destroyed one.
struct ClientUdpNetwork::Impl {
  ENetHost* host = nullptr;
  // The one connection the network serves, and its peer.
  ClientUdpConnection* current = nullptr;
  ENetPeer* peer = nullptr;
  // A connection refused before it reached the wire ends at the next poll, as a lost one does.
  ClientUdpConnection* refused = nullptr;
  uint64_t received = 0, sent = 0;
};

ClientUdpNetwork::ClientUdpNetwork() : _impl(std::make_unique<Impl>()) {
  Udp::Acquire();
  // No address to bind, room for one peer, and no bandwidth limit in either direction.
  _impl->host = enet_host_create(nullptr, 1, Udp::kChannelCount, 0, 0);
  if (_impl->host)
    Udp::ConfigureHost(_impl->host, false);
  else
    engine::Log::Write(engine::LogLevel::Error, "[ClientUdpNetwork] Could not open a UDP socket");
}

ClientUdpNetwork::~ClientUdpNetwork() {
  Stop();
  Udp::Release();
}

bool ClientUdpNetwork::IsRunning() const { return _impl->host != nullptr; }
uint64_t ClientUdpNetwork::ReceivedBytes() const { return _impl->host ? _impl->host->totalReceivedData : _impl->received; }
uint64_t ClientUdpNetwork::SentBytes() const { return _impl->host ? _impl->host->totalSentData : _impl->sent; }

void ClientUdpNetwork::Stop() {
  if (!_impl->host) return;
  if (_impl->peer) enet_peer_disconnect_now(_impl->peer, 0);
  // The totals live in the host, so they are copied before it is destroyed; ReceivedBytes and
  // SentBytes answer from the copies afterwards.
  _impl->received = _impl->host->totalReceivedData;
  _impl->sent = _impl->host->totalSentData;
  enet_host_destroy(_impl->host);
  _impl->host = nullptr;
  _impl->peer = nullptr;
  _impl->current = nullptr;
  _impl->refused = nullptr;
  Warn("[ClientUdpNetwork] Client udp network stopped!");
}

void ClientUdpNetwork::Process() {
  // Emptied before the call, so a handler that connects again and is refused again is kept for the
  // next poll.
  if (ClientUdpConnection* refused = std::exchange(_impl->refused, nullptr))
    refused->HandleDisconnected(DisconnectReason::Refused);
  if (!_impl->host) return;
  Udp::SyncClock();
  ENetEvent event;
  // A handler may call Stop, which destroys the host, so it is checked before each round and again
  // before the flush.
  while (_impl->host) {
    const int got = enet_host_service(_impl->host, &event, 0);
    if (got < 0) {
      engine::Log::Write(engine::LogLevel::Error, "[ClientUdpConnection] socket error. Disconnecting.");
      if (_impl->peer) enet_peer_reset(_impl->peer);
      _impl->peer = nullptr;
      if (ClientUdpConnection* c = std::exchange(_impl->current, nullptr)) c->HandleDisconnected(DisconnectReason::Timeout);
      break;
    }
    if (got == 0) break;
    // Events of a peer that has been let go are ignored, but their packets must still be
    // destroyed.
    const bool ours = event.peer && event.peer == _impl->peer && _impl->current;
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT:
        if (ours) _impl->current->HandleConnected();
        break;
      case ENET_EVENT_TYPE_RECEIVE:
        if (ours) _impl->current->HandlePacket(event.packet->data, event.packet->dataLength);
        enet_packet_destroy(event.packet);
        break;
      case ENET_EVENT_TYPE_DISCONNECT:
        if (ours) {
          _impl->peer = nullptr;
          // Both pointers are cleared before the handler runs, so a connection it starts is not
          // wiped out afterwards.
          auto* c = std::exchange(_impl->current, nullptr);
          // ENet gives 0 when a peer times out; any other number is the reason the server sent.
          c->HandleDisconnected(event.data ? static_cast<DisconnectReason>(event.data) : DisconnectReason::Timeout);
        }
        break;
      default: break;
    }
  }
  // Sends what the handlers queued during this poll, such as the guids, without waiting for the
  // next one.
  if (_impl->host) enet_host_flush(_impl->host);
}

ClientUdpConnection::ClientUdpConnection(ClientUdpNetwork& network) : _network(network) {}

ClientUdpConnection::~ClientUdpConnection() { Dispose(); }

void ClientUdpConnection::Connect(const GameGuid& accessGuid, const GameGuid& clientGuid,
                                  const ServerEndPoint& serverEndPoint) {
  auto& net = _network.impl();
  _endPoint = serverEndPoint.host + ":" + std::to_string(serverEndPoint.port);
  _clientGuid = clientGuid;
  // A seat secret, when there is one, takes the place of the access guid in the payload.
  _accessGuid = serverEndPoint.seatSecret.IsEmpty() ? accessGuid : serverEndPoint.seatSecret;
  Info("[ClientUdpNetwork] Start connecting to: " + _endPoint);
  // Whoever held the network before gives it up: it serves one connection at a time.
  if (net.current && net.current != this) net.current->Dispose();
  const bool allowed = engine::LoopbackOnly::Allows("udp://" + _endPoint);
  ENetAddress address{};
  // Host names are not looked up. The port is checked before the cast below, which would turn
  // 65536 into 0.
  const bool numeric = Udp::IsNumericIpv4(serverEndPoint.host.c_str()) && serverEndPoint.port > 0 &&
                       serverEndPoint.port < 65536 && enet_address_set_host_ip(&address, serverEndPoint.host.c_str()) == 0;
  address.port = static_cast<enet_uint16>(serverEndPoint.port);
  ENetPeer* peer = nullptr;
  Udp::SyncClock();
  if (net.host && allowed && numeric) peer = enet_host_connect(net.host, &address, Udp::kChannelCount, Udp::kConnectData);
  if (!numeric) Warn("[ClientUdpConnection] Refused " + _endPoint + ": a game server is a numeric IPv4 address");
  if (!peer) {
    Info("[ClientUdpConnection] ConnectionRequest awaiting");
    // Reported at the next poll rather than here, so ClientGameContainer::Connect can finish its
    // wiring before OnDisconnect reaches it.
    net.refused = this;
    return;
  }
  Udp::ConfigurePeer(peer);
  _peer = peer;
  net.peer = peer;
  net.current = this;
}

void ClientUdpConnection::Call(const ByteWriter& writer, DeliveryMethod delivery) {
  if (!_peer || !_accepted) {
    Warn("[ClientUdpConnection] Trying to send message without an active server connection");
    return;
  }
  if (writer.Length() > Udp::kMaxPacketBytes) {
    Warn("[ClientUdpConnection] Dropped a packet of " + std::to_string(writer.Length()) + " bytes: too long");
    return;
  }
  ENetPacket* packet = enet_packet_create(writer.Data(), writer.Length(), Udp::PacketFlagsOf(delivery));
  // ENet takes over the packet only when the send succeeds; otherwise it is still ours to destroy.
  if (packet && enet_peer_send(static_cast<ENetPeer*>(_peer), Udp::ChannelOf(delivery), packet) != 0)
    enet_packet_destroy(packet);
}

void ClientUdpConnection::Dispose() {
  auto& net = _network.impl();
  if (net.refused == this) net.refused = nullptr;
  // The peer is touched only while the host lives and this connection still holds the network.
  // After a Stop only the fields below are reset, and a repeated call does nothing more.
  if (_peer && net.current == this && net.host) {
    enet_peer_disconnect(static_cast<ENetPeer*>(_peer), 0);
    enet_host_flush(net.host);
    // What the peer still sends is for nobody: the network lets go of it at once.
    net.peer = nullptr;
    net.current = nullptr;
  }
  _peer = nullptr;
  _accepted = false;
}

bool ClientUdpConnection::IsConnected() const { return _accepted; }

void ClientUdpConnection::HandleConnected() {
  // The transport is up; the game server admits us only after our payload.
  ByteWriter payload;
  // The order is fixed: client guid first, then access guid. Call cannot be used here, since it
  // refuses to send before the accept byte.
  payload.PutGuid(_clientGuid);
  payload.PutGuid(_accessGuid);
  ENetPacket* packet = enet_packet_create(payload.Data(), payload.Length(), ENET_PACKET_FLAG_RELIABLE);
  if (packet && enet_peer_send(static_cast<ENetPeer*>(_peer), 0, packet) != 0) enet_packet_destroy(packet);
}

void ClientUdpConnection::HandleDisconnected(DisconnectReason reason) {
  _lastReason = reason;
  // The transport reports no socket error of its own: the reason says it all.
  Info("[ClientUdpConnection] disconnected event! Ep: " + _endPoint + " Reason: " + DisconnectReasonName(reason) +
       ", errorCode: " + std::to_string(static_cast<uint32_t>(reason)));
  // Cleared before the event, so listeners see IsConnected as false and a Dispose from within
  // leaves the ended peer alone.
  _peer = nullptr;
  _accepted = false;
  OnDisconnect.Invoke();
}

void ClientUdpConnection::HandlePacket(const uint8_t* data, size_t size) {
  if (!_accepted) {
    // Until the server accepts, anything but this single byte is dropped. The byte itself is not
    // passed to OnMessage.
    if (size == 1 && data[0] == Udp::kAcceptByte) {
      _accepted = true;
      Info("[ClientUdpConnection] Connected to peer: " + _endPoint);
      OnConnect.Invoke();
    }
    return;
  }
  // The reader points into ENet's packet, which Process destroys right after this call, so
  // listeners must copy what they keep.
  ByteReader reader(data, size);
  OnMessage.Invoke(reader);
}

}  // namespace Vorl::Session
