#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/loop/Signal.h"
#include "games/session/ByteStream.h"
#include "games/session/ClientUdp.h"
#include "games/session/GameGuid.h"
#include "games/session/GameProtocol.h"
#include "games/session/LimitedLog.h"

namespace Vorl::Session {

// One accepted connection, named by the transport's connection id (never reused while the
// process runs, unlike the peer slot behind it).
using PeerId = uint32_t;

// A connection request whose payload arrived: who the client says it is.
struct ConnectRequest {
  PeerId peer = 0;
  GameGuid clientGuid;
  GameGuid accessGuid;
  std::string endPoint;
};

// The server's transport manager: the listening socket, the handshake (connect data, then the
// 32-byte payload within 2 s, then a one-byte accept or a disconnect with a reason), polled each
// frame.
class ServerUdpNetwork {
 public:
  // Listens on bindHost (numeric IPv4) and port; port 0 takes any free one. peerSlots: the
  // connections it holds at once, pending ones included (at most the transport's 4,095).
  ServerUdpNetwork(int port, const std::string& bindHost = "127.0.0.1", int peerSlots = 4095);
  ~ServerUdpNetwork();
  ServerUdpNetwork(const ServerUdpNetwork&) = delete;
  ServerUdpNetwork& operator=(const ServerUdpNetwork&) = delete;

  bool IsRunning() const;
  // The port it listens on, -1 when not running.
  int port() const;
  void Process();
  void Flush();
  // Disconnects every peer with Stopping and closes the socket.
  void Stop();

  // Decides on a payload: None admits the peer, any other reason refuses it with that code.
  std::function<DisconnectReason(const ConnectRequest&)> onConnectionRequest;
  engine::Signal<PeerId, const GameGuid&> onPeerConnected;
  engine::Signal<PeerId, DisconnectReason> onPeerDisconnected;
  engine::Signal<PeerId, ByteReader&> onReceive;

  bool Send(PeerId peer, const ByteWriter& writer, DeliveryMethod delivery);
  void DisconnectPeer(PeerId peer, DisconnectReason reason);
  bool IsConnected(PeerId peer) const;
  std::string EndPointOf(PeerId peer) const;
  int PendingCount() const;
  int PeerSlots() const;
  int ConnectedCount() const;
  // Refusals so far by reason (every one, whether its log line was written or not).
  int RefusalCount(DisconnectReason reason) const;

  struct Impl;

 private:
  std::unique_ptr<Impl> _impl;
};

// The peer slots of a server hosting up to `sessionsLimit` sessions: every player of every one at
// once, and a margin.
int PeerSlotsFor(uint32_t sessionsLimit);

// Where a session sends to one player's connection.
class IConnectionWriter {
 public:
  virtual ~IConnectionWriter() = default;
  virtual void Send(const ByteWriter& writer, DeliveryMethod delivery) = 0;
  virtual PeerId Peer() const = 0;
};

class PeerConnectionWriter final : public IConnectionWriter {
 public:
  PeerConnectionWriter(ServerUdpNetwork& network, PeerId peer) : _network(network), _peer(peer) {}
  void Send(const ByteWriter& writer, DeliveryMethod delivery) override;
  PeerId Peer() const override { return _peer; }

 private:
  ServerUdpNetwork& _network;
  PeerId _peer;
};

// One game session's allowed players and live connections. A player has at most one live
// connection: a second connect while one lives is refused by the resource.
class ServerUdpSession {
 public:
  ServerUdpSession(const GameGuid& sessionGuid, const GameGuid& sessionPass, std::vector<GameGuid> realPlayers,
                   std::vector<GameGuid> botPlayers);

  // The seat secrets the backend issued: a human with one is admitted only with it as the access
  // GUID; one without is admitted with the session's GUID (a backend that issues none).
  void SetSeatSecrets(std::unordered_map<GameGuid, GameGuid, GameGuidHash> secrets) { _secrets = std::move(secrets); }
  // True when some human's seat has no secret: whoever learns the session's GUID may take it.
  bool IsUnprotected() const;
  bool IsAuthorized(const GameGuid& playerGuid, const GameGuid& accessGuid) const;
  bool IsConnected(const GameGuid& player) const { return _connected.count(player) != 0; }
  void OnConnect(const GameGuid& player, std::unique_ptr<IConnectionWriter> writer);
  // Drops the player's connection only when it is the one named (a late disconnect of an older
  // connection leaves a newer one alone).
  void OnDisconnect(const GameGuid& player, PeerId peer);
  void OnRequest(const GameGuid& player, PeerId peer, ByteReader& reader);
  void SendToPlayer(const GameGuid& player, const ByteWriter& writer, DeliveryMethod delivery);
  void SetRequestHandler(std::function<void(const GameGuid&, ByteReader&)> handler) { _handler = std::move(handler); }

  const std::vector<GameGuid>& RealPlayers() const { return _realPlayers; }
  const std::vector<GameGuid>& Bots() const { return _botPlayers; }
  const std::vector<GameGuid>& AllPlayers() const { return _allPlayers; }
  std::vector<GameGuid> ConnectedPlayers() const;
  const GameGuid& SessionGuid() const { return _sessionGuid; }
  const GameGuid& SessionGuidPass() const { return _sessionPassGuid; }

  engine::Signal<const GameGuid&> OnConnected;
  engine::Signal<const GameGuid&> OnDisconnected;

 private:
  GameGuid _sessionGuid;
  GameGuid _sessionPassGuid;
  std::vector<GameGuid> _realPlayers;
  std::vector<GameGuid> _botPlayers;
  std::vector<GameGuid> _allPlayers;
  std::unordered_map<GameGuid, GameGuid, GameGuidHash> _secrets;
  std::unordered_map<GameGuid, std::unique_ptr<IConnectionWriter>, GameGuidHash> _connected;
  std::function<void(const GameGuid&, ByteReader&)> _handler;
};

class ISessionsHolder {
 public:
  virtual ~ISessionsHolder() = default;
  virtual int GetSessionsCount() const = 0;
};

// Admits connection requests and routes connections and packets to the sessions.
class ServerUdpResource final : public ISessionsHolder {
 public:
  explicit ServerUdpResource(ServerUdpNetwork& network);
  ~ServerUdpResource() override;
  ServerUdpResource(const ServerUdpResource&) = delete;
  ServerUdpResource& operator=(const ServerUdpResource&) = delete;

  // The session must live until it is removed.
  void AddSession(ServerUdpSession& session);
  void RemoveSession(ServerUdpSession& session);
  bool IsSessionExist(const GameGuid& sessionGuid) const;
  int GetSessionsCount() const override { return static_cast<int>(_runningSessions.size()); }
  void Dispose();

 private:
  DisconnectReason Admit(const ConnectRequest& request);
  void OnPeerConnected(PeerId peer, const GameGuid& client);
  void OnPeerDisconnected(PeerId peer, DisconnectReason reason);
  void OnReceive(PeerId peer, ByteReader& reader);
  void LogDecline(const std::string& text);

  ServerUdpNetwork& _network;
  std::unordered_map<GameGuid, ServerUdpSession*, GameGuidHash> _playersToSessions;
  std::unordered_map<PeerId, GameGuid> _peers;
  std::vector<GameGuid> _runningSessions;
  int _tokens[3] = {0, 0, 0};
  bool _disposed = false;
  // Declines are logged at most a few a second; the rest are counted.
  LimitedLog _declines{"[ServerUdpResource]", " more connection attempts declined"};
};

}  // namespace Vorl::Session
