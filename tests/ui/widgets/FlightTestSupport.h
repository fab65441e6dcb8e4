#pragma once
// Flight parameters the flying-item tests share: a straight half-second line to the target.
#include <string>

#include "ui/widgets/effects/FlyingItemsAnimator.h"

namespace vorltest::flights {

inline Vorl::Widgets::AnimationParameters Straight(const std::string& type) {
  using Vorl::Widgets::Curve;
  Vorl::Widgets::AnimationParameters p;
  p.type = type;
  p.time = 0.5f;
  p.normalDistance = 100;
  p.beginDelayRange = 0;
  p.moveCurveXMin = p.moveCurveXMax = Curve::Linear(0, 1);
  p.moveCurveYMin = p.moveCurveYMax = Curve::Constant(0);
  p.rotationCurveMin = p.rotationCurveMax = Curve::Constant(0);
  return p;
}

}  // namespace vorltest::flights
