/*
 * Runs a rules server and a client container for player 0 in one process and checks that they
 * agree on shots, places and the end of the game. Nothing crosses a network: the server's protocol
 * writes packets into a queue, and Sync feeds that queue to the container's protocol. The
 * container answers through events, which SetUp records in predicted, resimulated and finished. A
 * change of game state on the server reaches the client at the next Sync, so whatever a test reads
 * from the container before that is its own prediction or an older state.
 */
#include <gtest/gtest.h>

#include <deque>

#include "CarromRulesFixture.h"
#include "games/carrom_rules/CarromGameContainer.h"
#include "games/session/ClientUdp.h"
#include "support/TestSupport.h"

using namespace carromtest;
using Vorl::Carrom::Physics::Vector2;
using Move = CarromGameContainer::CarromMoveData;

namespace {

// The server's rules and a client's container for player 0. The server's states reach the client
// as the server container writes them (full states: the client has acknowledged nothing here).
class CarromContainerTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    server = std::make_unique<Match>();
    // Packets for other players are dropped here, because the one client is player 0; otherwise
    // the container would also be fed what the server sends to player 1.
    server->rules->Protocol.SetupServer(
        [this](const GameGuid& to, const Vorl::Session::ByteWriter& w, Vorl::Session::DeliveryMethod) {
          if (to == server->players[0]) packets.push_back(w.Bytes());
        },
        pool);
    // The client gets a rules object of its own, so agreement with the server can come only from
    // the states sent and from both sides doing the same arithmetic.
    Vorl::Session::GameRulesProvider provider(GameRulesTable());
    clientRules = provider.Get("carrom", "carrom", 1);
    ASSERT_TRUE(clientRules->Initialize("{}", "carrom", Guid(0x5E)));
    auto made = clientRules->CreateClient(Guid(0x5E), server->players[0], network, {"127.0.0.1", 1});
    // CreateClient hands back an owning pointer to a more general type. release() gives up that
    // ownership and reset() takes it over, so the container still has exactly one owner.
    container.reset(static_cast<CarromGameContainer*>(made.release()));
    container->OnMovePredicted.AddListener([this](const Move& m) { predicted.push_back(Copy(m)); });
    container->OnMoveResimulated.AddListener([this](const Move& m) { resimulated.push_back(Copy(m)); });
    container->onGameFinished.AddListener([this](const auto&) { ++finished; });
  }
  void TearDown() override {
    // Dispose runs before the container is destroyed. The emoji test has already called it once by
    // then, so a second call has to be harmless.
    container->Dispose();
    container.reset();
    EngineTest::TearDown();
  }

  // A move keeps its segments and pocketed ids behind pointers, so copying the move alone would
  // not copy the lists. Both are copied next to it, and tests must read them from here and not
  // through data.Segments or data.Pocketed.
  struct Kept {
    Move data;
    Vorl::Carrom::Physics::SegmentLists segments;
    std::vector<int32_t> pocketed;
  };
  static Kept Copy(const Move& m) { return {m, *m.Segments, *m.Pocketed}; }

  // Brings the client up to date: the fields are refreshed from the rules, the state is sent as if
  // nothing was acknowledged (-1), and every queued packet is then read by the client in the order
  // it was sent.
  void Sync() {
    server->rules->UpdateFieldsState();
    server->rules->Protocol.SendGameState(server->players[0], server->rules->CurrentTick(), -1);
    for (const auto& bytes : packets) {
      Vorl::Session::ByteReader r(bytes.data(), bytes.size());
      container->rules().Protocol.HandleMessageOnClient(r);
    }
    // Without this the next Sync would deliver the old packets again ahead of the new state.
    packets.clear();
  }

  std::unique_ptr<Match> server;
  Vorl::Session::NetWriterPool pool{2, 5000};
  std::deque<std::vector<uint8_t>> packets;
  Vorl::Session::ClientUdpNetwork network;
  std::shared_ptr<Vorl::Session::BaseGameRules> clientRules;
  std::unique_ptr<CarromGameContainer> container;
  std::vector<Kept> predicted;
  std::vector<Kept> resimulated;
  int finished = 0;
};

