/*
 * Drives an opacity group's alpha towards 0 or 1 along a squared curve in unscaled time.
 * SetTransparent sets the target and either applies it at once or takes the first step itself;
 * Update then repeats Step until the target is met. Each step starts from the stored _alpha.
 */
#include "ui/procedural/PAlphaHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"

namespace Vorl::Procedural {

namespace {
[[maybe_unused]] const bool kProceduralAlphaHelperRegistered = [] {
  engine::ComponentRegistry::Register<PAlphaHelper>("PAlphaHelper");
  return true;
}();
// Fast enough that one step reaches any target.
constexpr float kAlphaHelperInstantSpeed = 1.7014117e38f;
}  // namespace

engine::OpacityGroup* PAlphaHelper::Group() {
  if (auto* group = sceneObject()->FindComponent<engine::OpacityGroup>()) return group;
  return sceneObject()->MakeComponent<engine::OpacityGroup>();
}

// Recovers the curve's parameter from the alpha, moves it and squares it again. Up by 0.1 from
// 0.25: 0.5 becomes 0.6, giving 0.36. Down by 0.1 from 0.75: 0.5 becomes 0.6, giving 1 - 0.36 =
// 0.64.
float PAlphaHelper::AdvanceLerpBy(float current, float delta) {
  if (delta >= 0) {
    const float t = std::clamp(std::sqrt(std::max(current, 0.0f)) + delta, 0.0f, 1.0f);
    return t * t;
  }
  const float t = std::clamp(std::sqrt(std::max(1 - current, 0.0f)) - delta, 0.0f, 1.0f);
  return 1 - t * t;
}

void PAlphaHelper::SetTransparent(bool transparent, bool instantly) {
  _targetAlpha = transparent ? 0.0f : 1.0f;
  if (instantly) {
    _active = false;
    _alpha = _targetAlpha;
    Group()->SetAlpha(_alpha);
    sceneObject()->SetActive(!transparent);
    return;
  }
  _active = true;
  if (!transparent && !sceneObject()->isActive()) sceneObject()->SetActive(true);
  _framesWaited = 0;
  Step();
}

void PAlphaHelper::Update() { Step(); }

void PAlphaHelper::Step() {
  if (!_active) return;
  const float current = _alpha;
  const float direction = _targetAlpha - current >= 0 ? 1.0f : -1.0f;
  const float duration = direction < 0 ? _intoTransparencyDelay : _fromTransparencyDelay;
  float speed = duration > 0 ? 1.0f / duration : kAlphaHelperInstantSpeed;
  // With the default of 2, the first two steps hold still and the third moves.
  if (direction > 0 && _framesWaited < _delayFromTransparencyForFrames) speed = 0;
  ++_framesWaited;
  float next = AdvanceLerpBy(current, direction * speed * engine::Time::unscaledDeltaTime());
  // A falling alpha is clamped at 0 and cannot pass below it; the next step sees no distance left,
  // counts as rising and finishes there.
  if ((direction > 0 && next >= _targetAlpha) || (direction < 0 && next < _targetAlpha)) {
    _active = false;
    next = _targetAlpha;
    if (_targetAlpha == 0) sceneObject()->SetActive(false);
  }
  _alpha = next;
  Group()->SetAlpha(_alpha);
}

}  // namespace Vorl::Procedural
