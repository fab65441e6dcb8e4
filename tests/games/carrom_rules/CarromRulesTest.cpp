/*
 * Plays carrom shots, turns and time-outs through the rules object and checks what each one
 * settles to: status, fouls, returned pieces, piece counts, timers, synchronised fields and
 * reports. Tests that need a game build their own Match, so nothing passes from one test to the
 * next. Inside a test the steps depend on their order, because a hit or a time-out changes the
 * turn, the move number and the time-out counts that the next step starts from. Time is counted in
 * ticks of a quarter second. With six pieces a colour, id 0 is the striker, 1 the queen, 2 to 7
 * white and 8 to 13 black.
 */
#include <gtest/gtest.h>

#include <limits>

#include "CarromRulesFixture.h"
#include "support/TestSupport.h"

using namespace carromtest;
using Vorl::Carrom::Physics::Vector2;

namespace {

using Foul = CarromFoulType;

// Along the line from the middle of the bottom striker line to the bottom right pocket.
Vector2 OnPocketLine(float fromPocket) {
  // Walks back from the pocket towards the striker by the given distance: the path is brought to
  // unit length, then scaled. It is about 2.285 long, so 0.35 gives roughly (1.88, -2.14) and 0.62
  // roughly (1.62, -2.08). Both points lie on one straight shot, and the piece at 0.35 falls
  // first.
  const Vector2 pocket{2.224f, -2.224f};
  const Vector2 striker{0.0f, -1.7f};
  const Vector2 path = pocket - striker;
  const float length = std::sqrt(path.x * path.x + path.y * path.y);
  return pocket - path * (fromPocket / length);
}

// One shot from a prepared board and the state expected after it. The piece to be potted stands in
// both away and placed, while ids found only in away are off the board before the shot; that is
// how a row reaches a player's last piece.
struct SettleRow {
  const char* name;
  std::initializer_list<int32_t> away;
  std::initializer_list<std::pair<int32_t, Vector2>> placed;
  bool queenCovered;
  // The piece the hit sends to the bottom right pocket.
  int32_t target;
  CarromGameStatus status;
  std::vector<Foul> fouls;
  bool returned;
  bool covered;
  // Counted after fouls are settled, so a returned piece counts again: potting 8 together with the
  // striker still leaves 6 black.
  int32_t blackLeft;
  int32_t whiteLeft;
};

// Player 0 plays black from the bottom line; every shot goes for the bottom right pocket.
TEST(CarromSettlement, ShotOutcomes) {
  const Vector2 nearPocket{1.8f, -1.8f};
  // About (1.668, -2.093), written in hexadecimal so that the float is exact; from here the
  // striker goes down after the piece, which a slightly different point need not give.
  const Vector2 strikerFollows{0x1.ab020cp+0f, -0x1.0be76cp+1f};
  // With five blacks away and 8 potted black would stand at 0, but the queen is still on the
  // board, so there is no win: two pieces come back and the count is 2. In the last two rows the
  // order of falling decides. The queen first is covered by 8 in the same shot; 8 first leaves her
  // uncovered, though the turn is kept either way.
  const SettleRow rows[] = {
      {"OwnPieceKeepsTheTurn", {8}, {{8, nearPocket}}, false, 8, CarromGameStatus::ExpectingMovePlayer0, {}, false,
       false, 5, 6},
      {"OwnPieceAndStrikerPassAndReturnOne", {8}, {{8, strikerFollows}}, false, 8, CarromGameStatus::ExpectingMovePlayer1,
       {Foul::PocketedStriker}, true, false, 6, 6},
      {"OnlyAnEnemyPiecePasses", {2}, {{2, nearPocket}}, false, 2, CarromGameStatus::ExpectingMovePlayer1,
       {Foul::PocketedEnemy}, false, false, 6, 5},
      {"QueenAloneKeepsTheTurn", {1}, {{1, nearPocket}}, false, 1, CarromGameStatus::ExpectingMovePlayer0, {}, false,
       false, 6, 6},
      {"CoveredQueenAndLastOwnPieceWins", {1, 9, 10, 11, 12, 13, 8}, {{8, nearPocket}}, true, 8,
       CarromGameStatus::WinPlayer0, {}, false, true, 0, 6},
      {"OpponentsLastPieceAfterTheCoverLoses", {1, 3, 4, 5, 6, 7, 2}, {{2, nearPocket}}, true, 2,
       CarromGameStatus::WinPlayer1, {Foul::PocketedEnemy}, false, true, 6, 0},
      {"LastOwnPieceWithTheQueenOnBoardReturnsTwo", {9, 10, 11, 12, 13, 8}, {{8, nearPocket}}, false, 8,
       CarromGameStatus::ExpectingMovePlayer1, {Foul::DidntPocketQueen}, true, false, 2, 6},
      {"QueenThenOwnPieceCoversAtOnce", {1, 8}, {{1, OnPocketLine(0.35f)}, {8, OnPocketLine(0.62f)}}, false, 8,
       CarromGameStatus::ExpectingMovePlayer0, {}, false, true, 5, 6},
      {"OwnPieceThenQueenLeavesItUncovered", {1, 8}, {{8, OnPocketLine(0.35f)}, {1, OnPocketLine(0.62f)}}, false, 1,
       CarromGameStatus::ExpectingMovePlayer0, {}, false, false, 5, 6},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Match match;
    match.Cluster(row.away, row.placed);
    match.rules->SetQueenCovered(row.queenCovered);
    // The aim point is looked up by id, so a row's target must also be among its placed pieces.
    Vector2 target{};
    for (const auto& [id, p] : row.placed)
      if (id == row.target) target = p;
    ASSERT_TRUE(match.Hit(0, 0.0f, match.Aim(0, 0.0f, target, 2)));
    EXPECT_EQ(match.rules->LastMoveNum(), 1);
    EXPECT_EQ(match.Status(), row.status);
    EXPECT_EQ(match.rules->LastMoveFouls(), row.fouls);
    EXPECT_EQ(match.rules->IsHasReturnedPieces(), row.returned);
    EXPECT_EQ(match.rules->IsQueenCovered(), row.covered);
    EXPECT_EQ(match.rules->GetBlackPiecesLeft(), row.blackLeft);
    EXPECT_EQ(match.rules->GetWhitePiecesLeft(), row.whiteLeft);
    // The synchronised positions are the physics' positions.
    for (int32_t id = 0; id <= match.rules->MaxPieceId(); ++id) {
      // A pocketed piece has to be missing from both sides, and one still on the board present in
      // both.
      const auto piece = match.rules->Physics().GetPieceById(id);
      EXPECT_EQ(match.rules->GetPiecePosition(id).has_value(), piece.has_value()) << id;
    }
  }
}

}  // namespace

