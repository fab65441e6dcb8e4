/*
 * Fills one offer tile from its config record and reports a press on its buy button. Initialize
 * writes the texts and then either shows the store price at once or starts a routine that waits
 * for the store and tries again. Initialize can be called again for another offer, so it first
 * drops the former wait, price and click listener. Parts that were not bound are skipped.
 */
#include "shop/offers/ForcingOfferItem.h"

#include "engine/ui/Prefab.h"

#include "app/shell/LocalizationData.h"
#include "net/records/NoviceBonusRecords.h"
#include "engine/device/Unicode.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "shop/offers/OfferStore.h"
#include "shop/payments/MobilePayments.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::Offers {
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(engine::RectTransform);

void ForcingOfferItem::OnCreated() { Bind(); }

void ForcingOfferItem::Bind() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void ForcingOfferItem::Initialize(const Config::ForcingOffer& offer, std::function<void(const std::string&)> buyClick,
                                  const MobilePayments* payments) {
  // Binding here too means the parts are looked up even if Initialize comes before OnCreated.
  Bind();
  _product = offer.product ? *offer.product : ProductBasic{};
  _sku = offer.sku;
  if (_amountText) _amountText->SetText(std::to_string(_product.count));
  // With the fallback word and a discount of 30 this reads "SALE 30%".
  if (_salePercentText)
    _salePercentText->SetText(engine::Unicode::ToUpper(Shell::LocalizationData::instance().GetString("sale", "sale")) + " " +
                              std::to_string(offer.discount) + "%");
  StopRoutine(_priceRoutine);
  if (_priceText) _priceText->SetText(std::string());
  // A store that is still loading its products tells the price later: until then the button's
  // spinner stands in for it.
  if (payments && !ShowPrice(payments)) _priceRoutine = StartRoutine(ShowPriceWhenStoreReady(payments));
  if (!_buyButton) return;
  // Without this a reused tile would call the former offer's handler as well on one press.
  _buyButton->onClick.RemoveAllListeners();
  // The pack flies once the server verified its purchase (the dialog's success), never at the press.
  _buyButton->onClick.AddListener([sku = offer.sku, buyClick = std::move(buyClick)] {
    if (buyClick) buyClick(sku);
  });
}

// True means the store has loaded, not that a price was found: an unknown sku leaves the text
// empty and starts no wait.
bool ForcingOfferItem::ShowPrice(const MobilePayments* payments) {
  if (!payments->isInitialized()) return false;
  const auto product = payments->GetStoreProductInfoById(_sku);
  if (_priceText && product) _priceText->SetText(product->metadata.localizedPriceString);
  return true;
}

// The raw payments pointer must stay valid until the wait ends.
engine::Routine ForcingOfferItem::ShowPriceWhenStoreReady(const MobilePayments* payments) {
  co_await OfferStore::WaitForStore();
  ShowPrice(payments);
}

void ForcingOfferItem::SetInteractiveButton(bool value) {
  if (_buyButton) _buyButton->SetInteractable(value);
}

void ForcingOfferItem::Animate() {
  auto* animator = Widgets::FlyingPrizesAnimator::hasInstance() ? Widgets::FlyingPrizesAnimator::instance() : nullptr;
  if (animator && _iconRect) animator->Animate(_product.id, _iconRect, static_cast<int64_t>(_product.count), nullptr);
}

}  // namespace Vorl::Offers

namespace {
[[maybe_unused]] const bool kForcingOfferItemRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Offers::ForcingOfferItem>("ForcingOfferItem");
  return true;
}();
}  // namespace
