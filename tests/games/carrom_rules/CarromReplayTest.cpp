/*
 * Plays matches on a server, by script or by two bots, and checks that the recorded moves lead a
 * second match to the very same end. The history holds the moves but not the starting board, so
 * the second match must get the same settings and the same setup before SetMovesHistory and
 * ResimulateHistoryFromCurrentState are called, in that order. Other tests cover a history that
 * goes on after a win and histories that cannot be read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "CarromRulesFixture.h"
#include "games/carrom_rules/bot/CarromBotLogic.h"
#include "support/TestSupport.h"

using namespace carromtest;
using Vorl::Carrom::Physics::Vector2;

namespace {

// One step of a recorded match: a hit aimed at a piece's current place, a free hit, or ticks.
struct Step {
  int player = 0;
  float shift = 0.0f;
  int32_t target = -1;  // aimed at this piece into `pocket`
  int pocket = 2;
  Vector2f hit{};
  int ticks = 0;
};

Step Aimed(int player, float shift, int32_t target, int pocket) { return {player, shift, target, pocket, {}, 0}; }
Step Free(int player, float shift, Vector2f hit) { return {player, shift, -1, 0, hit, 0}; }
Step Wait(int ticks) { return {0, 0.0f, -1, 0, {}, ticks}; }

// The setup runs on both the server and the replay, because a replay from another board would end
// elsewhere.
struct ReplayRow {
  const char* name;
  const char* settings;
  std::function<void(Match&)> setup;
  std::vector<Step> steps;
  int bots = 0;  // both seats bots, playing until the end
};

// Ticks take precedence over a hit. An aimed step is worked out when it is played, from where the
// piece lies by then, so its target must still be on the board.
void Play(Match& match, const Step& step) {
  if (step.ticks) {
    match.Ticks(step.ticks);
    return;
  }
  Vector2f hit = step.hit;
  if (step.target >= 0) hit = match.Aim(step.player, step.shift, *match.rules->GetPiecePosition(step.target), step.pocket);
  match.Hit(step.player, step.shift, hit);
}

void PlayBots(Match& match, const char* preset) {
  std::vector<std::unique_ptr<Vorl::Session::BaseBotLogic>> bots;
  for (int i = 0; i < 2; ++i) bots.push_back(match.rules->CreateBotLogic(match.players[i], preset));
  // Four ticks make a second, so the limit is one hour of play. A match that runs into it is not
  // over, and the caller's check then fails.
  for (int tick = 1; tick < 4 * 3600 && !match.rules->IsGameOver(); ++tick) {
    match.rules->Tick();
    for (auto& bot : bots) bot->Update(tick / 4.0);
  }
}

void ExpectSameEnd(const Match& server, const Match& replay) {
  for (int32_t id = 0; id <= server.rules->MaxPieceId(); ++id) {
    const auto a = server.rules->GetPiecePosition(id);
    const auto b = replay.rules->GetPiecePosition(id);
    // Stops here if just one side has the piece, since b is read below whenever a has a value.
    ASSERT_EQ(a.has_value(), b.has_value()) << id;
    if (a) {
      // Compares the bits, because == would let 0 and -0 pass as equal.
      EXPECT_EQ(std::bit_cast<uint32_t>(a->x), std::bit_cast<uint32_t>(b->x)) << id;
      EXPECT_EQ(std::bit_cast<uint32_t>(a->y), std::bit_cast<uint32_t>(b->y)) << id;
    }
  }
  EXPECT_EQ(server.rules->Status(), replay.rules->Status());
  EXPECT_EQ(server.rules->IsQueenCovered(), replay.rules->IsQueenCovered());
  EXPECT_EQ(server.rules->LastMoveFouls(), replay.rules->LastMoveFouls());
  EXPECT_EQ(server.rules->MovesHistory().size(), replay.rules->MovesHistory().size());
}

const Vector2 kNearPocket{1.8f, -1.8f};

TEST(CarromReplay, RecordedHistoriesReplayToTheServersEnd) {
  // Hexadecimal floats fix a start position to the last bit. In the row with time-outs the limit
  // of 2 seconds is 8 ticks, so Wait(8 + 8) spans two such limits.
  const ReplayRow rows[] = {
      {"BotAgainstBotToTheEnd", "{}", nullptr, {}, 2},
      {"QueenCoverAndReturns", "{}",
       [](Match& m) { m.Cluster({1, 8, 9}, {{1, kNearPocket}, {8, {0x1.ab020cp+0f, -0x1.0be76cp+1f}}}); },
       {Aimed(0, 0.0f, 1, 2), Aimed(0, 0.0f, 8, 2), Free(1, 0.0f, {0.0f, -0.1f}), Free(0, -0.5f, {0.2f, 1.0f})}},
      {"FoulsAndTimeOutsBetweenHits", R"({"secondsForBlackMove":2,"secondsForWhiteMove":2})",
       [](Match& m) { m.Cluster({2}, {{2, kNearPocket}}); },
       {Aimed(0, 0.0f, 2, 2), Wait(8 + 8), Wait(8), Free(1, 0.3f, {-0.4f, -1.0f}), Wait(8 + 8), Free(1, -0.2f, {0.1f, -0.6f})}},
      {"UncoveredQueenGoesBack", "{}", [](Match& m) { m.Cluster({1}, {{1, kNearPocket}}); },
       {Aimed(0, 0.0f, 1, 2), Free(0, 0.0f, {0.0f, 0.1f}), Free(1, 1.0f, {-1.0f, -0.3f})}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Match server(row.settings, 2, row.bots);
    if (row.setup) row.setup(server);
    if (row.bots)
      PlayBots(server, R"({"moveDelaySecondsMin":0.5,"moveDelaySecondsMax":1.5})");
    for (const Step& step : row.steps) Play(server, step);
    // An empty history would make the comparison pass without having replayed anything.
    ASSERT_FALSE(server.rules->MovesHistory().empty());
    if (row.bots) { EXPECT_TRUE(server.rules->IsGameOver()); }

    Match replay(row.settings, 2, row.bots);
    if (row.setup) row.setup(replay);
    ASSERT_TRUE(replay.rules->SetMovesHistory(server.rules->GetMovesHistoryText()));
    std::string error;
    const auto moves = replay.rules->ResimulateHistoryFromCurrentState(error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(moves.size(), server.rules->MovesHistory().size());
    ExpectSameEnd(server, replay);
    EXPECT_EQ(replay.rules->GetMovesHistoryText(), server.rules->GetMovesHistoryText());
  }
}

TEST(CarromReplay, AMoveAfterTheEndStopsTheReplay) {
  Match server;
  // Of the black pieces just 8 is left, next to the pocket, and the queen is off the board and
  // marked as covered. Pocketing 8 therefore wins the match at once.
  server.Cluster({1, 9, 10, 11, 12, 13, 8}, {{8, kNearPocket}});
  server.rules->SetQueenCovered(true);
  server.Hit(0, 0.0f, server.Aim(0, 0.0f, kNearPocket, 2));
  ASSERT_EQ(server.Status(), CarromGameStatus::WinPlayer0);
  std::vector<HistoryMove> moves = server.rules->MovesHistory();
  // A hit of player 1 recorded after the win.
  Match writer;
  // This match starts from the full layout, where the same hit does not win, so player 1 gets a
  // turn and a second move is recorded. The history text does not tell on which board it was made.
  writer.Hit(0, 0.0f, moves[0].HitVector);
  writer.Hit(1, 0.2f, {0.0f, -1.0f});
  ASSERT_EQ(writer.rules->MovesHistory().size(), 2u);

  Match replay;
  replay.Cluster({1, 9, 10, 11, 12, 13, 8}, {{8, kNearPocket}});
  replay.rules->SetQueenCovered(true);
  ASSERT_TRUE(replay.rules->SetMovesHistory(writer.rules->GetMovesHistoryText()));
  std::string error;
  const auto replayed = replay.rules->ResimulateHistoryFromCurrentState(error);
  EXPECT_EQ(error, "The moves history goes on after the game is over");
  // The winning move is replayed and kept; the one after it is reported and not played.
  EXPECT_EQ(replayed.size(), 1u);
  EXPECT_EQ(replay.Status(), CarromGameStatus::WinPlayer0);
}

TEST(CarromReplay, UnreadableHistoriesAreRefused) {
  Match match;
  match.Hit(0, 0.0f, {0.0f, 0.1f});
  const std::string good = match.rules->GetMovesHistoryText();
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(Vorl::Records::Base64Decode(good, bytes));
  // Changes a copy, so each row starts from the same good bytes and has one defect. Bytes 0 to 3
  // hold the number of moves and bytes 4 to 7 the first player's index, lowest byte first. Setting
  // b[3] to 0x80 thus makes the count negative, and b[4] = 4 gives the first index past the four
  // seats.
  const auto with = [&](std::function<void(std::vector<uint8_t>&)> change) {
    auto copy = bytes;
    change(copy);
    return Vorl::Records::Base64Encode(copy);
  };
  const struct {
    const char* name;
    std::string text;
  } rows[] = {
      {"NotBase64", "%%%"},
      {"Empty", ""},
      {"NegativeCount", with([](auto& b) { b[3] = 0x80; })},
      {"CountPastTheBytes", with([](auto& b) { b[0] = 2; })},
      {"CountBelowTheBytes", with([](auto& b) { b[0] = 0; })},
      {"Truncated", with([](auto& b) { b.pop_back(); })},
      {"PlayerIndexPastFour", with([](auto& b) { b[4] = 4; })},
      {"NegativePlayerIndex", with([](auto& b) { b[7] = 0xFF; })},
  };
  Match replay;
  for (const auto& row : rows) {
    EXPECT_FALSE(replay.rules->SetMovesHistory(row.text)) << row.name;
    // One match takes all the rows in turn, so this also shows that a refused text leaves no moves
    // behind.
    EXPECT_TRUE(replay.rules->MovesHistory().empty()) << row.name;
  }
  // A player the session does not have.
  Match alone("{}", 1);
  // Index 3 is within the four seats, so reading succeeds. The missing player is noticed when the
  // move is replayed, and no move is returned.
  ASSERT_TRUE(alone.rules->SetMovesHistory(with([](auto& b) { b[4] = 3; })));
  std::string error;
  EXPECT_TRUE(alone.rules->ResimulateHistoryFromCurrentState(error).empty());
  EXPECT_EQ(error, "No player with index 3 found!");
}

}  // namespace
