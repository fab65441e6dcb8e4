#pragma once
#include "engine/UiElements.h"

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

}  // namespace engine