namespace {

TEST(CarromTurns, MissPassesTheTurnWithTheWhiteTimer) {
  Match match(R"({"secondsForWhiteMove":20})");
  // A tenth of full strength straight up the board stops short of the pieces, so nothing is
  // touched and nothing is potted.
  ASSERT_TRUE(match.Hit(0, 0.0f, {0.0f, 0.1f}));
  EXPECT_EQ(match.Status(), CarromGameStatus::ExpectingMovePlayer1);
  EXPECT_FLOAT_EQ(match.rules->SecondsLeftForTurn(), 20.0f);
  // The timer stands still for the 2 s after a hit, then starts again at the full time.
  match.Ticks(8);
  EXPECT_FLOAT_EQ(match.rules->SecondsLeftForTurn(), 20.0f);
  // Eight ticks used up the hold. The ninth is the first to cost time: 20 - 0.25 = 19.75.
  match.Ticks(1);
  EXPECT_FLOAT_EQ(match.rules->SecondsLeftForTurn(), 19.75f);
  EXPECT_TRUE(match.rules->LastMoveFouls().empty());
}

TEST(CarromTurns, PocketedQueenMustBeCoveredNextShot) {
  const Vector2 nearPocket{1.8f, -1.8f};
  {
    Match match;
    match.Cluster({1, 8}, {{1, nearPocket}});
    ASSERT_TRUE(match.Hit(0, 0.0f, match.Aim(0, 0.0f, nearPocket, 2)));
    ASSERT_FALSE(match.rules->IsQueenInPlay());
    // Piece 8 was kept off the board during the first shot, so the queen fell alone and still
    // needed her cover. It is put back only now, for the same player's second shot.
    match.rules->ForcePiecePos(8, nearPocket);
    ASSERT_TRUE(match.Hit(0, 0.0f, match.Aim(0, 0.0f, nearPocket, 2)));
    EXPECT_TRUE(match.rules->IsQueenCovered());
    EXPECT_EQ(match.Status(), CarromGameStatus::ExpectingMovePlayer0);
  }
  {
    Match match;
    match.Cluster({1}, {{1, nearPocket}});
    ASSERT_TRUE(match.Hit(0, 0.0f, match.Aim(0, 0.0f, nearPocket, 2)));
    // The queen's pocketing kept the turn, so player 0 shoots again. This miss leaves her
    // uncovered: she goes back to the middle and the turn passes.
    ASSERT_TRUE(match.Hit(0, 0.0f, {0.0f, 0.1f}));
    EXPECT_EQ(match.rules->LastMoveFouls(), std::vector<Foul>{Foul::DidntCoverQueen});
    EXPECT_EQ(match.rules->GetPiecePosition(QueenId), (Vector2{0.0f, 0.0f}));
    EXPECT_TRUE(match.rules->IsHasReturnedPieces());
    EXPECT_EQ(match.Status(), CarromGameStatus::ExpectingMovePlayer1);
  }
}

// Turns of one second: four ticks each.
constexpr const char* kShortTurns = R"({"secondsForBlackMove":1,"secondsForWhiteMove":1})";

TEST(CarromTurns, TwoTimeOutsInARowLoseTheMatch) {
  Match match(kShortTurns);
  // Four ticks are one whole turn, and a time-out counts as a move. The turns then run player 0,
  // player 1, player 0, which gives player 0 two time-outs with no hit between them, the default
  // limit.
  match.Ticks(4);
  EXPECT_EQ(match.Status(), CarromGameStatus::ExpectingMovePlayer1);
  EXPECT_TRUE(match.rules->IsTurnPassedByTimeOut());
  EXPECT_EQ(match.rules->LastMoveNum(), 1);
  match.Ticks(4);
  match.Ticks(4);
  EXPECT_TRUE(match.rules->HasPlayerTimeouted(0));
  EXPECT_FALSE(match.rules->IsGameOver());
  // The limit is reached on one tick and the win is declared on the next.
  match.Ticks(1);
  EXPECT_EQ(match.Status(), CarromGameStatus::WinPlayer1);
  EXPECT_TRUE(match.rules->HasPlayerWon(match.players[1]));
  EXPECT_FALSE(match.rules->HasPlayerWon(match.players[0]));
}

TEST(CarromTurns, AHitBetweenTimeOutsStartsTheCountAgain) {
  Match match(kShortTurns);
  match.Ticks(8);  // both time out once
  ASSERT_EQ(match.rules->PlayerTimeOuts(0), 1);
  ASSERT_TRUE(match.Hit(0, 0.0f, {0.0f, 0.1f}));
  EXPECT_EQ(match.rules->PlayerTimeOuts(0), 0);
  // The hold, then player 1 times out a second time in a row and loses; player 0's hit saved it.
  match.Ticks(8 + 4);
  EXPECT_TRUE(match.rules->HasPlayerTimeouted(1));
  EXPECT_FALSE(match.rules->HasPlayerTimeouted(0));
  match.Ticks(1);
  EXPECT_EQ(match.Status(), CarromGameStatus::WinPlayer0);
}

// A hit that is not a finite vector or whose place is off the line is no move: it changes nothing
// and does not save the player from a time-out.
TEST(CarromTurns, UnplayableHitsAreDropped) {
  Match match(kShortTurns);
  // Each player times out once here. That makes two moves, which is why LastMoveNum is expected to
  // stay at 2 in the loop.
  match.Ticks(8);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    float shift;
    Vector2f hit;
  } dropped[] = {{0.0f, {nan, 1.0f}}, {0.0f, {0.0f, inf}}, {nan, {0.0f, 1.0f}}, {1.5f, {0.0f, 1.0f}}, {-1.01f, {0.0f, 1.0f}}};
  const auto before = match.rules->Physics().positions();
  for (const auto& row : dropped) {
    match.Hit(0, row.shift, row.hit);
    EXPECT_EQ(match.rules->LastMoveNum(), 2);
    EXPECT_TRUE(match.rules->MovesHistory().empty());
    EXPECT_EQ(match.rules->Physics().positions(), before);
    EXPECT_EQ(match.rules->PlayerTimeOuts(0), 1);
  }
  // Had one of the dropped hits cleared player 0's count, this second time-out would be only the
  // first again.
  match.Ticks(4);
  EXPECT_TRUE(match.rules->HasPlayerTimeouted(0));
  // A hit longer than full strength is played at full strength.
  Match strong;
  ASSERT_TRUE(strong.Hit(0, 1.0f, {0.0f, 5.0f}));
  EXPECT_EQ(strong.rules->LastMoveNum(), 1);
}

