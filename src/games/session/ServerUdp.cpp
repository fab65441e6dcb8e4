/*
 * Accepts UDP peers through ENet, admits them as players and passes their messages to the game
 * session they belong to. Process drives it all: it drops silent peers, then turns ENet events
 * into connection requests, connects, receives and disconnects. ServerUdpResource answers those
 * callbacks, mapping a peer to its player and the player to a session, and the session holds one
 * writer per connected player for the way back. A peer must send its connect payload and be
 * accepted before its data goes further or anything can be sent to it. Sessions are registered by
 * raw pointer and must stay alive until they are removed.
 */
#include "games/session/ServerUdp.h"

#include <enet/enet.h>

#include <algorithm>

#include "engine/device/Log.h"
#include "engine/loop/Time.h"
#include "games/session/GameRules.h"
#include "games/session/UdpWire.h"

namespace Vorl::Session {

namespace {

void Log(engine::LogLevel level, const std::string& text) { engine::Log::Write(level, text); }

std::string EndPointText(const ENetAddress& a) {
  char ip[64] = {0};
  if (enet_address_get_host_ip(&a, ip, sizeof ip) != 0) return "?";
  return std::string(ip) + ":" + std::to_string(a.port);
}

// The peer's data field carries the id itself, not an address. A cleared field reads as 0, which
// matches no entry because ids start at 1.
PeerId IdOf(const ENetPeer* peer) { return static_cast<PeerId>(reinterpret_cast<uintptr_t>(peer->data)); }

}  // namespace

// An entry starts as pending, with both flags false. It becomes accepted once its payload is
// approved, and closing once a disconnect was asked for; a closing entry stays in the map until
// ENet reports the disconnect. Ids count upwards, so an id kept after its peer left doesn't find a
// newer peer in the same ENet slot.
struct ServerUdpNetwork::Impl {
  struct Entry {
    ENetPeer* peer = nullptr;
    bool accepted = false;
    bool closing = false;
    // Matters only while the peer is pending; once it is accepted nobody reads it.
    double deadline = 0;
    std::string endPoint;
  };
  ENetHost* host = nullptr;
  int port = -1;
  int slots = 0;
  PeerId nextId = 1;
  std::unordered_map<PeerId, Entry> peers;
  std::unordered_map<uint32_t, int> refusals;

