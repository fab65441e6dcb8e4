#include "core/utils/ui/CanvasGroupAlphaMultiplier.h"

#include <cmath>
#include <limits>

#include "engine/ui/UiElements.h"

namespace Vorl::Utils::UI {

void CanvasGroupAlphaMultiplier::OnCreated() {
  _canvasGroup = sceneObject()->FindComponent<engine::OpacityGroup>();
  if (_canvasGroup) _lastAlpha = _canvasGroup->alpha();
}

void CanvasGroupAlphaMultiplier::Update() {
  if (!_canvasGroup) _canvasGroup = sceneObject()->FindComponent<engine::OpacityGroup>();
  if (!_canvasGroup) return;
  const float alpha = alpha1 * alpha2 * alpha3 * alpha4 * alpha5;
  // Written only on a change: the group redraws its whole subtree on every write.
  if (std::fabs(alpha - _lastAlpha) > std::numeric_limits<float>::denorm_min()) {
    _canvasGroup->SetAlpha(alpha);
    _lastAlpha = alpha;
  }
}

}  // namespace Vorl::Utils::UI
