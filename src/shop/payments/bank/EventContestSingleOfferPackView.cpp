/*
 * Shows one event offer pack, with its products, its price and its former price, and reports a
 * press on the buy button. Initialize stores the pack's sku and products and fills the product
 * slots, collecting each slot's transform as it goes. OnBuyPressed later passes these stored
 * values to the callback, so it depends on the last Initialize and not on the pack object itself.
 * The two text helpers turn a multiplier into a percentage and a former price.
 */
#include "shop/payments/bank/EventContestSingleOfferPackView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/utils/common/Extensions.h"
#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/EventContestRecords.h"
#include "ui/framework/StorePurchases.h"
#include "ui/widgets/ProductViews.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::FeatureDialogs {
VORL_PART_BINDING(engine::Text);

std::string DiscountPercentText(float discountMultiplier) {
  // The product in single precision, then to the nearest whole in the default mode: halves to even.
  const float percent = discountMultiplier * 100.0f;
  // An infinity or NaN has no integer value to convert to, so it is caught before the cast. As for
  // rounding, 0.125 gives 12.5 and becomes "12%", while 0.375 gives 37.5 and becomes "38%".
  if (!std::isfinite(percent)) return "0%";
  return std::to_string(static_cast<long long>(std::nearbyint(percent))) + "%";
}

// Multiplies the present price up to the former one and trims the decimals: 10 times 1.5 prints as
// "15.00" and ends as "15", and 2 times 1.25 ends as "2.5".
std::string OldPriceText(double localPrice, float discountMultiplier) {
  const double old = localPrice * static_cast<double>(discountMultiplier);
  if (!std::isfinite(old)) return {};
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", old);
  std::string shown = text;
  while (!shown.empty() && shown.back() == '0') shown.pop_back();
  // The point stops the trimming of zeros, so "100.00" becomes "100." and then "100", with the
  // zeros of the whole part kept.
  if (!shown.empty() && shown.back() == '.') shown.pop_back();
  return shown;
}

void EventContestSingleOfferPackView::Bind() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // Depends on the declared parts being bound first, as _productViewRoot is one of the values it
  // needs. Slots already found are kept.
  if (_productView.empty() && _productViewRoot) _productViewRoot->FindComponentsInChildren(_productView, true);
}

void EventContestSingleOfferPackView::Initialize(const Config::EventContestOfferPack* pack, Purchase offerItemPressed) {
  Bind();
  _offerItemPressed = std::move(offerItemPressed);
  _sku = pack ? pack->sku : std::string();
  _products = pack ? pack->products : std::vector<ProductBasic>{};
  // Without a pack the sku is empty by now, so OnBuyPressed ignores presses. The slots and texts
  // are left as they were.
  if (!pack) return;
  if (!pack->products.empty()) {
    _productTransforms.clear();
    bool surplus = false;
    // With three slots and two products, slots 0 and 1 are filled and slot 2 is hidden. Products
    // beyond the last slot get no picture and no transform, yet they stay in _products.
    for (size_t j = 0; j < _productView.size(); ++j) {
      UI::ProductCountWithRectView* slot = _productView[j];
      slot->sceneObject()->SetActive(j < pack->products.size());
      if (j >= pack->products.size()) {
        surplus = true;
        continue;
      }
      const ProductBasic& product = pack->products[j];
      slot->Initialize(product);
      // The slot's own picture, looked up in the slot.
      if (engine::SceneObject* icon = slot->sceneObject()->FindChild("_icon"))
        if (auto* picture = icon->FindComponent<::RemoteRawImage>(); picture && GameConfig::hasInstance())
          picture->Load(GameConfig::instance()->GetProductImageUrl(static_cast<int>(product.id), ProductSize::middle), 0.3f);
      // Added in product order, so transform i belongs to product i.
      _productTransforms.push_back(slot->rectTransformForAnimate());
    }
    if (surplus) Logg::LogError("[EventContestSingleOfferPackView] products Out of range hide other items");
  }
  if (const auto store = UI::StorePurchases::StoreProductOf(pack->sku)) {
    if (_priceText) _priceText->SetText(Utils::Extensions::TruncatePrice(store->localizedPriceString));
    if (_oldPriceText) _oldPriceText->SetText(OldPriceText(store->localizedPrice, pack->discountMultiplier));
  } else {
    // The template's prices stay; the pack can still be pressed.
    Logg::LogError("Can't GetStoreProductInfoById id=" + pack->sku);
  }
}

void EventContestSingleOfferPackView::SetInteractable(bool interactable) {
  if (_buyButton) _buyButton->SetInteractable(interactable);
}

void EventContestSingleOfferPackView::OnBuyPressed() {
  if (_sku.empty() || !_offerItemPressed) return;
  _offerItemPressed(_sku, _products, _productTransforms);
}

}  // namespace Vorl::FeatureDialogs

namespace {
[[maybe_unused]] const bool kEventContestPackRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::FeatureDialogs::EventContestSingleOfferPackView>("EventContestSingleOfferPackView");
  return true;
}();
}  // namespace
