#pragma once
#include "engine/ui/Gradient.h"
#include "engine/ui/UiElements.h"

namespace engine {

// A burst of particles (a QML ParticleSystem with an Emitter): reward sparkles, confetti.
class ParticleBurst : public UiBehaviour {
 public:
  // Emits `count` particles at once (the emitter's own burst size when 0).
  void Play(int count = 0);
  // Stops emitting; particles in flight fade out as they would.
  void Stop();
  bool isPlaying() const;
  int emittedBursts() const { return _bursts; }

 private:
  int _bursts = 0;
};

// A gradient painted over a graphic (names, message bubbles, timers), vertical or horizontal.
// The prefab draws it from its `gradientStops` (a list of {position, color}) and
// `gradientVertical` properties when it declares them.
class UiGradient : public UiBehaviour {
 public:
  enum class Direction { Horizontal, Vertical };
  const Gradient& effectGradient() const { return _gradient; }
  void SetEffectGradient(const Gradient& gradient);
  Direction direction() const { return _direction; }
  void SetDirection(Direction d);

 private:
  void Apply();
  Gradient _gradient;
  Direction _direction = Direction::Horizontal;
};

}  // namespace engine
