#pragma once
// Makes its object cover the whole screen wherever it sits: out of its layout group, from the
// screen's top-left corner at the screen's size. Fitted when enabled, on request, and every frame
// when the template asks.

#include "engine/loop/Scene.h"

namespace Vorl::Procedural {

class ForceFullScreen : public engine::Component {
 public:
  bool _updateEachFrame = false;
  // The layout step now.
  void Reapply();

 protected:
  void OnShown() override { Reapply(); }
  void Update() override {
    if (_updateEachFrame) Reapply();
  }
};

}  // namespace Vorl::Procedural
