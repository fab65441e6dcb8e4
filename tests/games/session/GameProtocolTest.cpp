/*
 * Checks the wire protocol of a game session without a network: type ids, packet layout,
 * validation of what arrives, limited logging and the sending of state. Two protocols, one set up
 * as server and one as client, write into lists, and a test feeds the recorded or handmade bytes
 * to HandleMessageOnServer. A packet starts with a two-byte type id, low byte first, followed by
 * the payload of that type. Types are registered before the first subscription, because
 * subscribing seals the protocol.
 */
#include <gtest/gtest.h>

#include "SessionTestRules.h"
#include "games/session/LimitedLog.h"
#include "support/TestSupport.h"

namespace {

using namespace sessiontest;

// Keeps its own copy of the bytes, since the writer goes back to the pool after a send. The guid
// stays at its default for packets from the client, which name no receiver.
struct SentPacket {
  GameGuid to;
  std::vector<uint8_t> bytes;
  DeliveryMethod delivery;
};

// A protocol pair wired back to back: what the server sends lands in `toClient`, what the client
// sends in `toServer`.
struct ProtocolPair {
  // The states come before the protocols because members are constructed in the order they are
  // declared and each protocol is given its state.
  GameState serverState, clientState;
  PokeProtocol server{serverState}, client{clientState};
  NetWriterPool pool{1, 10};
  std::vector<SentPacket> toClient, toServer;
  ProtocolPair() {
    // The callbacks capture this, so a pair must stay where it was constructed; a copy or a move
    // would leave them writing into the old object.
    server.SetupServer([this](const GameGuid& g, const ByteWriter& w, DeliveryMethod d) { toClient.push_back({g, w.Bytes(), d}); }, pool);
    client.SetupClient([this](const ByteWriter& w, DeliveryMethod d) { toServer.push_back({{}, w.Bytes(), d}); }, pool);
  }
};

// Returns what the protocol reports: true when a handler took the packet, false when nobody had
// subscribed to its type.
bool FeedServer(BaseGameProtocol& p, const std::vector<uint8_t>& bytes, const GameGuid& from = {}) {
  ByteReader r(bytes.data(), bytes.size());
  return p.HandleMessageOnServer(from, r);
}

// The id is what travels in a packet, so both ends must register their types in the same order; a
// new common type would move the game's first id away from 6.
TEST(GameProtocol, CommonTypesTakeZeroToFiveAndTheGamesOwnFollow) {
  ProtocolPair pair;
  EXPECT_EQ(pair.server.TypeId<PingGameMessage>(), 0);
  EXPECT_EQ(pair.server.TypeId<StateGameMessage>(), 1);
  EXPECT_EQ(pair.server.TypeId<StateAckGameMessage>(), 2);
  EXPECT_EQ(pair.server.TypeId<ConcedeGameMessage>(), 3);
  EXPECT_EQ(pair.server.TypeId<EmojiGameMessage>(), 4);
  EXPECT_EQ(pair.server.TypeId<PlayerEmojiGameMessage>(), 5);
  EXPECT_EQ(pair.server.TypeId<PokeMessage>(), 6);
  EXPECT_EQ(pair.client.TypeId<PokeMessage>(), 6);
}

TEST(GameProtocol, SubscribingSealsSoALaterRegistrationIsRefused) {
  vorltest::LogCapture log;
  GameState state;
  PokeProtocol p(state);
  p.SubscribeServer<PokeMessage>([](const GameGuid&, const PokeMessage&) {});
  EXPECT_TRUE(p.IsSealed());
  p.RegisterType<EmojiGameMessage>([] { return nullptr; });
  EXPECT_TRUE(log.Contains("[PokeProtocol] Trying to register type EmojiGameMessage while already sealed!"));
}

TEST(GameProtocol, AMessageTravelsAsItsIdThenItsPayload) {
  ProtocolPair pair;
  pair.client.SendEmoji("ok");
  ASSERT_EQ(pair.toServer.size(), 1u);
  // The bytes are type id 4, then a length of 3, then the text. The length is stored as the byte
  // count plus one, so "ok" gives 2 + 1 = 3.
  EXPECT_EQ(pair.toServer[0].bytes, (std::vector<uint8_t>{4, 0, 3, 0, 'o', 'k'}));
  EXPECT_EQ(pair.toServer[0].delivery, DeliveryMethod::ReliableOrdered);
  std::string seen = "unset";
  pair.server.SubscribeServer<EmojiGameMessage>([&](const GameGuid&, const EmojiGameMessage& m) { seen = m.EmojiId; });
  EXPECT_TRUE(FeedServer(pair.server, pair.toServer[0].bytes));
  EXPECT_EQ(seen, "ok");
}

// An id the server would refuse is not sent: an empty one, and one past the size (which the wire
// would otherwise write as empty from 65,535 bytes on).
TEST(GameProtocol, AnEmojiIdTheServerRefusesIsNotSent) {
  ProtocolPair pair;
  vorltest::LogCapture log;
  // The three ids are empty, one byte over the limit of 64, and 65,536 bytes long.
  for (const std::string& id : {std::string(), std::string(65, 'a'), std::string(64 * 1024, 'x')}) pair.client.SendEmoji(id);
  EXPECT_TRUE(pair.toServer.empty());
  EXPECT_TRUE(log.Contains("Not sending an emoji id"));
}

TEST(GameProtocol, APacketWithoutAHandlerIsDroppedSilently) {
  ProtocolPair pair;
  vorltest::LogCapture log;
  pair.client.SendConcede();
  EXPECT_FALSE(FeedServer(pair.server, pair.toServer[0].bytes));
  EXPECT_TRUE(log.Lines().empty());
}

TEST(GameProtocol, ASendToAPlayerFromAClientIsRefused) {
  ProtocolPair pair;
  vorltest::LogCapture log;
  // The overload with a guid addresses one player, which is something only the server side may do.
  pair.client.SendPing(GameGuid::New(), 3);
  EXPECT_TRUE(pair.toClient.empty());
  EXPECT_TRUE(log.Contains("Trying to send data from client to player"));
}

// Each received packet is read whole or not at all: short, long and malformed packets reach no handler.
TEST(GameProtocol, PacketsOfTheWrongShapeReachNoHandler) {
  ProtocolPair pair;
  int reached = 0;
  pair.server.SubscribeServer<PokeMessage>([&](const GameGuid&, const PokeMessage&) { ++reached; });
  pair.server.SubscribeServer<StateAckGameMessage>([&](const GameGuid&, const StateAckGameMessage&) { ++reached; });
  pair.server.SubscribeServer<ConcedeGameMessage>([&](const GameGuid&, const ConcedeGameMessage&) { ++reached; });
  pair.server.SubscribeServer<EmojiGameMessage>([&](const GameGuid&, const EmojiGameMessage&) { ++reached; });
  std::string longEmoji(65, 'a');
  // The prefix is 66 because the length is stored plus one, so the packet is well formed and fails
  // on the 64-byte limit alone.
  std::vector<uint8_t> longEmojiPacket{4, 0, 66, 0};
  longEmojiPacket.insert(longEmojiPacket.end(), longEmoji.begin(), longEmoji.end());
  // The names count the payload after the two-byte id. A poke and an ack need exactly four bytes
  // and a concede none. For an emoji the prefix must match what follows: 10 announces nine bytes
  // where one is present, and 2 announces one byte and leaves 'b' unread. The pair 0xC0 0x80 is an
  // overlong form, which UTF-8 does not allow.
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
    bool reaches;
  } cases[] = {
      {"empty packet", {}, false},
      {"one byte", {6}, false},
      {"unknown id", {99, 0, 1, 2, 3, 4}, false},
      {"poke of four bytes", {6, 0, 1, 0, 0, 0}, true},
      {"poke of three bytes", {6, 0, 1, 0, 0}, false},
      {"poke of five bytes", {6, 0, 1, 0, 0, 0, 0}, false},
      {"ack of four bytes", {2, 0, 7, 0, 0, 0}, true},
      {"ack of two bytes", {2, 0, 7, 0}, false},
      {"concede, empty", {3, 0}, true},
      {"concede with a byte", {3, 0, 1}, false},
      {"emoji, empty", {4, 0, 0, 0}, false},
      {"emoji of 64 bytes", [] { std::vector<uint8_t> v{4, 0, 65, 0}; v.insert(v.end(), 64, 'a'); return v; }(), true},
      {"emoji of 65 bytes", longEmojiPacket, false},
      {"emoji longer than the packet", {4, 0, 10, 0, 'a'}, false},
      {"emoji not UTF-8", {4, 0, 3, 0, 0xC0, 0x80}, false},
      {"emoji with bytes after it", {4, 0, 2, 0, 'a', 'b'}, false},
  };
  for (const auto& c : cases) {
    // Compares with the count before this packet, so one wrong case does not make the later ones
    // fail too.
    const int before = reached;
    FeedServer(pair.server, c.bytes);
    EXPECT_EQ(reached - before, c.reaches ? 1 : 0) << c.name;
  }
}

