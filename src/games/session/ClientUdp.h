#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/loop/Signal.h"
#include "games/session/ByteStream.h"
#include "games/session/GameGuid.h"
#include "games/session/GameProtocol.h"
#include "games/session/ServerEndPoint.h"

namespace Vorl::Session {

// Why a game server closed or refused a connection; the code travels in the transport's
// disconnect data.
enum class DisconnectReason : uint32_t {
  None = 0,
  BadVersion = 1,        // the connect data's magic or version is not ours
  BadPayload = 2,        // the first packet was not the 32-byte connect payload
  UnknownClient = 3,     // no session holds this player
  Unauthorised = 4,      // the access GUID is not the player's session
  AlreadyConnected = 5,  // the player has a live connection
  NoPayload = 6,         // no connect payload within the wait
  Stopping = 7,          // the server is stopping
  Busy = 8,              // too many connects from the address wait for their payload
  Timeout = 100,         // the connection was lost (no code from the server)
  Refused = 101,         // the address could not be reached or was not allowed
};
const char* DisconnectReasonName(DisconnectReason reason);

class ClientUdpConnection;

// The client's transport manager: one local socket on any free port, polled each frame.
class ClientUdpNetwork {
 public:
  ClientUdpNetwork();
  ~ClientUdpNetwork();
  ClientUdpNetwork(const ClientUdpNetwork&) = delete;
  ClientUdpNetwork& operator=(const ClientUdpNetwork&) = delete;

  // Delivers the transport's events on the calling thread.
  void Process();
  void Stop();
  bool IsRunning() const;
  // Bytes received and sent on the socket so far.
  uint64_t ReceivedBytes() const;
  uint64_t SentBytes() const;

  struct Impl;
  Impl& impl() { return *_impl; }

 private:
  std::unique_ptr<Impl> _impl;
};

// One connection attempt to a game server. Connected only once the server accepted the payload.
class ClientUdpConnection {
 public:
  explicit ClientUdpConnection(ClientUdpNetwork& network);
  ~ClientUdpConnection();
  ClientUdpConnection(const ClientUdpConnection&) = delete;
  ClientUdpConnection& operator=(const ClientUdpConnection&) = delete;

  engine::Signal<ByteReader&> OnMessage;
  engine::Signal<> OnConnect;
  engine::Signal<> OnDisconnect;

  void Connect(const GameGuid& accessGuid, const GameGuid& clientGuid, const ServerEndPoint& serverEndPoint);
  // Sends one packet to the server; logs and drops it without a live connection.
  void Call(const ByteWriter& writer, DeliveryMethod delivery);
  void Dispose();
  bool IsConnected() const;
  DisconnectReason LastDisconnectReason() const { return _lastReason; }

  // Called by the network while it is polled.
  void HandleConnected();
  void HandleDisconnected(DisconnectReason reason);
  void HandlePacket(const uint8_t* data, size_t size);

 private:
  ClientUdpNetwork& _network;
  void* _peer = nullptr;
  bool _accepted = false;
  std::string _endPoint;
  GameGuid _clientGuid;
  GameGuid _accessGuid;
  DisconnectReason _lastReason = DisconnectReason::None;
};

}  // namespace Vorl::Session
