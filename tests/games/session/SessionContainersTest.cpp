/*
 * Plays a small game between a server container and a client container over loopback, covering
 * state delivery, conceding, reconnecting and tick timing. Most tests build OnePlayerGame and pump
 * frames on both sides until a condition holds. The server sends states stamped with ticks, the
 * client acknowledges them, and later deltas start from the acknowledged tick. The last two tests
 * drop the client and drive the container or the driver directly with chosen times.
 */
#include <gtest/gtest.h>

#include "SessionLoopback.h"
#include "support/TestSupport.h"

namespace {

using namespace sessiontest;

class SessionContainers : public vorltest::EngineTest {};

// A hosted poke game with one client connected over loopback.
struct OnePlayerGame {
  // Members are initialised in this order and depend on it: the session needs the server and the
  // GUIDs, and the container needs the client's network and rules. Destruction runs in reverse, so
  // the container goes before the network it was given.
  LoopbackServer server;
  GameGuid sessionGuid = GameGuid::New();
  GameGuid player = GameGuid::New();
  // One human and one bot, which is why a finished game lists two results.
  ServerUdpSession& session = server.AddSession(sessionGuid, {player}, {GameGuid::New()});
  std::shared_ptr<PokeRules> serverRules = server.Host(session);
  ClientUdpNetwork clientNetwork;
  std::shared_ptr<PokeRules> clientRules = [] {
    auto r = std::make_shared<PokeRules>();
    r->Initialize("{}", "duel", GameGuid{});
    return r;
  }();
  std::unique_ptr<ClientGameContainer> container =
      clientRules->CreateClient(sessionGuid, player, clientNetwork, server.EndPoint());
  // An unchecked cast that relies on PokeRules creating a PokeClient. The reference is valid only
  // as long as container owns that object.
  PokeClient& client = static_cast<PokeClient&>(*container);

