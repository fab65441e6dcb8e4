/*
 * Checks the shot planner against a real physics board instead of a mock. Each test arranges
 * pieces, hands the planner a view of that board and looks at the chance or shot it returns. Where
 * the target matters, the shot is then played on the same board, so the test judges what the
 * striker really touches. Planners get fixed seeds, which keeps the runs repeatable.
 */
#include <gtest/gtest.h>

#include "games/carrom_rules/bot/CarromBotPlanner.h"
#include "support/TestSupport.h"

using namespace Vorl::Carrom;
using namespace Vorl::Carrom::Physics;

namespace {

// A preset that can't be read fails the test with the reader's error, but default settings are
// still returned so the rest of the test can run.
CarromBotSettings Preset(const char* json) {
  std::string error;
  auto preset = CarromBotSettings::Read(json, error);
  EXPECT_TRUE(preset) << error;
  return preset.value_or(CarromBotSettings{});
}

// A match seen by the bot: the rules' board and the bot's own striker line (Bottom).
struct BotMatch {
  // Must stay declared before the board, which is built from it.
  RulesSettings rules;
  CarromPhysics board{rules, true};
  bool blocked = false;

  // The view points into this match's board and its callback captures this, so it must not outlive
  // the match or be used after the match is moved.
  BotTurnView View(int32_t round = 0, bool black = true) {
    BotTurnView view;
    view.positions = &board.positions();
    view.isPlayingBlack = black;
    view.roundNumber = round;
    view.canPlaceStriker = [this](float shift) -> std::optional<Vector2> {
      const Vector2 p = BoardGeometry::StrikerPosition(rules, PlayerSide::Bottom, shift);
      if (blocked || !board.CanPlaceStriker(p)) return std::nullopt;
      return p;
    };
    return view;
  }
  // Clears every id from 0 to MaxPieceId first, so pieces not listed are off the board.
  void Only(std::initializer_list<std::pair<int32_t, Vector2>> pieces) {
    for (int32_t id = 0; id <= board.MaxPieceId(); ++id) board.ForcePiecePos(id, std::nullopt);
    for (const auto& [id, p] : pieces) board.ForcePiecePos(id, p);
  }
  // Plays the planned shot on the board and gives what dropped and the first piece touched.
  std::pair<std::vector<int32_t>, int32_t> Play(const BotShot& shot) {
    // Playing changes the board: the striker is placed and the pieces move, so arrange them again
    // before playing another shot.
    EXPECT_TRUE(board.TryPlaceStriker(BoardGeometry::StrikerPosition(rules, PlayerSide::Bottom, shot.StrikerPlace)));
    SegmentLists segments = board.MakeSegmentLists();
    std::vector<int32_t> pocketed;
    float duration = 0;
    CollisionInfo first;
    EXPECT_TRUE(board.TryHitStriker(shot.HitVector, segments, pocketed, duration, first));
    // Gives -1 when the striker touched nothing or met a border or a pocket first.
    return {pocketed, first.HadCollision && !first.IsBorderCollision && !first.IsPocketCollision ? first.SecondPieceId : -1};
  }
};

// In the tutorial rows for round zero, the full board expects a chance of 0, while taking off the
// player's pieces 2 and 3 lets it rise to the preset's cap of 0.9.
TEST(CarromBotPlanner, ScoringChanceFollowsPiecesAndRounds) {
  const struct {
    const char* name;
    const char* preset;
    int32_t round;
    std::vector<int32_t> removed;
    float chance;
  } rows[] = {
      {"SixOwnAndTheQueenInRoundZero", R"({"randomness":0})", 0, {}, 0.7f},
      {"LateRoundsAreCapped", R"({"randomness":0})", 9, {}, 1.0f},
      {"PresetCap", R"({"randomness":0,"shotSettings":{"maxHitProbability":0.4}})", 0, {}, 0.4f},
      {"TutorialBehindThePlayerNeverScores", R"({"tutorialNoWin":true})", 1, {8, 9}, 0.0f},
      {"TutorialInRoundZeroScoresAtMost", R"({"tutorialNoWin":true,"shotSettings":{"maxHitProbability":0.9}})", 0, {2, 3}, 0.9f},
      {"TutorialInRoundZeroMissesWhileThePlayerLags", R"({"tutorialNoWin":true})", 0, {}, 0.0f},
      {"TutorialAfterTheQueenWent", R"({"tutorialNoWin":true})", 4, {1, 2, 3}, 0.5f},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // A new match for each row, so removed pieces don't carry over to the next.
    BotMatch match;
    for (int32_t id : row.removed) match.board.ForcePiecePos(id, std::nullopt);
    CarromBotPlanner planner(match.rules, Preset(row.preset), 7);
    EXPECT_FLOAT_EQ(planner.HitProbability(match.View(row.round)), row.chance);
  }
}

TEST(CarromBotPlanner, PlansAShotThatPocketsItsOwnPiece) {
  BotMatch match;
  match.Only({{8, {1.6f, -1.3f}}, {2, {-1.0f, 1.0f}}});
  CarromBotPlanner planner(match.rules, Preset(R"({"shotSettings":{"minHitProbability":1}})"), 11);
  const auto shot = planner.CalculateMove(match.View());
  ASSERT_TRUE(shot);
  const auto [pocketed, first] = match.Play(*shot);
  EXPECT_EQ(first, 8);
  // The whole list is compared, so the shot also fails the test if it drops piece 2 along with 8.
  EXPECT_EQ(pocketed, std::vector<int32_t>{8});
}

TEST(CarromBotPlanner, LastOwnPieceWithTheQueenOnBoardAimsAtTheQueen) {
  BotMatch match;
  match.Only({{1, {0.9f, -0.6f}}, {8, {-1.2f, 0.4f}}, {3, {0.0f, 1.2f}}});
  CarromBotPlanner planner(match.rules, Preset(R"({"shotSettings":{"minHitProbability":1}})"), 3);
  const auto shot = planner.CalculateMove(match.View());
  ASSERT_TRUE(shot);
  // Only the first touch is checked; the queen need not drop.
  EXPECT_EQ(match.Play(*shot).second, QueenId);
}

TEST(CarromBotPlanner, SameSeedSameShot) {
  BotMatch a;
  BotMatch b;
  CarromBotPlanner first(a.rules, Preset("{}"), 42);
  CarromBotPlanner second(b.rules, Preset("{}"), 42);
  const auto x = first.CalculateMove(a.View(2));
  const auto y = second.CalculateMove(b.View(2));
  ASSERT_TRUE(x);
  ASSERT_TRUE(y);
  // Compared exactly, with no tolerance: equal seeds, boards and rounds must give the very same
  // floats.
  EXPECT_EQ(x->StrikerPlace, y->StrikerPlace);
  EXPECT_EQ(x->HitVector, y->HitVector);
}

TEST(CarromBotPlanner, NoStrikerPlaceMeansNoShot) {
  BotMatch match;
  // The callback now refuses every shift, whatever the board would allow.
  match.blocked = true;
  CarromBotPlanner planner(match.rules, Preset("{}"), 5);
  EXPECT_FALSE(planner.CalculateMove(match.View()));
}

TEST(CarromBotPlanner, MissWithNoOwnPieceLeftStillShoots) {
  BotMatch match;
  match.Only({{3, {0.5f, 0.5f}}});
  CarromBotPlanner planner(match.rules, Preset(R"({"shotSettings":{"maxHitProbability":0}})"), 9);
  // No own piece and no queen: nothing to aim at.
  EXPECT_FALSE(planner.CalculateMove(match.View()));
  // The same planner is asked again with only the queen added, which is enough to give it a target
  // even at a hit chance of 0.
  match.board.ForcePiecePos(QueenId, Vector2{0.0f, 0.0f});
  const auto shot = planner.CalculateMove(match.View());
  ASSERT_TRUE(shot);
  // Compares squared lengths to avoid a root: 1.1 squared is 1.21, and the factor 1.0001 lifts the
  // limit to about 1.21012 to absorb float rounding.
  EXPECT_LE(shot->HitVector.x * shot->HitVector.x + shot->HitVector.y * shot->HitVector.y, 1.1f * 1.1f * 1.0001f);
}

}  // namespace
