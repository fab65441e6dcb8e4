/*
 * Places its rectangle over the part of the screen that the device leaves free of insets. Reapply
 * reads the current device values and has Fit convert them from surface pixels to screen units.
 */
#include "ui/procedural/SafeArea.h"

#include "core/utils/ui/ScreenRect.h"
#include "engine/device/DeviceInfo.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"

namespace Vorl::Procedural {

namespace {
// The constant exists for its initializer, which registers the component under its name before it
// is looked up.
[[maybe_unused]] const bool kProceduralSafeAreaRegistered = [] {
  engine::ComponentRegistry::Register<SafeArea>("SafeArea");
  return true;
}();
}  // namespace

// With a screen of 1000 by 2000 units on 500 by 1000 pixels, both factors are 2, so a safe area at
// y 50 and 900 high lands at y 100 and 1800 high. A surface without size yields the whole screen
// and avoids dividing by zero.
SafeArea::Placement SafeArea::Fit(engine::Vector2 screenUnits, engine::Vector2 surfacePixels,
                                  const Platform::SafeAreaRect& safe) {
  if (surfacePixels.x <= 0 || surfacePixels.y <= 0) return {{0, 0}, screenUnits};
  const float sx = screenUnits.x / surfacePixels.x;
  const float sy = screenUnits.y / surfacePixels.y;
  return {{safe.x * sx, safe.y * sy}, {safe.width * sx, safe.height * sy}};
}

void SafeArea::Reapply() {
  engine::RectTransform* rt = engine::RectTransform::Of(sceneObject());
  engine::RectTransform* screen = Merovint::Utils::UI::ScreenRect::screenRectTransform();
  // The screen's own rectangle is left alone, as it is what the placement is measured from.
  if (!rt || !screen || rt == screen) return;
  // Without insets the whole screen is safe: the rectangle keeps the place its parent gave it.
  if (Platform::DeviceSafeArea::insets() == Platform::SafeAreaInsets{}) return;
  const engine::Vector2 surface{static_cast<float>(engine::DeviceInfo::screenWidth()),
                                static_cast<float>(engine::DeviceInfo::screenHeight())};
  const Placement placed = Fit(screen->size(), surface, Platform::DeviceSafeArea::Within(surface.x, surface.y));
  // Anchors and pivot go to one corner first, so the position and sizes set next are plain
  // distances from it. This assumes a parent that covers the screen.
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({0, 0});
  rt->SetPivot({0, 0});
  rt->SetAnchoredPosition(placed.position);
  rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, placed.size.x);
  rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, placed.size.y);
}

}  // namespace Vorl::Procedural
