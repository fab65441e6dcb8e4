#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/utils/common/ValidateComponent.h"
#include "engine/loop/Routine.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Tween.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class SceneObject;
class Image;
class RectTransform;
}  // namespace engine

namespace Vorl::Utils::UI {
class FadeGroup;
}

namespace Vorl::UI {

// A task list item that sends its rewards flying to their counters and then slides out.
class AnimatedMoveTaskBase : public Vorl::Utils::ValidateComponent, public virtual UI::DeclaredParts {
 public:
  // One reward of the task: what it is, how many, and where its flight starts.
  struct ProductView {
    int32_t productId = 0;
    int64_t count = 0;
    engine::RectTransform* start = nullptr;
  };

  // Taken once, when the item wakes.
  engine::RectTransform* _animatedContainer = nullptr;
  static constexpr float DURATION = 0.8f;

  void SetActive(bool value);
  void SetToDefaultState();
  void PlayRewardRemoveAnimationDelay();
  void PlayRewardRemoveAnimation(std::function<void()> onComplete);
  void PlayMoveOutAnimation(std::function<void()> onCompleted);
  void PrepareFlyingAnimation();

 protected:
  virtual std::vector<ProductView> GetProductsView() = 0;
  void OnCreated() override;
  void OnDestroying() override;

 private:
  ::Vorl::UI::DeclaredPart<engine::RectTransform, true> _animatedContainerPart{this, "_animatedContainer", false};
  engine::Tween _moveTween;
  engine::RoutineHandle _delayed;
};

// A text that scrolls sideways inside its frame when it does not fit, pausing 3 s at each end.
// The scroll runs on the shared routine host and goes on while the view is hidden, until Clear.
class AnimatedMoveTextView : public Vorl::Utils::ValidateComponent, public virtual UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, _textRt);
  float _endPosOffset = 2.0f;
  // The frame the text moves in: the named one, or the view's own.
  engine::RectTransform* _rt = nullptr;
  std::optional<engine::Vector2> _textDefPos;
  float _speed = 0.8f;

  void Initialize();
  void Clear();
  bool isMoving() const { return _moving; }

 protected:
  void OnCreated() override;
  void OnDestroying() override { Clear(); }

 private:
  void PinText();
  engine::Routine Move();
  ::Vorl::UI::DeclaredPart<engine::RectTransform, true> _rtPart{this, "_rt", false};
  engine::RoutineHandle _moveRoutine;
  bool _moving = false;
};

// Four backgrounds of which at most one shows, faded in when none showed before.
class BackgroundSwitchHelper : public Vorl::Utils::ValidateComponent, public virtual UI::DeclaredParts {
 public:
  VORL_OPTIONAL_PART(engine::SceneObject, left);
  VORL_OPTIONAL_PART(engine::SceneObject, right);
  VORL_OPTIONAL_PART(engine::SceneObject, center1);
  VORL_OPTIONAL_PART(engine::SceneObject, center2);
  Vorl::Utils::UI::FadeGroup* fades = nullptr;

  void SetBackground(int index);
  void FadeBackground();

 protected:
  void OnCreated() override;
};

// An image whose colour drifts, frame by frame, towards its start or end colour.
class ColorChanger : public Vorl::Utils::ValidateComponent {
 public:
  engine::Color _startColor = engine::Color::white();
  engine::Color _endColor = engine::Color::white();
  float _swapColorSpeed = 1.0f;

  void ShowColor(bool isStartColor);
  bool isRunning() const { return _running; }
  // One frame's step of the drift from `current` towards `target`.
  static engine::Color Step(engine::Color current, engine::Color target, float fraction);

 protected:
  void OnCreated() override;

 private:
  engine::Routine Drift(engine::Color target);
  engine::Image* _img = nullptr;
  engine::RoutineHandle _routine;
  bool _running = false;
};

enum class ExpandType { Expand = 1, Collapse = 2 };

// A rectangle that expands and collapses between two sets of offsets in steps.
class ExpandableComponent : public Vorl::Utils::ValidateComponent {
 public:
  enum class Easing { Linear = 0, Quintic = 1 };

  engine::RectTransform* _rect = nullptr;
  float _duration = 1.0f;
  engine::Vector2 _collapsedOffsetMinValue, _collapsedOffsetMaxValue;
  engine::Vector2 _expandedOffsetMinValue, _expandedOffsetMaxValue;
  bool _useCurrentAsCollapse = false;
  int _steps = 15;
  Easing easing = Easing::Linear;

  void Expand();
  void Collapse();
  void TestExpand();
  // The offsets at step parameter t (0..1) of a movement.
  void Apply(ExpandType type, float t);
  // The parameters the movement is drawn at, first to last.
  std::vector<float> StepParameters() const;

 protected:
  void OnCreated() override;
  void Start() override;

 private:
  engine::Routine Move(ExpandType type);
  engine::Routine Loop();
};

// An object that pops up by scaling from nothing and shrinks away; optionally hidden by the next
// touch anywhere.
class ScaleFadeComponent : public Vorl::Utils::ValidateComponent {
 public:
  bool _isHideOnClick = false;
  float _fadeDuration = 0.4f;
  engine::RectTransform* _rt = nullptr;

  void Show(engine::Vector3 position);
  void Hide();
  void Dispose();

 protected:
  void OnCreated() override;
  void Update() override;
  void OnDestroying() override { _activeTween.Kill(); }

 private:
  engine::Tween _activeTween;
};

}  // namespace Vorl::UI
