/*
 * Predicts the next event for pieces that slide in straight lines: when and where two pieces meet
 * or one reaches a border or pocket, and how they move afterwards. CheckCollision solves the hit
 * directly when one piece rests and steps through time when both move, while CollideBoard picks
 * the earlier of border and pocket. The piece tests take times and speeds from the movement
 * calculator, share the impulse through ExchangeImpulse and scale the result by a slowdown factor.
 * Results are returned as CollisionInfo values and the input segments stay unchanged, so the
 * caller has to apply them. ConstructHit and GetSegmentToPocket use the same formulas to plan a
 * shot.
 */
#include "games/carrom_rules/physics/PieceCollisionCalculator.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "core/utils/log/Logg.h"
#include "games/carrom_rules/physics/VectorMath.h"

namespace Vorl::Carrom::Physics {

// The dot product with the unit direction gives the signed distance along the ray, and the rest of
// the offset is the sideways distance. From (0,0) along (1,0), the point (3,4) gives tangDistance
// 3, normalDistance 4 and foot (3,0). A ray at rest has a zero direction, so its foot is its own
// start.
std::optional<Vector2> GeometryUtils::ProjectPoint(const MoveRay& ontoRay, Vector2 point, float& tangDistance,
                                                   float& normalDistance) {
  tangDistance = Dot(point - ontoRay.StartPoint, ontoRay.Direction);
  const Vector2 foot = ontoRay.StartPoint + ontoRay.Direction * tangDistance;
  normalDistance = Distance(point, foot);
  if (tangDistance < 0.0f) return std::nullopt;
  return foot;
}

// The movement calculator is held by reference and must outlive this object. Piece ids index the
// moved-in vector without a bounds check, so it needs an entry for every id used later.
PieceCollisionCalculator::PieceCollisionCalculator(const RulesSettings& settings, const PieceMovementCalculator& movement,
                                                   std::vector<PieceInfo> pieces)
    : _movementCalculator(movement),
      _halfBoardSize(settings.boardSize / 2.0f),
      _pocketDiameter(settings.pocketDiameter),
      _collisionStrikerPieceSlowdownCoeff(settings.collisionStrikerPieceSlowdownCoeff),
      _collisionPiecePieceSlowdownCoeff(settings.collisionPiecePieceSlowdownCoeff),
      _collisionPieceBoardSlowdownCoeff(settings.collisionPieceBoardSlowdownCoeff),
      _collisionStrikerBoardSlowdownCoeff(settings.collisionStrikerBoardSlowdownCoeff),
      _allPieces(std::move(pieces)) {
  for (int32_t i = 0; i < 4; ++i) {
    float radius = 0.0f;
    // The radius output is dropped because the tests below use half of _pocketDiameter for all
    // four pockets.
    BoardGeometry::GetPocket(settings, i, _pocketPositions[static_cast<size_t>(i)], radius);
  }
}

// Compares squares to avoid a root. The test is strict: with diameters 3 and 5 the limit is 4, and
// centres exactly 4 apart are not in contact.
bool PieceCollisionCalculator::AreInContact(int32_t firstId, Vector2 firstPos, int32_t secondId, Vector2 secondPos) const {
  const float r = (Piece(firstId).Diameter + Piece(secondId).Diameter) / 2.0f;
  return SqrDistance(firstPos, secondPos) < r * r;
}

// The factor follows the piece whose own new velocity is scaled, not the pair. When the striker
// hits a piece, the striker's velocity takes the striker factor and the other's takes the
// piece-to-piece factor.
float PieceCollisionCalculator::GetCollisionCoeffWithPiece(int32_t id) const {
  return id == 0 ? _collisionStrikerPieceSlowdownCoeff : _collisionPiecePieceSlowdownCoeff;
}

float PieceCollisionCalculator::GetCollisionCoeffWithBoard(int32_t id) const {
  return id == 0 ? _collisionStrikerBoardSlowdownCoeff : _collisionPieceBoardSlowdownCoeff;
}

// Changes only the velocity components along collDir and keeps the sideways ones, conserving
// momentum and energy before any slowdown. Masses 2 and 1 with speeds 3 and 0 along the line give
// 1 and 4. collDir must be a unit vector or zero; its sign does not matter, and zero leaves both
// velocities as they were. The masses must not sum to zero.
void PieceCollisionCalculator::ExchangeImpulse(float m1, Vector2 vel1, float m2, Vector2 vel2, Vector2 collDir,
                                               Vector2& outVel1, Vector2& outVel2) {
  const float u1 = Dot(vel1, collDir);
  const float u2 = Dot(vel2, collDir);
  const float sum = m1 + m2;
  const float u1After = ((m1 - m2) * u1 + 2.0f * m2 * u2) / sum;
  const float u2After = (2.0f * m1 * u1 + (m2 - m1) * u2) / sum;
  outVel1 = vel1 - collDir * u1 + collDir * u1After;
  outVel2 = vel2 - collDir * u2 + collDir * u2After;
}

// The result does not always keep the argument order: if `first` rests, the moving `second` is
// reported as the first piece, so callers must go by the ids in the result. maxT bounds the moving
// pair alone, and the time of a hit on a resting piece can lie beyond it.
CollisionInfo PieceCollisionCalculator::CheckCollision(const MoveSegment& first, const MoveSegment& second,
                                                       float maxT) const {
  const bool firstRests = SqrMagnitude(first.Ray.Velocity) < kZeroSqrMagnitude;
  const bool secondRests = SqrMagnitude(second.Ray.Velocity) < kZeroSqrMagnitude;
  if (firstRests && secondRests) return CollisionInfo::CreateNoCollision();
  if (firstRests) return CollideStatic(first.PieceId, first.Ray.StartPoint, second);
  if (secondRests) return CollideStatic(second.PieceId, second.Ray.StartPoint, first);
  return CollideDynamic(first, second, maxT);
}

CollisionInfo PieceCollisionCalculator::CollideStatic(int32_t staticPieceId, Vector2 staticPiecePosition,
                                                      const MoveSegment& movingPiece) const {
  float tang = 0.0f;
  float normal = 0.0f;
  if (!GeometryUtils::ProjectPoint(movingPiece.Ray, staticPiecePosition, tang, normal))
    return CollisionInfo::CreateNoCollision();
  const float r = (Piece(staticPieceId).Diameter + Piece(movingPiece.PieceId).Diameter) / 2.0f;
  // Passing farther away than the sum of the radii is a miss. This check also keeps the root below
  // from getting a negative argument.
  if (normal > r) return CollisionInfo::CreateNoCollision();
  // Steps back from the closest approach by half the chord through the circle of radius r. With r
  // 5, normal 3 and tang 10 the half chord is 4, so the mover travels 6, less a tiny margin that
  // favours stopping short of contact. Pieces that already overlap would give a negative distance,
  // which becomes 0, a hit at once.
  const float s = std::max(0.0f, tang - std::sqrt(r * r - normal * normal) - 0.000001f);
  const auto t = _movementCalculator.GetTimeAtDistance(movingPiece, s);
  // The mover runs out of speed before it gets to the contact point.
  if (!t) return CollisionInfo::CreateNoCollision();
  const Vector2 hit = movingPiece.Ray.StartPoint + movingPiece.Ray.Direction * s;
  const Vector2 n = NormalizedOrZero(staticPiecePosition - hit);
  const Vector2 u = _movementCalculator.GetVelocityAtTime(movingPiece, *t);
  Vector2 wStatic;
  Vector2 wMoving;
  ExchangeImpulse(Piece(staticPieceId).Mass, Vector2{}, Piece(movingPiece.PieceId).Mass, u, n, wStatic, wMoving);
  // A grazing touch that passes nothing on is no hit.
  if (SqrMagnitude(wStatic) < kZeroSqrMagnitude) return CollisionInfo::CreateNoCollision();
  return CollisionInfo::CreatePiecesCollision(
      *t, movingPiece.PieceId, MoveRay(hit, wMoving * GetCollisionCoeffWithPiece(movingPiece.PieceId)), staticPieceId,
      MoveRay(staticPiecePosition, wStatic * GetCollisionCoeffWithPiece(staticPieceId)));
}

// Samples both positions every SimulationTimestep from the later start, since before that moment
// one of the segments does not apply yet. The scan ends at maxT or when the later of the two
// stops, and the first overlapping sample is handed to ClarifyHit to narrow down.
CollisionInfo PieceCollisionCalculator::CollideDynamic(const MoveSegment& first, const MoveSegment& second,
                                                       float maxT) const {
  const float t0 = std::max(first.StartTime, second.StartTime);
  const float tEnd =
      std::min(maxT, std::max(_movementCalculator.GetStopTime(first), _movementCalculator.GetStopTime(second)));
  const float stepsExact = (tEnd - t0) / SimulationTimestep;
  // A non-finite span (never from settings that passed their checks) counts as the longest one.
  const int64_t steps = std::isfinite(stepsExact) ? static_cast<int64_t>(std::clamp(stepsExact, -1e9f, 1e9f))
                                                  : int64_t{MaxSimulationSteps + 1};
  int64_t count = 0;
  if (steps > MaxSimulationSteps) {
    Logg::LogError("[PieceCollisionCalculator] Steps count " + std::to_string(steps) + " exceeds maximum of " +
                   std::to_string(MaxSimulationSteps) + ", clamping.");
    count = MaxSimulationSteps;
  } else {
    // The loop starts at 1 and stops before count, so 2 guarantees one sample even for a span
    // shorter than a step. That sample can lie past maxT.
    count = std::max<int64_t>(steps, 2);
  }
  const float d0 = SqrDistance(_movementCalculator.GetPositionAtTime(first, t0),
                               _movementCalculator.GetPositionAtTime(second, t0));
  const float r = (Piece(first.PieceId).Diameter + Piece(second.PieceId).Diameter) / 2.0f;
  const float r2 = r * r;
  for (int64_t i = 1; i < count; ++i) {
    const float t = t0 + SimulationTimestep * static_cast<float>(i);
    const Vector2 p1 = _movementCalculator.GetPositionAtTime(first, t);
    const Vector2 p2 = _movementCalculator.GetPositionAtTime(second, t);
    const float d = SqrDistance(p1, p2);
    // Being farther apart than at t0 counts as separating and ends the scan. It comes before the
    // overlap test so that pieces that start in contact and move apart are not reported as hitting
    // again.
    if (d > d0) return CollisionInfo::CreateNoCollision();
    if (d < r2) {
      Vector2 h1;
      Vector2 h2;
      const float tHit = ClarifyHit(first, second, r2, t - SimulationTimestep, t, h1, h2);
      const Vector2 u1 = _movementCalculator.GetVelocityAtTime(first, t);
      const Vector2 u2 = _movementCalculator.GetVelocityAtTime(second, t);
      const Vector2 n = NormalizedOrZero(h1 - h2);
      Vector2 w1;
      Vector2 w2;
      ExchangeImpulse(Piece(first.PieceId).Mass, u1, Piece(second.PieceId).Mass, u2, n, w1, w2);
      return CollisionInfo::CreatePiecesCollision(tHit, first.PieceId,
                                                  MoveRay(h1, w1 * GetCollisionCoeffWithPiece(first.PieceId)),
                                                  second.PieceId,
                                                  MoveRay(h2, w2 * GetCollisionCoeffWithPiece(second.PieceId)));
    }
  }
  return CollisionInfo::CreateNoCollision();
}

float PieceCollisionCalculator::ClarifyHit(const MoveSegment& first, const MoveSegment& second, float hitDistanceSqr,
                                           float preHitTime, float postHitTime, Vector2& firstHitPos,
                                           Vector2& secondHitPos) const {
  const float delta = (postHitTime - preHitTime) / static_cast<float>(DetailedSimulationSteps);
  Vector2 prev1 = _movementCalculator.GetPositionAtTime(first, preHitTime);
  Vector2 prev2 = _movementCalculator.GetPositionAtTime(second, preHitTime);
  for (int k = 0; k <= DetailedSimulationSteps; ++k) {
    const float t = preHitTime + static_cast<float>(k) * delta;
    const Vector2 p1 = _movementCalculator.GetPositionAtTime(first, t);
    const Vector2 p2 = _movementCalculator.GetPositionAtTime(second, t);
    if (SqrDistance(p1, p2) < hitDistanceSqr) {
      firstHitPos = prev1;
      secondHitPos = prev2;
      return preHitTime + static_cast<float>(k - 1) * delta;
    }
    prev1 = p1;
    prev2 = p2;
  }
  // Rounding can make the last fine sample differ slightly from the coarse one that overlapped.
  // The end of the step is then used, so the outputs are set on every path.
  Logg::LogError("[PieceCollisionCalculator] Detailed simulation didn't detect hit. T [" + std::to_string(preHitTime) +
                 ", " + std::to_string(postHitTime) + "], steps " + std::to_string(DetailedSimulationSteps));
  firstHitPos = _movementCalculator.GetPositionAtTime(first, postHitTime);
  secondHitPos = _movementCalculator.GetPositionAtTime(second, postHitTime);
  return postHitTime;
}

// The centre can go no nearer to a border than the piece's radius, so the walls are moved inwards
// by it. For each axis the squared path length to the wall ahead is found by similar triangles,
// and the shorter wins. From (0,0) with limit 10 and velocity (3,4), qy is 156.25 against about
// 278 for qx, so the piece travels 12.5 to (7.5,10) and its y velocity turns.
CollisionInfo PieceCollisionCalculator::CollideBorders(const MoveSegment& piece) const {
  const MoveRay& ray = piece.Ray;
  if (ray.VelocityMagnitude == 0.0f) return CollisionInfo::CreateNoCollision();
  const float limit = _halfBoardSize - Piece(piece.PieceId).Diameter / 2.0f;
  const Vector2 v = ray.Velocity;
  const float sx = v.x >= 0.0f ? 1.0f : -1.0f;
  const float sy = v.y >= 0.0f ? 1.0f : -1.0f;
  // An axis without motion keeps FLT_MAX and so loses the comparison, which also avoids dividing
  // by zero.
  float qx = FLT_MAX;
  float qy = FLT_MAX;
  if (v.x != 0.0f) {
    const float ex = limit * sx - ray.StartPoint.x;
    const float k = v.y * ex / v.x;
    qx = ex * ex + k * k;
  }
  if (v.y != 0.0f) {
    const float ey = limit * sy - ray.StartPoint.y;
    const float k = v.x * ey / v.y;
    qy = ey * ey + k * k;
  }
  // In an exact corner tie this is false, so y alone turns.
  const bool vertical = qx < qy;
  const float s = vertical ? std::sqrt(qx) : std::sqrt(qy);
  const auto t = _movementCalculator.GetTimeAtDistance(piece, s);
  if (!t) return CollisionInfo::CreateNoCollision();
  const float w = _movementCalculator.GetSpeedAtTime(piece, *t);
  const Vector2 d = ray.Direction;
  const Vector2 turned = vertical ? Vector2{-d.x * w, d.y * w} : Vector2{d.x * w, -d.y * w};
  return CollisionInfo::CreateBorderCollision(
      *t, piece.PieceId, MoveRay(ray.StartPoint + d * s, turned * GetCollisionCoeffWithBoard(piece.PieceId)));
}

// A pocket takes a piece by its centre: the path must pass within the pocket radius, and the event
// falls at the closest approach, not at the rim. Pockets are tried in index order and the first
// match is returned. A piece at rest is never taken.
CollisionInfo PieceCollisionCalculator::CollidePockets(const MoveSegment& piece) const {
  if (piece.Ray.VelocityMagnitude == 0.0f) return CollisionInfo::CreateNoCollision();
  const float radius = _pocketDiameter / 2.0f;
  for (const Vector2& pocket : _pocketPositions) {
    float tang = 0.0f;
    float normal = 0.0f;
    if (!GeometryUtils::ProjectPoint(piece.Ray, pocket, tang, normal) || normal > radius) continue;
    if (const auto t = _movementCalculator.GetTimeAtDistance(piece, tang))
      return CollisionInfo::CreatePocketCollision(*t, piece.PieceId, piece.Ray.StartPoint + piece.Ray.Direction * tang);
    // The piece stops before its closest approach but may already be inside. With radius 2, a stop
    // 1 short of the foot and a sideways distance of 1, it rests about 1.41 from the centre and is
    // taken at its stop time.
    const Vector2 stop = _movementCalculator.GetStopPosition(piece);
    if (Distance(stop, pocket) <= radius)
      return CollisionInfo::CreatePocketCollision(_movementCalculator.GetStopTime(piece), piece.PieceId, stop);
  }
  return CollisionInfo::CreateNoCollision();
}

CollisionInfo PieceCollisionCalculator::CollideBoard(const MoveSegment& piece) const {
  const CollisionInfo border = CollideBorders(piece);
  const CollisionInfo pocket = CollidePockets(piece);
  // On equal times the border wins.
  if (border.HadCollision && pocket.HadCollision)
    return pocket.CollisionTime < border.CollisionTime ? pocket : border;
  return pocket.HadCollision ? pocket : border;
}

// An index outside 0 to 3 yields the origin, while the radius is set regardless.
void PieceCollisionCalculator::GetPocket(int32_t index, Vector2& position, float& radius) const {
  position = index >= 0 && index < 4 ? _pocketPositions[static_cast<size_t>(index)] : Vector2{};
  radius = _pocketDiameter / 2.0f;
}

// The contact point lies behind the target, against its planned direction, by the sum of both
// radii. For a target at (10,0) going along (1,0) with diameters 3 and 4, it is (6.5,0). Borders
// and other pieces on the way are not considered.
std::optional<MoveSegment> PieceCollisionCalculator::ConstructHit(const MoveSegment& targetMovement, Vector2 strikerPos,
                                                                  float strikerSpeed) const {
  const int32_t target = targetMovement.PieceId;
  const Vector2 pathDir = targetMovement.Ray.Direction;
  const Vector2 contact =
      targetMovement.Ray.StartPoint - pathDir * (Piece(target).Diameter / 2.0f + Piece(0).Diameter / 2.0f);
  const Vector2 toContact = contact - strikerPos;
  const float distance = Magnitude(toContact);
  // Written as a negation so that a NaN distance is rejected along with zero.
  if (!(distance > 0.0f)) return std::nullopt;
  const MoveSegment striker(0, 0.0f, MoveRay(strikerPos, toContact / distance * strikerSpeed));
  const auto t = _movementCalculator.GetTimeAtDistance(striker, distance);
  if (!t) return std::nullopt;
  Vector2 wTarget;
  Vector2 wStriker;
  ExchangeImpulse(Piece(target).Mass, Vector2{}, Piece(0).Mass, _movementCalculator.GetVelocityAtTime(striker, *t),
                  pathDir, wTarget, wStriker);
  // The target must leave with at least the planned speed after its slowdown. The striker keeps
  // the requested start speed, so the target may go faster than planned.
  if (Magnitude(wTarget) * GetCollisionCoeffWithPiece(target) < targetMovement.Ray.VelocityMagnitude)
    return std::nullopt;
  return striker;
}

// The returned motion has just enough speed to come to rest at the shifted aim. With the pocket at
// (50,50), start (40,0), diameter 4 and noise 0.5, the path is mostly vertical, so x moves by 2
// and the aim is (48,50).
std::pair<MoveRay, Vector2> PieceCollisionCalculator::GetSegmentToPocket(Vector2 fromPos, int32_t pocketId,
                                                                        float pocketPosNoise) const {
  Vector2 aim;
  float radius = 0.0f;
  GetPocket(pocketId, aim, radius);
  const Vector2 path = aim - fromPos;
  const float shift = _pocketDiameter * pocketPosNoise;
  // Inwards along the axis across the path, towards the board's middle line.
  if (std::fabs(path.y) > std::fabs(path.x))
    aim.x += aim.x > 0.0f ? -shift : shift;
  else
    aim.y += aim.y > 0.0f ? -shift : shift;
  return {_movementCalculator.ConstructMovement(fromPos, aim), aim};
}

}  // namespace Vorl::Carrom::Physics
