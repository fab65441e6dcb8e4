#include "data/player/ShortProfile.h"
#include "core/mapping/RecordImpl.h"

namespace Vorl {

const ExpiredGood* ShortProfile::GetActiveItem(Artifact::Type type) const {
  for (const auto& good : activeGoods)
    if (good.type == type) return &good;
  return nullptr;
}

const ExpiredGood* ShortProfile::GetActiveBackground() const {
  for (const auto& good : activeGoods)
    if (good.type == Artifact::Type::Backgrounds || good.type == Artifact::Type::AnimatedBackground) return &good;
  return nullptr;
}

const ActiveEffect* ShortProfile::GetActiveEffect(EffectType type) const {
  for (const auto& effect : activeEffects)
    if (effect.effectType == type) return &effect;
  return nullptr;
}

bool ShortProfile::CheckActivityAvailable(ActivityTypeEnum type) const {
  for (const auto& activity : todActivities)
    if (activity.type == type) return true;
  return false;
}

}  // namespace Vorl

namespace Vorl {

VORL_RECORD_IMPL(ShortProfile)

}  // namespace Vorl
