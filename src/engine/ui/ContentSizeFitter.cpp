/*
 * Copies the item's implicit size onto its rectangle, one axis per method, and registers the
 * component by name for lookup.
 */
#include "engine/ui/ContentSizeFitter.h"

#include <QQuickItem>

#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::SetLayoutHorizontal() {
  // Off by default, unlike the vertical axis: the width stays untouched until horizontalFit is set
  // to PreferredSize.
  if (horizontalFit != FitMode::PreferredSize) return;
  QQuickItem* it = static_cast<QQuickItem*>(nativeItem());
  RectTransform* rect = rectTransform();
  if (!it || !rect || it->implicitWidth() <= 0) return;
  rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, static_cast<float>(it->implicitWidth()));
}

void ContentSizeFitter::SetLayoutVertical() {
  if (verticalFit != FitMode::PreferredSize) return;
  QQuickItem* it = static_cast<QQuickItem*>(nativeItem());
  RectTransform* rect = rectTransform();
  if (!it || !rect || it->implicitHeight() <= 0) return;
  rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, static_cast<float>(it->implicitHeight()));
}

}  // namespace engine

namespace {
// The constant exists for its initializer, which registers the type during static initialization,
// without a call from elsewhere.
[[maybe_unused]] const bool kContentSizeFitterRegistered = [] {
  engine::ComponentRegistry::Register<engine::ContentSizeFitter>("ContentSizeFitter");
  return true;
}();
}  // namespace
