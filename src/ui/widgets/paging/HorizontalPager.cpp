/*
 * Moves a scroll area between pages or elements, by finger, arrow button, tab or timer, and slides
 * a group of pages without a scroll area. A drag's start records the content position and time;
 * its release turns position and speed into an index, raises the change event and stores a target
 * x, which the per-frame update then eases the content towards. Layout has to run before any of
 * this gives useful results, since it measures the width and count that the index arithmetic uses.
 * The timed scroller drives a pager through the pager's own scroll call and pauses while the user
 * drags.
 */
#include "ui/widgets/paging/HorizontalPager.h"

#include <algorithm>
#include <cmath>

#include "core/reactive/CoroutinesHost.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "core/utils/log/Logg.h"
#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiLayout.h"
#include "ui/widgets/paging/PageIndexViews.h"
#include "ui/widgets/paging/Tabs.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredParts.h"

using Merovint::Utils::CoroutinesHost;

namespace Vorl::Widgets {
namespace {

// The step arrows beside a pager's scroll area.
struct PagerArrows : UI::DeclaredParts {
  VORL_OPTIONAL_PART(engine::Button, nextButton);
  VORL_OPTIONAL_PART(engine::Button, prevButton);
};


// Drag speeds are measured on the engine's unscaled clock, so a hand-stepped test and a paused
// game see the same swipe as the player's finger made.
double NowMs() { return engine::Time::unscaledTime() * 1000.0; }

// nearbyint follows the current rounding mode, which by default sends halves to the even
// neighbour: 1.5 and 2.5 both give 2.
int RoundHalfEven(float v) { return static_cast<int>(std::nearbyint(v)); }

// Accepts null, because either arrow may be absent.
void SetButtonShown(engine::Button* b, bool shown) {
  if (b) b->sceneObject()->SetActive(shown);
}

// The previous and next buttons move one place from the current one, each as its button's only
// listener.
template <class T>
void BindStepButtons(engine::Button* prev, engine::Button* next, engine::Weak<T> self, int (T::*current)() const,
                     void (T::*update)(int), void (T::*scrollTo)(int)) {
  // The stepped index is not clamped here. From place 0 the previous button passes -1 to update,
  // and scrollTo then clamps it and refreshes the arrows again, so scrollTo has to come second.
  for (const auto& [button, step] : {std::pair{prev, -1}, std::pair{next, 1}}) {
    if (!button) continue;
    button->onClick.RemoveAllListeners();
    // step is a structured binding, which C++17 does not let a lambda capture by name, so it is
    // copied into by. The weak self lets a click that arrives after the widget is gone do nothing.
    button->onClick.AddListener([self, current, update, scrollTo, by = step] {
      if (auto* p = self.get()) {
        const int place = (p->*current)() + by;
        (p->*update)(place);
        (p->*scrollTo)(place);
      }
    });
  }
}

}  // namespace

// ---- HorizontalPager

int HorizontalPager::PageIndex(float contentX, float pageWidth) {
  // Before the first layout the width is 0; returning page 0 avoids the division.
  if (pageWidth <= 0) return 0;
  // Content moves left as pages advance, so its x is negative and the sign is flipped. With a
  // width of 100, x = -130 gives page 1 and x = -170 gives page 2; the halfway points -150 and
  // -250 both give page 2.
  return -RoundHalfEven(contentX / pageWidth);
}

// A fast, short drag moves one page from where it started, even if it covered less than half a
// page; any other drag settles on the nearest page. With width 100, start -100 and position -130,
// a speed of -1.5 against a threshold of 1 gives page 2, while a speed of -0.2 gives page 1.
// Negative speed means the content moved left, towards higher pages.
int HorizontalPager::SnapPage(float position, float start, float speed, float pageWidth, int pageCount, float threshold) {
  // With no pages the last index is held at 0, so the clamp below keeps a valid range.
  const int last = std::max(pageCount - 1, 0);
  if (std::abs(speed) >= threshold && std::abs(position - start) <= pageWidth) {
    const int from = PageIndex(start, pageWidth);
    return speed < 0 ? std::min(from + 1, last) : std::max(from - 1, 0);
  }
  return std::clamp(PageIndex(position, pageWidth), 0, last);
}

void HorizontalPager::OnCreated() {
  ResolveParts();
  _scrollRect = sceneObject()->FindComponent<engine::ScrollPane>();
  if (_scrollRect) {
    const engine::Vector2 size = _scrollRect->viewportSize();
    _pageWidth = size.x;
    _pageHeight = size.y;
    auto self = weak<HorizontalPager>();
    _scrollTokens.push_back(_scrollRect->onBeginDrag.AddListener([self] {
      if (auto* p = self.get()) p->OnBeginDrag();
    }));
    _scrollTokens.push_back(_scrollRect->onEndDrag.AddListener([self] {
      if (auto* p = self.get()) p->OnEndDrag();
    }));
    // Value changes outside a drag are ignored, so the easing in Update is cancelled by the finger
    // and not by other movement of the content.
    _scrollTokens.push_back(_scrollRect->onValueChanged.AddListener([self](engine::Vector2) {
      if (auto* p = self.get(); p && p->_isDragging) p->OnDrag();
    }));
  }
}

void HorizontalPager::ResolveParts() {
  // The arrows and the indicator sit beside the scroll area, not on its moving content; a prefab
  // makes the indicator's component after the pager's, so this runs again on the first frame.
  engine::SceneObject* around = sceneObject()->parent() ? sceneObject()->parent() : sceneObject();
  // Fills only the gaps: an arrow or indicator that was already assigned stays, which also makes
  // repeated calls harmless.
  if (!nextButton || !prevButton) {
    PagerArrows arrows;
    arrows.BindDeclaredParts(engine::TemplateParts(around));
    if (!nextButton) nextButton = arrows.nextButton;
    if (!prevButton) prevButton = arrows.prevButton;
  }
  if (!pageIndexView) pageIndexView = around->FindComponentInChildren<IPagerIndexView>(true);
}

void HorizontalPager::OnDestroying() {
  // The clipping routine runs on CoroutinesHost and not on this component, so it has to be stopped
  // explicitly.
  CoroutinesHost::StopCoroutine(_clippingRoutine);
  if (_scrollRect) {
    for (int t : _scrollTokens) {
      _scrollRect->onBeginDrag.RemoveListener(t);
      _scrollRect->onEndDrag.RemoveListener(t);
      _scrollRect->onValueChanged.RemoveListener(t);
    }
    _scrollRect->onValueChanged.RemoveListener(_clippingToken);
  }
}

// Average speed since the drag began, in layout units per millisecond, not the speed at the moment
// of release. Before any drag _startTime is -1e9, which makes the elapsed time huge and the speed
// practically zero.
double HorizontalPager::Speed(float x) const {
  // The floor of a thousandth of a millisecond prevents a division by zero when the drag starts
  // and is read at the same clock time.
  const double elapsed = std::max(NowMs() - _startTime, 1e-3);
  return (x - _startPosition.x) / elapsed;
}

// Derived from the content's present position, not stored, so during an easing it can still report
// the page being left. The clock also keeps running after a release: 150 units in 100 ms counts as
// a swipe at 1.5, but 250 units after 300 ms is about 0.83, and with a threshold of 1 the nearest
// page is used instead.
int HorizontalPager::currentPage() const {
  if (!_scrollRect) return 0;
  const float x = _scrollRect->contentPosition().x;
  return SnapPage(x, _startPosition.x, static_cast<float>(Speed(x)), _pageWidth, _pageCount, velocityThreshold);
}

void HorizontalPager::SetCurrentPage(int page) {
  // Start would otherwise jump to the default page and override a page chosen before it ran.
  defaultPosition = DefaultPosition::Unused;
  if (pageIndexView) pageIndexView->SetCurrentPage(page);
  ScrollTo(page);
}

// Out-of-range indexes are clamped, and an empty pager uses 0. Listeners are told even when the
// page is unchanged, and before the content has moved.
void HorizontalPager::ScrollTo(int pageIdx) {
  if (pageIdx < 0) pageIdx = 0;
  else if (pageIdx > _pageCount - 1) pageIdx = std::max(_pageCount - 1, 0);
  if (pageIndexView) pageIndexView->SetCurrentPage(pageIdx);
  onPageChanged.Invoke(pageIdx);
  UpdateButtons(pageIdx);
  // Page 2 at a width of 300 puts the content at x = -600.
  StartLerp(-_pageWidth * static_cast<float>(pageIdx));
}

void HorizontalPager::StartLerp(float x) {
  if (!_scrollRect) return;
  _lerpValue = {x, _scrollRect->contentPosition().y};
  _shouldLerp = true;
}

void HorizontalPager::OnBeginDrag() {
  if (!_scrollRect) return;
  // SnapPage and Speed both measure from this point, so position and time must be taken together.
  _startPosition = _scrollRect->contentPosition();
  _startTime = NowMs();
  _isDragging = true;
}

// Drops the pending target so that Update does not pull the content away from the finger.
void HorizontalPager::OnDrag() { _shouldLerp = false; }

void HorizontalPager::OnEndDrag() {
  if (!_scrollRect) return;
  const float x = _scrollRect->contentPosition().x;
  const int page = SnapPage(x, _startPosition.x, static_cast<float>(Speed(x)), _pageWidth, _pageCount, velocityThreshold);
  if (pageIndexView) pageIndexView->SetCurrentPage(page);
  // Listeners run before the target is set below, so a listener that calls ScrollTo here has its
  // target replaced by this page's.
  onPageChanged.Invoke(page);
  UpdateButtons(page);
  StartLerp(-_pageWidth * static_cast<float>(page));
  _isDragging = false;
  // Clears the leftover drag velocity, which would otherwise compete with the easing towards the
  // page.
  _scrollRect->SetVelocity({});
}

void HorizontalPager::Update() {
  if (!_shouldLerp || !_scrollRect) return;
  // The fraction of the remaining distance covered this frame. At the default 7.5 and a 0.02 s
  // frame it is 0.15, so 300 units away the content moves 45, then 15% of what is left. The clamp
  // stops a long frame from overshooting.
  const float t = std::clamp(lerpCoefficient * engine::Time::deltaTime(), 0.0f, 1.0f);
  const engine::Vector2 p = _scrollRect->contentPosition();
  const engine::Vector2 next = engine::Vector2::Lerp(p, _lerpValue, t);
  const float dx = next.x - _lerpValue.x, dy = next.y - _lerpValue.y;
  // Easing by fractions only approaches the target, so once the next position is close enough the
  // content is placed exactly on it and isSnapping turns false.
  if (std::sqrt(dx * dx + dy * dy) < lerpDistanceEpsilon) {
    _scrollRect->SetContentPosition(_lerpValue);
    _scrollRect->SetVelocity({});
    _shouldLerp = false;
  } else {
    _scrollRect->SetContentPosition(next);
  }
}

void HorizontalPager::InitButtons() {
  BindStepButtons(prevButton, nextButton, weak<HorizontalPager>(), &HorizontalPager::currentPage,
                  &HorizontalPager::UpdateButtons, &HorizontalPager::ScrollTo);
}

void HorizontalPager::UpdateButtons(int page) {
  SetButtonShown(prevButton, page > 0);
  // The next arrow is hidden on the last page and also when there are no pages, where the first
  // test alone would show it.
  SetButtonShown(nextButton, _pageCount != page + 1 && _pageCount > 0);
}

// Places the pages side by side, each as wide as the viewport, and refreshes the width and count
// that the snapping relies on. With visibleOnly, inactive pages take no slot and are not counted,
// so the active ones close up without gaps.
void HorizontalPager::Layout(bool visibleOnly) {
  if (!_scrollRect) return;
  if (visibleOnly) Vorl::Logg::Log("[HorizontalPager] Update visible pages layout");
  const engine::Vector2 view = _scrollRect->viewportSize();
  _pageWidth = view.x;
  _pageHeight = view.y;
  engine::RectTransform* content = _scrollRect->content();
  if (!content) return;
  int count = 0;
  // Without verticalFitter this starts at the content's present height and can only grow to the
  // tallest page, so a layout never makes the content shorter.
  float contentHeight = verticalFitter ? _pageHeight : content->height();
  for (engine::SceneObject* child : ContentChildren(_scrollRect)) {
    if (visibleOnly && !child->isActive()) continue;
    engine::RectTransform* rt = engine::RectTransform::Of(child);
    if (!rt) continue;
    // The horizontal anchors and pivot go to the left edge first, so that the x set below is the
    // distance of the page's left edge from the content's. At a width of 300 the pages land at 0,
    // 300 and 600.
    rt->SetAnchorMin({0, rt->anchorMin().y});
    rt->SetAnchorMax({0, rt->anchorMax().y});
    rt->SetPivot({0, rt->pivot().y});
    rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, _pageWidth);
    const float h = verticalFitter ? _pageHeight : rt->height();
    rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, h);
    rt->SetAnchoredPosition({_pageWidth * static_cast<float>(count), rt->anchoredPosition().y});
    if (!verticalFitter) contentHeight = std::max(contentHeight, h);
    ++count;
  }
  _pageCount = count;
  // An empty pager still gets content one page wide.
  _scrollRect->SetContentSize({_pageWidth * static_cast<float>(std::max(count, 1)), contentHeight});
  if (pageIndexView) {
    // The count is given before the current page, so the indicator has its pages when one of them
    // is selected.
    pageIndexView->SetPagesCount(_pageCount);
    pageIndexView->SetCurrentPage(currentPage());
  }
}