TEST(CarromTurns, RequestsOutOfTurnAreIgnored) {
  Match match;
  const auto striker = match.rules->GetPiecePosition(StrikerId);
  match.Hit(1, 0.0f, {0.0f, 1.0f});
  match.Place(1, 0.5f);
  CarromHitStrikerMessage hit;
  // Guid 0x77 belongs to no player of the match, so its hit is ignored like the one from player 1,
  // who is not in turn.
  hit.HitVector = {0.0f, 1.0f};
  Deliver(match.rules->Protocol, Guid(0x77), hit);
  EXPECT_EQ(match.rules->LastMoveNum(), 0);
  EXPECT_EQ(match.rules->GetPiecePosition(StrikerId), striker);
  // Placing in turn moves the striker; a blocked or off-line place does not.
  match.Place(0, 0.5f);
  EXPECT_FLOAT_EQ(match.rules->GetPiecePosition(StrikerId)->x, 0.71875f);
  // Shift -0.5 stands for x = -0.5 * 1.4375 = -0.71875, so this piece lies exactly where the
  // striker is to be placed next.
  match.rules->ForcePiecePos(5, Vector2{-0.71875f, -1.7f});
  match.Place(0, -0.5f);
  match.Place(0, std::numeric_limits<float>::quiet_NaN());
  match.Place(0, 2.0f);
  EXPECT_FLOAT_EQ(match.rules->GetPiecePosition(StrikerId)->x, 0.71875f);
  // A hit from a place that is taken is no move: the striker is not shot from where it lies.
  match.Hit(0, -0.5f, {0.0f, 1.0f});
  EXPECT_EQ(match.rules->LastMoveNum(), 0);
  EXPECT_TRUE(match.rules->MovesHistory().empty());
}

