/*
 * Chooses the aspect mode of the object's fitter once, on creation, from the screen's size at that
 * moment.
 */
#include "core/utils/ui/AspectRatioFitterFullScreenHelper.h"

#include "engine/device/DeviceInfo.h"
#include "engine/ui/UiLayout.h"

namespace Vorl::Utils {

void AspectRatioFitterFullScreenHelper::OnCreated() {
  _fitter = sceneObject()->FindComponent<engine::AspectRatioFitter>();
  if (!_fitter) return;
  const float w = static_cast<float>(engine::DeviceInfo::screenWidth());
  const float h = static_cast<float>(engine::DeviceInfo::screenHeight());
  // 1080 x 1920 is exactly 0.5625 and so not wider; 1536 x 2048 is 0.75 and envelops. A zero
  // height skips the division.
  const bool wider = h > 0 && w / h > _coef;
  _fitter->SetAspectMode(wider ? engine::AspectRatioFitter::AspectMode::EnvelopeParent
                               : engine::AspectRatioFitter::AspectMode::HeightControlsWidth);
}

}  // namespace Vorl::Utils
