#pragma once
// A collected reward flies from its cell to the middle of the pass screen and waits there for a
// tap: a season gift shows its next item at each tap, anything else closes.

#include <memory>
#include <string>

#include "engine/loop/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Geometry.h"
#include "progress/pass/VorlPassLevelViews.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace Vorl {

class VorlPassScreenRewardsAnimator : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // Keeps a copy of the reward (what is shown leaves the copy) and the cell it flies from.
  void Setup(const RewardPtr& reward, engine::RectTransform* from);
  void Start() override;
  void OnPressed();
  bool isAnimated() const { return _isAnimated; }
  bool isShown() const;
  const std::string& shownTitle() const { return _shownTitle; }
  engine::Text* titleText() const { return _title; }
  engine::Vector2 containerPosition() const;
  engine::Vector2 targetPosition() const { return {_targetPositionX, _targetPositionY}; }
  static constexpr float _animatedTime = 0.5f;

 protected:
  void OnCreated() override;
  void Update() override;

 private:
  void BindParts();
  VORL_OPTIONAL_PART(engine::SceneObject, _target);
  VORL_DECLARED_OPTIONAL_PART(VorlPassPrizeWidget, _rewardWidget);
  VORL_OPTIONAL_PART(engine::SceneObject, _container);
  // The screen's rectangle, or the animator's own.
  VORL_PART_OR_OWN(engine::RectTransform, _screenRect);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _title);
  RewardPtr _reward;
  engine::Rect _fromRectTransform;
  bool _hasFrom = false;
  engine::Vector2 _beginValue;
  float _targetPositionX = 0;
  float _targetPositionY = 0;
  bool _isAnimated = false;
  float _time = 0;
  std::string _shownTitle;
};

}  // namespace Vorl
