/*
 * Hides scroll content outside the viewport, fits pages and viewports to each other, and turns a
 * physical drag distance into pixels. The clipping helper listens to its scroll pane and walks the
 * content tree, switching objects on or off by rectangle overlap; start, stop and reset are passed
 * on to helpers nested below it. One sizer stretches the pages to the viewport, while the other
 * stretches the viewport to the page that the pager has chosen.
 */
#include "ui/widgets/paging/ScrollUtilities.h"

#include <cmath>

#include "core/utils/log/Logg.h"
#include "core/utils/common/SystemInfoEx.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiLayout.h"
#include "ui/widgets/paging/HorizontalPager.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl::Widgets {

engine::RectTransform* AScrollElementWidget::rectTransform() {
  if (!_rectTransform) _rectTransform = engine::RectTransform::Of(sceneObject());
  return _rectTransform;
}

float AScrollElementWidget::GetHeight() {
  // The rebuild comes first so that the height read below reflects the current content rather than
  // the last layout.
  if (auto* layout = sceneObject()->FindComponent<engine::LayoutGroup>()) layout->ForceRebuild();
  engine::RectTransform* rt = rectTransform();
  return rt ? rt->height() : 0.0f;
}

// ---- ScrollRectClippingHelper

void ScrollRectClippingHelper::OnCreated() {
  _scrollRect = sceneObject()->FindComponent<engine::ScrollPane>();
  // The Flickable is its own viewport; its content moves inside it.
  _viewPortTransform = _scrollRect ? _scrollRect->rectTransform() : nullptr;
}

void ScrollRectClippingHelper::StartUpdateClipping() {
  // The stored registration doubles as the "already listening" mark. Nested helpers can be reached
  // more than once, from each ancestor helper, and must not add a second listener.
  if (_scrollRect && !_clippingAction) {
    auto self = weak<ScrollRectClippingHelper>();
    _clippingAction = _scrollRect->onValueChanged.AddListener([self](engine::Vector2) {
      if (auto* h = self.get()) h->UpdateClipping();
    });
  }
  std::vector<ScrollRectClippingHelper*> inner;
  sceneObject()->FindComponentsInChildren(inner);
  for (auto* h : inner)
    if (h != this) h->StartUpdateClipping();
}

void ScrollRectClippingHelper::StopUpdateClipping() {
  if (_scrollRect && _clippingAction) _scrollRect->onValueChanged.RemoveListener(_clippingAction);
  _clippingAction = 0;
  // This also runs from OnDestroying, so the object is checked before its children are searched.
  if (!sceneObject()) return;
  std::vector<ScrollRectClippingHelper*> inner;
  sceneObject()->FindComponentsInChildren(inner);
  for (auto* h : inner)
    if (h != this) h->StopUpdateClipping();
}


void ScrollRectClippingHelper::UpdateClipping() {
  if (!_viewPortTransform) return;
  _viewPortWorldRect = Vorl::Utils::Extensions::GetWorldRect(_viewPortTransform);
  // With half a unit taken off the width and height, an element that reaches in by less than that
  // at the far edges counts as outside.
  _viewPortWorldRect.width -= 0.5f;
  _viewPortWorldRect.height -= 0.5f;
  // Level 1 is the content (the viewport's child); its children are level 2.
  for (engine::SceneObject* child : ContentChildren(_scrollRect)) Walk(child, startingDepth + 1, _viewPortWorldRect, false);
}

void ScrollRectClippingHelper::ResetClipping() {
  // The empty rectangle is never read, since a reset walk switches objects on without testing
  // overlap.
  for (engine::SceneObject* child : ContentChildren(_scrollRect)) Walk(child, startingDepth + 1, {}, true);
  std::vector<ScrollRectClippingHelper*> inner;
  sceneObject()->FindComponentsInChildren(inner, true);
  for (auto* h : inner)
    if (h != this) h->ResetClipping();
}

// Depth decides what is tested: UpdateClipping enters at level 2, so a maxDepth of 2 switches only
// those objects, and 3 includes their children too. Each step down adds one.
void ScrollRectClippingHelper::Walk(engine::SceneObject* object, int depth, const engine::Rect& view, bool reset) {
  if (depth > startingDepth) {
    if (reset) {
      if (!object->isActive()) object->SetActive(true);
    } else if (engine::RectTransform* rt = engine::RectTransform::Of(object)) {
      const engine::Rect r = Vorl::Utils::Extensions::GetWorldRect(rt);
      // The comparisons are strict, so touching is not overlapping: an element ending at 100
      // against a view starting at 100 fails 100 > 100 and is switched off.
      const bool overlaps = r.xMin() < view.xMax() && r.xMax() > view.xMin() && r.yMin() < view.yMax() && r.yMax() > view.yMin();
      if (object->isActive() != overlaps) object->SetActive(overlaps);
    }
  }
  if (depth >= maxDepth) return;
  // An object with its own helper is still switched as a whole, but its content is left to that
  // helper; otherwise two viewports would fight over the same children.
  if (depth > startingDepth && object->FindComponent<ScrollRectClippingHelper>()) return;
  for (engine::SceneObject* child : object->children()) Walk(child, depth + 1, view, reset);
}