  Entry* Find(PeerId id) {
    auto it = peers.find(id);
    return it == peers.end() ? nullptr : &it->second;
  }
  // Graceful: the entry is kept, marked as closing, and goes away with the disconnect event. The
  // mark also stops its later packets and a second refusal. DisconnectPeer comes through here as
  // well, so the counters include accepted peers that were disconnected later.
  void Refuse(Entry& e, DisconnectReason reason) {
    ++refusals[static_cast<uint32_t>(reason)];
    e.closing = true;
    enet_peer_disconnect(e.peer, static_cast<enet_uint32>(reason));
  }
  // A refusal that frees the slot at once: the peer may never answer a graceful disconnect (a
  // silent one), and the slot would wait out its time-out.
  void Drop(PeerId id, DisconnectReason reason) {
    auto it = peers.find(id);
    if (it == peers.end()) return;
    ++refusals[static_cast<uint32_t>(reason)];
    // ENet raises no disconnect event after enet_peer_disconnect_now, so the link from the peer to
    // its id and the entry itself are cleaned up here.
    it->second.peer->data = nullptr;
    enet_peer_disconnect_now(it->second.peer, static_cast<enet_uint32>(reason));
    peers.erase(it);
  }
  // Compares the host without the port, so several sockets behind one address share one allowance.
  int PendingFrom(const ENetAddress& address) const {
    int n = 0;
    for (const auto& [id, e] : peers)
      if (!e.accepted && !e.closing && e.peer->address.host == address.host) ++n;
    return n;
  }
};

// The product is taken in 64 bits, so a huge session limit is cut to the maximum instead of
// wrapping round to a small number.
int PeerSlotsFor(uint32_t sessionsLimit) {
  const uint64_t players = static_cast<uint64_t>(sessionsLimit) * BaseGameRules::kMaxPlayers + Udp::kPeerSlotMargin;
  return static_cast<int>(std::min<uint64_t>(players, Udp::kMaxPeerSlots));
}

// A failure doesn't throw: it is logged and leaves the host null, which IsRunning reports and the
// other methods check. Udp::Acquire comes before the early returns because the destructor calls
// Udp::Release in either case.
ServerUdpNetwork::ServerUdpNetwork(int port, const std::string& bindHost, int peerSlots) : _impl(std::make_unique<Impl>()) {
  Udp::Acquire();
  ENetAddress address{};
  // The port range is tested before the cast to 16 bits below, which would turn 70000 into 4464.
  if (!Udp::IsNumericIpv4(bindHost.c_str()) || enet_address_set_host_ip(&address, bindHost.c_str()) != 0 || port < 0 ||
      port > 65535) {
    Log(engine::LogLevel::Error, "[ServerUdpNetwork] Refused to listen on " + bindHost + ":" + std::to_string(port));
    return;
  }
  address.port = static_cast<enet_uint16>(port);
  _impl->slots = std::clamp(peerSlots, 1, Udp::kMaxPeerSlots);
  // The two zeros leave incoming and outgoing bandwidth unlimited.
  _impl->host = enet_host_create(&address, static_cast<size_t>(_impl->slots), Udp::kChannelCount, 0, 0);
  if (!_impl->host) {
    Log(engine::LogLevel::Error, "[ServerUdpNetwork] Could not listen on " + bindHost + ":" + std::to_string(port));
    return;
  }
  Udp::ConfigureHost(_impl->host, true);
  ENetAddress bound{};
  // Reads the port back from the socket, as port 0 lets the system choose one.
  enet_socket_get_address(_impl->host->socket, &bound);
  _impl->port = bound.port;
  Log(engine::LogLevel::Information, "[ServerUdpNetwork] Started at port " + std::to_string(_impl->port) + ".");
}

ServerUdpNetwork::~ServerUdpNetwork() {
  // The host has to be destroyed before the hold on ENet taken in the constructor is given back.
  Stop();
  Udp::Release();
}

bool ServerUdpNetwork::IsRunning() const { return _impl->host != nullptr; }
int ServerUdpNetwork::port() const { return _impl->host ? _impl->port : -1; }

// Peers are told the reason, but onPeerDisconnected isn't raised for them. A second call finds no
// host and does nothing.
void ServerUdpNetwork::Stop() {
  if (!_impl->host) return;
  for (auto& [id, e] : _impl->peers) enet_peer_disconnect_now(e.peer, static_cast<enet_uint32>(DisconnectReason::Stopping));
  _impl->peers.clear();
  enet_host_flush(_impl->host);
  enet_host_destroy(_impl->host);
  _impl->host = nullptr;
  _impl->port = -1;
  Log(engine::LogLevel::Warning, "[ServerUdpNetwork] Network stopped");
}

// Sends what is queued now instead of leaving it to the next Process.
void ServerUdpNetwork::Flush() {
  if (_impl->host) enet_host_flush(_impl->host);
}

void ServerUdpNetwork::Process() {
  if (!_impl->host) return;
  const double now = engine::Time::realtimeSinceStartup();
  // The ids are collected first, because Drop erases from the map this loop walks.
  std::vector<PeerId> silent;
  for (auto& [id, e] : _impl->peers)
    if (!e.accepted && !e.closing && now > e.deadline) silent.push_back(id);
  for (PeerId id : silent) _impl->Drop(id, DisconnectReason::NoPayload);
  Udp::SyncClock();
  ENetEvent event;
  // A timeout of 0 takes what is there without waiting. The host is tested again on each turn, as
  // a listener may have called Stop.
  while (_impl->host && enet_host_service(_impl->host, &event, 0) > 0) {
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT: {
        const PeerId id = _impl->nextId++;
        // Counted before the new peer has its entry, so it doesn't count itself: were the limit 4,
        // four could wait and a fifth would be dropped.
        const bool crowded = _impl->PendingFrom(event.peer->address) >= Udp::kMaxPendingPerAddress;
        event.peer->data = reinterpret_cast<void*>(static_cast<uintptr_t>(id));
        Udp::ConfigurePeer(event.peer);
        Impl::Entry& e = _impl->peers[id];
        e.peer = event.peer;
        e.deadline = now + Udp::kPayloadWaitSeconds;
        e.endPoint = EndPointText(event.peer->address);
        // A crowded address loses its slot at once, though the reason may get lost on the way. A
        // wrong connect value gets the graceful refusal, and that entry stays until the disconnect
        // event. Drop erases the entry, so e must not be used after it.
        if (crowded)
          _impl->Drop(id, DisconnectReason::Busy);
        else if (event.data != Udp::kConnectData)
          _impl->Refuse(e, DisconnectReason::BadVersion);
        break;
      }
      case ENET_EVENT_TYPE_RECEIVE: {
        const PeerId id = IdOf(event.peer);
        Impl::Entry* e = _impl->Find(id);
        if (e && !e->closing && !e->accepted) {
          // The first packet of a pending peer has to be the connect payload with exactly this
          // length; the test comes before anything is read from it.
          if (event.packet->dataLength != Udp::kConnectPayloadBytes) {
            _impl->Refuse(*e, DisconnectReason::BadPayload);
          } else {
            ByteReader r(event.packet->data, event.packet->dataLength);
            ConnectRequest request;
            request.peer = id;
            request.clientGuid = r.GetGuid();
            request.accessGuid = r.GetGuid();
            request.endPoint = e->endPoint;
            // With no handler installed, for example after the resource was disposed, each request
            // is turned down as unauthorised.
            const DisconnectReason reason = onConnectionRequest ? onConnectionRequest(request) : DisconnectReason::Unauthorised;
            if (reason != DisconnectReason::None) {
              _impl->Refuse(*e, reason);
            } else {
              // Set before the listeners run, because Send refuses a peer that isn't accepted and
              // a listener may want to write at once. The accept byte is queued ahead of whatever
              // they send.
              e->accepted = true;
              const uint8_t accept = Udp::kAcceptByte;
              ENetPacket* packet = enet_packet_create(&accept, 1, ENET_PACKET_FLAG_RELIABLE);
              // ENet takes over the packet only when the send succeeds; after a failure it still
              // belongs to this code.
              if (packet && enet_peer_send(e->peer, 0, packet) != 0) enet_packet_destroy(packet);
              onPeerConnected.Invoke(id, request.clientGuid);
            }
          }
        } else if (e && e->accepted && !e->closing) {
          ByteReader reader(event.packet->data, event.packet->dataLength);
          onReceive.Invoke(id, reader);
        }
        // A received packet belongs to the receiver. Packets from closing or unknown peers skip
        // both branches and end here unread.
        enet_packet_destroy(event.packet);
        break;
      }
      case ENET_EVENT_TYPE_DISCONNECT: {
        const PeerId id = IdOf(event.peer);
        auto it = _impl->peers.find(id);
        // Drop may have removed the entry already, so a missing one or one with another peer is
        // ignored.
        if (it == _impl->peers.end() || it->second.peer != event.peer) break;
        const bool accepted = it->second.accepted;
        // Erased before the listeners are called, so IsConnected already answers false for this id
        // when they ask. Peers that were never accepted leave silently, since no connect was
        // announced for them.
        _impl->peers.erase(it);
        event.peer->data = nullptr;
        if (accepted)
          onPeerDisconnected.Invoke(id, event.data ? static_cast<DisconnectReason>(event.data) : DisconnectReason::Timeout);
        break;
      }
      default: break;
    }
  }
}