// The prediction starts where the striker was last put, before the state showing that place has
// come back, and ends exactly where the server's shot and the re-simulation end.
TEST_F(CarromContainerTest, PredictionMatchesTheServerBitForBit) {
  Sync();
  ASSERT_TRUE(container->isFirstStateReceived());
  const Vector2f hit{0.1f, 1.0f};
  // The place 0.4 is a position along the player's line, not a board coordinate. The line reaches
  // 1.4375 to each side, so the striker stands at x = 0.4 * 1.4375 = 0.575, as checked below.
  container->PlaceStriker(0.4f);
  container->HitStriker(hit, server->players[0]);
  server->Place(0, 0.4f);
  ASSERT_TRUE(server->Hit(0, 0.4f, hit));
  // No Sync has happened since the shot, so this move can only come from the client's own
  // calculation.
  ASSERT_EQ(predicted.size(), 1u);
  EXPECT_EQ(predicted[0].data.MoveNum, 1);
  EXPECT_FLOAT_EQ(predicted[0].data.StrikerPos.x, 0.575f);
  Sync();
  ASSERT_EQ(resimulated.size(), 1u);
  // From here on values are compared with EXPECT_EQ, without a tolerance. A difference in the last
  // digit would let the two boards drift apart over later shots.
  const Kept& real = resimulated[0];
  EXPECT_EQ(real.data.MoveNum, 1);
  EXPECT_EQ(real.data.PlayerIndex, 0);
  EXPECT_FALSE(real.data.IsTimeout);
  EXPECT_EQ(real.data.StrikerPos, predicted[0].data.StrikerPos);
  EXPECT_EQ(real.data.MovementDuration, predicted[0].data.MovementDuration);
  EXPECT_EQ(real.pocketed, predicted[0].pocketed);
  ASSERT_EQ(real.segments.size(), predicted[0].segments.size());
  for (size_t id = 0; id < real.segments.size(); ++id) {
    // The counts must match before the inner loop indexes both lists with the same k.
    ASSERT_EQ(real.segments[id].size(), predicted[0].segments[id].size()) << id;
    for (size_t k = 0; k < real.segments[id].size(); ++k) {
      const auto& a = real.segments[id][k].Segment;
      const auto& b = predicted[0].segments[id][k].Segment;
      EXPECT_EQ(a.StartTime, b.StartTime);
      EXPECT_EQ(a.Ray.StartPoint, b.Ray.StartPoint);
      EXPECT_EQ(a.Ray.Velocity, b.Ray.Velocity);
    }
  }
  // Id 0 is the striker, so the loop covers it too. A piece off the board has no position, and the
  // two sides must agree on that as well.
  for (int32_t id = 0; id <= server->rules->MaxPieceId(); ++id) {
    EXPECT_EQ(container->GetPiecePosition(id), server->rules->GetPiecePosition(id)) << id;
    EXPECT_EQ(container->rules().Physics().GetPieceById(id).has_value(), server->rules->GetPiecePosition(id).has_value());
  }
}

TEST_F(CarromContainerTest, NoPredictionOutOfTurn) {
  // A weak shot by player 0 that passes the turn to player 1, so after the Sync the client knows
  // that its own player may not move.
  server->Hit(0, 0.0f, {0.0f, 0.1f});
  Sync();
  vorltest::LogCapture log;
  container->HitStriker({0.0f, 1.0f}, server->players[0]);
  EXPECT_TRUE(predicted.empty());
  EXPECT_TRUE(log.Contains("[CarromGameContainer] Cannot predict move: local player can make move: False, striker was placed"));
}

TEST_F(CarromContainerTest, TimeOutMovesAndOnlyTheNewestOfSeveral) {
  Match& s = *server;
  // Long enough for player 0's turn to run out once, which counts as move 1. The two hits below
  // are then moves 2 and 3.
  s.Ticks(120);
  Sync();
  ASSERT_EQ(resimulated.size(), 1u);
  EXPECT_TRUE(resimulated[0].data.IsTimeout);
  EXPECT_EQ(resimulated[0].data.MovementDuration, 0.0f);
  EXPECT_EQ(resimulated[0].data.PlayerIndex, 0);
  // Two shots before the next state: the state re-simulates the last one only.
  ASSERT_TRUE(s.Hit(1, 0.0f, {0.0f, -0.1f}));
  ASSERT_TRUE(s.Hit(0, 0.0f, {0.2f, 0.9f}));
  Sync();
  ASSERT_EQ(resimulated.size(), 2u);
  EXPECT_EQ(resimulated[1].data.MoveNum, 3);
  EXPECT_FALSE(resimulated[1].data.IsTimeout);
  EXPECT_GT(resimulated[1].data.MovementDuration, 0.0f);
  EXPECT_EQ(resimulated[1].data.StrikerHit, (Vector2f{0.2f, 0.9f}));
}

// After a gap of several moves (a reconnect) only the last shot is on the wire; it plays once, as
// the shot of the player who made it, not of the one seen in turn before the gap.
TEST_F(CarromContainerTest, AfterTwoMissedShotsTheLastPlaysOnceAsItsShootersOwn) {
  Match& s = *server;
  Sync();
  // Moves 1 and 2 both happen before the client hears of either. The client last saw player 0 in
  // turn, so a shooter guessed from that would be wrong for move 2.
  ASSERT_TRUE(s.Hit(0, 0.0f, {0.0f, 0.1f}));
  ASSERT_TRUE(s.Hit(1, 0.3f, {0.0f, -0.1f}));
  Sync();
  ASSERT_EQ(resimulated.size(), 1u);
  EXPECT_EQ(resimulated[0].data.MoveNum, 2);
  EXPECT_EQ(resimulated[0].data.PlayerIndex, 1);
  // Seen in turn: player 0 again; the next gap also ends with player 1's shot, off the line's middle.
  ASSERT_TRUE(s.Hit(0, -0.2f, {0.1f, 0.2f}));
  ASSERT_TRUE(s.Hit(1, 0.9f, {0.05f, -0.2f}));
  Sync();
  // The second Sync repeats a state whose newest move, number 4, has been played already, so it
  // must not raise the event again.
  Sync();
  ASSERT_EQ(resimulated.size(), 2u) << "each state's newest move plays once";
  EXPECT_EQ(resimulated[1].data.MoveNum, 4);
  EXPECT_EQ(resimulated[1].data.PlayerIndex, 1);
  EXPECT_EQ(resimulated[1].data.StrikerHit, (Vector2f{0.05f, -0.2f}));
  for (int32_t id = 0; id <= s.rules->MaxPieceId(); ++id)
    EXPECT_EQ(container->GetPiecePosition(id), s.rules->GetPiecePosition(id)) << id;
}

