/*
 * Blends from one value to another by a progress t, linearly or along a decelerating curve.
 */
#include "core/utils/ui/Easing.h"

#include <algorithm>

float Easing::Linear(float t, float from, float to) { return from + (to - from) * std::clamp(t, 0.0f, 1.0f); }

// At t = 0.5 the factor is already 0.96875.
float Easing::QuintEaseOut(float t, float from, float to) {
  const float u = t - 1.0f;
  return from + (to - from) * (u * u * u * u * u + 1.0f);
}

float Easing::Get(float t, float from, float to, EasingType easing) {
  return easing == EasingType::Quintic ? QuintEaseOut(t, from, to) : Linear(t, from, to);
}

