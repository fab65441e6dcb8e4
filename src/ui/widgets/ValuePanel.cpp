/*
 * Shows a number that follows a source, yet can be held back while a reward animation changes it
 * by hand. Source changes arrive through OnValueChanged and are written at once, unless a manual
 * change is pending; then Update reads the source again after a quiet delay. Two flags carry this:
 * one says a refresh is awaited, the other that a manual value is still to come. The timer variant
 * adds a countdown, images, a disabled look and a draw order raised during manual changes.
 */
#include "ui/widgets/ValuePanel.h"

#include <algorithm>
#include <limits>

#include "core/utils/common/Extensions.h"
#include "engine/loop/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Image);
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(::RemoteRawImage);
VORL_PART_BINDING(Vorl::Widgets::TimerBase);

namespace Vorl::UI {

// Counts above the signed maximum are capped there; a plain cast would turn 2^63 into a negative
// number.
int64_t ValuePanel::ShownCount(uint64_t count) {
  return static_cast<int64_t>(std::min<uint64_t>(count, static_cast<uint64_t>(std::numeric_limits<int64_t>::max())));
}

namespace {
// The shortened forms take no sign; a negative value keeps its own in front of them.
template <class F>
std::string Signed(int64_t value, F format) {
  if (value >= 0) return format(static_cast<uint64_t>(value));
  // Adding one before negating keeps the lowest int64 from overflowing: -5 becomes -4, then 4,
  // then 5, and the lowest value yields 2^63 in unsigned arithmetic.
  return "-" + format(static_cast<uint64_t>(-(value + 1)) + 1);
}
}  // namespace

std::string FormatPanelValue(int64_t value, ValueFormat format) {
  switch (format) {
    case ValueFormat::Default:
      return std::to_string(value);
    case ValueFormat::Short:
      return Signed(value, [](uint64_t v) { return Vorl::Utils::Extensions::ToStringShort(v, 0); });
    case ValueFormat::RoundShort:
      return Signed(value, [](uint64_t v) { return Vorl::Utils::Extensions::ToStringRoundShort(v); });
    case ValueFormat::Percent:
      return std::to_string(value) + "%";
    case ValueFormat::CeilShortDecimal:
      return Signed(value, [](uint64_t v) { return Vorl::Utils::Extensions::ToStringShort(v, 1); });
  }
  return {};
}

// ---- ValuePanel

void ValuePanel::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  BindTarget();
}

void ValuePanel::Start() { BindTarget(); }

// The reward flights count this panel up through the target placed on it.
void ValuePanel::BindTarget() {
  // Only a target without a panel is claimed, so one already assigned keeps its own. Repeating the
  // call is harmless, which lets creation, start and showing all try it.
  if (auto* target = sceneObject()->FindComponentInChildren<Vorl::Widgets::FlyingItemsTarget>(true))
    if (!target->_valuePanel) target->_valuePanel = this;
}

// A value set by hand stays on screen until the delay in Update has passed, because the wait flag
// holds source changes back. It also ends the announced manual change, so the delay starts
// counting from here.
void ValuePanel::SetValue(int64_t value) {
  _value = value;
  _timeFromLastUpdate = 0;
  _waitForUpdate = true;
  _willManuallyChanged = false;
  if (_valueText) _valueText->SetText(FormatPanelValue(_value, _valueFormat));
}

void ValuePanel::UpdateValue() {
  // SetValue clears this flag and starts a wait. A refresh from the source must do neither, so the
  // flag is restored and the wait dropped.
  const bool willManuallyChanged = _willManuallyChanged;
  SetValue(GetValue());
  _waitForUpdate = false;
  _willManuallyChanged = willManuallyChanged;
}

// Announces a manual value: Update then counts no time, so the old number stays until SetValue
// delivers the new one or CancelManualChanging gives up.
void ValuePanel::WillManuallyChangeValue() {
  _timeFromLastUpdate = 0;
  _willManuallyChanged = true;
  _waitForUpdate = true;
  OnWillManuallyChanged();
}

void ValuePanel::CancelManualChanging() {
  // The wait flag stays as it is, so after an announcement Update runs out the delay and returns
  // the panel to its source.
  _willManuallyChanged = false;
  OnCancelledManuallyChange();
}

void ValuePanel::OnValueChanged() {
  // During a wait each source change restarts the delay: with a delay of 1 second, changes at 0.0
  // and 0.8 lead to a refresh just after 1.8, not 1.0.
  if (!_waitForUpdate) UpdateValue();
  else _timeFromLastUpdate = 0;
}

void ValuePanel::Update() {
  if (!_waitForUpdate || _willManuallyChanged) return;
  _timeFromLastUpdate += engine::Time::deltaTime();
  if (_timeFromLastUpdate > updateDelayAfterManualChanging) {
    UpdateValue();
    // Called only for this delayed refresh, not for a direct one from OnValueChanged; the timer
    // variant uses it to drop its raised draw order.
    OnValueUpdatedFromSource();
  }
}

void ValuePanel::OnShown() {
  BindTarget();
  if (!_subscribed) {
    SubscribeToValueUpdates();
    _subscribed = true;
  }
  // Changes made while hidden were not heard, so the value is read anew on showing.
  UpdateValue();
}

void ValuePanel::OnHidden() {
  // The flag pairs every unsubscribe with one subscribe, so destruction after hiding does not
  // unsubscribe twice.
  if (!_subscribed) return;
  _subscribed = false;
  UnsubscribeFromValueUpdates();
}

void ValuePanel::OnDestroying() { OnHidden(); }

// ---- ValuePanelWithTimer

