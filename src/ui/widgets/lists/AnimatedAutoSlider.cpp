/*
 * Runs a slider to its maximum at constant speed and shows the position as a time. The tween only
 * writes the slider; the caption follows from the slider's change event, so moving the slider in
 * another way updates it too. Initialize comes before RunAnimation, as it supplies the duration
 * and the finish callback.
 */
#include "ui/widgets/lists/AnimatedAutoSlider.h"

#include <cstdio>

#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Text);

namespace Vorl::Widgets {

std::string AnimatedAutoSlider::Caption(float duration, float value) {
  // Minutes and seconds: a message past a minute reads "02:30", not "00:150".
  const int seconds = std::max(0, static_cast<int>(duration * value));
  // Room enough for the largest int, whose "35791394:07" takes 12 bytes with the terminator.
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d:%02d", seconds / 60, seconds % 60);
  return buffer;
}

void AnimatedAutoSlider::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (!_slider) return;
  auto self = weak<AnimatedAutoSlider>();
  _token = _slider->onValueChanged.AddListener([self](float v) {
    if (auto* s = self.get()) s->UpdateCaption(v);
  });
}

void AnimatedAutoSlider::UpdateCaption(float value) {
  if (_text) _text->SetText(Caption(_duration, value));
}

void AnimatedAutoSlider::Initialize(float duration, std::function<void()> onFinished) {
  _duration = duration;
  _onFinished = std::move(onFinished);
  // A new duration changes the caption without the slider moving, so no event would refresh it.
  if (_slider) UpdateCaption(_slider->value());
}

void AnimatedAutoSlider::RunAnimation() {
  // Two tweens would otherwise write the same slider.
  _animateTween.Kill();
  if (!_slider) return;
  engine::Slider* slider = _slider;
  auto self = weak<AnimatedAutoSlider>();
  _animateTween = engine::Tweens::To([slider] { return slider->value(); }, [slider](float v) { slider->SetValue(v); },
                                     slider->maxValue(), _duration)
                      .SetEase(engine::Ease::Linear)
                      .SetLink(slider)
                      .OnComplete([self] {
                        if (auto* s = self.get(); s && s->_onFinished) s->_onFinished();
                      });
}

void AnimatedAutoSlider::StopAnimation() {
  // Killed before the reset, or the tween would move the slider away from its minimum again.
  _animateTween.Kill();
  if (_slider) _slider->SetValue(_slider->minValue());
}

void AnimatedAutoSlider::TogglePauseAnimation() {
  // Only an active tween can be toggled; this never starts one.
  if (!_animateTween.IsActive()) return;
  if (_animateTween.IsPlaying()) _animateTween.Pause();
  else _animateTween.Play();
}

}  // namespace Vorl::Widgets

namespace {
[[maybe_unused]] const bool kAnimatedAutoSliderRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Widgets::AnimatedAutoSlider>("AnimatedAutoSlider");
  return true;
}();
}  // namespace
