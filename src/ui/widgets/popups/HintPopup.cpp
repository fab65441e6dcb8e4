/*
 * Opens a hint bubble on a button press, closes it from a timed routine and shifts it to fit the
 * screen width. The static _currentHint is shared by all instances: a press closes whichever hint
 * it names before this one takes its place.
 */
#include "ui/widgets/popups/HintPopup.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"

namespace Vorl::UI {

void HintPopup::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _animator = _popupAnimator ? _popupAnimator.get() : sceneObject()->FindComponent<engine::Animator>();
  _thisTransform = engine::RectTransform::Of(sceneObject());
}

void HintPopup::OnDestroying() {
  // Only the hint that is current clears the shared handle; another one being destroyed must leave
  // it alone.
  if (_currentHint.get() == this) _currentHint = {};
}

void HintPopup::SetVisible(bool value) {
  _visible = value;
  if (_animator) _animator->SetBool("visible", value);
}

void HintPopup::OnHintButtonPressed() {
  if (HintPopup* open = _currentHint.get()) {
    // The old timer must stop here: left running, it would later clear _currentHint although that
    // names the newly opened hint. Pressing the open hint's own button also comes this way, so its
    // 3 s start again.
    open->StopAllRoutines();
    open->SetVisible(false);
  } else if (_visible) {
    return;
  }
  SetHintCurrentAndVisible();
}

void HintPopup::SetHintCurrentAndVisible() {
  _currentHint = weak<HintPopup>();
  SetVisible(true);
  StartRoutine(CloseLater());
}

engine::Routine HintPopup::CloseLater() {
  co_await engine::WaitSeconds(_timer);
  SetVisible(false);
  _currentHint = {};
}

void HintPopup::SetHintPosition(float screenWidth) {
  engine::RectTransform* rect = _thisTransform ? _thisTransform : engine::RectTransform::Of(sceneObject());
  if (!rect) return;
  const engine::Rect r = rect->rectInParent();
  auto* arrow = _arrow ? _arrow->FindComponent<engine::RectTransform>() : nullptr;
  auto shift = [&](float dx) {
    auto p = rect->anchoredPosition();
    rect->SetAnchoredPosition({p.x + dx, p.y});
    if (arrow) {
      auto a = arrow->anchoredPosition();
      arrow->SetAnchoredPosition({a.x - dx, a.y});
    }
  };
  // With r.x = -12 the bubble moves 12 right and the arrow 12 left. With x = 300, width = 100 and
  // a screen of 380, the shift is 380 - 400 = -20.
  if (r.x < 0) shift(-r.x);
  else if (r.x + r.width > screenWidth) shift(screenWidth - (r.x + r.width));
}

}  // namespace Vorl::UI

namespace {
[[maybe_unused]] const bool kHintPopupRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::UI::HintPopup>("HintPopup");
  return true;
}();
}  // namespace
