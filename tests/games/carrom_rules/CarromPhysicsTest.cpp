/*
 * Checks the carrom physics from the bottom up: the motion formulas of one piece, then single
 * collisions, then whole shots and the placing of pieces. The motion and collision tests pass
 * hand-made segments to the calculators and look at the result directly. The shot tests set up a
 * board, place the striker and run the shot to its end, after which the board holds the final
 * positions and the segment lists hold the path of each piece. The striker must be placed before a
 * hit, and a shot moves the pieces, so shots to be compared need a board each.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "games/carrom_rules/physics/CarromPhysics.h"
#include "support/TestSupport.h"

using namespace Vorl::Carrom;
using namespace Vorl::Carrom::Physics;

namespace {

// A board with only the given pieces on it.
void ClearBoard(CarromPhysics& physics) {
  // Id 0 is the striker, so it is taken off too and has to be placed again before a hit.
  for (int32_t id = 0; id <= physics.MaxPieceId(); ++id) physics.ForcePiecePos(id, std::nullopt);
}

struct Shot {
  SegmentLists segments;
  std::vector<int32_t> pocketed;
  float duration = 0;
  CollisionInfo first;
  bool ok = false;
};

// Starts with fresh, empty lists for each shot. A refused shot shows as ok == false, with the
// other fields left as they were set up here.
Shot Hit(CarromPhysics& physics, Vector2 hit) {
  Shot shot;
  shot.segments = physics.MakeSegmentLists();
  shot.ok = physics.TryHitStriker(hit, shot.segments, shot.pocketed, shot.duration, shot.first);
  return shot;
}

TEST(CarromMotion, ClosedFormStopsAndDistances) {
  // The speed falls by 0.1 per unit of time. From speed 1 a piece therefore stops after 1 / 0.1 =
  // 10 and covers 1 / (2 * 0.1) = 5, which takes it from x = 1 to x = 6.
  const PieceMovementCalculator calc(0.1f);
  const MoveSegment segment(0, 0.0f, MoveRay({1.0f, 1.0f}, {1.0f, 0.0f}));
  EXPECT_FLOAT_EQ(calc.GetStopTime(segment), 10.0f);
  EXPECT_FLOAT_EQ(calc.GetStopPosition(segment).x, 6.0f);
  // Times after the stop are held at the stop; without that the formula would bring the piece back
  // again.
  EXPECT_FLOAT_EQ(calc.GetPositionAtTime(segment, 25.0f).x, 6.0f);
  EXPECT_FLOAT_EQ(calc.GetSpeedAtTime(segment, 4.0f), 0.6f);
  EXPECT_FLOAT_EQ(calc.GetSpeedAtTime(segment, 12.0f), 0.0f);
  ASSERT_TRUE(calc.GetTimeAtDistance(segment, 4.9f));
  // Solves t - 0.05 * t * t = 4.9 for the earlier root: (1 - sqrt(1 - 0.98)) / 0.1 = 8.586.
  EXPECT_NEAR(*calc.GetTimeAtDistance(segment, 4.9f), 8.586f, 0.001f);
  // 5.1 lies beyond the 5 that the piece can travel, so there is no time to return.
  EXPECT_FALSE(calc.GetTimeAtDistance(segment, 5.1f));
  // A piece started with the velocity for a displacement comes to rest exactly there.
  const MoveRay ray = calc.ConstructMovement({0.5f, -0.25f}, {2.0f, 1.0f});
  const Vector2 stop = calc.GetStopPosition(MoveSegment(3, 0.0f, ray));
  EXPECT_NEAR(stop.x, 2.0f, 1e-5f);
  EXPECT_NEAR(stop.y, 1.0f, 1e-5f);
  // A displacement of zero has no direction. The result must be a plain zero vector, and a NaN
  // from dividing by the length would fail this comparison.
  EXPECT_EQ(calc.GetStartVelocityForMovement({}), (Vector2{}));
}

TEST(CarromCollisions, HeadOnHitPassesTheSpeedOn) {
  CarromPhysics physics(RulesSettings{}, true);
  const auto& c = physics.collisions();
  // The striker starts just short of contact, so it arrives at speed 1.
  const CollisionInfo hit = c.CollideStatic(5, {0.0f, 0.0f}, MoveSegment(0, 0.0f, MoveRay({0.0f, -0.3076f}, {0.0f, 1.0f})));
  // In the result the first piece is the moving one and the second is the one at rest, whatever
  // order the arguments have.
  ASSERT_TRUE(hit.HadCollision);
  EXPECT_EQ(hit.FirstPieceId, 0);
  EXPECT_EQ(hit.SecondPieceId, 5);
  EXPECT_NEAR(hit.SecondPieceNextMove.VelocityMagnitude, 1.3333f, 0.0005f);
  EXPECT_NEAR(hit.FirstPieceNextMove.VelocityMagnitude, 0.3852f, 0.0005f);
  // The striker stops at contact: centres (0.364 + 0.251) / 2 apart.
  EXPECT_NEAR(hit.FirstPieceNextMove.StartPoint.y, -0.3075f, 1e-4f);
  // The gap of 0.3076 - 0.3075 = 0.0001 is crossed at speed 1, so the time is 0.0001 as well.
  EXPECT_NEAR(hit.CollisionTime, 0.0001f, 1e-5f);
}

TEST(CarromCollisions, GrazingTouchIsNoHit) {
  CarromPhysics physics(RulesSettings{}, true);
  // The mover runs up the line x = 0 and is nearest to the piece at y = 0, exactly 0.3075 away.
  // Its speed along the line of centres is zero there, so there is nothing to pass on.
  const float r = (0.364f + 0.251f) / 2.0f;
  // Passing exactly at contact distance, so the line of centres is across the motion.
  const CollisionInfo hit =
      physics.collisions().CollideStatic(5, {r, 0.0f}, MoveSegment(0, 0.0f, MoveRay({0.0f, -1.0f}, {0.0f, 1.0f})));
  EXPECT_FALSE(hit.HadCollision);
}

TEST(CarromCollisions, CornerReflectsOnlyTheYComponent) {
  CarromPhysics physics(RulesSettings{}, true);
  // Equally far from both borders, moving at 45 degrees.
  const CollisionInfo border =
      physics.collisions().CollideBorders(MoveSegment(3, 0.0f, MoveRay({1.0f, 1.0f}, {0.5f, 0.5f})));
  // The tie is settled in favour of y: one collision is reported, and x keeps its direction.
  ASSERT_TRUE(border.HadCollision);
  EXPECT_TRUE(border.IsBorderCollision);
  EXPECT_GT(border.FirstPieceNextMove.Velocity.x, 0.0f);
  EXPECT_LT(border.FirstPieceNextMove.Velocity.y, 0.0f);
}

TEST(CarromCollisions, PocketRimCases) {
  // Sizes that are exact binary fractions, so the rim distance is exact.
  RulesSettings settings;
  // Half the board is 2 and the pocket's radius is 0.25, so with no shift the pocket's centre lies
  // at 2 - 0.25 = 1.75 on both axes.
  settings.boardSize = 4.0f;
  settings.pocketDiameter = 0.5f;
  settings.pocketShift = 0.0f;
  CarromPhysics physics(settings, true);
  const auto& c = physics.collisions();
  const PieceMovementCalculator& m = physics.movement();
  const Vector2 pocket{1.75f, 1.75f};
  const float radius = 0.25f;
  // A path whose centre line passes exactly the radius away.
  const CollisionInfo passing =
      c.CollidePockets(MoveSegment(3, 0.0f, MoveRay({pocket.x - radius, 0.0f}, {0.0f, 1.0f})));
  EXPECT_TRUE(passing.IsPocketCollision);
  // Stops on the rim circle, and just outside it.
  const auto stoppingAt = [&](float distanceFromCentre) {
    const Vector2 end{pocket.x, pocket.y - distanceFromCentre};
    return c.CollidePockets(MoveSegment(3, 0.0f, m.ConstructMovement({pocket.x, 1.0f}, end)));
  };
  // A hair inside the rim, at 0.2499975, so that rounding in the computed stop cannot push it out.
  // The miss below stops at 0.25025.
  const CollisionInfo onRim = stoppingAt(radius * 0.99999f);
  EXPECT_TRUE(onRim.IsPocketCollision);
  EXPECT_FALSE(stoppingAt(radius * 1.001f).HadCollision);
}

TEST(CarromCollisions, OverlappingPiecesReportOneSubStepBefore) {
  CarromPhysics physics(RulesSettings{}, true);
  const auto& c = physics.collisions();
  const MoveSegment a(3, 1.0f, MoveRay({0.0f, 0.0f}, {0.1f, 0.0f}));
  const MoveSegment b(4, 1.0f, MoveRay({0.1f, 0.0f}, {-0.1f, 0.0f}));
  Vector2 h1;
  Vector2 h2;
  // The contact distance is passed squared. The pieces are 0.1 apart at the start of the window
  // 1.0 to 1.02, already closer than 0.251, so no moment of first touch lies inside it. The result
  // is 0.998, one step of 0.002 earlier, with both pieces at their starting points.
  const float t = c.ClarifyHit(a, b, 0.251f * 0.251f, 1.0f, 1.02f, h1, h2);
  EXPECT_FLOAT_EQ(t, 1.0f - 0.002f);
  EXPECT_EQ(h1, (Vector2{0.0f, 0.0f}));
  EXPECT_EQ(h2, (Vector2{0.1f, 0.0f}));
}

TEST(CarromCollisions, TwoMovingPiecesMeet) {
  CarromPhysics physics(RulesSettings{}, true);
  const MoveSegment a(3, 0.0f, MoveRay({-1.0f, 0.0f}, {0.5f, 0.0f}));
  const MoveSegment b(4, 0.0f, MoveRay({1.0f, 0.0f}, {-0.5f, 0.0f}));
  // The centres start 2 apart and touch at 0.251, so the pieces cover 1.749 between them, well
  // before the time limit of 100.
  const CollisionInfo hit = physics.collisions().CollideDynamic(a, b, 100.0f);
  ASSERT_TRUE(hit.HadCollision);
  // Equal masses swap their velocities, each then slowed by the piece factor.
  EXPECT_LT(hit.FirstPieceNextMove.Velocity.x, 0.0f);
  EXPECT_GT(hit.SecondPieceNextMove.Velocity.x, 0.0f);
  // The reported positions may not overlap, or the next search would start with the two pieces
  // inside each other.
  EXPECT_GE(hit.SecondPieceNextMove.StartPoint.x - hit.FirstPieceNextMove.StartPoint.x, 0.251f);
}

TEST(CarromShot, HitVectorIsCutToFullStrength) {
  CarromPhysics a(RulesSettings{}, true);
  CarromPhysics b(RulesSettings{}, true);
  for (auto* p : {&a, &b}) {
    ClearBoard(*p);
    ASSERT_TRUE(p->TryPlaceStriker({0.0f, -1.7f}));
  }
  const Shot twice = Hit(a, {0.0f, 2.0f});
  const Shot once = Hit(b, {0.0f, 1.0f});
  ASSERT_TRUE(twice.ok);
  // A vector of length 2 gives exactly the speed of length 1, and so the same final place.
  EXPECT_EQ(twice.segments[0].front().Segment.Ray.VelocityMagnitude, once.segments[0].front().Segment.Ray.VelocityMagnitude);
  EXPECT_EQ(a.GetPieceById(0)->Position, b.GetPieceById(0)->Position);

  CarromPhysics c(RulesSettings{}, true);
  ClearBoard(c);
  ASSERT_TRUE(c.TryPlaceStriker({0.0f, -1.7f}));
  const Shot half = Hit(c, {0.5f, 0.0f});
  // Below full strength the speed follows the length: 0.5 gives 0.55, so a full hit starts at 1.1.
  EXPECT_FLOAT_EQ(half.segments[0].front().Segment.Ray.VelocityMagnitude, 0.55f);
}

TEST(CarromShot, LoneStrikerEndsWithOneSegmentPerPiece) {
  CarromPhysics physics(RulesSettings{}, true);
  ClearBoard(physics);
  // Stands far from the striker's path along y = -1.7, and is there to show that an untouched
  // piece gets a segment too.
  physics.ForcePiecePos(5, Vector2{1.5f, 1.5f});
  ASSERT_TRUE(physics.TryPlaceStriker({0.0f, -1.7f}));
  const Shot shot = Hit(physics, {0.3f, 0.0f});
  ASSERT_TRUE(shot.ok);
  EXPECT_FALSE(shot.first.HadCollision);
  ASSERT_EQ(shot.segments[0].size(), 1u);
  ASSERT_EQ(shot.segments[5].size(), 1u);
  const Vector2 stop = physics.movement().GetStopPosition(shot.segments[0][0].Segment);
  // The board takes over the calculated stop exactly, and the shot lasts until the last piece
  // rests, which here is the striker.
  EXPECT_EQ(physics.GetPieceById(0)->Position, stop);
  EXPECT_FLOAT_EQ(shot.duration, physics.movement().GetStopTime(shot.segments[0][0].Segment));
}

TEST(CarromShot, RefusedHitsChangeNothing) {
  CarromPhysics physics(RulesSettings{}, true);
  SegmentLists segments = physics.MakeSegmentLists();
  // The lists are filled beforehand with values of their own, so a refused hit that clears or
  // extends them is noticed.
  segments[3].emplace_back(3, MovementReason::Board, 1.0f, Vector2{1.0f, 1.0f});
  std::vector<int32_t> pocketed{7};
  float duration = 5;
  CollisionInfo first;
  // No striker on the board.
  EXPECT_FALSE(physics.TryHitStriker({0.0f, 1.0f}, segments, pocketed, duration, first));
  // With the striker in place, the refusals below can only be due to the hit vector. One component
  // that is not finite is enough.
  ASSERT_TRUE(physics.TryPlaceStriker({0.0f, -1.7f}));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  for (Vector2 hit : {Vector2{nan, 1.0f}, Vector2{0.0f, inf}, Vector2{-inf, inf}})
    EXPECT_FALSE(physics.TryHitStriker(hit, segments, pocketed, duration, first));
  EXPECT_EQ(segments[3].size(), 1u);
  EXPECT_EQ(pocketed, std::vector<int32_t>{7});
  EXPECT_EQ(physics.GetPieceById(0)->Position, (Vector2{0.0f, -1.7f}));
  EXPECT_EQ(physics.GetPieceById(1)->Position, (Vector2{0.0f, 0.0f}));
}

TEST(CarromPlacement, StrikerMustFitAndTouchNothing) {
  CarromPhysics physics(RulesSettings{}, true);
  ASSERT_TRUE(physics.TryPlaceStriker({0.0f, -1.7f}));
  // The first place is 0.3 from the piece in the centre, less than the 0.3075 needed. The others
  // reach past the border or are not a number. With a radius of 0.182 the striker's edge meets 2.5
  // at x = 2.318, so 2.3181 is refused and 2.3179 below is accepted.
  const Vector2 refused[] = {{0.0f, 0.3f}, {2.4f, 0.0f}, {0.0f, -2.4f}, {2.3181f, 0.0f},
                             {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
  for (Vector2 p : refused) {
    EXPECT_FALSE(physics.TryPlaceStriker(p)) << p.x << "," << p.y;
    EXPECT_EQ(physics.GetPieceById(0)->Position, (Vector2{0.0f, -1.7f}));
  }
  EXPECT_TRUE(physics.CanPlaceStriker({2.3179f, 0.0f}));
}

TEST(CarromPlacement, ReturnsAndAbsentIds) {
  CarromPhysics physics(RulesSettings{}, true);
  // Read before the piece is taken off, because afterwards it has no position to read.
  const Vector2 slotOf8 = physics.GetPieceById(8)->Position;
  physics.ForcePiecePos(10, std::nullopt);
  physics.ForcePiecePos(8, std::nullopt);
  // Piece 10 left first, yet 8 is reported, so the answer does not follow the order in which the
  // pieces left.
  EXPECT_EQ(physics.GetAbsentBlackId(), 8);
  EXPECT_FALSE(physics.GetAbsentWhiteId());
  EXPECT_EQ(physics.CountBlack(), 4);
  // The queen holds the centre: the piece goes to the first free slot after it.
  ASSERT_TRUE(physics.PlacePieceInCenter(8, false));
  EXPECT_EQ(physics.GetPieceById(8)->Position, slotOf8);
  ASSERT_TRUE(physics.PlacePieceInCenter(10, true));
  // With the queen gone the centre is free again, so it becomes the first free slot and the queen
  // returns to it.
  physics.ForcePiecePos(QueenId, std::nullopt);
  ASSERT_TRUE(physics.PlacePieceInCenter(QueenId, false));
  EXPECT_EQ(physics.GetPieceById(QueenId)->Position, (Vector2{0.0f, 0.0f}));
  // Every slot taken: the piece stays off the board.
  EXPECT_FALSE(physics.PlacePieceInCenter(StrikerId, false));
  EXPECT_FALSE(physics.GetPieceById(StrikerId));
}

// After a shot the striker's path into a pocket leaves it without a place until it is placed again.
TEST(CarromShot, PocketedStrikerHasNoPosition) {
  CarromPhysics physics(RulesSettings{}, true);
  ClearBoard(physics);
  ASSERT_TRUE(physics.TryPlaceStriker({1.5f, -1.7f}));
  Vector2 pocket;
  float radius = 0;
  physics.GetPocket(2, pocket, radius);
  // The vector points from the striker to the pocket. Doubling it adds strength and leaves the
  // direction alone.
  const Shot shot = Hit(physics, (pocket - Vector2{1.5f, -1.7f}) * 2.0f);
  ASSERT_TRUE(shot.ok);
  EXPECT_EQ(shot.pocketed, std::vector<int32_t>{0});
  EXPECT_FALSE(physics.GetPieceById(0));
  EXPECT_EQ(shot.segments[0].back().MoveReason, MovementReason::Pocket);
}

TEST(CarromPhysicsCopy, ResetForCopiesEveryPosition) {
  CarromPhysics rules(RulesSettings{}, true);
  CarromPhysics bot(RulesSettings{}, true);
  // The two boards differ in both directions: 4 is missing from the source and 9 from the target.
  // The copy must take 4 off the target and also put 9 back.
  rules.ForcePiecePos(4, std::nullopt);
  rules.ForcePiecePos(0, Vector2{0.5f, -1.7f});
  bot.ForcePiecePos(9, std::nullopt);
  rules.ResetPhysicsFor(bot);
  EXPECT_EQ(bot.positions(), rules.positions());
}

}  // namespace