void HorizontalPager::UpdatePagesLayout() { Layout(false); }
void HorizontalPager::UpdateVisiblePagesLayout() { Layout(true); }

// Deactivates pages that lie outside the viewport and reactivates those that enter it, by
// comparing world rectangles.
void HorizontalPager::UpdateClipping() {
  if (!_scrollRect) return;
  engine::RectTransform* content = _scrollRect->content();
  if (!content) return;
  const engine::Rect view = Vorl::Utils::Extensions::GetWorldRect(_scrollRect->rectTransform());
  for (engine::SceneObject* child : ContentChildren(_scrollRect)) {
    engine::RectTransform* rt = engine::RectTransform::Of(child);
    if (!rt) continue;
    const engine::Rect r = Vorl::Utils::Extensions::GetWorldRect(rt);
    // The 0.01 margin makes pages that merely touch the edge count as outside. With a view from 0
    // to 300, the neighbour starting at 300 fails the test 300 < 299.99 and is hidden.
    const bool visible = r.xMax() > view.xMin() + 0.01f && r.xMin() < view.xMax() - 0.01f &&
                         r.yMax() > view.yMin() + 0.01f && r.yMin() < view.yMax() - 0.01f;
    // SetActive is called only on a change, as this runs on each scroll movement.
    if (child->isActive() != visible) child->SetActive(visible);
  }
}