TEST_F(CarromContainerTest, PlayersPlacesAndTheEnd) {
  Sync();
  vorltest::LogCapture log;
  // An unknown guid gives index 0, the same as the first player, so the log line is the only sign
  // that the lookup failed.
  EXPECT_EQ(container->GetPlayerIndex(Guid(0x99)), 0);
  EXPECT_TRUE(log.Contains("[CarromGameContainer] Unable to detect player index by guid"));
  EXPECT_EQ(container->GetPlayerIndex(server->players[1]), 1);
  EXPECT_TRUE(container->IsPlayingBlack(server->players[0]));
  EXPECT_FALSE(container->IsPlayingBlack(server->players[1]));
  // The fallback to index 0 must not leak into this answer: player 0 plays black, yet an unknown
  // guid does not.
  EXPECT_FALSE(container->IsPlayingBlack(Guid(0x99)));
  EXPECT_TRUE(container->IsPlayersTurn(server->players[0]));
  Vector2 place;
  EXPECT_TRUE(container->TryPlaceStriker(server->players[0], -0.25f, place));
  // The same scale as for the other place: -0.25 * 1.4375 = -0.359375.
  EXPECT_FLOAT_EQ(place.x, -0.359375f);
  // Puts a piece exactly on the spot that was free a moment ago. The client refuses the place once
  // the Sync has brought it the piece.
  server->rules->ForcePiecePos(6, Vector2{-0.359375f, -1.7f});
  Sync();
  EXPECT_FALSE(container->TryPlaceStriker(server->players[0], -0.25f, place));
  EXPECT_EQ(container->whiteScore(), 0);
  server->rules->GameOverOnTimeout();
  Sync();
  // The finished state arrives twice, but the event may fire once only.
  Sync();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(container->status(), CarromGameStatus::WinPlayer1);
}

}  // namespace

namespace {

// A state naming more fouls than a shot can make is refused whole; a fitting one is applied.
TEST_F(CarromContainerTest, FoulCountsAreBounded) {
  Sync();
  // Writes a state by hand that carries just the fouls field. As many fouls follow as count says,
  // so a count that is too high is refused for its size and not because the bytes run out; a
  // negative count is followed by none.
  const auto state = [this](int32_t count) {
    Vorl::Session::ByteWriter w;
    w.PutUShort(1);
    w.PutInt(99);
    w.PutByte(5);  // the fouls field
    w.PutInt(count);
    for (int32_t i = 0; i < std::max(count, 0); ++i) w.PutInt(static_cast<int32_t>(CarromFoulType::PocketedEnemy));
    Vorl::Session::ByteReader r(w.Data(), w.Length());
    container->rules().Protocol.HandleMessageOnClient(r);
  };
  state(CarromGameRulesV1::kMaxFouls + 1);
  EXPECT_TRUE(container->rules().LastMoveFouls().empty());
  state(-1);
  EXPECT_TRUE(container->rules().LastMoveFouls().empty());
  state(2);
  EXPECT_EQ(container->rules().LastMoveFouls().size(), 2u);
}

}  // namespace

namespace {

TEST_F(CarromContainerTest, PlayerEmojisReachTheScreenUntilDisposed) {
  std::vector<std::pair<GameGuid, std::string>> shown;
  container->OnPlayerEmoji.AddListener([&](const GameGuid& from, const std::string& id) { shown.emplace_back(from, id); });
  // Carries an emoji from player 1 to player 0 through the same packet queue, without sending a
  // game state along.
  const auto relay = [this] {
    server->rules->Protocol.SendPlayerEmoji(server->players[0], server->players[1], "smileA");
    for (const auto& bytes : packets) {
      Vorl::Session::ByteReader r(bytes.data(), bytes.size());
      container->rules().Protocol.HandleMessageOnClient(r);
    }
    packets.clear();
  };
  relay();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].first, server->players[1]);
  EXPECT_EQ(shown[0].second, "smileA");
  container->Dispose();
  // The message still reaches the protocol after Dispose, but the container no longer passes it
  // on, so the list stays at one entry.
  relay();
  EXPECT_EQ(shown.size(), 1u);
}

}  // namespace
