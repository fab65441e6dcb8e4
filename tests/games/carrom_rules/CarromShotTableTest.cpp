/*
 * Runs fixed shots through the carrom physics and compares each end position, bit for bit, with a
 * stored text. A row sets the board and the striker, the shot is played once, and then the
 * pocketed ids, the positions and the recorded motion segments are checked. A second physics
 * object repeats the shot to show that the result depends only on the board and the hit. Any
 * change to the motion arithmetic, even in the last bit, makes a row fail.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "games/carrom_rules/physics/CarromPhysics.h"

using namespace Vorl::Carrom;
using namespace Vorl::Carrom::Physics;

namespace {

struct PiecePlace {
  int32_t id;
  Vector2 position;
};

struct ShotRow {
  const char* name;
  // Empty: the start layout; otherwise only these pieces are on the board.
  std::vector<PiecePlace> board;
  Vector2 striker;
  Vector2 hit;
  // In the order the pieces fall: {3, 0} means piece 3 went down before the striker.
  std::vector<int32_t> pocketed;
  // Every piece's end position in id order as exact single-precision values ("-" off the board).
  const char* golden;
};

// Writes the coordinates with %a, which loses no bits, and widening a float to double is exact, so
// equal texts mean equal floats. With fourteen ids a row has fourteen entries, each followed by a
// blank; the golden texts therefore end in a blank too.
std::string EndPositions(const CarromPhysics& physics) {
  std::string out;
  char buffer[64];
  for (int32_t id = 0; id <= physics.MaxPieceId(); ++id) {
    if (const auto piece = physics.GetPieceById(id)) {
      std::snprintf(buffer, sizeof buffer, "%a %a ", static_cast<double>(piece->Position.x),
                    static_cast<double>(piece->Position.y));
      out += buffer;
    } else {
      out += "- ";
    }
  }
  return out;
}

const std::vector<ShotRow>& Rows() {
  // In the cut shot only the striker is left: 0x1.79daccp+0 and -0x1.dc5044p-1 are about (1.476,
  // -0.930), followed by thirteen dashes. The table is built on the first call and lives until the
  // program ends, so the returned reference stays valid.
  static const std::vector<ShotRow> rows = {
      {"BreakFromTheMiddle", {}, {0.0f, -1.7f}, {0.0f, 1.0f}, {},
       "0x1.f6edb2p-9 -0x1.18c3eep-1 0x1.7dfe66p-9 0x1.10a2a8p-4 0x1.2a5f3ap-6 0x1.babdf8p-1 "
       "0x1.dddae2p-3 -0x1.ed8d6ap-4 -0x1.def0b4p-3 -0x1.ed8e8p-4 0x1.e3495ep-3 0x1.114f7p+0 "
       "0x1.0cad76p+1 -0x1.291388p-2 -0x1.e3651p-2 0x0p+0 0x1.ee44cap-3 0x1.23a8dcp-3 "
       "-0x1.1bf71cp-13 -0x1.e7642ep-3 -0x1.fba77cp-3 0x1.288076p-3 0x1.e3651p-2 0x0p+0 "
       "-0x1.a8fa56p+0 -0x1.3f330ep-2 -0x1.0169b8p-2 0x1.bd73f4p-1 "},
      {"AngledBreak", {}, {0.71875f, -1.7f}, {-0.3f, 0.9f}, {},
       "0x1.9642b6p-2 -0x1.36b604p-1 0x1.11b35ap-9 0x1.2250f4p-6 0x1.9a5b98p-12 0x1.3a915ap-2 "
       "0x1.ec1a2ap-3 -0x1.8b2edcp-4 -0x1.31e346p-2 -0x1.dcbfa2p-4 0x1.e3979ap-3 0x1.56dd62p+0 "
       "0x1.948784p-3 -0x1.6e81b8p-2 -0x1.105274p+0 0x1.4ef75ap-2 0x1.e28dd2p-3 0x1.5aa1dp-3 "
       "-0x1.dcdfecp-6 -0x1.e9e0c6p-3 -0x1.e1f094p-3 0x1.1e080cp-3 0x1.e563a8p-2 0x1.c3466ap-11 "
       "-0x1.84df8p-2 -0x1.f5e392p-2 -0x1.e3cca2p-3 0x1.90f832p-2 "},
      {"SoftShotStopsShort", {}, {0.0f, -1.7f}, {0.0f, 0.2f}, {},
       "0x0p+0 -0x1.753f7ep+0 0x0p+0 0x0p+0 0x0p+0 0x1.0b4394p-2 0x1.e3651p-3 -0x1.0b4394p-3 "
       "-0x1.e3651p-3 -0x1.0b4394p-3 0x1.e3651p-3 0x1.90e55ep-2 0x1.e3651p-3 -0x1.90e55ep-2 "
       "-0x1.e3651p-2 0x0p+0 0x1.e3651p-3 0x1.0b4394p-3 0x0p+0 -0x1.0b4394p-2 -0x1.e3651p-3 "
       "0x1.0b4394p-3 0x1.e3651p-2 0x0p+0 -0x1.e3651p-3 -0x1.90e55ep-2 -0x1.e3651p-3 "
       "0x1.90e55ep-2 "},
      {"BankShotOffTheRightBorder", {}, {1.4375f, -1.7f}, {-1.0f, 0.25f}, {},
       "-0x1.3627cp-1 -0x1.550fcp-2 0x0p+0 0x0p+0 0x0p+0 0x1.0b4394p-2 0x1.e3651p-3 "
       "-0x1.0b4394p-3 -0x1.e3651p-3 -0x1.0b4394p-3 0x1.e3651p-3 0x1.90e55ep-2 0x1.e3651p-3 "
       "-0x1.90e55ep-2 -0x1.e3651p-2 0x0p+0 0x1.e3651p-3 0x1.0b4394p-3 0x0p+0 -0x1.0b4394p-2 "
       "-0x1.e3651p-3 0x1.0b4394p-3 0x1.e3651p-2 0x0p+0 -0x1.e3651p-3 -0x1.90e55ep-2 "
       "-0x1.e3651p-3 0x1.90e55ep-2 "},
      {"CutIntoTheBottomRightPocket", {{3, {1.8f, -1.8f}}}, {0.0f, -1.7f}, {1.5826f, 0.1174f}, {3},
       "0x1.79daccp+0 -0x1.dc5044p-1 - - - - - - - - - - - - - "},
      {"StrikerFollowsIntoThePocket", {{3, {1.9f, -1.9f}}}, {1.0f, -1.0f}, {1.0f, -1.0f}, {3, 0},
       "- - - - - - - - - - - - - - "},
      {"QueenKnockedInByAnotherPiece", {{1, {-1.9f, 1.9f}}, {4, {-1.4f, 1.4f}}}, {-0.3f, 0.3f}, {-1.0f, 1.0f}, {1},
       "-0x1.882f5p+0 0x1.882f5p+0 - - - -0x1.05ba58p+1 0x1.05ba58p+1 - - - - - - - - - "},
      {"ChainOfThree", {{2, {0.0f, 0.0f}}, {9, {0.0f, 0.6f}}, {5, {0.0f, 1.2f}}}, {0.0f, -1.7f}, {0.0f, 1.0f}, {},
       "0x0p+0 -0x1.99579p-4 - 0x0p+0 0x1.3848ccp-1 - - 0x0p+0 0x1.65ac32p+0 - - - 0x0p+0 "
       "0x1.e5e334p-1 - - - - "},
  };
  return rows;
}

// The end of every shot, bit for bit: the server, the client's prediction and a replay must all
// arrive at exactly these positions.
TEST(CarromShotTable, ShotsSettleToTheirGoldenPositions) {
  for (const ShotRow& row : Rows()) {
    SCOPED_TRACE(row.name);
    CarromPhysics physics(RulesSettings{}, true);
    if (!row.board.empty()) {
      // Every id is taken off first, or pieces of the start layout would remain beside the row's
      // own. The striker goes as well and comes back through TryPlaceStriker, which must precede
      // the hit.
      for (int32_t id = 0; id <= physics.MaxPieceId(); ++id) physics.ForcePiecePos(id, std::nullopt);
      for (const auto& place : row.board) physics.ForcePiecePos(place.id, place.position);
    }
    ASSERT_TRUE(physics.TryPlaceStriker(row.striker));
    SegmentLists segments = physics.MakeSegmentLists();
    std::vector<int32_t> pocketed;
    float duration = 0;
    CollisionInfo first;
    ASSERT_TRUE(physics.TryHitStriker(row.hit, segments, pocketed, duration, first));
    EXPECT_EQ(pocketed, row.pocketed);
    EXPECT_EQ(EndPositions(physics), row.golden);
    // Every piece's segments run in time order, each beginning where the one before ended.
    for (const auto& list : segments)
      for (size_t i = 1; i < list.size(); ++i) {
        // The loop starts at the second segment, so a piece that never moved, with an empty list
        // or a single entry, is passed over.
        EXPECT_GE(list[i].Segment.StartTime, list[i - 1].Segment.StartTime);
        const Vector2 end = physics.GetPositionAtTime(list[i - 1].Segment, list[i].Segment.StartTime);
        const Vector2 gap = end - list[i].Segment.Ray.StartPoint;
        // The squared gap is compared, which saves a root: 0.0025 is a distance of 0.05, and
        // 0.0001 is added for rounding.
        EXPECT_LE(gap.x * gap.x + gap.y * gap.y, 0.0025f + 1e-4f);
      }
    // The same shot run again from the same board ends in the same place.
    CarromPhysics again(RulesSettings{}, true);
    if (!row.board.empty()) {
      for (int32_t id = 0; id <= again.MaxPieceId(); ++id) again.ForcePiecePos(id, std::nullopt);
      for (const auto& place : row.board) again.ForcePiecePos(place.id, place.position);
    }
    ASSERT_TRUE(again.TryPlaceStriker(row.striker));
    // The output variables of the first run are used again, since their contents have already been
    // checked; only the end positions matter now.
    ASSERT_TRUE(again.TryHitStriker(row.hit, segments, pocketed, duration, first));
    EXPECT_EQ(again.positions(), physics.positions());
  }
}

}  // namespace