void HorizontalPager::Start() {
  if (!pageIndexView) {
    ResolveParts();
    // The indicator was found late, so an earlier OnShown had nothing to subscribe to. Replaying
    // hide and show connects its press event and passes it the page count.
    if (pageIndexView) {
      OnHidden();
      OnShown();
    }
  }
  // The arrows step the pages also where the owner keeps the page it opens on to itself.
  InitButtons();
  if (defaultPosition != DefaultPosition::Unused) {
    const int page = defaultPosition == DefaultPosition::First ? 0 : std::max(_pageCount - 1, 0);
    if (pageIndexView) pageIndexView->SetCurrentPage(page);
    onPageChanged.Invoke(page);
    UpdateButtons(page);
    // The opening page is set directly, without easing, so the pager does not visibly slide to it.
    if (_scrollRect) _scrollRect->SetContentPosition({-_pageWidth * static_cast<float>(page), _scrollRect->contentPosition().y});
  } else {
    UpdateButtons(currentPage());
  }
  _clippingRoutine = CoroutinesHost::StartCoroutine(ClippingActivation());
}

engine::Routine HorizontalPager::ClippingActivation() {
  // Taken before the wait, because the pager may be destroyed during it; self must be tested
  // before any member is read.
  auto self = weak<HorizontalPager>();
  co_await engine::WaitSeconds(0.1);
  if (!self || !enableClipping || !_scrollRect) co_return;
  // Removing the previous registration first keeps a single clipping listener.
  _scrollRect->onValueChanged.RemoveListener(_clippingToken);
  _clippingToken = _scrollRect->onValueChanged.AddListener([self](engine::Vector2) {
    if (auto* p = self.get()) p->UpdateClipping();
  });
  UpdateClipping();
}

