// The wheel's arithmetic: the stop lands on every target for every flick and place in the sector,
// turns round half to even, the pointer's side, the flick's speed and its cap, and the mesh.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/MeshGraphic.h"
#include "shop/offers/WheelOfFortune.h"

namespace {

using namespace Vorl::WheelMath;

// Every mix of 6 velocities, 4 rotations, 12 targets and 3 jitters is planned, 864 in all.
// Negative velocities turn the wheel the other way, and the rotations include one below zero and
// one past ten full turns. The trace names the mix that fails.
TEST(WheelMath, TheStopEndsStillOnTheTargetForEveryFlickAndPlace) {
  const int sectors = 12;
  const double velocities[] = {540, 180, 200, 720, -180, -540};
  const double rotations[] = {0, 17.5, -250, 3600.25};
  for (double velocity : velocities)
    for (double rotation : rotations)
      for (int target = 0; target < sectors; ++target)
        for (double jitter : {-1.0, 0.0, 1.0}) {
          SCOPED_TRACE(testing::Message() << "v " << velocity << " from " << rotation << " target " << target << " jitter " << jitter);
          const StopPlan plan = PlanStop(rotation, velocity, target, sectors, 540, 3, jitter);
          ASSERT_GT(plan.totalTime, 0);
          EXPECT_NEAR(plan.beginVelocity + plan.acceleration * plan.totalTime, 0, 1e-6) << "the wheel is still at the end";
          EXPECT_LT(plan.acceleration * velocity, 0) << "the stop slows the way the wheel turns";
          // Jitter -1 and 1 are the ends of the range, so this also shows that the stop stays
          // inside the target sector there.
          EXPECT_EQ(SectorUnderPointer(plan.RotationAt(plan.totalTime), sectors), target);
        }
}

TEST(WheelMath, TurnsRoundHalfToEven) {
  struct Row {
    double velocity;
    int64_t turns;
  };
  // 540 degrees a second is one turn per end rotate: v * 3 / 540.
  const Row rows[] = {{540, 3}, {270, 2}, {450, 2}, {630, 4}, {900, 5}, {-270, -2}};
  // 450 gives 2.5 turns and must become 2, where rounding half up would give 3; 630 gives 3.5 and
  // becomes 4. -270 gives -1.5 and becomes -2.
  for (const Row& r : rows) EXPECT_EQ(PlanStop(0, r.velocity, 3, 12, 540, 3, 0).turns, r.turns) << r.velocity;
  EXPECT_EQ(RoundHalfToEven(2.5), 2);
  EXPECT_EQ(RoundHalfToEven(3.5), 4);
  EXPECT_EQ(RoundHalfToEven(-0.5), 0);
}

TEST(WheelMath, ThePointerAngleIsPositiveOnTheLeftAndTheFlickIsCapped) {
  EXPECT_NEAR(PointerAngle({0, 0}, {-10, 0}, 0), 90, 1e-9) << "left of the centre";
  EXPECT_NEAR(PointerAngle({0, 0}, {10, 0}, 0), -90, 1e-9) << "right of the centre";
  EXPECT_NEAR(PointerAngle({0, 0}, {0, -10}, 0), 0, 1e-9) << "straight down";
  EXPECT_NEAR(FlickVelocity({2, 2, 2}, 2, 720), 60, 1e-9) << "average step 2 times 30";
  // 40 times 30 is 1200, cut to 720. The samples are positive, so the minus comes from the second
  // argument.
  EXPECT_NEAR(FlickVelocity({40, 40}, -40, 720), -720, 1e-9) << "capped with its sign";
  // The ten samples averaged are the first in the list, so index 12 is left out and the result is
  // 1 times 30. With the spike counted, the speed would hit the cap.
  std::vector<double> many(15, 1.0);
  many[12] = 1000;  // beyond the last ten samples
  EXPECT_NEAR(FlickVelocity(many, 1, 720), 30, 1e-9);
}

TEST(WheelMath, TheMeshHasOnePartPerSectorOfThreeStrips) {
  MeshTuning tuning;
  const engine::Mesh mesh = BuildSectorMesh(8, tuning);
  ASSERT_EQ(mesh.parts.size(), 8u);
  // Two border strips and the middle one between them. Each quad has four vertices of its own and
  // six indices for its two triangles.
  const size_t quads = static_cast<size_t>(tuning.pieceBorderSegmentsCount * 2 + tuning.pieceSegmentsCount);
  EXPECT_EQ(mesh.vertices.size(), 8 * quads * 4);
  EXPECT_EQ(mesh.parts[0].size(), quads * 6);
  for (const auto& v : mesh.vertices) {
    const double r = std::sqrt(v.x * v.x + v.y * v.y);
    EXPECT_TRUE(std::abs(r - tuning.innerRadius) < 1e-3 || std::abs(r - tuning.outerRadius) < 1e-3);
  }
  // Every sector takes quads * 4 vertices, so this index is the first vertex of the second sector.
  EXPECT_EQ(mesh.vertices[quads * 4].z, 1) << "odd sectors lie one step up";
}

}  // namespace