TEST(CarromTurns, WrongSizedPacketsAreDropped) {
  Match match;
  EXPECT_EQ(match.rules->Protocol.TypeId<CarromPlaceStrikerMessage>(), 6);
  EXPECT_EQ(match.rules->Protocol.TypeId<CarromHitStrikerMessage>(), 7);
  // Both packets come from one growing writer. The first has the type id and two floats, the
  // second three floats and one byte more, and neither length is accepted.
  Vorl::Session::ByteWriter w;
  w.PutUShort(7);
  w.PutFloat(0.0f);
  w.PutFloat(0.0f);
  Vorl::Session::ByteReader shortHit(w.Data(), w.Length());
  EXPECT_FALSE(match.rules->Protocol.HandleMessageOnServer(match.players[0], shortHit));
  w.PutFloat(1.0f);
  w.PutByte(0);
  Vorl::Session::ByteReader longHit(w.Data(), w.Length());
  EXPECT_FALSE(match.rules->Protocol.HandleMessageOnServer(match.players[0], longHit));
  EXPECT_EQ(match.rules->LastMoveNum(), 0);
}

TEST(CarromTurns, MatchTimeOutGivesTheWinToThePreviousPlayer) {
  Match match;
  // Player 0 is in turn at the start, so the previous player is player 1. The second call finds
  // the match over and changes nothing.
  match.rules->GameOverOnTimeout();
  EXPECT_EQ(match.Status(), CarromGameStatus::WinPlayer1);
  match.rules->GameOverOnTimeout();
  EXPECT_EQ(match.Status(), CarromGameStatus::WinPlayer1);
  // After the end nobody is in turn.
  EXPECT_FALSE(match.Hit(1, 0.0f, {0.0f, 1.0f}) && match.rules->LastMoveNum() > 0);
}

TEST(CarromTurns, ConcedingLeavesTheOtherColourTheWinner) {
  Match match;
  Deliver(match.rules->Protocol, match.players[0], Vorl::Session::ConcedeGameMessage{});
  match.Ticks(1);
  EXPECT_EQ(match.Status(), CarromGameStatus::WinPlayer1);
  const auto results = match.rules->MakeResults();
  ASSERT_EQ(results.size(), 2u);
  EXPECT_TRUE(results[0].isConceded);
  EXPECT_TRUE(results[1].isWin);
}