void HorizontalPager::OnTogglePressed(int page) {
  // A press on the page already shown raises no change event and starts no easing.
  if (page != currentPage()) SetCurrentPage(page);
}

void HorizontalPager::OnShown() {
  Layout(isUpdateVisible);
  auto self = weak<HorizontalPager>();
  auto handler = [self](const int& page) {
    if (auto* p = self.get()) p->OnTogglePressed(page);
  };
  // One token serves both indicator kinds because at most one branch subscribes. OnHidden repeats
  // the same casts, so pageIndexView has to stay the same between the two calls for the token to
  // reach its own event.
  if (auto* panel = dynamic_cast<PagerTogglePanel*>(pageIndexView)) _toggleToken = panel->onTogglePressed.Add(handler);
  else if (auto* tabs = dynamic_cast<TabChanger*>(pageIndexView)) _toggleToken = tabs->onTabChanged.Add(handler);
  if (_isNeedDelayedUpdateLayout) StartRoutine(DelayedLayout());
}

engine::Routine HorizontalPager::DelayedLayout() {
  // Lays out again one frame later, so a viewport size that changed during the first frame is
  // picked up.
  co_await engine::NextFrame();
  Layout(isUpdateVisible);
}

void HorizontalPager::OnHidden() {
  if (auto* panel = dynamic_cast<PagerTogglePanel*>(pageIndexView)) panel->onTogglePressed.RemoveRegistration(_toggleToken);
  else if (auto* tabs = dynamic_cast<TabChanger*>(pageIndexView)) tabs->onTabChanged.RemoveRegistration(_toggleToken);
  _toggleToken = 0;
}

