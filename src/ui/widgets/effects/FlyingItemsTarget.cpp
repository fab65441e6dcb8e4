/*
 * Keeps a shared table of the targets enabled under each name and plays a scale pulse on a target
 * when a value lands on it. Showing or hiding a target adds it to the table or takes it out, and
 * Find searches the table by name. AddValue raises the counter first and then starts the pulse,
 * which Update plays by moving a clock and deriving the scale from it. A clock at or past the sum
 * of the two pulse times means the target is at rest.
 */
#include "ui/widgets/effects/FlyingItemsTarget.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateValue.h"

namespace Vorl::Widgets {
namespace {
// Where a pulse that is shrinking continues on its growing half at the same scale.
float RestartedPulseTime(float time, float growTime, float narrowTime) {
  if (time <= growTime) return time;
  // With the default times 0.1 and 0.3, a clock at 0.25 is half shrunk and goes back to 0.05,
  // which is half grown. A pulse that has ended gives 1 here and starts again from 0.
  const float shrunk = narrowTime > 0 ? std::min(1.0f, (time - growTime) / narrowTime) : 1.0f;
  return growTime * (1 - shrunk);
}
}  // namespace

std::map<std::string, std::vector<engine::Weak<FlyingItemsTarget>>>& FlyingItemsTarget::allTargets() {
  static std::map<std::string, std::vector<engine::Weak<FlyingItemsTarget>>> targets;
  return targets;
}

void FlyingItemsTarget::OnCreated() {
  _rectTransform = engine::RectTransform::Of(sceneObject());
  if (auto name = engine::TemplateValue(sceneObject(), "itemsType"); name && !name->empty()) _itemsType = *name;
}

void FlyingItemsTarget::OnShown() {
  Register();
  _enabled = true;
  _time = _pendingPulse ? 0 : _growTime + _narrowTime;
  _pendingPulse = false;
  if (_rectTransform) _rectTransform->SetLocalScale({1, 1, 1});
}

void FlyingItemsTarget::OnHidden() {
  _enabled = false;
  Unregister();
}
void FlyingItemsTarget::OnDestroying() { Unregister(); }

void FlyingItemsTarget::Register() {
  // Removing the old entry first keeps a target listed once and moves it to the end, where Find
  // looks first.
  Unregister();
  allTargets()[_itemsType].push_back(weak<FlyingItemsTarget>());
}

void FlyingItemsTarget::Unregister() {
  // Another target enabled under the same name stays registered: a screen's counter that goes
  // leaves the catch-all of the layer above it findable.
  auto& targets = allTargets();
  auto it = targets.find(_itemsType);
  if (it == targets.end()) return;
  std::erase_if(it->second, [this](const engine::Weak<FlyingItemsTarget>& t) { return !t || t.get() == this; });
  if (it->second.empty()) targets.erase(it);
}

void FlyingItemsTarget::SetItemsType(std::string type) {
  const bool registered = isEnabledInTree();
  // The entry has to go while the old name is still set, because Unregister finds the list by the
  // current _itemsType.
  if (registered) Unregister();
  _itemsType = std::move(type);
  if (registered) Register();
}

FlyingItemsTarget* FlyingItemsTarget::Find(const std::string& type, bool isUseDefaultFallback) {
  auto& targets = allTargets();
  auto lookup = [&](const std::string& name) -> FlyingItemsTarget* {
    auto it = targets.find(name);
    if (it == targets.end()) return nullptr;
    for (auto t = it->second.rbegin(); t != it->second.rend(); ++t)
      if (FlyingItemsTarget* target = t->get()) return target;
    return nullptr;
  };
  if (auto* t = lookup(type)) return t;
  // The catch-all wins over the fallback: "default" is reached only when neither the asked name
  // nor "all" has a live target.
  if (auto* t = lookup("all")) return t;
  if (isUseDefaultFallback) return lookup("default");
  return nullptr;
}

void FlyingItemsTarget::WillAnimate() {
  if (_valuePanel) _valuePanel->WillManuallyChangeValue();
}

void FlyingItemsTarget::AddValue(int64_t amount) {
  _added += amount;
  if (_valuePanel) _valuePanel->SetValue(_valuePanel->value() + amount);
  if (onValueAdded) onValueAdded(amount);
  Animate();
}

void FlyingItemsTarget::Animate() {
  if (!_enabled) _pendingPulse = true;
  _time = RestartedPulseTime(_time, _growTime, _narrowTime);
}

void FlyingItemsTarget::Update() {
  if (!_rectTransform) _rectTransform = engine::RectTransform::Of(sceneObject());
  if (!_rectTransform) return;
  if (_time < _growTime + _narrowTime) {
    _time += engine::Time::deltaTime();
    // Half sine waves: up to the grow scale in the growing time, back to 1 in the shrinking time.
    const float f = _time < _growTime ? (_growTime > 0 ? _time / _growTime : 1.0f) - 0.5f
                                      : (_narrowTime > 0 ? (_time - _growTime) / _narrowTime : 1.0f) + 0.5f;
    // Brings the sine from -1..1 to 0..1: 0 at the start, 1 when growing ends, 0 again at the end.
    // With _growScale 1.3, halfway up gives a scale of 1.15.
    const float s = std::clamp(std::sin(f * std::numbers::pi_v<float>) * 0.5f + 0.5f, 0.0f, 1.0f);
    const float scale = 1 + (_growScale - 1) * s;
    _rectTransform->SetLocalScale({scale, scale, scale});
  } else {
    // The last step can carry the clock past the end, where the curve is not exactly at 1, so the
    // resting frames put the scale right.
    _rectTransform->SetLocalScale({1, 1, 1});
  }
}

void MiniPulseAnimator::Animate() { _time = RestartedPulseTime(_time, _growTime, _narrowTime); }

void MiniPulseAnimator::Reset() {
  if (auto* rt = engine::RectTransform::Of(sceneObject())) rt->SetLocalScale({1, 1, 1});
  _time = _growTime + _narrowTime;
}

}  // namespace Vorl::Widgets

namespace {
[[maybe_unused]] const bool kFlyingItemsTargetRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Widgets::FlyingItemsTarget>("FlyingItemsTarget");
  engine::ComponentRegistry::Register<Vorl::Widgets::MiniPulseAnimator>("MiniPulseAnimator");
  return true;
}();
}  // namespace
