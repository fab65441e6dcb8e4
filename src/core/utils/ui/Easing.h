#pragma once

class Easing {
 public:
  enum class EasingType { Linear = 0, Quintic = 1 };

  // t clamped to 0..1.
  static float Linear(float t, float from, float to);
  // Not clamped: t above 1 overshoots.
  static float QuintEaseOut(float t, float from, float to);
  static float Get(float t, float from, float to, EasingType easing);
};

