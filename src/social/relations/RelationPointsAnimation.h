#pragma once
// The relation points bar that pops up while the points with another player change: it counts
// from the old value to the new one of the maximum, the heart beating at each step, then goes. A
// change that arrives while it plays only moves its target. The reward notices play it on the
// screens that allow it.

#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/widgets/effects/RelationPointsBar.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Vorl {

class RelationPointsAnimation : public Widgets::RelationPointsBar, public virtual ::Vorl::UI::DeclaredParts {
 public:
  float scaleInDuration = 0.5f;
  float scaleOutDuration = 0.5f;
  float fillProgressDuration = 2.0f;
  // The heart's beat at each counted step: up to this scale and back, each way this long.
  float pulseScale = 1.1f;
  float pulseDuration = 0.12f;
  static constexpr float MINIMUM_FILL_TIME = 0.05f;

  void PlayAnimation(int from, int to, int max) override;

  bool isPlaying() const { return _isPlaying; }
  int currentValue() const { return _currentValue; }
  int targetValue() const { return _targetValue; }
  int maxValue() const { return _maxValue; }
  // How often the heart beat in this run.
  int pulses() const { return _pulses; }

 protected:
  void OnCreated() override;

 private:
  engine::Routine Sequence();
  engine::Routine Fill(int from, int to, float duration);
  void StartFill();
  void Show(int value);
  void Pulse();
  // The bar and the heart's animation scaled together.
  void ScaleShown(float scale, float duration);

  // Template parts: the bar ("_bar", shown while it plays), its fill ("_progressFill"), the count
  // ("_pointsText"), the heart ("heartIcon") and the heart's animation beside it
  // ("spineAnimation", played while shown).
  VORL_OPTIONAL_PART(engine::SceneObject, _bar);
  VORL_OPTIONAL_PART(engine::Image, _progressFill);
  VORL_OPTIONAL_PART(engine::Text, _pointsText);
  VORL_OPTIONAL_PART(engine::SceneObject, heartIcon);
  VORL_OPTIONAL_PART(engine::SceneObject, spineAnimation);
  engine::RoutineHandle _sequence;
  engine::RoutineHandle _fill;
  // The fill's width at a full bar.
  float _fullWidth = 0;
  double _sequenceStart = 0;
  bool _isPlaying = false;
  int _currentValue = 0;
  int _targetValue = 0;
  int _maxValue = 0;
  int lastPulseValue = 0;
  int _pulses = 0;
};

}  // namespace Vorl
