/*
 * Implements two view helpers: lower-casing UTF-8 text one code point at a time, and flying a
 * product's pieces across the scene with a callback for when they have left.
 */
#include "progress/pass/PassViewParts.h"

#include "core/utils/text/Utf8.h"
#include "engine/device/Unicode.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"

namespace Vorl::PassViews {

std::string ToLower(const std::string& text) {
  std::string lower;
  // Next moves pos past the code point it reads, so the loop has no step of its own.
  for (size_t pos = 0; pos < text.size();) Utils::Utf8::Append(lower, engine::Unicode::ToLower(Utils::Utf8::Next(text, pos)));
  return lower;
}

void FlyProduct(ProductType type, uint64_t count, engine::RectTransform* from, std::function<void()> onSequenceCompleted) {
  auto* animator = engine::Scene::FindFirstOfType<Widgets::FlyingPrizesAnimator>(true);
  if (animator) {
    // A rise in this count shows that Animate queued something; only then is the callback handed
    // to Flush.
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
