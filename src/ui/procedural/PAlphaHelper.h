#pragma once
// Fades a whole panel (the object's opacity group) in or out; a fade to transparent leaves the
// object inactive, a fade to opaque waits a couple of frames before it moves.

#include "engine/loop/Scene.h"

namespace engine {
class OpacityGroup;
}

namespace Vorl::Procedural {

class PAlphaHelper : public engine::Component {
 public:
  int _delayFromTransparencyForFrames = 2;
  float _intoTransparencyDelay = 0.2f;
  float _fromTransparencyDelay = 0.2f;

  void SetTransparent(bool transparent, bool instantly);
  // One easing step from `current` by `delta`: fading in starts slowly, fading out fast.
  static float AdvanceLerpBy(float current, float delta);
  bool isFading() const { return _active; }
  float alpha() const { return _alpha; }

 protected:
  void Update() override;

 private:
  engine::OpacityGroup* Group();
  void Step();
  bool _active = false;
  // What the group was last given (a group without a drawn item reads back nothing).
  float _alpha = 1;
  float _targetAlpha = 1;
  int _framesWaited = 0;
};

}  // namespace Vorl::Procedural
