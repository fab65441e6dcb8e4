#pragma once
#include <string>

#include "core/reactive/Event.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Vorl::Widgets {

// A fill bar whose value (0..1) moves to its target frame by frame and never overshoots it.
class AmountProgressBar : public engine::Component, public virtual UI::DeclaredParts {
 public:
  VORL_PART_OR_OWN(engine::Image, _bar);
  Vorl::Utils::Event<float> onAnimationStart;
  Vorl::Utils::Event<float> onAnimationFinished;
  Vorl::Utils::Event<float> onAnimationChangedValue;
  Vorl::Utils::Event<float> onForceValueChange;

  void Initialize(float currentValue);
  void SetValue(float currentValue, float animationTime);
  virtual void SetForceValue(float currentValue);
  float currentValue() const { return _currentValue; }

 protected:
  void OnCreated() override;
  void OnDestroying() override { Stop(); }
  void Show(float value);

 private:
  void Stop();
  engine::Routine Animation(float target, float animationTime);
  float _currentValue = 0;
  engine::RoutineHandle _animation;
};

enum class ProgressBarTextFormat { ValueSlashMax = 0, Value = 1 };

// The bar with an integer caption ("4/7").
class AmountIntTextProgressBar : public AmountProgressBar, public virtual UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _text);
  ProgressBarTextFormat _textFormat = ProgressBarTextFormat::ValueSlashMax;

  void Initialize(int maxValue, int currentValue);
  void Clear();
  void SetValue(int currentValue, float animationTime);
  int max() const { return _max; }
  // The caption for a value (0..1): max × value rounded half to even.
  static std::string Caption(int max, float value, ProgressBarTextFormat format);

 protected:
  void OnCreated() override;

 private:
  void OnValueChanged(float value);
  int _max = 0;
  int _currentIntValue = 0;
  uint64_t _tokens[3] = {0, 0, 0};
};

}  // namespace Vorl::Widgets
