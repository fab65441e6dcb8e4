/*
 * Slides a notification panel between its shown place at y 0 and a hidden place above the top
 * edge. Init anchors the panel, parks it hidden and inactive, and wires the close button and drag
 * events, so it has to run before the first Show. Show, Hide and the end of a drag go through
 * Move, which replaces a running slide with a new Slide routine. Slide turns input off while the
 * panel travels and on again when it arrives.
 */
#include "notifications/BaseNotificationView.h"

#include <algorithm>

#include "analytics/Statistic.h"
#include "core/utils/ui/DragEventsHandler.h"
#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {

VORL_PART_BINDING(engine::Button);

void BaseNotificationView::OnCreated() {
  _rectTransform = engine::RectTransform::Of(sceneObject());
  _canvasGroup = sceneObject()->FindComponent<engine::OpacityGroup>();
  if (!_canvasGroup) _canvasGroup = sceneObject()->MakeComponent<engine::OpacityGroup>();
  _dragEventsHandler = sceneObject()->FindComponent<Utils::DragEventsHandler>();
  if (!_dragEventsHandler) _dragEventsHandler = sceneObject()->MakeComponent<Utils::DragEventsHandler>();
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  BindParts();
}

// With a height of 120 and the default offset of 1 the panel waits at y 121.
float BaseNotificationView::hiddenY() const { return (_rectTransform ? _rectTransform->height() : 0) + offset; }
float BaseNotificationView::positionY() const { return _rectTransform ? _rectTransform->anchoredPosition().y : 0; }
bool BaseNotificationView::interactable() const { return _canvasGroup && _canvasGroup->interactable(); }

void BaseNotificationView::SetInteractable(bool value) {
  if (!_canvasGroup) return;
  _canvasGroup->SetInteractable(value);
  _canvasGroup->SetBlocksRaycasts(value);
}

void BaseNotificationView::Init(SharedNotificationSettings* sharedSettings) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  BindParts();
  if (_rectTransform) {
    // Hung from the layer's top edge: 0 is the shown place, the panel's height above it hidden.
    _rectTransform->SetAnchorMin({0.5f, 1});
    _rectTransform->SetAnchorMax({0.5f, 1});
    _rectTransform->SetPivot({0.5f, 1});
    _rectTransform->SetAnchoredPosition({_rectTransform->anchoredPosition().x, hiddenY()});
  }
  sceneObject()->SetActive(false);
  _sharedSettings = sharedSettings;
  // Clears earlier handlers first; otherwise a second Init would make one tap or drag run its
  // handler twice.
  RemoveAllListeners();
  // The weak reference turns a click that arrives after the view is gone into a no-op.
  if (_closeButton) _closeButton->onClick.AddListener([self = weak<BaseNotificationView>()] {
    if (auto* view = self.get()) view->OnClickCloseButton();
  });
  if (_dragEventsHandler) {
    _dragEventsHandler->onBeginDrag.Add({this, &BaseNotificationView::OnCollapseBeginDrag});
    _dragEventsHandler->onDrag.Add({this, &BaseNotificationView::OnCollapseDrag});
    _dragEventsHandler->onEndDrag.Add({this, &BaseNotificationView::OnCollapseEndDrag});
  }
}

void BaseNotificationView::RemoveAllListeners() {
  if (_closeButton) _closeButton->onClick.RemoveAllListeners();
  if (_dragEventsHandler) _dragEventsHandler->RemoveAllListeners();
}

void BaseNotificationView::Show() { Move(_rectTransform ? _rectTransform->anchoredPosition().x : 0, 0, true); }

void BaseNotificationView::Hide() { Move(_rectTransform ? _rectTransform->anchoredPosition().x : 0, hiddenY(), false); }

void BaseNotificationView::OnClickCloseButton() { SetInteractable(false); }

void BaseNotificationView::Move(float x, float y, bool isShowAfterAnimation) {
  // Two slides running together would both write the position each frame.
  if (_moveTask.IsRunning()) engine::Routines::Stop(_moveTask);
  // Owned by no component: the routine switches this object off at its end.
  _moveTask = engine::Routines::Start(nullptr, Slide({x, y}, isShowAfterAnimation));
}

engine::Routine BaseNotificationView::Slide(engine::Vector2 destination, bool isShowAfterAnimation) {
  // Taken before the first suspension: the view can be destroyed during a wait, so members may be
  // used after co_await only once self has been checked.
  auto self = weak<BaseNotificationView>();
  sceneObject()->SetActive(true);
  SetInteractable(false);
  float p = 0;
  // The floor keeps the division by moveTime below from dividing by zero.
  const float moveTime = _sharedSettings ? std::max(_sharedSettings->notificationMoveTime, 0.0001f) : 0.2f;
  while (p < 1) {
    if (_rectTransform) {
      const engine::Vector2 now = _rectTransform->anchoredPosition();
      const float k = std::clamp(p, 0.0f, 1.0f);
      // Each step starts from the current position, not the starting one, so the panel closes in
      // faster than linearly. From y 100 to 0 with p at 0, 0.25, 0.5 and 0.75, y becomes 100, 75,
      // 37.5 and 9.375.
      _rectTransform->SetAnchoredPosition({now.x + k * (destination.x - now.x), now.y + k * (destination.y - now.y)});
    }
    co_await engine::NextFrame();
    if (!self) co_return;
    p += engine::Time::deltaTime() / moveTime;
  }
  // The loop ends without a step at p 1, so the remaining distance is covered here.
  if (_rectTransform) _rectTransform->SetAnchoredPosition(destination);
  SetInteractable(true);
  _moveTask = {};
  sceneObject()->SetActive(isShowAfterAnimation);
}

void BaseNotificationView::OnCollapseBeginDrag(const engine::PointerInput& data) {
  // Keeps the panel at a fixed distance from the pointer. Grabbed at pointer y 500 with the panel
  // at 0, the offset is -500; moving to 530 puts the panel at 30, and 480 is clamped to 0.
  _collapseDragOffsetToCursor = positionY() - data.position.y;
  _collapseDragBeginTime = engine::Time::unscaledTime();
  _collapseDragBeginPos = data.position.y;
}

void BaseNotificationView::OnCollapseDrag(const engine::PointerInput& data) {
  if (!_rectTransform) return;
  const float y = std::max(0.0f, data.position.y + _collapseDragOffsetToCursor);
  _rectTransform->SetAnchoredPosition({_rectTransform->anchoredPosition().x, y});
}

void BaseNotificationView::OnCollapseEndDrag(const engine::PointerInput& data) {
  const float maxTime = _sharedSettings ? _sharedSettings->notificationCollapsingSwipeMaxTime : 0.6f;
  const float minOffset = _sharedSettings ? _sharedSettings->notificationCollapsingSwipeMinOffset : 20;
  // A flick must be both quick and long enough. With the fallback limits, 30 units up in 0.3
  // seconds collapses the panel even below half its height; the same distance in 1 second does not
  // count as a flick.
  const bool flick = engine::Time::unscaledTime() - _collapseDragBeginTime < maxTime && data.position.y - _collapseDragBeginPos > minOffset;
  const float height = _rectTransform ? _rectTransform->height() : 0;
  if (positionY() > height / 2 || flick) {
    SetInteractable(false);
    Statistic::Send("header_popup_close_click", viewName(), "");
    Move(_rectTransform ? _rectTransform->anchoredPosition().x : 0, hiddenY(), true);
  } else {
    Move(_rectTransform ? _rectTransform->anchoredPosition().x : 0, 0, true);
  }
}

}  // namespace Vorl