  bool Until(const std::function<bool()>& done, int frames = 600) {
    return PumpUntil(server, {&clientNetwork}, done, frames);
  }
};

TEST_F(SessionContainers, EveryStateIsAcknowledgedOnceAndDeltasFollowTheAcknowledgement) {
  OnePlayerGame game;
  int connected = 0, firstStates = 0;
  // Listeners are added before the first frame is pumped, so the first connection and the first
  // state are both counted.
  game.client.onClientConnected.AddListener([&] { ++connected; });
  game.client.onFirstStateReceived.AddListener([&] { ++firstStates; });
  ASSERT_TRUE(game.Until([&] { return game.client.isFirstStateReceived(); }));
  for (int i = 0; i < 120; ++i) PumpFrame(game.server, {&game.clientNetwork});
  EXPECT_EQ(connected, 1);
  EXPECT_EQ(firstStates, 1);
  // Ticks come in order, each once; once the server has an acknowledgement an idle tick sends
  // nothing at all.
  const auto& ticks = game.client.appliedTicks;
  // The strict comparison rules out repeated ticks as well as ticks out of order. The vector is
  // held by reference, so the checks further down see what arrives later.
  for (size_t i = 1; i < ticks.size(); ++i) EXPECT_LT(ticks[i - 1], ticks[i]);
  const int32_t before = ticks.back();
  const size_t count = ticks.size();
  EXPECT_LT(count, 8u) << "two seconds of ticks, most of them idle";
  for (int i = 0; i < 120; ++i) PumpFrame(game.server, {&game.clientNetwork});
  EXPECT_EQ(ticks.size(), count) << "nothing changed, nothing sent";
  // The game's own message reaches the server and its change comes back as a delta.
  PokeMessage poke;
  poke.Amount = 5;
  game.clientRules->protocol.SendToServer(poke, DeliveryMethod::ReliableOrdered);
  // The score is read on the client's copy of the rules, so 5 appears only after the message
  // reached the server and the changed state came back.
  ASSERT_TRUE(game.Until([&] { return game.clientRules->score.Value == 5; }));
  EXPECT_GT(ticks.back(), before);
  // The client answers pings, so the server keeps it connected.
  EXPECT_TRUE(game.serverRules->PlayerAt(0)->Connected);
  EXPECT_TRUE(game.clientRules->PlayerAt(0)->Connected);
}

TEST_F(SessionContainers, AConcedeEndsTheGameAndTheFinishedContainerKeepsTickingForItsGraceTime) {
  OnePlayerGame game;
  std::vector<MiniGamePlayerResult> results;
  game.client.onGameFinished.AddListener([&](const std::vector<MiniGamePlayerResult>& r) { results = r; });
  ASSERT_TRUE(game.Until([&] { return game.client.isFirstStateReceived(); }));
  game.client.Concede();
  ASSERT_TRUE(game.Until([&] { return game.serverRules->IsGameOver(); }));
  // Taken as soon as the server's rules are over, since the grace time is measured against the
  // server's end and not the moment the client hears of it.
  const double ended = engine::Time::realtimeSinceStartup();
  ASSERT_TRUE(game.Until([&] { return game.client.finished; }));
  ASSERT_EQ(results.size(), 2u);
  EXPECT_TRUE(results[0].isConceded);
  EXPECT_FALSE(results[0].isWin);
  EXPECT_TRUE(results[1].isWin) << "the bot's result is listed too";
  // The client has finished while the server container is still running: the grace time leaves
  // room for the last state to be delivered.
  EXPECT_TRUE(game.server.done.empty());
  ASSERT_TRUE(game.Until([&] { return !game.server.done.empty(); }, 400));
  EXPECT_GE(engine::Time::realtimeSinceStartup() - ended, ServerGameDriver::GRACE_TIME_SECONDS);
  EXPECT_EQ(game.server.done.size(), 1u);
  EXPECT_EQ(game.server.driver.FinishedCount(), 0);
}

TEST_F(SessionContainers, AfterAnOutageTheClientReconnectsAndGetsTheFullStateAgain) {
  OnePlayerGame game;
  std::vector<int> reconnects;
  int disconnects = 0;
  game.client.onReconnect.AddListener([&](int attempt) { reconnects.push_back(attempt); });
  game.client.onDisconnected.AddListener([&] { ++disconnects; });
  ASSERT_TRUE(game.Until([&] { return game.client.isFirstStateReceived(); }));
  // Five seconds in which the client's network is not polled: the server times it out.
  for (int i = 0; i < 300; ++i) PumpFrame(game.server, {&game.clientNetwork}, false);
  // The 300 frames above are five seconds, long enough for the server to drop the player from the
  // session and to mark it as disconnected in the rules.
  EXPECT_TRUE(game.session.ConnectedPlayers().empty());
  EXPECT_FALSE(game.serverRules->PlayerAt(0)->Connected);
  // Remembered so that a larger count later proves that a state arrived after the reconnect.
  const size_t before = game.client.appliedTicks.size();
  ASSERT_TRUE(game.Until([&] { return !reconnects.empty() && game.client.isConnected(); }, 600));
  EXPECT_EQ(reconnects, std::vector<int>{1});
  EXPECT_EQ(disconnects, 1);
  // The listener was given attempt 1, but a successful connection sets the counter back to 0.
  EXPECT_EQ(game.client.reconnectAttempt(), 0);
  ASSERT_TRUE(game.Until([&] { return game.client.appliedTicks.size() > before; }));
  EXPECT_TRUE(game.serverRules->PlayerAt(0)->Connected);
}

TEST_F(SessionContainers, DisposeDuringTheReconnectWaitStopsTheReconnect) {
  OnePlayerGame game;
  int reconnects = 0;
  game.client.onReconnect.AddListener([&](int) { ++reconnects; });
  ASSERT_TRUE(game.Until([&] { return game.client.isConnected(); }));
  // With the server's network stopped, the client loses its connection and begins waiting to
  // reconnect. Dispose has to end that wait, so the 400 frames that follow must bring no attempt.
  game.server.network.Stop();
  ASSERT_TRUE(game.Until([&] { return !game.client.isConnected(); }, 400));
  game.container->Dispose();
  for (int i = 0; i < 400; ++i) PumpFrame(game.server, {&game.clientNetwork});
  EXPECT_EQ(reconnects, 0);
}

// Acknowledgements only raise a player's tick, and never past the server's own.
TEST_F(SessionContainers, AnOlderOrAFutureAcknowledgementDoesNotMoveThePlayersTick) {
  LoopbackServer server;
  const auto player = GameGuid::New();
  auto& session = server.AddSession(GameGuid::New(), {player});
  // Stands in for a real client: the peer number 99 has to match the one passed to OnRequest
  // below.
  session.OnConnect(player, std::make_unique<PeerConnectionWriter>(server.network, 99));
  auto rules = std::make_shared<PokeRules>();
  rules->Initialize("{}", "duel", session.SessionGuid());
  ServerGameContainer container(session, rules, {}, {}, server.pool, nullptr);
  // Ten calls spaced 0.25 s apart bring the server to tick 10, the highest tick it can accept an
  // acknowledgement for.
  for (int i = 0; i < 10; ++i) container.Tick(i * 0.25);
  // Builds the acknowledgement by hand, a two-byte 2 and then the tick, and hands it to the
  // session as if the peer had sent it.
  auto ack = [&](int32_t tick) {
    ByteWriter w;
    w.PutUShort(2);
    w.PutInt(tick);
    ByteReader r(w.Data(), w.Length());
    session.OnRequest(player, 99, r);
  };
  // The steps share one player, so their order matters: 7 is taken, 5 is lower and ignored, 11
  // lies beyond the server's tick 10 and is ignored, and 10 is taken because it is equal to that
  // tick.
  const struct {
    int32_t tick;
    int32_t kept;
  } steps[] = {{7, 7}, {5, 7}, {11, 7}, {10, 10}};
  for (const auto& s : steps) {
    ack(s.tick);
    EXPECT_EQ(container.PlayerData(player)->LastAcknowledgedStateTick, s.kept) << s.tick;
  }
}

TEST_F(SessionContainers, TheDriverTicksEachRateGroupAtMostOncePerUpdate) {
  double now = 0;
  LoopbackServer server;
  // The clock reads the local variable by reference, so the test sets the time and no real waiting
  // is needed.
  ServerGameDriver driver(nullptr, [&] { return now; });
  auto& session = server.AddSession(GameGuid::New(), {GameGuid::New()});
  auto rules = std::make_shared<PokeRules>();
  rules->Initialize("{}", "duel", session.SessionGuid());
  // The driver takes ownership of the container, while the rules are shared, so the test can still
  // read their tick.
  driver.Add(std::make_unique<ServerGameContainer>(session, rules, std::unordered_map<GameGuid, uint64_t, GameGuidHash>{},
                                                   std::unordered_map<GameGuid, std::string, GameGuidHash>{}, server.pool,
                                                   nullptr));
  // A tick is due 0.25 s after the last one. After the gap from 0.3 to 1.3 a single tick runs, not
  // the several that were missed, and the next is counted from 1.3: 1.5 is too early and 1.55 is
  // due.
  const struct {
    double at;
    int ticks;
  } steps[] = {{0.0, 1}, {0.1, 1}, {0.25, 2}, {0.3, 2}, {1.3, 3}, {1.5, 3}, {1.55, 4}};
  for (const auto& s : steps) {
    now = s.at;
    driver.Update();
    EXPECT_EQ(rules->CurrentTick(), s.ticks) << s.at;
  }
  // Seven updates and four ticks still start the game just once.
  EXPECT_EQ(rules->startCount, 1);
}

}  // namespace