// True means that ENet has queued the packet, not that it arrived. Pending, closing and unknown
// peers give false, as does a writer over the size limit.
bool ServerUdpNetwork::Send(PeerId peer, const ByteWriter& writer, DeliveryMethod delivery) {
  Impl::Entry* e = _impl->Find(peer);
  if (!_impl->host || !e || !e->accepted || e->closing) return false;
  if (writer.Length() > Udp::kMaxPacketBytes) {
    Log(engine::LogLevel::Error, "[ServerUdpNetwork] Dropped a packet of " + std::to_string(writer.Length()) +
                                     " bytes: too long");
    return false;
  }
  ENetPacket* packet = enet_packet_create(writer.Data(), writer.Length(), Udp::PacketFlagsOf(delivery));
  if (!packet) return false;
  if (enet_peer_send(e->peer, Udp::ChannelOf(delivery), packet) != 0) {
    enet_packet_destroy(packet);
    return false;
  }
  return true;
}

// IsConnected turns false at once, but onPeerDisconnected follows only when Process sees the
// disconnect event. An unknown or already closing peer is left alone.
void ServerUdpNetwork::DisconnectPeer(PeerId peer, DisconnectReason reason) {
  if (Impl::Entry* e = _impl->Find(peer); e && !e->closing) _impl->Refuse(*e, reason);
}

bool ServerUdpNetwork::IsConnected(PeerId peer) const {
  auto it = _impl->peers.find(peer);
  return it != _impl->peers.end() && it->second.accepted && !it->second.closing;
}

std::string ServerUdpNetwork::EndPointOf(PeerId peer) const {
  auto it = _impl->peers.find(peer);
  return it == _impl->peers.end() ? std::string("?") : it->second.endPoint;
}

