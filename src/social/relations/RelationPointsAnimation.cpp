/*
 * Plays the points bar: it scales in, fills from the old value to the new one with a heart beat as
 * the number changes, then scales out and hides. Sequence() sets the timing and runs Fill() as a
 * second routine beside it. A call to PlayAnimation during a run keeps the sequence and just
 * redirects the fill, starting from the value on display.
 */
#include "social/relations/RelationPointsAnimation.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiElements.h"

namespace Vorl {

void RelationPointsAnimation::OnCreated() {
  const engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  // Measured before Show() first resizes the fill, since the shares are taken of this full width.
  if (auto* fill = _progressFill ? engine::RectTransform::Of(_progressFill->sceneObject()) : nullptr) _fullWidth = fill->size().x;
  if (_bar) _bar->SetActive(false);
}

void RelationPointsAnimation::Show(int value) {
  _currentValue = value;
  // 30 of 120 points fills a quarter of the width; a maximum of 0 leaves the bar empty. The clamp
  // affects the bar alone, so the text can read 130/120.
  const float share = _maxValue > 0 ? std::clamp(static_cast<float>(value) / _maxValue, 0.0f, 1.0f) : 0.0f;
  if (auto* fill = _progressFill ? engine::RectTransform::Of(_progressFill->sceneObject()) : nullptr)
    fill->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, _fullWidth * share);
  if (_pointsText) _pointsText->SetText(std::to_string(value) + "/" + std::to_string(_maxValue));
}

void RelationPointsAnimation::PlayAnimation(int from, int to, int max) {
  _targetValue = to;
  _maxValue = max;
  // `from` is ignored here, so the number on display does not jump back.
  if (_isPlaying) {
    StartFill();
    return;
  }
  _isPlaying = true;
  _pulses = 0;
  StopRoutine(_sequence);
  Show(from);
  ScaleShown(0, 0);
  if (_bar) _bar->SetActive(true);
  if (spineAnimation) spineAnimation->SetActive(true);
  // StartFill() measures the time already used from this moment, scale-in included.
  _sequenceStart = engine::Time::time();
  _sequence = StartRoutine(Sequence());
}

void RelationPointsAnimation::ScaleShown(float scale, float duration) {
  for (engine::SceneObject* shown : {_bar.get(), spineAnimation.get()}) {
    auto* rect = shown ? engine::RectTransform::Of(shown) : nullptr;
    if (!rect) continue;
    // A tween still running would go on changing the scale set below.
    engine::Tweens::Kill(rect);
    if (duration <= 0) rect->SetLocalScale({scale, scale, 1});
    else engine::Tweens::Scale(rect, scale, duration);
  }
}

void RelationPointsAnimation::Pulse() {
  auto* rect = heartIcon ? engine::RectTransform::Of(heartIcon.get()) : nullptr;
  if (!rect) return;
  engine::Tweens::Kill(rect);
  // A beat cut short by the next one may have left the heart enlarged, so each starts from normal
  // size.
  rect->SetLocalScale({1, 1, 1});
  engine::Sequence beat;
  beat.SetLink(rect);
  beat.Append(engine::Tweens::Scale(rect, pulseScale, pulseDuration).SetEase(engine::Ease::OutBack));
  beat.Append(engine::Tweens::Scale(rect, 1.0f, pulseDuration).SetEase(engine::Ease::InOutQuad));
}

engine::Routine RelationPointsAnimation::Sequence() {
  ScaleShown(1, scaleInDuration);
  co_await engine::WaitSeconds(scaleInDuration);
  StartFill();
  co_await engine::WaitSeconds(fillProgressDuration);
  // The fill may not have reached its end when the wait is over; stopping it and showing the
  // target makes the final number exact.
  StopRoutine(_fill);
  Show(_targetValue);
  ScaleShown(0, scaleOutDuration);
  co_await engine::WaitSeconds(scaleOutDuration);
  if (_bar) _bar->SetActive(false);
  if (spineAnimation) spineAnimation->SetActive(false);
  ScaleShown(0, 0);
  _isPlaying = false;
}

void RelationPointsAnimation::StartFill() {
  StopRoutine(_fill);
  lastPulseValue = _currentValue;
  // What is left of the sequence's fill time; all of it before the sequence runs.
  const float elapsed = static_cast<float>(engine::Time::time() - _sequenceStart);
  // Elapsed time includes the scale-in, which is therefore added back. With a scale-in of 0.5 s
  // and a fill of 2 s, a new target at 1.5 s has 2 - 1.5 + 0.5 = 1 s left. During the scale-in the
  // sum exceeds the fill time and is clamped to it.
  const float left = _sequence.IsRunning() ? fillProgressDuration - elapsed + scaleInDuration : fillProgressDuration;
  _fill = StartRoutine(Fill(_currentValue, _targetValue, std::clamp(left, MINIMUM_FILL_TIME, fillProgressDuration)));
}

// Shows the rounded value each frame: from 10 to 14, halfway through, that is 12. A frame that
// skips several values still gives one beat, and the starting value gives none because StartFill()
// has stored it as lastPulseValue.
engine::Routine RelationPointsAnimation::Fill(int from, int to, float duration) {
  const double start = engine::Time::time();
  for (;;) {
    const float t = std::min(1.0f, static_cast<float>(engine::Time::time() - start) / duration);
    const int value = static_cast<int>(std::lround(from + (to - from) * t));
    Show(value);
    if (value != lastPulseValue) {
      lastPulseValue = value;
      ++_pulses;
      Pulse();
    }
    if (t >= 1.0f) co_return;
    co_await engine::NextFrame();
  }
}

}  // namespace Vorl

namespace {
// Registers the component under its name during static initialization.
[[maybe_unused]] const bool kRelationPointsAnimationRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::RelationPointsAnimation>("RelationPointsAnimation");
  return true;
}();
}  // namespace
