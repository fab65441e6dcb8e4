#pragma once
#include <string>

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

// A gradient painted over a graphic (names, message bubbles, timers), vertical or horizontal, or
// from the middle out as a circle or a diamond. The prefab draws a linear one from its
// `gradientStops` (a list of {position, color}) and `gradientVertical` properties when it
// declares them; a radial or diamond one is a shared picture (GradientPicture) that the prefab
// shows from its `gradientPicture` address, empty while the gradient is linear.
class UiGradient : public UiBehaviour {
 public:
  enum class Direction { Horizontal, Vertical, Radial, Diamond };
  const Gradient& effectGradient() const { return _gradient; }
  void SetEffectGradient(const Gradient& gradient);
  Direction direction() const { return _direction; }
  void SetDirection(Direction d);
  // Where the radial and diamond shapes start along the gradient (-1..1) and how wide they are
  // (0.1..10); a linear gradient does not use them.
  float offset() const { return _offset; }
  void SetOffset(float offset);
  float zoom() const { return _zoom; }
  void SetZoom(float zoom);
  // The picture's address a radial or diamond gradient shows; empty for a linear one.
  std::string pictureAddress() const;

 private:
  void Apply();
  Gradient _gradient;
  Direction _direction = Direction::Horizontal;
  float _offset = 0;
  float _zoom = 1;
};

}  // namespace engine
