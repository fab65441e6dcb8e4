/*
 * Shows a reward and slides its container from a starting rectangle to the target's position.
 * Setup has to run before Start, because Start reads the reward copy and the rectangle stored
 * there. Start fills the widget and fixes both ends of the path, Update moves the container along
 * it, and OnPressed either runs Start again for the next item or hides the object.
 */
#include "progress/pass/VorlPassScreenRewardsAnimator.h"

#include <algorithm>

#include "core/utils/ui/ExtensionsLayout.h"
#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(Vorl::VorlPassPrizeWidget);
VORL_PART_BINDING(engine::Text);

namespace Vorl {


void VorlPassScreenRewardsAnimator::OnCreated() {
  BindParts();
  if (auto* button = sceneObject()->FindComponent<engine::Button>()) {
    // The listener holds a weak reference, so a press that comes after the component is gone does
    // nothing.
    auto self = weak<VorlPassScreenRewardsAnimator>();
    button->onClick.AddListener([self] {
      if (auto* animator = self.get()) animator->OnPressed();
    });
  }
}

// The prize widget gets its component after this one: parts are looked up again on use.
void VorlPassScreenRewardsAnimator::BindParts() {
  auto* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

void VorlPassScreenRewardsAnimator::Setup(const RewardPtr& reward, engine::RectTransform* from) {
  BindParts();
  _reward = reward ? reward->Clone() : nullptr;
  _hasFrom = from != nullptr;
  // The rectangle is measured now and the pointer is not kept, so the cell may move or go away
  // before Start.
  if (from) _fromRectTransform = Utils::Extensions::GetScreenRect(from);
}

void VorlPassScreenRewardsAnimator::Start() {
  BindParts();
  // Hiding comes first so that both early returns below leave the screen closed; OnPressed relies
  // on this when it asks isShown after Start.
  sceneObject()->SetActive(false);
  if (_container) _container->SetActive(false);
  if (!_rewardWidget || !_reward) return;
  _shownTitle = _rewardWidget->InitPrize(_reward, true, -1, false);
  if (_rewardWidget->isEmpty()) return;
  if (_title) _title->SetText(_shownTitle);
  auto* container = engine::RectTransform::Of(_container);
  auto* target = engine::RectTransform::Of(_target);
  if (target) {
    const engine::Vector2 at = target->anchoredPosition();
    _targetPositionX = at.x;
    _targetPositionY = at.y;
  }
  // Both sit on the panel's top-left corner: a point of the screen, less the screen's height, is
  // its place from there.
  const float screenHeight = _screenRect ? _screenRect->height() : 0;
  // The path begins at the cell's centre: x 100, width 40, y 800, height 40 on a screen 1000 high
  // give (120, -180). Without a cell it begins at the target, so nothing moves.
  _beginValue = _hasFrom ? engine::Vector2{_fromRectTransform.x + _fromRectTransform.width / 2,
                                           _fromRectTransform.y + _fromRectTransform.height / 2 - screenHeight}
                         : engine::Vector2{_targetPositionX, _targetPositionY};
  if (container) container->SetAnchoredPosition(_beginValue);
  _time = 0;
  _isAnimated = true;
  sceneObject()->SetActive(true);
  if (_container) _container->SetActive(true);
}

void VorlPassScreenRewardsAnimator::Update() {
  if (!_isAnimated) return;
  _time += engine::Time::deltaTime();
  // Doubling the time ends the flight after half a second, in step with _animatedTime: at 0.25 s t
  // is 0.5, halfway. The clamp keeps a long frame from overshooting.
  const float t = std::clamp(_time * 2, 0.0f, 1.0f);
  if (auto* container = engine::RectTransform::Of(_container))
    container->SetAnchoredPosition({_beginValue.x + (_targetPositionX - _beginValue.x) * t,
                                    _beginValue.y + (_targetPositionY - _beginValue.y) * t});
  if (t >= 1) {
    _isAnimated = false;
    _time = 0;
  }
}

void VorlPassScreenRewardsAnimator::OnPressed() {
  // A season gift with items left shows the next one; anything else closes.
  if (_reward && _reward->isCustomGift) {
    Start();
    if (isShown()) return;
  }
  sceneObject()->SetActive(false);
}

bool VorlPassScreenRewardsAnimator::isShown() const { return sceneObject()->isActive(); }

engine::Vector2 VorlPassScreenRewardsAnimator::containerPosition() const {
  auto* container = engine::RectTransform::Of(_container);
  return container ? container->anchoredPosition() : engine::Vector2{};
}

[[maybe_unused]] const bool kVorlPassScreenRewardsAnimatorRegistered = [] {
  engine::ComponentRegistry::Register<VorlPassScreenRewardsAnimator>("VorlPassScreenRewardsAnimator");
  return true;
}();

}  // namespace Vorl
