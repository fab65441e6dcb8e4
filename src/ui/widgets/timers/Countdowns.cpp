/*
 * Runs countdowns on screen. TimerSticker has no clock: it hooks into a Timer while shown, formats
 * the time left and changes colour on the way. The two seconds counters each run a coroutine that
 * SetTime starts anew, lowering _currentTime once per interval and firing onTimeEnd after 0;
 * hiding them stops it. The coroutines belong to CoroutinesHost, not to the component, so they
 * hold a weak reference and check it after each wait.
 */
#include "ui/widgets/timers/Countdowns.h"

#include "core/reactive/CoroutinesHost.h"
#include "core/utils/text/LocalizationData.h"
#include "core/utils/text/TimeSpanExtentions.h"
#include "core/utils/ui/GradientUtils.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEffects.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/WidgetParts.h"

using Merovint::Utils::CoroutinesHost;

namespace Vorl::Widgets {

// With 7, "." and the default letter the result is "7s.".
std::string SecondsText(int seconds, const std::string& postFix) {
  return std::to_string(seconds) + Vorl::LocalizationData::instance().GetString("sec_short", "s") + postFix;
}

// ---- TimerSticker

void TimerSticker::Start() {
  if (_back) _back->SetColor(_defaultColor);
  _currentState = stikerStates::defaultState;
}

void TimerSticker::OnShown() {
  // The converter captures this, so OnHidden must remove it again under the same key.
  if (_timer) _timer->AddTimeConvert(this, [this](Vorl::Utils::TimeSpan left) { return Convert(left); });
}

void TimerSticker::OnHidden() {
  if (_timer) _timer->RemoveTimeConvert(this);
}

// The timer's text passes through here, so the colour check needs no update of its own. The
// comparison is strict: with timeToWarning at 600, 600 seconds keep the default colour and 599
// bring the warning. The state never goes back here, even if time is added.
std::string TimerSticker::Convert(Vorl::Utils::TimeSpan left) {
  if (left.TotalSeconds() < timeToWarning && _currentState != stikerStates::warningState) {
    _currentState = stikerStates::warningState;
    if (_back) _back->SetColor(_warningColor);
  }
  return isShortTime ? Vorl::Utils::TimeSpanExtentions::FormatShortTimeLeft(left)
                     : Vorl::Utils::TimeSpanExtentions::FormatTimeLeft(left);
}

// ---- SecondsCountdownTimer

void SecondsCountdownTimer::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (!_timerText) _timerText = _timerTextPart;
  if (!_timerText) _timerText = sceneObject()->FindComponentInChildren<engine::Text>(true);
}

void SecondsCountdownTimer::SetTime(int value) {
  _currentTime = value;
  // The old routine has to stop first, or two of them would lower the same _currentTime.
  CoroutinesHost::StopCoroutine(_timerRoutine);
  _timerRoutine = CoroutinesHost::StartCoroutine(Countdown());
}

// From 2 it shows 2, 1 and 0 for one interval each and ends when the value reaches -1, three
// intervals after the start.
engine::Routine SecondsCountdownTimer::Countdown() {
  auto self = weak<SecondsCountdownTimer>();
  while (self) {
    if (_currentTime < 0) {
      // Cleared before the event, so that a listener may call SetTime and keep the handle of the
      // new routine.
      _timerRoutine = {};
      onTimeEnd.Invoke();
      co_return;
    }
    if (_timerText) _timerText->SetText(SecondsText(_currentTime, _postFix));
    co_await engine::WaitSeconds(_timeInterval);
    // The component may have been destroyed during the wait, so this comes before any member is
    // touched.
    if (!self) co_return;
    --_currentTime;
  }
}

// Hiding ends the countdown without onTimeEnd, and showing again does not resume it; that takes a
// new SetTime.
void SecondsCountdownTimer::OnHidden() {
  CoroutinesHost::StopCoroutine(_timerRoutine);
  _timerRoutine = {};
}

// ---- SecCountdownTimerBack

void SecCountdownTimerBack::Clear() {
  CoroutinesHost::StopCoroutine(_timerRoutine);
  CoroutinesHost::StopCoroutine(_gradientRoutine);
  _timerRoutine = {};
  _gradientRoutine = {};
  _tween.Kill();
}

void SecCountdownTimerBack::SetTime(int value, const engine::Gradient& gradient) {
  Clear();
  _isAlert = false;
  _currentTime = value;
  if (_backgroundGradient) _backgroundGradient->SetEffectGradient(gradient);
  // A value below 1 hides the counter at once without firing onTimeEnd, whereas
  // SecondsCountdownTimer still shows 0 and then fires.
  if (value < 1) {
    Clear();
    sceneObject()->SetActive(false);
    return;
  }
  _timerRoutine = CoroutinesHost::StartCoroutine(Countdown());
  sceneObject()->SetActive(true);
}

engine::Routine SecCountdownTimerBack::Countdown() {
  auto self = weak<SecCountdownTimerBack>();
  _tween.Kill();
  if (_background) {
    engine::RectTransform* rt = _background->rectTransform();
    // The tween starts from the current width, so the full width has to be restored first.
    rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, _startWidth);
    // With the default widths and 10 seconds, the bar goes from 236 to 108 at 12.8 per second. The
    // duration is the number of seconds, so bar and text keep step only while _timeInterval is 1.
    _tween = engine::Tweens::To([rt] { return rt->width(); },
                                [rt](float w) { rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, w); },
                                _minWidth, static_cast<float>(_currentTime))
                 .SetEase(engine::Ease::Linear)
                 .SetLink(_background);
  }
  while (self) {
    if (_currentTime < 0) {
      _timerRoutine = {};
      onTimeEnd.Invoke();
      co_return;
    }
    if (_timerText) _timerText->SetText(SecondsText(_currentTime, _postFix));
    // The flag lets the blend start once per countdown; one that begins below _alertTime starts it
    // on its first step.
    if (_currentTime <= _alertTime && !_isAlert) {
      _isAlert = true;
      _gradientRoutine = CoroutinesHost::StartCoroutine(GradientRoutine());
    }
    co_await engine::WaitSeconds(_timeInterval);
    if (!self) co_return;
    --_currentTime;
  }
}

engine::Routine SecCountdownTimerBack::GradientRoutine() {
  auto self = weak<SecCountdownTimerBack>();
  // Each frame blends from the gradient reached so far, not from the first one, so the change
  // speeds up: at i = 15 half of the remaining difference goes. It lasts 30 frames, about half a
  // second at 60 frames per second.
  for (int i = 0; i < 30; ++i) {
    if (!self) co_return;
    if (_backgroundGradient)
      _backgroundGradient->SetEffectGradient(
          ::Util::GradientUtils::Lerp(_backgroundGradient->effectGradient(), _alertGradient, i / 30.0f));
    co_await engine::NextFrame();
  }
  if (self) _gradientRoutine = {};
}

void SecCountdownTimerBack::OnHidden() { Clear(); }

}  // namespace Vorl::Widgets

namespace {
// Registers the three components by name during static initialisation.
[[maybe_unused]] const bool kCountdownsRegistered = [] {
  using namespace Vorl::Widgets;
  engine::ComponentRegistry::Register<TimerSticker>("TimerSticker");
  engine::ComponentRegistry::Register<SecondsCountdownTimer>("SecondsCountdownTimer");
  engine::ComponentRegistry::Register<SecCountdownTimerBack>("SecCountdownTimerBack");
  return true;
}();
}  // namespace
