/*
 * Copies the target's position plus the offset at each update; without a live target the element
 * stays put.
 */
#include "core/utils/ui/FollowTransform.h"

#include "engine/ui/RectTransform.h"

namespace Vorl::Utils {

void FollowTransform::Update() {
  if (!followTransform || followTransform->isDestroyed()) return;
  if (auto* own = engine::RectTransform::Of(sceneObject())) own->SetPosition(followTransform->position() + offset);
}

}  // namespace Vorl::Utils