// Includes refused peers still waiting for their disconnect event, unlike PendingFrom, which skips
// closing ones.
int ServerUdpNetwork::PendingCount() const {
  return static_cast<int>(std::count_if(_impl->peers.begin(), _impl->peers.end(),
                                        [](const auto& p) { return !p.second.accepted; }));
}

// Stays 0 when the constructor refused the address, and keeps its value after Stop.
int ServerUdpNetwork::PeerSlots() const { return _impl->slots; }

int ServerUdpNetwork::ConnectedCount() const {
  return static_cast<int>(std::count_if(_impl->peers.begin(), _impl->peers.end(),
                                        [](const auto& p) { return p.second.accepted && !p.second.closing; }));
}

int ServerUdpNetwork::RefusalCount(DisconnectReason reason) const {
  auto it = _impl->refusals.find(static_cast<uint32_t>(reason));
  return it == _impl->refusals.end() ? 0 : it->second;
}

// The caller gets no result: a failed send shows up only in the log.
void PeerConnectionWriter::Send(const ByteWriter& writer, DeliveryMethod delivery) {
  if (!_network.Send(_peer, writer, delivery))
    Log(engine::LogLevel::Error, "[PeerConnectionWriter] send failed delivery method: " +
                                     std::to_string(static_cast<int>(delivery)));
}

ServerUdpSession::ServerUdpSession(const GameGuid& sessionGuid, const GameGuid& sessionPass,
                                   std::vector<GameGuid> realPlayers, std::vector<GameGuid> botPlayers)
    : _sessionGuid(sessionGuid),
      _sessionPassGuid(sessionPass),
      _realPlayers(std::move(realPlayers)),
      _botPlayers(std::move(botPlayers)) {
  // Real players come first and bots after them, each in the order given.
  _allPlayers = _realPlayers;
  _allPlayers.insert(_allPlayers.end(), _botPlayers.begin(), _botPlayers.end());
}

// True as soon as one real player has no secret of their own; for such a player IsAuthorized
// accepts the session guid instead. A session without real players gives false.
bool ServerUdpSession::IsUnprotected() const {
  return std::any_of(_realPlayers.begin(), _realPlayers.end(), [this](const GameGuid& g) { return _secrets.count(g) == 0; });
}

// Bots are refused, since only the real players are searched. Once a player has a secret, the
// session guid no longer admits that player.
bool ServerUdpSession::IsAuthorized(const GameGuid& playerGuid, const GameGuid& accessGuid) const {
  if (std::find(_realPlayers.begin(), _realPlayers.end(), playerGuid) == _realPlayers.end()) return false;
  auto secret = _secrets.find(playerGuid);
  return accessGuid == (secret != _secrets.end() ? secret->second : _sessionGuid);
}

// A repeated connect replaces the writer and raises OnConnected again, so its listeners must cope
// with a player they already know. The comparison for the log has to come before the move, which
// empties writer.
void ServerUdpSession::OnConnect(const GameGuid& player, std::unique_ptr<IConnectionWriter> writer) {
  auto it = _connected.find(player);
  if (it != _connected.end())
    Log(engine::LogLevel::Warning, "[ServerUdpSession] Repeated connect for the player " + player.LogHash() +
                                       " into session " + _sessionGuid.LogHash() + ". Writer is the same " +
                                       (it->second.get() == writer.get() ? "True" : "False"));
  _connected[player] = std::move(writer);
  OnConnected.Invoke(player);
}

void ServerUdpSession::OnDisconnect(const GameGuid& player, PeerId peer) {
  auto it = _connected.find(player);
  // The peer must be the one now in use. If the player is connected as peer 9 and the disconnect
  // of an earlier peer 7 arrives late, 7 differs from 9 and the new connection stays.
  if (it == _connected.end() || it->second->Peer() != peer) return;
  _connected.erase(it);
  OnDisconnected.Invoke(player);
}

// Messages from a peer that was replaced are dropped, and so are those that arrive while no
// handler is set.
void ServerUdpSession::OnRequest(const GameGuid& player, PeerId peer, ByteReader& reader) {
  auto it = _connected.find(player);
  if (it == _connected.end() || it->second->Peer() != peer || !_handler) return;
  _handler(player, reader);
}

