/*
 * Moves the element to its target's position plus the offset, and leaves it in place once the
 * target is null or destroyed.
 */
#include "core/utils/FollowTransform.h"

#include "engine/RectTransform.h"

namespace Vorl::Utils {

void FollowTransform::Update() {
  if (!followTransform || followTransform->isDestroyed()) return;
  if (auto* own = engine::RectTransform::Of(gameObject())) own->SetPosition(followTransform->position() + offset);
}

}  // namespace Vorl::Utils
