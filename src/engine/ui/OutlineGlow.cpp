/*
 * Keeps the glow's width on the object's item alone, with no copy here, so without an item a read
 * gives 0 and a write is dropped.
 */
#include "engine/ui/OutlineGlow.h"

#include <QQuickItem>
#include <algorithm>
#include <cmath>

#include "engine/ui/UiInternal.h"

namespace engine {

float OutlineGlow::outlineWidth() const {
  QQuickItem* it = ui::ItemOf(sceneObject());
  return it ? it->property(OutlineWidth).toFloat() : 0.0f;
}

void OutlineGlow::SetOutlineWidth(float width) {
  QQuickItem* it = ui::ItemOf(sceneObject());
  if (!it) return;
  it->setProperty(OutlineWidth, std::isfinite(width) ? std::max(0.0f, width) : 0.0f);
}

}  // namespace engine
