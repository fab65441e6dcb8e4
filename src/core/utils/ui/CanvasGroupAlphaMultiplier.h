#pragma once
#include "engine/loop/Scene.h"

namespace engine {
class OpacityGroup;
}

namespace Vorl::Utils::UI {

// Several alpha sources multiplied onto one canvas group.
class CanvasGroupAlphaMultiplier : public engine::Component {
 public:
  float alpha1 = 1, alpha2 = 1, alpha3 = 1, alpha4 = 1, alpha5 = 1;

 protected:
  void OnCreated() override;
  void Update() override;

 private:
  engine::OpacityGroup* _canvasGroup = nullptr;
  float _lastAlpha = 1;
};

}  // namespace Vorl::Utils::UI
