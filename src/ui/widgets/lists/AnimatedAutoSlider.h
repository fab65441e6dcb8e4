#pragma once
#include <functional>
#include <string>

#include "engine/loop/Scene.h"
#include "engine/ui/Tween.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace Vorl::Widgets {

// The playback bar of a voice message: runs from its start to its end over the message's
// duration with the elapsed time as "mm:ss".
class AnimatedAutoSlider : public engine::Component, public virtual UI::DeclaredParts {
 public:
  VORL_OPTIONAL_PART(engine::Slider, _slider);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _text);

  void Initialize(float duration, std::function<void()> onFinished);
  void RunAnimation();
  void StopAnimation();
  void TogglePauseAnimation();
  // "02:30" for 150 s.
  static std::string Caption(float duration, float value);

 protected:
  void OnCreated() override;
  void OnDestroying() override { _animateTween.Kill(); }

 private:
  void UpdateCaption(float value);
  float _duration = 0;
  engine::Tween _animateTween;
  std::function<void()> _onFinished;
  int _token = 0;
};

}  // namespace Vorl::Widgets