// ---- HorizontalScroller

// The elements are the content's children, or, where the content holds a row that lays them out
// (a template's row inside its scroll area), that row's.
std::vector<engine::SceneObject*> HorizontalScroller::Elements(engine::LayoutGroup** row) const {
  // A layout group on the content itself wins. Otherwise the first active child that has one
  // supplies the elements, and the content's other children are ignored. With no group at all, the
  // content's direct children are returned and row receives null.
  std::vector<engine::SceneObject*> children = ContentChildren(_scrollRect);
  engine::LayoutGroup* group = nullptr;
  if (engine::RectTransform* content = _scrollRect ? _scrollRect->content() : nullptr)
    group = content->sceneObject()->FindComponent<engine::LayoutGroup>();
  if (!group)
    for (engine::SceneObject* child : children)
      if (child->isActive() && (group = child->FindComponent<engine::LayoutGroup>())) {
        children = child->children();
        break;
      }
  if (row) *row = group;
  return children;
}

void HorizontalScroller::OnCreated() {
  _scrollRect = sceneObject()->FindComponent<engine::ScrollPane>();
  if (!_scrollRect) return;
  engine::LayoutGroup* row = nullptr;
  (void)Elements(&row);
  if (row) _spacing = row->spacing();
  auto self = weak<HorizontalScroller>();
  _scrollRect->onBeginDrag.AddListener([self] {
    if (auto* s = self.get()) s->OnBeginDrag();
  });
  _scrollRect->onEndDrag.AddListener([self] {
    if (auto* s = self.get()) s->OnEndDrag();
  });
}

