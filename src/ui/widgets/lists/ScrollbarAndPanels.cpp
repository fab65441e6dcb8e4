/*
 * Drives a scroll view's thin bar, jumps a choice list to the selected control, and slides a menu
 * panel in and out. The bar works on two paths: a scroll event shows it and starts a coroutine
 * that hides it once the content rests, while Update eases the handle towards a size and place
 * computed from the scroll view. A panel keeps one tween for both directions, and its subclass
 * changes only the end points.
 */
#include "ui/widgets/lists/ScrollbarAndPanels.h"

#include <algorithm>
#include <cmath>

#include "core/reactive/CoroutinesHost.h"
#include "engine/loop/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiLayout.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::RectTransform);

namespace Vorl::Widgets {

float VerticalScrollbar::HandleHeight(float viewport, float maxContent) {
  if (maxContent <= 0) return viewport;
  // The handle takes the share of the viewport that the viewport takes of the content: 400 of 1600
  // gives 400 / 1600 * 400 = 100. Content of 200 would give 800 and is capped at 400.
  return std::min(std::abs(viewport / maxContent * viewport), viewport);
}

float VerticalScrollbar::PositionRatio(float contentY, float maxContent, float viewport) {
  const float span = std::abs(maxContent - viewport);
  // With viewport 400 and content 1600 the span is 1200, so a content offset of 300 gives 0.25.
  // Equal heights would divide by zero, hence the fixed 1.
  return span == 0 ? 1.0f : contentY / span;
}

void VerticalScrollbar::OnCreated() {
  if (!_scrollRect) _scrollRect = sceneObject()->FindComponentInChildren<engine::ScrollPane>(true);
  // A bar beside its scroll view follows the one next to it.
  if (!_scrollRect && sceneObject()->parent()) _scrollRect = sceneObject()->parent()->FindComponentInChildren<engine::ScrollPane>(true);
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _animator = sceneObject()->FindComponent<engine::Animator>();
  // Anchors and pivot go to the edge the handle starts from, so resizing keeps that edge in place
  // and Update can treat y = 0 as the start position.
  if (_handleRect) {
    const float y = direction == Direction::ToBottom ? 1.0f : 0.0f;
    _handleRect->SetAnchorMin({_handleRect->anchorMin().x, y});
    _handleRect->SetAnchorMax({_handleRect->anchorMax().x, y});
    _handleRect->SetPivot({_handleRect->pivot().x, y});
  }
  if (!_scrollRect) return;
  _viewportRect = engine::RectTransform::Of(_scrollRect->sceneObject());
  _contentRect = _scrollRect->content();
  _maxContentHeight = _scrollRect->contentSize().y;
  // The listener is held by the scroll view, so it keeps only a weak handle to the bar and checks
  // it on each event.
  auto self = weak<VerticalScrollbar>();
  _scrollRect->onValueChanged.AddListener([self](engine::Vector2) {
    VerticalScrollbar* bar = self.get();
    if (!bar) return;
    if (bar->_animator) bar->_animator->SetBool("Show", true);
    Merovint::Utils::CoroutinesHost::StartCoroutine(bar->HideWatcher());
  });
}

// Update only ever raises the stored maximum; call this after the content shrinks so that the
// handle is sized for the current height again.
void VerticalScrollbar::ResetBar() {
  if (_scrollRect) _maxContentHeight = _scrollRect->contentSize().y;
}

engine::Routine VerticalScrollbar::HideWatcher() {
  auto self = weak<VerticalScrollbar>();
  // The weak handle lives in the coroutine itself and is tested first after each wait, before a
  // member of the bar is touched.
  while (self && _scrollRect) {
    const engine::Vector2 v = _scrollRect->velocity();
    // Compares the squared speed, so the bar hides below a speed of 0.00001 without a square root.
    if (v.x * v.x + v.y * v.y < 1e-10f) {
      if (_animator) _animator->SetBool("Show", false);
      co_return;
    }
    co_await engine::WaitForFrameEnd();
  }
}

void VerticalScrollbar::Update() {
  if (!_scrollRect || !_handleRect) return;
  const float viewport = _viewportRect ? _viewportRect->height() : _scrollRect->viewportSize().y;
  const float content = _scrollRect->contentSize().y;
  _maxContentHeight = std::max(_maxContentHeight, content);
  const float target = HandleHeight(viewport, _maxContentHeight);
  const float dt = engine::Time::deltaTime();
  const float h = _handleRect->height();
  // Covers a fraction of the remaining gap: at dt 0.02 and speed 10 that is a fifth. The clamp to
  // 1 keeps a long frame from overshooting.
  _handleRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                         h + (target - h) * std::clamp(dt * speedOfHandleScale, 0.0f, 1.0f));
  const float l = PositionRatio(_scrollRect->contentPosition().y, _maxContentHeight, viewport);
  const float p = (viewport - _handleRect->height()) * l;
  // Moving down from the top edge is negative y: viewport 400, handle 100 and ratio 0.25 give p =
  // 75 and m = -75. The limit of 300 then keeps an overscrolled handle inside the viewport.
  float m = direction == Direction::ToBottom ? (p < 0 ? 0 : -p) : (p > 0 ? 0 : -p);
  const float limit = std::max(viewport - target, 0.0f);
  m = std::clamp(m, -limit, limit);
  const engine::Vector2 at = _handleRect->anchoredPosition();
  _handleRect->SetAnchoredPosition({at.x, at.y + (m - at.y) * std::clamp(dt * speedOfHandleMove, 0.0f, 1.0f)});
}