TEST(CarromState, FieldsFollowThePieceCount) {
  const struct {
    const char* settings;
    int fields;
  } rows[] = {{"{}", 37}, {R"({"coloredPiecesCount":3})", 25}, {R"({"coloredPiecesCount":1})", 17}};
  // The expected counts follow 13 + 4 * coloredPiecesCount: 37 for six, 25 for three and 17 for
  // one.
  for (const auto& row : rows) {
    Match match(row.settings);
    EXPECT_EQ(match.rules->State().FieldCount(), row.fields) << row.settings;
    EXPECT_EQ(match.rules->GetPiecePosition(StrikerId), (Vector2{0.0f, -1.7f}));
  }
  Vorl::Session::GameRulesProvider provider(GameRulesTable());
  auto unread = provider.Get("carrom", "carrom", 1);
  vorltest::LogCapture log;
  // A zero slowdown is refused, and the state is left unsealed, so a failed Initialize does not
  // pass for a ready game.
  EXPECT_FALSE(unread->Initialize(R"({"slowdownAcceler":0})", "carrom", Guid(1)));
  EXPECT_TRUE(log.Contains("[CarromGameRules] Could not deserialize settings from"));
  EXPECT_FALSE(unread->State().IsSealed());
  EXPECT_FALSE(provider.Get("carrom", "carrom", 2));
  EXPECT_EQ(provider.GetAvailableVersions("carrom"), std::vector<int32_t>{1});
}

TEST(CarromState, LastMoveFieldEquality) {
  const LastMoveStateField a({1.0f, 1.0f}, {0.5f, 0.5f});
  // A difference of 0.000001 counts as equal and one of 0.0001 does not, in the first vector as in
  // the second.
  EXPECT_TRUE(a.Equals(LastMoveStateField({1.0f + 1e-6f, 1.0f}, {0.5f, 0.5f})));
  EXPECT_FALSE(a.Equals(LastMoveStateField({1.0f + 1e-4f, 1.0f}, {0.5f, 0.5f})));
  EXPECT_FALSE(a.Equals(LastMoveStateField({1.0f, 1.0f}, {0.5f, 0.5001f})));
  EXPECT_FALSE(a.Equals(Vorl::Session::FloatStateField(1.0f)));
  LastMoveStateField copy;
  a.CopyTo(copy);
  EXPECT_TRUE(copy.Equals(a));
  Vorl::Session::ByteWriter w;
  a.Serialize(w);
  EXPECT_EQ(w.Length(), 16u);
  // The field takes 16 bytes, four floats. Given only 12, reading fails and the field keeps its
  // default value instead of a half-read one.
  Vorl::Session::ByteReader shortRead(w.Data(), 12);
  LastMoveStateField read;
  EXPECT_FALSE(read.Deserialize(shortRead));
  EXPECT_TRUE(read.Equals(LastMoveStateField{}));
}

}  // namespace

namespace {

TEST(CarromStatistics, EachShotAndTimeOutIsReported) {
  Match match(R"({"secondsForBlackMove":1,"secondsForWhiteMove":1})", 2, 1);
  std::vector<Vorl::Session::CarromStats> sent;
  match.rules->SetSendStatsHandler([&](const Vorl::Session::CarromStats& s) { sent.push_back(s); });
  const Vector2 nearPocket{1.8f, -1.8f};
  match.Cluster({8, 2}, {{8, nearPocket}, {2, {1.0f, -0.5f}}});
  // Potting 8 keeps the turn, so player 0 also plays the second shot, which runs sideways into the
  // border and passes the turn to player 1.
  ASSERT_TRUE(match.Hit(0, 0.0f, match.Aim(0, 0.0f, nearPocket, 2)));
  ASSERT_TRUE(match.Hit(0, 0.0f, {1.0f, 0.0f}));
  ASSERT_TRUE(match.Hit(1, 0.0f, {-0.49f, -1.0f}));
  // Eight ticks of hold after the third shot and four of player 0's one-second turn bring the
  // time-out, the fourth report.
  match.Ticks(8 + 4);
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[0].firstTouch, Vorl::Session::HitType::OwnChip);
  EXPECT_EQ(sent[0].ownChipsScored, 1u);
  EXPECT_FALSE(sent[0].isTurnTransition);
  EXPECT_EQ(sent[0].playerGuid, match.players[0]);
  EXPECT_EQ(sent[1].firstTouch, Vorl::Session::HitType::Side);
  EXPECT_TRUE(sent[1].isTurnTransition);
  EXPECT_TRUE(sent[2].isBot);
  EXPECT_EQ(sent[2].playerGuid, match.players[1]);
  // The time-out reports the player whose time ran out (the human, after the bot's passing shot),
  // with nothing left over from the bot's hit.
  EXPECT_TRUE(sent[3].isTimerOver);
  EXPECT_EQ(sent[3].playerGuid, match.players[0]);
  EXPECT_FALSE(sent[3].isBot);
  EXPECT_EQ(sent[3].firstTouch, Vorl::Session::HitType::Nothing);
}

}  // namespace
