/*
 * Fits an object to the screen rectangle by pinning its anchors, copying the screen's size and
 * then cancelling whatever offset remains; each step builds on the one before, so their order
 * matters.
 */
#include "ui/procedural/ForceFullScreen.h"

#include "core/utils/ui/ExtensionsLayout.h"
#include "core/utils/ui/ScreenRect.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace Vorl::Procedural {

namespace {
[[maybe_unused]] const bool kProceduralFullScreenRegistered = [] {
  engine::ComponentRegistry::Register<ForceFullScreen>("ForceFullScreen");
  return true;
}();
}  // namespace

void ForceFullScreen::Reapply() {
  engine::RectTransform* rt = engine::RectTransform::Of(sceneObject());
  engine::RectTransform* screen = Merovint::Utils::UI::ScreenRect::screenRectTransform();
  if (!rt || !screen || rt == screen) return;
  auto* element = sceneObject()->FindComponent<engine::LayoutElement>();
  if (!element) element = sceneObject()->MakeComponent<engine::LayoutElement>();
  // Without this a parent layout group would place and size the object again on its next pass.
  element->SetIgnoreLayout(true);
  rt->SetAnchorMin({0, 1});
  rt->SetAnchorMax({0, 1});
  const engine::Vector2 size = screen->size();
  rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
  rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
  // Where it stands now, measured in the screen's rectangle, is how far it is moved back.
  const engine::Rect placed = Vorl::Utils::Extensions::GetRelativeRect(rt, screen);
  // Measured after anchors and size are set, because both shift the rectangle. An anchored
  // position of (100, -50) with a measured offset of (30, -20) becomes (70, -30).
  const engine::Vector2 at = rt->anchoredPosition();
  rt->SetAnchoredPosition({at.x - placed.x, at.y - placed.y});
}

}  // namespace Vorl::Procedural