// ---- sizers

float VerticalContentSizerFixer::offsetSize() const {
  // The result may be negative: a stored 10 becomes -34 on such a phone, and the page ends up
  // shorter than the viewport.
  return Vorl::Utils::SystemInfoEx::IsIPhoneX() ? _offsetSize - 44.0f : _offsetSize;
}

void VerticalContentSizer::OnCreated() { _scrollRect = sceneObject()->FindComponent<engine::ScrollPane>(); }

void VerticalContentSizer::Start() {
  if (!_scrollRect) return;
  const float h = _scrollRect->viewportSize().y;
  engine::RectTransform* content = _scrollRect->content();
  if (!content) return;
  for (engine::SceneObject* child : ContentChildren(_scrollRect)) {
    engine::RectTransform* rt = engine::RectTransform::Of(child);
    if (!rt) continue;
    auto* fixer = child->FindComponent<VerticalContentSizerFixer>();
    rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, h + (fixer ? fixer->offsetSize() : 0.0f));
  }
  // The content keeps its width and takes the bare viewport height, without the offsets that
  // fixers added to single pages.
  _scrollRect->SetContentSize({_scrollRect->contentSize().x, h});
}

void VerticalScrollSizerByContent::OnCreated() {
  _scrollRect = sceneObject()->FindComponent<engine::ScrollPane>();
  if (!_horizontalPager) return;
  auto self = weak<VerticalScrollSizerByContent>();
  _token = _horizontalPager->onPageChanged.Add([self](const int& page) {
    if (auto* s = self.get()) s->PageChanged(page);
  });
}

void VerticalScrollSizerByContent::OnDestroying() {
  if (_horizontalPager) _horizontalPager->onPageChanged.RemoveRegistration(_token);
}

void VerticalScrollSizerByContent::PageChanged(int page) {
  engine::RectTransform* content = _scrollRect ? _scrollRect->content() : nullptr;
  if (!content) return;
  int i = 0;
  // Pages are numbered by their order among the content's children, so a page number outside that
  // range hides them all. Fit comes afterwards because it measures the content with the new page
  // switched on.
  for (engine::SceneObject* child : ContentChildren(_scrollRect)) child->SetActive(i++ == page);
  Fit();
}

void VerticalScrollSizerByContent::Fit() {
  engine::RectTransform* content = _scrollRect ? _scrollRect->content() : nullptr;
  if (!content) return;
  _pageHeight = content->height();
  _scrollRect->rectTransform()->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, _pageHeight);
}

void ContentOptimizer::EnableAllLayouts(bool enable) {
  std::vector<engine::LayoutGroup*> groups;
  sceneObject()->FindComponentsInChildren(groups);
  for (auto* g : groups) g->SetEnabled(enable);
}

int AdaptiveEventSystemDragThreshold::Threshold(float dpi, float inches, int minPixels) {
  // Rounds up, then applies the floor: 320 dpi at 0.12 inches is 38.4 and gives 39, while a
  // reported dpi of 0 gives minPixels.
  return std::max(static_cast<int>(std::ceil(dpi * inches)), minPixels);
}

void AdaptiveEventSystemDragThreshold::OnCreated() {
  const float dpi = engine::Ui::screenDpi();
  Vorl::Logg::Log("DPI: " + std::to_string(dpi));
  // Worked out on creation only; changing the two public fields later does not alter _pixels.
  _pixels = Threshold(dpi, dragThresholdInInches, minDragThresholdInPixels);
}

}  // namespace Vorl::Widgets

namespace {
[[maybe_unused]] const bool kScrollUtilitiesRegistered = [] {
  using namespace Vorl::Widgets;
  engine::ComponentRegistry::Register<ScrollRectClippingHelper>("ScrollRectClippingHelper");
  engine::ComponentRegistry::Register<VerticalContentSizer>("VerticalContentSizer");
  engine::ComponentRegistry::Register<VerticalContentSizerFixer>("VerticalContentSizerFixer");
  engine::ComponentRegistry::Register<ContentOptimizer>("ContentOptimizer");
  return true;
}();
}  // namespace