int HorizontalScroller::MaxIndex() const {
  // The first index of the last full window: 5 elements with maxElementsCount 3 give 2. With 3 or
  // fewer it is 0.
  return buttonForm ? _elementsCount : std::max(_elementsCount - maxElementsCount, 0);
}

void HorizontalScroller::UpdatePagesLayout() {
  if (!_scrollRect) return;
  engine::RectTransform* content = _scrollRect->content();
  if (!content) return;
  int count = 0;
  engine::RectTransform* first = nullptr;
  engine::RectTransform* last = nullptr;
  engine::LayoutGroup* row = nullptr;
  const std::vector<engine::SceneObject*> elements = Elements(&row);
  if (row) _spacing = row->spacing();
  for (engine::SceneObject* child : elements) {
    // Also recorded for inactive children, so that when none is active a width can still be
    // measured from the last one.
    last = engine::RectTransform::Of(child);
    if (!child->isActive()) continue;
    if (!first) first = last;
    ++count;
  }
  _elementsCount = count;
  engine::RectTransform* measured = first ? first : last;
  _elementWidth = measured ? measured->width() : 0;
  // Each element brings one spacing, but the last needs none after it: 4 elements of 100 with
  // spacing 10 give 4 * 110 - 10 = 430. With no elements the result would be -10, hence the floor
  // at 0.
  _scrollRect->SetContentSize({std::max(Step() * static_cast<float>(count) - _spacing, 0.0f), _scrollRect->viewportSize().y});
  if (!buttonForm) _scrollRect->SetAxes(count > maxElementsCount, false);
  // Comes last because currentElement needs the new count, width and spacing.
  UpdateButtons(currentElement());
}

void HorizontalScroller::OnShown() { UpdatePagesLayout(); }

void HorizontalScroller::Start() {
  onPageChanged.Invoke(0);
  BindStepButtons(prevButton, nextButton, weak<HorizontalScroller>(), &HorizontalScroller::currentElement,
                  &HorizontalScroller::UpdateButtons, &HorizontalScroller::ScrollTo);
  UpdateButtons(0);
}

// Chooses as HorizontalPager::SnapPage does, but in steps of one element plus its spacing, and
// with MaxIndex as the upper limit.
int HorizontalScroller::currentElement() const {
  if (!_scrollRect) return 0;
  const float x = _scrollRect->contentPosition().x;
  const double elapsed = std::max(NowMs() - _startTime, 1e-3);
  const float speed = static_cast<float>((x - _startPosition.x) / elapsed);
  const float step = Step();
  const int max = MaxIndex();
  if (std::abs(speed) >= velocityThreshold && std::abs(x - _startPosition.x) <= step) {
    const int from = HorizontalPager::PageIndex(_startPosition.x, step);
    return speed < 0 ? std::min(from + 1, max) : std::max(from - 1, 0);
  }
  return std::clamp(HorizontalPager::PageIndex(x, step), 0, max);
}

void HorizontalScroller::ScrollTo(int elementIdx) {
  elementIdx = std::clamp(elementIdx, 0, std::max(_elementsCount, 0));
  onPageChanged.Invoke(elementIdx);
  UpdateButtons(elementIdx);
  StartLerp(-Step() * static_cast<float>(elementIdx));
}

void HorizontalScroller::UpdateButtons(int index) {
  if (buttonForm) {
    SetButtonShown(prevButton, index > 0);
    SetButtonShown(nextButton, _elementsCount != index + 1);
    return;
  }
  // When everything fits there is nothing to scroll to and both arrows are hidden. With 5 elements
  // and a window of 3, the previous arrow is hidden at index 0 and the next one at index 2.
  const bool scrolls = _elementsCount > maxElementsCount;
  SetButtonShown(prevButton, index >= 1 && scrolls);
  SetButtonShown(nextButton, index != _elementsCount - maxElementsCount && scrolls);
}

