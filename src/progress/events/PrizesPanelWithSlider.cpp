/*
 * Fills the product row through the base panel, then has the scroller found on the same object lay
 * out its pages; without a scroller only the fill happens.
 */
#include "progress/events/PrizesPanelWithSlider.h"

#include "engine/ui/Prefab.h"
#include "ui/widgets/paging/HorizontalPager.h"

namespace Vorl {

void PrizesPanelWithSlider::OnCreated() {
  PrizesPanel::OnCreated();
  if (!_horizontalScroller) _horizontalScroller = sceneObject()->FindComponent<Widgets::HorizontalScroller>();
}

void PrizesPanelWithSlider::Initialize(const PrizesBasic* prizes) {
  // The fill goes first, so the pages are laid out after the row has changed.
  PrizesPanel::Initialize(prizes);
  if (_horizontalScroller) _horizontalScroller->UpdatePagesLayout();
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kPrizesPanelWithSliderRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::PrizesPanelWithSlider>("PrizesPanelWithSlider");
  return true;
}();
}  // namespace
