#include "shop/payments/bank/EventContestSingleOfferPackView.h"

#include <cmath>

#include "net/records/EventContestRecords.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl::FeatureDialogs {

void EventContestSingleOfferPackView::OnCreated() {
  OfferPackItemView::OnCreated();
  Widgets::BindPart(_discountText, sceneObject(), "_discountText");
}

void EventContestSingleOfferPackView::Initialize(const Config::EventContestOfferPack* pack, Purchase purchase) {
  OnCreated();
  const std::string sku = pack ? pack->sku : std::string();
  Fill(sku, pack ? pack->products : std::vector<ProductBasic>{}, std::move(purchase));
  // Without a pack, or with one the store does not price, there is nothing to buy: no empty
  // button stands in for it.
  if (auto* button = buyButton()) button->sceneObject()->SetActive(!PriceOf(sku).empty());
  if (!_discountText) return;
  const bool discounted = pack && pack->discountMultiplier > 1;
  _discountText->sceneObject()->SetActive(discounted);
  if (discounted) _discountText->SetText("x" + std::to_string(static_cast<int>(std::lround(pack->discountMultiplier))));
}

}  // namespace Vorl::FeatureDialogs

namespace {
[[maybe_unused]] const bool kEventContestPackRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::FeatureDialogs::EventContestSingleOfferPackView>("EventContestSingleOfferPackView");
  return true;
}();
}  // namespace
