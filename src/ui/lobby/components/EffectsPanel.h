#pragma once
// A row of effect prizes that can fly to the player when the reward is taken.

#include <vector>

#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace Vorl {
struct EffectsList;
struct PrizesBasic;
class EffectPrizeViewWithDuration;
}  // namespace Vorl

namespace Vorl::UI {

class EffectsPanel : public engine::Component, public virtual DeclaredParts {
 public:
  // Template part "_effectTemplate"; the views go under "_content".
  engine::SceneObject* _effectTemplate = nullptr;
  engine::SceneObject* _content = nullptr;

  void Initialize(const PrizesBasic& prizes);
  // A new list of views, one per effect in order; views of an earlier call stay where they are.
  void InitializeEffects(const EffectsList& effectsList);
  // Each listed view's effect flies from its picture to any target.
  void AddToAnimateRewards();
  const std::vector<EffectPrizeViewWithDuration*>& effectsViews() const { return _effectsViews; }

 protected:
  void OnCreated() override { BindParts(); }

 private:
  void BindParts();
  std::vector<EffectPrizeViewWithDuration*> _effectsViews;
  // The container as the template names it; the public field keeps one set first.
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _contentPart, "_content");
};

}  // namespace Vorl::UI
