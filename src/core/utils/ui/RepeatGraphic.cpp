/*
 * Mirrors the graphic on its own object onto repeatingGraphic, one way.
 */
#include "core/utils/ui/RepeatGraphic.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"

namespace Vorl::Utils {

void RepeatGraphic::LateStep() {
  // Looked up again at each step until found, then kept.
  if (!_thisGraphic) _thisGraphic = sceneObject()->FindComponent<engine::Graphic>();
  if (!_thisGraphic || !repeatingGraphic || repeatingGraphic->isDestroyed()) return;
  auto* from = _thisGraphic->rectTransform();
  auto* to = repeatingGraphic->rectTransform();
  if (!from || !to) return;
  // Position and turn are world values but scale is local, so differently scaled parents give
  // different sizes.
  to->SetPosition(from->position());
  to->SetLocalScale(from->localScale());
  to->SetWorldEulerZ(from->worldEulerZ());
  repeatingGraphic->SetColor(_thisGraphic->color());
}

}  // namespace Vorl::Utils
