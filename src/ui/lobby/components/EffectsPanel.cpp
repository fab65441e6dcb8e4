/*
 * Builds views for a list of effects from a template and later hands their pictures to an
 * animator. Both steps share _effectsViews, so InitializeEffects has to run before
 * AddToAnimateRewards, which otherwise loops over nothing.
 */
#include "ui/lobby/components/EffectsPanel.h"

#include "data/config/GameConfig.h"
#include "net/records/GoodsRecords.h"
#include "net/records/RewardRecords.h"
#include "engine/ui/Prefab.h"
#include "notifications/EffectPrizeViewWithDuration.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"

namespace Vorl::UI {

void EffectsPanel::BindParts() {
  if (!_effectTemplate) _effectTemplate = engine::Prefabs::FindTemplate(sceneObject(), "_effectTemplate");
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // The order makes the choice: a container already assigned, then the template's "_content" part,
  // then the panel's own object, so _content ends up set even without that part.
  if (!_content) _content = _contentPart;
  if (!_content) _content = sceneObject();
}

void EffectsPanel::Initialize(const PrizesBasic& prizes) { InitializeEffects(prizes.effects); }

void EffectsPanel::InitializeEffects(const EffectsList& effectsList) {
  BindParts();
  _effectsViews.clear();
  if (!_effectTemplate) return;
  EffectsList list = effectsList;
  for (const EffectItem& effect : list.allEffects()) {
    engine::SceneObject* made = engine::Instantiate(_effectTemplate, _content);
    made->SetActive(true);
    auto* view = made->FindComponent<EffectPrizeViewWithDuration>();
    // An instance without the view component stays in the container, switched on, but is not
    // listed and so is not animated.
    if (!view) continue;
    view->Initialize(effect);
    _effectsViews.push_back(view);
  }
}

void EffectsPanel::AddToAnimateRewards() {
  auto* animator = engine::Scene::FindFirstOfType<Widgets::FlyingPrizesAnimator>(true);
  for (EffectPrizeViewWithDuration* view : _effectsViews) {
    GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
    if (!config || !config->effects) return;
    if (animator) animator->Animate(config->effects->GetEffectImgUrl(view->effect()), "all", view->imageRect(), 1, nullptr, "", -1);
  }
}

}  // namespace Vorl::UI

namespace {
[[maybe_unused]] const bool kEffectsPanelRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::UI::EffectsPanel>("EffectsPanel");
  return true;
}();
}  // namespace
