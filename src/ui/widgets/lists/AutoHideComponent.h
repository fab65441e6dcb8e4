#pragma once
// Objects that hide themselves after a while, and endless back-and-forth motion.
#include <string>

#include "engine/loop/Scene.h"
#include "engine/ui/Tween.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class OpacityGroup;
class RectTransform;
class Text;
}  // namespace engine

namespace Vorl::Widgets {

// Each time it is enabled: hides its object after `_showDuration` seconds of real time (a paused
// game does not hold it up).
class AutoHideComponent : public engine::Component {
 public:
  float _showDuration = 1.0f;

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  engine::Tween _hideTween;
};

// Each time it is enabled: fades in, stays, fades out and switches its object off. It is drawn
// above everything else.
class AnimatedAutoHideComponent : public engine::Component {
 public:
  static constexpr float kSortingOrder = 100;
  float fadeInDuration = 0.1f;
  float fadeOutDuration = 0.1f;
  float activeDuration = 0.8f;

 protected:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;

 private:
  engine::RectTransform* _canvas = nullptr;
  engine::OpacityGroup* _canvasGroup = nullptr;
  engine::Sequence _hideSequence;
};

// A short notice that shows a text and hides itself.
class AnimatedAutoHideText : public AnimatedAutoHideComponent, public virtual UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _text);
  void Show(const std::string& text);

 protected:
  void OnCreated() override;
};

// Moves its rectangle by `_moveDistance` and back, for ever, with a sine ease.
class MoveLeftRightComponent : public engine::Component {
 public:
  float _moveDistance = 10;
  float _moveDuration = 1.0f;

 protected:
  void Start() override;
  virtual bool vertical() const { return false; }

 private:
  void Leg(float direction);
  engine::RectTransform* _rectTransform = nullptr;
  engine::Tween _tween;
};

class MoveUpDownComponent : public MoveLeftRightComponent {
 protected:
  bool vertical() const override { return true; }
};

}  // namespace Vorl::Widgets