void HorizontalScroller::StartLerp(float x) {
  if (!_scrollRect) return;
  _lerpValue = {x, _scrollRect->contentPosition().y};
  _shouldLerp = true;
}

void HorizontalScroller::OnBeginDrag() {
  // A row that fits its window does not respond to drags; the handlers below make the same test so
  // that a release never acts on a start that was not recorded.
  if (!_scrollRect || (!buttonForm && _elementsCount <= maxElementsCount)) return;
  _startPosition = _scrollRect->contentPosition();
  _startTime = NowMs();
}

void HorizontalScroller::OnDrag() {
  if (!buttonForm && _elementsCount <= maxElementsCount) return;
  _shouldLerp = false;
}

void HorizontalScroller::OnEndDrag() {
  if (!_scrollRect || (!buttonForm && _elementsCount <= maxElementsCount)) return;
  const int index = currentElement();
  onPageChanged.Invoke(index);
  UpdateButtons(index);
  StartLerp(-Step() * static_cast<float>(index));
  _scrollRect->SetVelocity({});
}

void HorizontalScroller::Update() {
  if (!_shouldLerp || !_scrollRect) return;
  // The same easing as the pager's: a clamped fraction of the remaining distance per frame, ending
  // with an exact placement.
  const float t = std::clamp(lerpCoefficient * engine::Time::deltaTime(), 0.0f, 1.0f);
  const engine::Vector2 next = engine::Vector2::Lerp(_scrollRect->contentPosition(), _lerpValue, t);
  const float dx = next.x - _lerpValue.x, dy = next.y - _lerpValue.y;
  if (std::sqrt(dx * dx + dy * dy) < lerpDistanceEpsilon) {
    _scrollRect->SetContentPosition(_lerpValue);
    _scrollRect->SetVelocity({});
    _shouldLerp = false;
  } else {
    _scrollRect->SetContentPosition(next);
  }
}

// ---- PagerAutoScroller

void PagerAutoScroller::OnShown() {
  StartTicking();
  if (!_pager) return;
  auto self = weak<PagerAutoScroller>();
  _pageToken = _pager->onPageChanged.Add([self](const int& page) {
    auto* s = self.get();
    // Starting a drag clears _isAutoScrollActive, so the page change raised on release is reported
    // as manual, while the timer's own calls are filtered out.
    if (s && !s->_isAutoScrollActive) s->onPageChangedManually.Invoke(page);
  });
  if (engine::ScrollPane* rect = _pager->scrollRect()) {
    _beginToken = rect->onBeginDrag.AddListener([self] {
      if (auto* s = self.get()) s->OnPointerDown();
    });
    _endToken = rect->onEndDrag.AddListener([self] {
      if (auto* s = self.get()) s->OnPointerUp();
    });
  }
}

void PagerAutoScroller::OnHidden() {
  StopTicking();
  if (!_pager) return;
  _pager->onPageChanged.RemoveRegistration(_pageToken);
  if (engine::ScrollPane* rect = _pager->scrollRect()) {
    rect->onBeginDrag.RemoveListener(_beginToken);
    rect->onEndDrag.RemoveListener(_endToken);
  }
}

void PagerAutoScroller::StartTicking() {
  if (!_pager) return;
  // Counting resumes from the page the user left the pager on, and a full interval passes before
  // the next scroll.
  _scrollToIndex = _pager->currentPage();
  // Stopping the old routine first prevents two timers from driving the same pager.
  CoroutinesHost::StopCoroutine(_activeRoutine);
  _activeRoutine = CoroutinesHost::StartCoroutine(Tick());
}

void PagerAutoScroller::StopTicking() {
  _isAutoScrollActive = false;
  CoroutinesHost::StopCoroutine(_activeRoutine);
  _activeRoutine = {};
}

