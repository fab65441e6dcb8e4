#pragma once
// Vector arithmetic of the physics. Every result must be the same bit for bit on the server, in
// the client's prediction and in a replay, so the library is built without fused multiply-adds,
// lengths are sqrt(x*x + y*y) in single precision, and these helpers have internal linkage: a
// copy compiled with other flags elsewhere can never stand in for them.

#include <cmath>

#include "engine/ui/Geometry.h"

namespace Vorl::Carrom::Physics {
namespace {

[[maybe_unused]] inline float Dot(engine::Vector2 a, engine::Vector2 b) { return a.x * b.x + a.y * b.y; }
[[maybe_unused]] inline float SqrMagnitude(engine::Vector2 a) { return a.x * a.x + a.y * a.y; }
[[maybe_unused]] inline float Magnitude(engine::Vector2 a) { return std::sqrt(a.x * a.x + a.y * a.y); }
[[maybe_unused]] inline float SqrDistance(engine::Vector2 a, engine::Vector2 b) { return SqrMagnitude(a - b); }
[[maybe_unused]] inline float Distance(engine::Vector2 a, engine::Vector2 b) { return Magnitude(a - b); }
// The unit vector, or zero for a vector of length 0.00001 or less.
[[maybe_unused]] inline engine::Vector2 NormalizedOrZero(engine::Vector2 a) {
  const float m = Magnitude(a);
  return m > 0.00001f ? a / m : engine::Vector2{};
}
[[maybe_unused]] inline bool IsFinite(engine::Vector2 a) { return std::isfinite(a.x) && std::isfinite(a.y); }

}  // namespace
}  // namespace Vorl::Carrom::Physics