void ValuePanelWithTimer::OnCreated() {
  ValuePanel::OnCreated();
  BindParts();
  // The panel's own button raises onPressed.
  engine::SceneObject* root = sceneObject();
  // A button on the root wins over the named part, and the bound flag keeps a second call from
  // adding another listener.
  engine::Button* button = root->FindComponent<engine::Button>();
  if (!button) button = _buttonPart;
  if (button && !_buttonBound) {
    // The listener holds a weak handle, so a press after the panel is gone does nothing.
    auto self = weak<ValuePanelWithTimer>();
    button->onClick.AddListener([self] {
      if (auto* panel = self.get()) panel->OnPressed();
    });
    _buttonBound = true;
  }
}

// A prefab adds the components of its parts after those of their panel, so the parts that are
// components of their own are looked up again until they are found.
void ValuePanelWithTimer::BindParts() {
  engine::SceneObject* root = sceneObject();
  if (!root) return;
  if (!_leftImage || !_rightImage || !_additionalInfoContainer || !_additionalInfoText || !_timerComponent)
    BindDeclaredParts(engine::TemplateParts(root));
  // Taken once, so later calls leave the chosen timer and its format alone.
  if (!_timerComponent && _timerComponentPart) {
    _timerComponent = _timerComponentPart;
    // A header pill has room for the short form only ("05:12").
    if (auto* timer = dynamic_cast<Vorl::Widgets::Timer*>(_timerComponent)) timer->_isShort = true;
  }
  if (!_canvas) _canvas = engine::RectTransform::Of(root);
  if (_rightImage && !_flyeinFlyingItemsTarget) {
    _flyeinFlyingItemsTarget = _rightImage->sceneObject()->FindComponent<Vorl::Widgets::FlyingItemsTarget>();
    if (_flyeinFlyingItemsTarget && !_flyeinFlyingItemsTarget->_valuePanel) _flyeinFlyingItemsTarget->_valuePanel = this;
  }
}

void ValuePanelWithTimer::Start() {
  ValuePanel::Start();
  BindParts();
}

void ValuePanelWithTimer::OnShown() {
  BindParts();
  ValuePanel::OnShown();
  _isFirstUpdate = true;
}

void ValuePanelWithTimer::UpdateValue() {
  BindParts();
  ValuePanel::UpdateValue();
  // The flag lets one update pass without the target's animation, so filling in a first value does
  // not look like a gain.
  if (_isFirstUpdate) {
    _isFirstUpdate = false;
    return;
  }
  if (_flyeinFlyingItemsTarget) _flyeinFlyingItemsTarget->Animate();
}

// The panel stays raised from the announcement until the delayed refresh, so it covers the whole
// manual change, including the time the new value rests on screen.
void ValuePanelWithTimer::OnWillManuallyChanged() { BringToFront(); }
void ValuePanelWithTimer::OnValueUpdatedFromSource() { PullBack(); }

void ValuePanelWithTimer::BringToFront() {
  _inFront = true;
  if (_canvas) _canvas->SetDrawOrder(static_cast<float>(_frontSortingOrder));
}

void ValuePanelWithTimer::PullBack() {
  _inFront = false;
  if (_canvas) _canvas->SetDrawOrder(_sortingOrder);
}

void ValuePanelWithTimer::SetEndTime(Vorl::Utils::DateTime endTime) {
  BindParts();
  _endTime = endTime;
  if (!_timerComponent) return;
  // Removed first so that a panel given many end times holds its handler once.
  _timerComponent->onTimerEnded.Remove({this, &ValuePanelWithTimer::OnTimerEnded});
  _timerComponent->onTimerEnded.Add({this, &ValuePanelWithTimer::OnTimerEnded});
  // Set after the handler is added, so an end raised during this call is heard too. Without a
  // timer part the end time is only stored.
  _timerComponent->SetEndTime(endTime);
}

void ValuePanelWithTimer::OnTimerEnded() {
  if (_timerComponent) _timerComponent->Show(false);
}

void ValuePanelWithTimer::SetAdditionalInfo(const std::string& text) {
  _additionalInfo = text;
  if (_additionalInfoContainer) _additionalInfoContainer->SetActive(!text.empty());
  if (_additionalInfoText) _additionalInfoText->SetText(text);
}

void ValuePanelWithTimer::SetLeftImageUrl(const std::string& url) {
  BindParts();
  if (_leftImage) _leftImage->Load(url, 0.3f, nullptr, nullptr, 1.0f);
}

void ValuePanelWithTimer::SetDisabled(bool disabled) {
  BindParts();
  _isDisabled = disabled;
  if (_valueText) _valueText->SetColor(disabled ? _disabledTextColor : _normalTextColor);
  // Enabling shows the timer's object again, but TimerBase hides it at once if its deadline has
  // passed.
  if (_timerComponent) _timerComponent->sceneObject()->SetActive(!disabled);
  // White is the neutral tint, so enabling restores the images' own colours.
  const engine::Color tint = disabled ? _grayscaleMaterial : engine::Color::white();
  if (_leftImage)
    if (engine::RawPicture* raw = _leftImage->rawImage()) {
      engine::Color c = tint;
      c.a = raw->alpha();  // the fade-in owns the opacity
      raw->SetColor(c);
    }
  if (_rightImage) _rightImage->SetColor(tint);
}

void ValuePanelWithTimer::HideLeftImage(bool hidden) {
  BindParts();
  if (_leftImage) _leftImage->sceneObject()->SetActive(!hidden);
}

void ValuePanelWithTimer::OnPressed() { onPressed.Invoke(); }

}  // namespace Vorl::UI
