#include "progress/pass/PassViewParts.h"

#include "ui/widgets/effects/FlyingPrizesAnimator.h"

namespace Vorl::PassViews {

void FlyProduct(ProductType type, uint64_t count, engine::RectTransform* from, std::function<void()> onSequenceCompleted) {
  auto* animator = engine::Scene::FindFirstOfType<Widgets::FlyingPrizesAnimator>(true);
  if (animator) {
    const size_t before = animator->collectedSequences();
    animator->Animate(type, from, static_cast<int64_t>(count), nullptr);
    if (animator->collectedSequences() > before) {
      animator->Flush(std::move(onSequenceCompleted), nullptr);
      return;
    }
  }
  if (onSequenceCompleted) onSequenceCompleted();
}

}  // namespace Vorl::PassViews
