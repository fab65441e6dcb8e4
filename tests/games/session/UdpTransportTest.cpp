/*
 * Checks who gets into a server over UDP, with what reason the others are turned away, and that a
 * turned-away peer leaves nothing behind. Attempt goes through the real client connection, while
 * RawClient talks plain ENet to send handshakes of its own making; both are driven frame by frame
 * through the loopback pump. Two tests need no clients: one feeds hand-made bytes to the datagram
 * filter, the other calls a session's connect and disconnect directly.
 */
#include <gtest/gtest.h>

#include <enet/enet.h>

#include "SessionLoopback.h"
#include "games/session/UdpWire.h"
#include "support/TestSupport.h"

namespace {

using namespace sessiontest;

class UdpTransport : public vorltest::EngineTest {};

// A connection attempt of a plain client; its end says whether the server let it in.
struct Attempt {
  ClientUdpNetwork network;
  ClientUdpConnection connection{network};
  bool connected = false;
  bool ended = false;
  Attempt() {
    // The listeners capture this, so an Attempt has to stay where it was built.
    connection.OnConnect.AddListener([this] { connected = true; });
    connection.OnDisconnect.AddListener([this] { ended = true; });
  }
};

TEST_F(UdpTransport, TheServerAdmitsOnlyASessionsOwnPlayerOnceAtATime) {
  LoopbackServer server;
  const auto sessionA = GameGuid::New(), sessionB = GameGuid::New();
  const auto alice = GameGuid::New(), bob = GameGuid::New(), bot = GameGuid::New();
  server.AddSession(sessionA, {alice}, {bot});
  server.AddSession(sessionB, {bob});
  Attempt first;
  first.connection.Connect(sessionA, alice, server.EndPoint());
  // Waits for the first connection because the last case below needs a player who is already in.
  ASSERT_TRUE(PumpUntil(server, {&first.network}, [&] { return first.connected; }));

  const struct {
    const char* name;
    GameGuid access, client;
    DisconnectReason reason;
  } cases[] = {
      {"a player no session holds", sessionA, GameGuid::New(), DisconnectReason::UnknownClient},
      {"another session's access", sessionB, alice, DisconnectReason::Unauthorised},
      {"a bot of the session", sessionA, bot, DisconnectReason::UnknownClient},
      {"a second connection of a connected player", sessionA, alice, DisconnectReason::AlreadyConnected},
  };
  for (const auto& c : cases) {
    Attempt a;
    a.connection.Connect(c.access, c.client, server.EndPoint());
    // The first client is polled along with the new one, so it keeps answering the server while
    // the refusal runs its course.
    EXPECT_TRUE(PumpUntil(server, {&first.network, &a.network}, [&] { return a.ended; })) << c.name;
    EXPECT_FALSE(a.connected) << c.name;
    EXPECT_EQ(a.connection.LastDisconnectReason(), c.reason) << c.name;
  }
  EXPECT_TRUE(first.connection.IsConnected()) << "the first connection stays";
  EXPECT_EQ(server.network.ConnectedCount(), 1);
}

// A client that skips our handshake: its own connect data and first packet.
struct RawClient {
  // No bind address and one peer slot make this a pure client host; the two zeros leave bandwidth
  // unlimited.
  ENetHost* host = enet_host_create(nullptr, 1, Vorl::Session::Udp::kChannelCount, 0, 0);
  ENetPeer* peer = nullptr;
  bool ended = false;
  uint32_t code = 0;
  ~RawClient() { enet_host_destroy(host); }
  void Connect(int port, uint32_t data) {
    ENetAddress a{};
    enet_address_set_host_ip(&a, "127.0.0.1");
    a.port = static_cast<enet_uint16>(port);
    peer = enet_host_connect(host, &a, Vorl::Session::Udp::kChannelCount, data);
  }
  void Process(const std::vector<uint8_t>& firstPacket) {
    ENetEvent e;
    while (enet_host_service(host, &e, 0) > 0) {
      // An empty first packet means the client connects and then says nothing. A packet handed to
      // enet_peer_send belongs to ENet from then on, while a received one has to be destroyed
      // here.
      if (e.type == ENET_EVENT_TYPE_CONNECT && !firstPacket.empty())
        enet_peer_send(peer, 0, enet_packet_create(firstPacket.data(), firstPacket.size(), ENET_PACKET_FLAG_RELIABLE));
      if (e.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(e.packet);
      if (e.type == ENET_EVENT_TYPE_DISCONNECT) {
        ended = true;
        // ENet delivers the number the other side passed with its disconnect, which is how the
        // reason travels.
        code = e.data;
      }
    }
    enet_host_flush(host);
  }
};

TEST_F(UdpTransport, AHandshakeOfTheWrongShapeEndsWithItsReason) {
  LoopbackServer server;
  server.AddSession(GameGuid::New(), {GameGuid::New()});
  const struct {
    const char* name;
    uint32_t data;
    std::vector<uint8_t> payload;
    DisconnectReason reason;
  } cases[] = {
      {"another version", Vorl::Session::Udp::kConnectData + 1, std::vector<uint8_t>(32, 1), DisconnectReason::BadVersion},
      {"no connect data", 0, {}, DisconnectReason::BadVersion},
      {"a short payload", Vorl::Session::Udp::kConnectData, std::vector<uint8_t>(31, 1), DisconnectReason::BadPayload},
      {"a long payload", Vorl::Session::Udp::kConnectData, std::vector<uint8_t>(33, 1), DisconnectReason::BadPayload},
      {"no payload within 2 s", Vorl::Session::Udp::kConnectData, {}, DisconnectReason::NoPayload},
  };
  for (const auto& c : cases) {
    RawClient raw;
    raw.Connect(server.network.port(), c.data);
    // Raw hosts are not in the client list, so they are serviced by hand after the server's frame.
    // At 60 frames a second 300 frames make 5 s, enough for the 2 s wait of the silent case.
    for (int i = 0; i < 300 && !raw.ended; ++i) {
      PumpFrame(server, {});
      raw.Process(c.payload);
    }
    EXPECT_TRUE(raw.ended) << c.name;
    EXPECT_EQ(raw.code, static_cast<uint32_t>(c.reason)) << c.name;
  }
  // The counter runs over the whole loop: the 31-byte and the 33-byte payload make two.
  EXPECT_EQ(server.network.RefusalCount(DisconnectReason::BadPayload), 2);
}

// Connects that never send their payload: from one address only a few wait at once, and each frees
// its slot the moment it is refused, so real players' connects still find one.
TEST_F(UdpTransport, SilentConnectsFromOneAddressAreFewAndFreeTheirSlotsAtOnce) {
  LoopbackServer server;
  const auto session = GameGuid::New(), player = GameGuid::New();
  server.AddSession(session, {player});
  std::vector<std::unique_ptr<RawClient>> silent;
  // Three more than may wait at once, which gives the 3 Busy refusals expected below.
  for (int i = 0; i < Vorl::Session::Udp::kMaxPendingPerAddress + 3; ++i) {
    silent.push_back(std::make_unique<RawClient>());
    silent.back()->Connect(server.network.port(), Vorl::Session::Udp::kConnectData);
  }
  auto pump = [&] {
    PumpFrame(server, {});
    for (auto& raw : silent) raw->Process({});
  };
  // Half a second: long enough for the connects to arrive, too short for the 2 s payload limit to
  // clear them.
  for (int i = 0; i < 30; ++i) pump();
  EXPECT_EQ(server.network.PendingCount(), Vorl::Session::Udp::kMaxPendingPerAddress);
  EXPECT_EQ(server.network.RefusalCount(DisconnectReason::Busy), 3);
  int busy = 0;
  for (auto& raw : silent) busy += raw->ended && raw->code == static_cast<uint32_t>(DisconnectReason::Busy);
  EXPECT_EQ(busy, 3) << "the ones past the few are told why";
  // Ends at the first NoPayload refusal, yet the next line expects one from each waiting peer:
  // they connected together, so their time runs out in the same frame.
  for (int i = 0; i < 60 * 2 + 10 && server.network.RefusalCount(DisconnectReason::NoPayload) == 0; ++i) pump();
  EXPECT_EQ(server.network.RefusalCount(DisconnectReason::NoPayload), Vorl::Session::Udp::kMaxPendingPerAddress);
  EXPECT_EQ(server.network.PendingCount(), 0) << "refused silent peers hold no slot";
  EXPECT_EQ(server.network.ConnectedCount(), 0);
  Attempt real;
  real.connection.Connect(session, player, server.EndPoint());
  EXPECT_TRUE(PumpUntil(server, {&real.network}, [&] { return real.connected; }));
}

TEST_F(UdpTransport, DatagramsWithFragmentsOrCutCommandsAreDropped) {
  using Vorl::Session::Udp::ShouldDropDatagram;
  // Peer id 0, no sent time; then one command header (command, channel, sequence).
  auto datagram = [](uint8_t command, std::vector<uint8_t> rest) {
    // The row's bytes follow the header. For a reliable send they begin with the length, high byte
    // first: {0, 9, 7} promises 9 bytes and brings 1, so it is cut; {4, 1} is 4 * 256 + 1 = 1025,
    // and that many bytes do follow, so the size itself is the reason to drop it. The fragments
    // likewise carry a complete 20-byte body.
    std::vector<uint8_t> d{0, 0, command, 0, 0, 1};
    d.insert(d.end(), rest.begin(), rest.end());
    return d;
  };
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
    bool drop;
  } cases[] = {
      {"a ping", datagram(ENET_PROTOCOL_COMMAND_PING, {}), false},
      {"a reliable send of 2 bytes", datagram(ENET_PROTOCOL_COMMAND_SEND_RELIABLE, {0, 2, 7, 7}), false},
      {"a reliable send cut short", datagram(ENET_PROTOCOL_COMMAND_SEND_RELIABLE, {0, 9, 7}), true},
      {"a send of 1025 bytes", datagram(ENET_PROTOCOL_COMMAND_SEND_RELIABLE, [] { std::vector<uint8_t> v{4, 1}; v.resize(2 + 1025); return v; }()), true},
      {"a fragment", datagram(ENET_PROTOCOL_COMMAND_SEND_FRAGMENT, std::vector<uint8_t>(20, 0)), true},
      {"an unreliable fragment", datagram(ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT, std::vector<uint8_t>(20, 0)), true},
      {"a compressed datagram", {0x40, 0, 5, 0, 0, 1}, true},
      {"one byte", {0}, true},
      {"an unknown command", datagram(15, {}), true},
  };
  for (const auto& c : cases) EXPECT_EQ(ShouldDropDatagram(c.bytes.data(), c.bytes.size()), c.drop) << c.name;
}

TEST_F(UdpTransport, ALateDisconnectOfAnOlderConnectionLeavesTheNewerOne) {
  const auto player = GameGuid::New();
  ServerUdpSession session(GameGuid::New(), GameGuid::New(), {player}, {});
  ServerUdpNetwork network(0);
  // The writer carries connection number 2, so a disconnect for number 1 is taken as news of an
  // older connection.
  session.OnConnect(player, std::make_unique<PeerConnectionWriter>(network, 2));
  session.OnDisconnect(player, 1);
  EXPECT_TRUE(session.IsConnected(player));
  session.OnDisconnect(player, 2);
  EXPECT_FALSE(session.IsConnected(player));
}

TEST_F(UdpTransport, UnderSimulatedLossTheReliableHandshakeStillGetsThrough) {
  LoopbackServer server;
  const auto session = GameGuid::New(), player = GameGuid::New();
  server.AddSession(session, {player});
  NetworkSettings::SimulatePacketLossClient = true;
  NetworkSettings::SimulatePacketLossServer = true;
  Attempt a;
  a.connection.Connect(session, player, server.EndPoint());
  // The loss switches are shared by the process, so the result is kept and checked after they are
  // off again. Resends take time, hence twice the usual 600 frames.
  const bool connected = PumpUntil(server, {&a.network}, [&] { return a.connected; }, 1200);
  NetworkSettings::SimulatePacketLossClient = false;
  NetworkSettings::SimulatePacketLossServer = false;
  EXPECT_TRUE(connected);
}

TEST_F(UdpTransport, ConnectingIsRefusedForHostNamesAndOtherMachinesInTests) {
  vorltest::LogCapture log;
  const struct {
    const char* host;
  } cases[] = {{"localhost"}, {"10.1.2.3"}, {"127.0.0.1.5"}};
  LoopbackServer server;
  for (const auto& c : cases) {
    Attempt a;
    a.connection.Connect(GameGuid::New(), GameGuid::New(), {c.host, 6345});
    // A single frame is enough, since a refused address does not wait for an answer from the
    // network.
    PumpFrame(server, {&a.network});
    EXPECT_TRUE(a.ended) << c.host;
    EXPECT_EQ(a.connection.LastDisconnectReason(), DisconnectReason::Refused) << c.host;
  }
}

}  // namespace
