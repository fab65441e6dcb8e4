#pragma once
// Fits its object to the part of the screen no notch or system bar covers. The fit is worked out
// in the screen's own rectangle from the device's safe area in pixels, whenever the object is
// shown; a later change of the safe area (a rotation) is taken at the next showing.

#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "platform/DeviceSafeArea.h"

namespace Vorl::Procedural {

class SafeArea : public engine::Component {
 public:
  struct Placement {
    engine::Vector2 position;
    engine::Vector2 size;
  };
  // A screen rectangle of W by H units over a surface of w by h pixels, with the safe area in
  // those pixels: where the fitted rectangle starts (from the lower left) and its size.
  static Placement Fit(engine::Vector2 screenUnits, engine::Vector2 surfacePixels, const Platform::SafeAreaRect& safe);
  // The layout step now.
  void Reapply();

 protected:
  void OnShown() override { Reapply(); }
};

}  // namespace Vorl::Procedural
