#pragma once
#include "engine/loop/Scene.h"

namespace engine {
class AspectRatioFitter;
}

namespace Vorl::Utils {

// Picks how a full-screen picture fits: it envelops the screen when the screen is wider than the
// picture's ratio, otherwise its height sets its width.
class AspectRatioFitterFullScreenHelper : public engine::Component {
 public:
  float _coef = 0.5625f;  // 9 / 16

 protected:
  void OnCreated() override;

 private:
  engine::AspectRatioFitter* _fitter = nullptr;
};

}  // namespace Vorl::Utils