engine::Routine PagerAutoScroller::Tick() {
  auto self = weak<PagerAutoScroller>();
  // With 3 pages, starting on page 0, the calls go to 0, 1, 2 and then 0 again. The wrap is
  // decided by the pager's actual page, and the step by the counter.
  while (true) {
    co_await engine::WaitSeconds(_scrollInterval);
    if (!self || !_pager) co_return;
    // Set before ScrollTo, which raises onPageChanged from inside the call.
    _isAutoScrollActive = true;
    if (_pager->currentPage() >= _pager->pagesCount() - 1) _scrollToIndex = 0;
    _pager->ScrollTo(_scrollToIndex);
    ++_scrollToIndex;
  }
}

void PagerAutoScroller::OnPointerDown() { StopTicking(); }
void PagerAutoScroller::OnPointerUp() { StartTicking(); }

// ---- LineGroup

void LineGroup::Initialize() {
  if (!_groupRect) _groupRect = engine::RectTransform::Of(sceneObject());
  if (!_layout) _layout = sceneObject()->FindComponent<engine::LayoutElement>();
  // Rebuilt from scratch, so it can be called again after the children change.
  _pages.clear();
  if (!_groupRect) return;
  int i = 0;
  for (engine::SceneObject* child : sceneObject()->children()) {
    engine::RectTransform* rt = engine::RectTransform::Of(child);
    if (!rt) continue;
    _pages.push_back(rt);
    // i advances only for children that have a rectangle, so the others leave no gap in the row.
    rt->SetAnchoredPosition({_groupRect->width() * static_cast<float>(i++), rt->anchoredPosition().y});
  }
}

void LineGroup::SetPage(unsigned id) {
  // An unknown id leaves the current page as it is. Before Initialize has filled _pages, this
  // applies to any id.
  if (id < _pages.size()) _currentPage = id;
}

void LineGroup::Update() {
  if (!_groupRect || _pages.empty()) return;
  const float dt = engine::Time::deltaTime();
  const float swap = std::clamp(dt * _swapSpeed, 0.0f, 1.0f);
  for (size_t i = 0; i < _pages.size(); ++i) {
    engine::RectTransform* page = _pages[i];
    // Both values become floats before the subtraction; as unsigned numbers, 0 - 1 would wrap to a
    // huge value. With width 300 and page 1 selected, the targets are -300, 0 and 300.
    const float target = _groupRect->width() * (static_cast<float>(i) - static_cast<float>(_currentPage));
    const engine::Vector2 p = page->anchoredPosition();
    // Movement stops once the rest is no larger than dt * _swapSpeed, so a page may settle
    // slightly off its target.
    if (std::abs(target - p.x) > dt * _swapSpeed) page->SetAnchoredPosition({p.x + (target - p.x) * swap, p.y});
  }
  // The index is limited again because a later Initialize may have left fewer pages than
  // _currentPage expects.
  engine::RectTransform* current = _pages[std::min<size_t>(_currentPage, _pages.size() - 1)];
  // A selected page that is inactive shrinks the group towards zero height.
  const float targetHeight = current->sceneObject()->isActiveInTree() ? current->height() : 0.0f;
  const float h = _groupRect->height();
  if (std::abs(h - targetHeight) > dt * _resizeSpeed) {
    const float next = h + (targetHeight - h) * std::clamp(dt * _resizeSpeed, 0.0f, 1.0f);
    _groupRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, next);
    // The layout element gets the same height, so a parent that arranges by preferred height
    // follows the animation.
    if (_layout) _layout->SetPreferredHeight(next);
  }
}

}  // namespace Vorl::Widgets

namespace {
// The lambda runs during static initialisation, so the component names are registered without an
// explicit call.
[[maybe_unused]] const bool kHorizontalPagerRegistered = [] {
  using namespace Vorl::Widgets;
  engine::ComponentRegistry::Register<HorizontalPager>("HorizontalPager");
  engine::ComponentRegistry::Register<HorizontalScroller>("HorizontalScroller");
  engine::ComponentRegistry::Register<HorizontalButtonScroller>("HorizontalButtonScroller");
  engine::ComponentRegistry::Register<PagerAutoScroller>("PagerAutoScroller");
  engine::ComponentRegistry::Register<LineGroup>("LineGroup");
  return true;
}();
}  // namespace