void ServerUdpSession::SendToPlayer(const GameGuid& player, const ByteWriter& writer, DeliveryMethod delivery) {
  auto it = _connected.find(player);
  if (it == _connected.end()) {
    Log(engine::LogLevel::Warning, "[ServerUdpSession] Trying to send to disconnected player " + player.LogHash() +
                                       " in the session " + _sessionGuid.LogHash() + ".");
    return;
  }
  it->second->Send(writer, delivery);
}

// Walks the real players rather than the connections, so the result has the session's order
// whoever connected first.
std::vector<GameGuid> ServerUdpSession::ConnectedPlayers() const {
  std::vector<GameGuid> out;
  for (const auto& g : _realPlayers)
    if (_connected.count(g)) out.push_back(g);
  return out;
}

// The network's callbacks capture this object, so the network must outlive it and Dispose must
// detach them before it goes. The request handler is a single slot, and setting it replaces the
// one before.
ServerUdpResource::ServerUdpResource(ServerUdpNetwork& network) : _network(network) {
  _network.onConnectionRequest = [this](const ConnectRequest& r) { return Admit(r); };
  _tokens[0] = _network.onPeerConnected.AddListener([this](PeerId p, const GameGuid& g) { OnPeerConnected(p, g); });
  _tokens[1] =
      _network.onPeerDisconnected.AddListener([this](PeerId p, DisconnectReason r) { OnPeerDisconnected(p, r); });
  _tokens[2] = _network.onReceive.AddListener([this](PeerId p, ByteReader& r) { OnReceive(p, r); });
}

ServerUdpResource::~ServerUdpResource() { Dispose(); }

// Sessions aren't notified and connections aren't closed; the resource just stops listening and
// forgets which player belongs where. The flag lets the destructor call it again.
void ServerUdpResource::Dispose() {
  if (_disposed) return;
  _disposed = true;
  _network.onConnectionRequest = nullptr;
  _network.onPeerConnected.RemoveListener(_tokens[0]);
  _network.onPeerDisconnected.RemoveListener(_tokens[1]);
  _network.onReceive.RemoveListener(_tokens[2]);
  _runningSessions.clear();
  _playersToSessions.clear();
}

void ServerUdpResource::LogDecline(const std::string& text) { _declines.Write(engine::LogLevel::Warning, text); }

// Decides in a fixed order: known player, right access guid, not yet connected. AlreadyConnected
// is therefore returned only to a caller with the right access guid. An existing connection wins
// over a new one, so a player who lost the link is let in again only after the old peer's
// disconnect was handled.
DisconnectReason ServerUdpResource::Admit(const ConnectRequest& request) {
  // Every request: at debug level, as a flood of them must not flood the log.
  Log(engine::LogLevel::Debug, "[ServerUdpResource] Connection request from " + request.endPoint);
  auto it = _playersToSessions.find(request.clientGuid);
  if (it == _playersToSessions.end()) {
    LogDecline("[ServerUdpResource] Declined connection attempt from " + request.endPoint + " with unknown client guid " +
               request.clientGuid.LogHash() + " and access guid " + request.accessGuid.LogHash());
    return DisconnectReason::UnknownClient;
  }
  ServerUdpSession& session = *it->second;
  if (!session.IsAuthorized(request.clientGuid, request.accessGuid)) {
    LogDecline("[ServerUdpResource] Declined unauthorised connection attempt from " + request.endPoint +
               " with client guid " + request.clientGuid.LogHash() + ", access guid " + request.accessGuid.LogHash() +
               ", session " + session.SessionGuid().LogHash());
    return DisconnectReason::Unauthorised;
  }
  if (session.IsConnected(request.clientGuid)) {
    LogDecline("[ServerUdpResource] Declined a second connection of player " + request.clientGuid.LogHash() +
               " from " + request.endPoint + ": the player is connected to session " + session.SessionGuid().LogHash());
    return DisconnectReason::AlreadyConnected;
  }
  // Recorded before returning, because the network raises onPeerConnected right after this answer
  // and OnPeerConnected looks the peer up here. Refused peers leave no entry.
  _peers[request.peer] = request.clientGuid;
  Log(engine::LogLevel::Information, "[ServerUdpResource] Connection accepted for peer " + std::to_string(request.peer) +
                                         " ep: " + request.endPoint + ", session " + session.SessionGuid().LogHash() + ".");
  return DisconnectReason::None;
}

