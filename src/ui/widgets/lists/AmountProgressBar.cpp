/*
 * Moves a fill bar to a value, at once or over time, and reports each change through events. The
 * integer version turns counts into a fraction of its maximum, lets the base bar do the moving and
 * rebuilds its caption from those events. At most one animation runs at a time, as each new value
 * stops the previous routine first. The integer bar needs Initialize before SetValue, since that
 * sets the maximum and subscribes the caption.
 */
#include "ui/widgets/lists/AmountProgressBar.h"

#include <cmath>

#include "core/reactive/CoroutinesHost.h"
#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Text);

namespace Vorl::Widgets {

void AmountProgressBar::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void AmountProgressBar::Show(float value) {
  if (_bar) _bar->SetFillAmount(value);
}

void AmountProgressBar::Stop() {
  StopRoutine(_animation);
  _animation = {};
}

void AmountProgressBar::Initialize(float currentValue) {
  // A routine still running would write its own value over this one on its next frame.
  Stop();
  _currentValue = currentValue;
  // No event is raised here, unlike in SetForceValue.
  Show(currentValue);
}

void AmountProgressBar::SetValue(float currentValue, float animationTime) {
  Stop();
  // Animation divides by the time, so zero or less takes the immediate path.
  if (animationTime > 0) _animation = StartRoutine(Animation(currentValue, animationTime));
  else SetForceValue(currentValue);
}

void AmountProgressBar::SetForceValue(float currentValue) {
  Stop();
  _currentValue = currentValue;
  Show(currentValue);
  onForceValueChange.Invoke(currentValue);
}

engine::Routine AmountProgressBar::Animation(float target, float animationTime) {
  onAnimationStart.Invoke(_currentValue);
  const float delta = target - _currentValue;
  float remaining = animationTime;
  while (remaining > 0) {
    const float dt = engine::Time::deltaTime();
    // The step is a share of the whole distance. From 0.2 to 0.8 in 1 s with frames of 0.25 s it
    // is 0.15, giving 0.35, 0.5, 0.65 and 0.8.
    const float step = dt / animationTime * delta;
    // Summed steps of floats drift: the last one lands exactly on the target.
    if (std::abs(step) > std::abs(target - _currentValue)) _currentValue = target;
    else _currentValue += step;
    Show(_currentValue);
    onAnimationChangedValue.Invoke(_currentValue);
    remaining -= dt;
    co_await engine::NextFrame();
  }
  // Covers a sum that ended slightly short of the target.
  _currentValue = target;
  Show(_currentValue);
  // Cleared before the event, so a listener that calls SetValue does not stop this routine from
  // within, and its new handle is not wiped afterwards.
  _animation = {};
  onAnimationFinished.Invoke(target);
}

std::string AmountIntTextProgressBar::Caption(int max, float value, ProgressBarTextFormat format) {
  // Rounding undoes the division: 3/7 times 7 may come out just under 3, and cutting it off would
  // show 2. Exact halves go to the even number, so half of 5 shows 2 and half of 7 shows 4.
  const int current = static_cast<int>(std::nearbyint(static_cast<float>(max) * value));
  return format == ProgressBarTextFormat::ValueSlashMax ? std::to_string(current) + "/" + std::to_string(max)
                                                        : std::to_string(current);
}

void AmountIntTextProgressBar::OnCreated() {
  AmountProgressBar::OnCreated();
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

// After this the bar can still move, but the caption stays as it is until the next Initialize.
void AmountIntTextProgressBar::Clear() {
  onAnimationChangedValue.RemoveRegistration(_tokens[0]);
  onAnimationFinished.RemoveRegistration(_tokens[1]);
  onForceValueChange.RemoveRegistration(_tokens[2]);
  _tokens[0] = _tokens[1] = _tokens[2] = 0;
}

void AmountIntTextProgressBar::Initialize(int maxValue, int currentValue) {
  _max = maxValue;
  // A maximum of 0 shows an empty bar.
  AmountProgressBar::Initialize(maxValue > 0 ? static_cast<float>(currentValue) / static_cast<float>(maxValue) : 0.0f);
  // Old subscriptions go first, or a second Initialize would run the caption step twice per
  // change.
  Clear();
  // The base Initialize raises no event, so the first caption is written directly.
  OnValueChanged(AmountProgressBar::currentValue());
  auto self = weak<AmountIntTextProgressBar>();
  auto handler = [self](const float& v) {
    if (auto* b = self.get()) b->OnValueChanged(v);
  };
  _tokens[0] = onAnimationChangedValue.Add(handler);
  _tokens[1] = onAnimationFinished.Add(handler);
  _tokens[2] = onForceValueChange.Add(handler);
}

void AmountIntTextProgressBar::SetValue(int currentValue, float animationTime) {
  AmountProgressBar::SetValue(_max > 0 ? static_cast<float>(currentValue) / static_cast<float>(_max) : 0.0f, animationTime);
}

void AmountIntTextProgressBar::OnValueChanged(float value) {
  _currentIntValue = static_cast<int>(std::nearbyint(static_cast<float>(_max) * value));
  if (_text) _text->SetText(Caption(_max, value, _textFormat));
}

}  // namespace Vorl::Widgets

namespace {
[[maybe_unused]] const bool kAmountProgressBarRegistered = [] {
  using namespace Vorl::Widgets;
  engine::ComponentRegistry::Register<AmountProgressBar>("AmountProgressBar");
  engine::ComponentRegistry::Register<AmountIntTextProgressBar>("AmountIntTextProgressBar");
  return true;
}();
}  // namespace