// Uses the engine fixture because the log limit runs on time, which these tests move on with Step.
class GameProtocolLog : public vorltest::EngineTest {};

// A peer that sends nothing but broken packets writes a few lines a second, then one count.
TEST_F(GameProtocolLog, AFloodOfBrokenPacketsWritesAFewLinesASecondAndACount) {
  ProtocolPair pair;
  pair.server.SubscribeServer<PokeMessage>([](const GameGuid&, const PokeMessage&) {});
  Step(120);
  vorltest::LogCapture log;
  // Counts the warnings about unknown ids only; the summary line and the lines about short packets
  // are checked by their own text.
  auto dropped = [&] {
    int n = 0;
    for (const auto& line : log.Lines(engine::LogLevel::Warning)) n += line.find("Got unknown packet type id") != std::string::npos;
    return n;
  };
  for (int i = 0; i < 200; ++i) FeedServer(pair.server, {99, 0, 1, 2});
  // The 200 packets before these have used up the second's lines, so the short ones write nothing
  // but still count as dropped.
  for (int i = 0; i < 100; ++i) FeedServer(pair.server, {6});
  EXPECT_EQ(dropped(), LimitedLog::kLinesPerSecond);
  EXPECT_FALSE(log.Contains("too short for a type id")) << "the limit is shared by every kind of broken packet";
  Step(61);
  FeedServer(pair.server, {99, 0, 1, 2});
  // 300 packets came in and 5 lines were written, which leaves 295. The count is written when the
  // next broken packet arrives after the second is over, and that packet then gets a line of its
  // own.
  EXPECT_TRUE(log.Contains("[BaseGameProtocol] 295 more packets dropped"));
  EXPECT_EQ(dropped(), LimitedLog::kLinesPerSecond + 1);
}

TEST(GameProtocol, AStateWithNothingChangedSinceTheAcknowledgementSendsNoPacket) {
  ProtocolPair pair;
  IntStateField value(5);
  pair.serverState.AddField(value);
  pair.serverState.Seal();
  // The last argument is the state the player has acknowledged, and 0 means none yet.
  pair.server.SendGameState(GameGuid::New(), 3, 0);
  ASSERT_EQ(pair.toClient.size(), 1u) << "before an acknowledgement the full state goes";
  pair.serverState.Tick(3);
  pair.server.SendGameState(GameGuid::New(), 4, 4);
  EXPECT_EQ(pair.toClient.size(), 1u);
  // The writer has to return to the pool even when nothing is sent, or each quiet tick would use
  // up another one.
  EXPECT_EQ(pair.pool.IdleCount(), 1) << "the writer went back";
}

}  // namespace