// Uses the guid noted by Admit and ignores the one in the event.
void ServerUdpResource::OnPeerConnected(PeerId peer, const GameGuid&) {
  auto p = _peers.find(peer);
  if (p == _peers.end()) {
    Log(engine::LogLevel::Error, "[ServerUdpResource] Got connected event for unknown peer " + std::to_string(peer));
    return;
  }
  auto s = _playersToSessions.find(p->second);
  if (s == _playersToSessions.end()) {
    Log(engine::LogLevel::Error, "[ServerUdpResource] Got connected event for unknown session " + std::to_string(peer) +
                                     ", guid " + p->second.LogHash());
    return;
  }
  Log(engine::LogLevel::Information, "[ServerUdpResource] Successfully connected peer " + std::to_string(peer) +
                                         " to session " + s->second->SessionGuid().LogHash());
  s->second->OnConnect(p->second, std::make_unique<PeerConnectionWriter>(_network, peer));
}

void ServerUdpResource::OnPeerDisconnected(PeerId peer, DisconnectReason reason) {
  auto p = _peers.find(peer);
  if (p == _peers.end()) {
    Log(engine::LogLevel::Information, "[ServerUdpResource] Disconnected event can't get clientGuid for peer: " +
                                           std::to_string(peer));
    return;
  }
  // Copied because the erase below destroys the entry it comes from. The peer is forgotten even
  // when its session has been removed already.
  const GameGuid client = p->second;
  _peers.erase(p);
  auto s = _playersToSessions.find(client);
  if (s == _playersToSessions.end()) {
    Log(engine::LogLevel::Information, "[ServerUdpResource] Disconnected event can't get session for peer " +
                                           std::to_string(peer));
    return;
  }
  Log(engine::LogLevel::Information, "[ServerUdpResource] Disconnected peer " + std::to_string(peer) + " Client: " +
                                         client.LogHash() + " Session: " + s->second->SessionGuid().LogHash() +
                                         ", Reason: " + DisconnectReasonName(reason) + ".");
  // The session gets the peer id too, so it can tell an old connection of this player from the
  // current one.
  s->second->OnDisconnect(client, peer);
}

// Two lookups lead from peer to player to session; if either fails, the message is logged and
// dropped.
void ServerUdpResource::OnReceive(PeerId peer, ByteReader& reader) {
  auto p = _peers.find(peer);
  if (p == _peers.end()) {
    Log(engine::LogLevel::Warning, "[ServerUdpResource] Got message from unknown peer " + std::to_string(peer));
    return;
  }
  auto s = _playersToSessions.find(p->second);
  if (s == _playersToSessions.end()) {
    Log(engine::LogLevel::Warning, "[ServerUdpResource] Got message for unknown session. Peer " + std::to_string(peer) +
                                       ", guid " + p->second.LogHash());
    return;
  }
  s->second->OnRequest(p->second, peer, reader);
}

void ServerUdpResource::AddSession(ServerUdpSession& session) {
  for (const auto& player : session.RealPlayers()) {
    auto it = _playersToSessions.find(player);
    if (it != _playersToSessions.end()) {
      Log(engine::LogLevel::Error, "[ServerUdpResource] Player " + player.LogHash() + " is entering the second session: prev " +
                                       it->second->SessionGuid().LogHash() + ", new " + session.SessionGuid().LogHash());
      // The newer session takes the player over: later messages and connection requests go there,
      // while the earlier session stays in the running list.
      it->second = &session;
    } else {
      _playersToSessions[player] = &session;
      Log(engine::LogLevel::Information, "[ServerUdpResource] Player " + player.LogHash() + " session added!");
    }
  }
  _runningSessions.push_back(session.SessionGuid());
}

// Connections stay open. Messages that still come from these players are logged as belonging to an
// unknown session and dropped.
void ServerUdpResource::RemoveSession(ServerUdpSession& session) {
  for (const auto& player : session.RealPlayers()) {
    auto it = _playersToSessions.find(player);
    // Leaves a player alone who has moved on: if a player was in session A and then added with
    // session B, removing A must not cut the link to B.
    if (it != _playersToSessions.end() && it->second->SessionGuid() == session.SessionGuid()) {
      _playersToSessions.erase(it);
      Log(engine::LogLevel::Information, "[ServerUdpResource] Player " + player.LogHash() + " session removed!");
    }
  }
  auto found = std::find(_runningSessions.begin(), _runningSessions.end(), session.SessionGuid());
  if (found != _runningSessions.end()) _runningSessions.erase(found);
}

bool ServerUdpResource::IsSessionExist(const GameGuid& sessionGuid) const {
  return std::find(_runningSessions.begin(), _runningSessions.end(), sessionGuid) != _runningSessions.end();
}

}  // namespace Vorl::Session