float ScrollRectAutoScroll::PositionFor(int index, int count) {
  // A single choice (count 1) has nowhere to scroll: the list stays at its top.
  if (count <= 1 || index < 0 || index >= count) return 1.0f;
  // Choices are spaced evenly by index, whatever their heights: index 2 of 5 gives 1 - 2 / 4 =
  // 0.5.
  return 1.0f - static_cast<float>(index) / static_cast<float>(count - 1);
}

void ScrollRectAutoScroll::OnCreated() {
  if (!m_ScrollRect) m_ScrollRect = sceneObject()->FindComponent<engine::ScrollPane>();
}

void ScrollRectAutoScroll::Start() {
  FillSelectables();
  ScrollToSelected(true);
}

void ScrollRectAutoScroll::FillSelectables() {
  if (!m_ScrollRect) return;
  // Both OnShown and Start fill the list, so it is emptied first to avoid duplicates that would
  // shift the indexes.
  m_Selectables.clear();
  for (engine::SceneObject* child : ContentChildren(m_ScrollRect)) child->FindComponentsInChildren(m_Selectables);
}

void ScrollRectAutoScroll::ScrollToSelected(bool quickScroll) {
  engine::SceneObject* selected = engine::EventSystem::currentSelectedSceneObject();
  auto* control = selected ? selected->FindComponent<engine::UiControl>() : nullptr;
  const auto at = std::find(m_Selectables.begin(), m_Selectables.end(), control);
  if (!control || at == m_Selectables.end() || !quickScroll || !m_ScrollRect) return;
  m_ScrollRect->SetNormalizedPosition(
      {0, PositionFor(static_cast<int>(at - m_Selectables.begin()), static_cast<int>(m_Selectables.size()))});
}

void SlidingMenuPanelBase::OnCreated() { _rt = engine::RectTransform::Of(sceneObject()); }

void SlidingMenuPanelBase::ShowBase(std::function<void()> onShowEnd) {
  if (!_rt) return;
  _tween.Kill();
  auto self = weak<SlidingMenuPanelBase>();
  // The height is read at each call, so a panel resized since its last slide still gets a matching
  // end point.
  _tween = engine::Tweens::MoveY(_rt, ShownY(_rt->height()), ANIM_DURATION)
               .SetEase(engine::Ease::OutExpo)
               .OnComplete([self, onShowEnd] {
                 auto* p = self.get();
                 if (!p) return;
                 p->_isHide = false;
                 if (p->_closeField) p->_closeField->SetActive(true);
                 if (onShowEnd) onShowEnd();
               });
}

void SlidingMenuPanelBase::HideBase(std::function<void()> onHideEnd) {
  if (_isHide || !_rt) return;
  // The close field goes off before the slide begins, whereas ShowBase turns it on only after its
  // slide has ended.
  if (_closeField) _closeField->SetActive(false);
  _tween.Kill();
  auto self = weak<SlidingMenuPanelBase>();
  _tween = engine::Tweens::MoveY(_rt, HiddenY(_rt->height()), ANIM_DURATION)
               .SetEase(engine::Ease::InExpo)
               .OnComplete([self, onHideEnd] {
                 auto* p = self.get();
                 if (!p) return;
                 p->_isHide = true;
                 if (onHideEnd) onHideEnd();
               });
}

}  // namespace Vorl::Widgets

namespace {
// The constant exists for its initializer, which registers the components during static
// initialization.
[[maybe_unused]] const bool kScrollbarAndPanelsRegistered = [] {
  using namespace Vorl::Widgets;
  engine::ComponentRegistry::Register<VerticalScrollbar>("VerticalScrollbar");
  engine::ComponentRegistry::Register<ScrollRectAutoScroll>("ScrollRectAutoScroll");
  engine::ComponentRegistry::Register<SlidingMenuPanelBase>("SlidingMenuPanelBase");
  engine::ComponentRegistry::Register<SlidingMenuPanelBaseInvert>("SlidingMenuPanelBaseInvert");
  return true;
}();
}  // namespace
