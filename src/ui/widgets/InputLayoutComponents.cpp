/*
 * Gathers four independent components for touch input and layout. The long-tap button, the
 * keyboard listener and the height resizer work from Update, comparing the current state with
 * values kept from earlier frames or from Start. The grid has no per-frame work and places its
 * items when Initialize is called. The listener and the resizer do nothing in Update until Start
 * has found the rectangles they need.
 */
#include "ui/widgets/InputLayoutComponents.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/utils/ui/ExtensionsLayout.h"
#include "engine/loop/Time.h"
#include "engine/ui/Input.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateValue.h"
#include "platform/SoftKeyboard.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiLayout.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/paging/HorizontalPager.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::RectTransform);

namespace Vorl::UI {

// ---- ButtonWithLongTap

void ButtonWithLongTap::OnLongTap() {
  // Marks the press as used up, so that OnPointerUp does not also count the release as a tap.
  _isHold = true;
  onLongTap.Invoke();
}

void ButtonWithLongTap::OnPointerDown(engine::Vector2 position) {
  // Stops a timer left from an earlier press, so that only one can fire.
  StopRoutine(_holdRoutine);
  _holdRoutine = StartRoutine(Hold());
  _isHold = false;
  _holdPosition = position;
}

engine::Routine ButtonWithLongTap::Hold() {
  co_await engine::WaitSeconds(_holdTime);
  // The routine is about to finish, so its handle is cleared before listeners run; a later
  // StopRoutine then gets an empty handle and not this one.
  _holdRoutine = {};
  OnLongTap();
}

void ButtonWithLongTap::OnPointerUp(engine::Vector2 position) {
  if (!_isHold) {
    const engine::Vector2 d = position - _holdPosition;
    // A tap must end near where it began, measured in a straight line: a move of 3 across and 4 up
    // counts as 5 against the threshold.
    if (std::hypot(d.x, d.y) < engine::DragHandle::kDragThreshold) OnTap();
  }
  StopRoutine(_holdRoutine);
  _holdRoutine = {};
}

// Leaving the button cancels only the pending long tap. The press itself goes on, so the release
// still reaches OnPointerUp, and coming back inside does not restart the timer.
void ButtonWithLongTap::OnPointerExit() {
  if (_isHold) return;
  StopRoutine(_holdRoutine);
  _holdRoutine = {};
}

void ButtonWithLongTap::Update() {
  auto* rt = engine::RectTransform::Of(sceneObject());
  if (!rt) return;
  const engine::Vector2 p = engine::Input::pointerPosition();
  const bool inside = Vorl::Utils::Extensions::GetScreenRect(rt).Contains(p);
  // A press has to start inside the rectangle, but its release is accepted anywhere, so _pressed
  // cannot stay set after the pointer goes up outside.
  if (engine::Input::GetPointerDown() && inside) {
    _pressed = true;
    OnPointerDown(p);
  } else if (_pressed && engine::Input::GetPointerUp()) {
    _pressed = false;
    OnPointerUp(p);
  } else if (_pressed && _inside && !inside) {
    OnPointerExit();
  }
  // Kept for the next frame, where the change from inside to outside is what triggers
  // OnPointerExit.
  _inside = inside;
}

// ---- MobileKeyboardListener

void MobileKeyboardListener::Start() {
  // A rectangle already set wins, then the template's part, then the component's own rectangle.
  if (!_uiRectangle) {
    BindDeclaredParts(engine::TemplateParts(sceneObject()));
    _uiRectangle = _uiRectanglePart;
  }
  if (!_uiRectangle) _uiRectangle = engine::RectTransform::Of(sceneObject());
  if (_uiRectangle) _startY = _uiRectangle->height();
  const int screenHeight = engine::Ui::windowHeight();
  // Converts window pixels to canvas units. With a canvas height of 1920 and a window of 960 the
  // factor is 2, so a keyboard of 300 pixels takes 600 units. A window height of zero falls back
  // to 1.
  _canvasAspect = screenHeight > 0 ? engine::Ui::canvasHeight() / static_cast<float>(screenHeight) : 1.0f;
  _started = true;
}

int MobileKeyboardListener::KeyboardHeight() const {
  // The manual height is returned unscaled, so it must already be in canvas units.
  if (_isManuallyChange) return _manuallyHeight;
  const float pixels = static_cast<float>(platform::SoftKeyboard::keyboardHeight());
  return static_cast<int>(std::nearbyint(pixels * _canvasAspect));
}

void MobileKeyboardListener::Update() {
  if (!_started || !_uiRectangle) return;
  const int h = KeyboardHeight();
  // Computed from the height saved in Start and not from the current one, so repeated frames do
  // not shrink the rectangle further. With a start of 1000, a keyboard of 300 and an offset of 20
  // the result is 680; with no keyboard the offset is dropped and it is 1000 again.
  const float height = _startY - static_cast<float>(h) - (h >= 1 ? _bottomOffset : 0.0f);
  _uiRectangle->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

void MobileKeyboardListener::SetManuallyChange(int height) {
  _manuallyHeight = height;
  _isManuallyChange = true;
}

// The next Update goes back to the real keyboard's height.
void MobileKeyboardListener::CancelManualChanging() { _isManuallyChange = false; }

// ---- VerticalGridLayout

void VerticalGridLayout::Initialize(const std::vector<engine::SceneObject*>& childs) {
  // Rows are collected only while none are known, so later calls reuse them.
  if (_horizontalContainers.empty()) {
    for (engine::SceneObject* row : sceneObject()->children()) {
      // The items to lay out may have been made under the grid itself: they are no rows.
      if (std::find(childs.begin(), childs.end(), row) != childs.end()) continue;
      if (auto* rect = engine::RectTransform::Of(row)) _horizontalContainers.push_back(rect);
    }
    if (auto count = engine::TemplateValue(sceneObject(), "columnCount")) _columnCount = std::atoi(count->c_str());
  }
  // Guards the division below. It also catches a template value that is not a number, for which
  // atoi gives 0.
  if (_columnCount <= 0) return;
  for (size_t i = 0; i < childs.size(); ++i) {
    // Fills row by row: with 3 columns, item 7 goes to row 7 / 3 = 2, the third one. A null item
    // is skipped but still uses up its place.
    const size_t row = i / static_cast<size_t>(_columnCount);
    // Items beyond the last row keep the parent they have.
    if (row >= _horizontalContainers.size()) break;
    engine::RectTransform* container = _horizontalContainers[row];
    auto* child = childs[i] ? engine::RectTransform::Of(childs[i]) : nullptr;
    if (container && child) child->SetParent(container, false);
  }
}

// ---- ScrollHeightResizer

void ScrollHeightResizer::Start() {
  if (!_horizontalPager) _horizontalPager = sceneObject()->FindComponentInChildren<Widgets::HorizontalPager>(true);
  if (!_horizontalPager || !_horizontalPager->scrollRect()) return;
  _horizontalPager->onPageChanged.Add({this, &ScrollHeightResizer::OnPageChanged});
  _scrollRT = engine::RectTransform::Of(_horizontalPager->scrollRect()->sceneObject());
  const auto pages = Widgets::ContentChildren(_horizontalPager->scrollRect());
  _pageRT = pages.empty() ? nullptr : engine::RectTransform::Of(pages.front());
  // The first page's height is applied at once; only later page changes are animated.
  if (_scrollRT && _pageRT) _scrollRT->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, _pageRT->height());
}

void ScrollHeightResizer::OnPageChanged(const int& index) {
  if (!_horizontalPager || !_horizontalPager->scrollRect()) return;
  const auto pages = Widgets::ContentChildren(_horizontalPager->scrollRect());
  if (index < 0 || static_cast<size_t>(index) >= pages.size()) return;
  _pageRT = engine::RectTransform::Of(pages[static_cast<size_t>(index)]);
  // Only the target is chosen here; Update does the resizing over the following frames.
  _isResise = true;
}

void ScrollHeightResizer::Update() {
  if (!_isResise || !_scrollRT || !_pageRT) return;
  const engine::Vector2 scroll = _scrollRT->size();
  const engine::Vector2 page = _pageRT->size();
  // The share of the remaining gap closed in this frame. A speed of 10 and a frame of 0.02 s give
  // 0.2, so a height of 500 heading for 600 becomes 520. The clamp keeps a long frame from
  // overshooting.
  const float k = std::clamp(_transitionSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
  _scrollRT->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, scroll.y + (page.y - scroll.y) * k);
  const engine::Vector2 d = scroll - page;
  // The easing alone only creeps closer, so once the sizes read before this step are less than one
  // unit apart the exact height is set and the work stops.
  if (std::hypot(d.x, d.y) < 1.0f) {
    _scrollRT->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, page.y);
    _isResise = false;
  }
}

void ScrollHeightResizer::OnDestroying() {
  // Removes the same object and method pair that Start added, so the pager does not call a
  // destroyed component.
  if (_horizontalPager) _horizontalPager->onPageChanged.Remove({this, &ScrollHeightResizer::OnPageChanged});
}

}  // namespace Vorl::UI

namespace {
[[maybe_unused]] const bool kInputLayoutComponentsRegistered = [] {
  using namespace Vorl::UI;
  engine::ComponentRegistry::Register<ButtonWithLongTap>("ButtonWithLongTap");
  engine::ComponentRegistry::Register<MobileKeyboardListener>("MobileKeyboardListener");
  engine::ComponentRegistry::Register<VerticalGridLayout>("VerticalGridLayout");
  engine::ComponentRegistry::Register<ScrollHeightResizer>("ScrollHeightResizer");
  return true;
}();
}  // namespace
