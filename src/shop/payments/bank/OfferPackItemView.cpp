/*
 * Implements the pack-selling offer item and the steps of its purchase. Fill stores the sku,
 * products and callback that a press later hands over together with the slots' rectangles.
 * PurchaseOfferPack holds the coin counter around the store call and releases it on failure, while
 * FlyProducts animates the products and reports when they are done. The held counters live in one
 * list shared by all purchases.
 */
#include "shop/payments/bank/OfferPackItemView.h"

#include <algorithm>
#include <vector>

#include "data/config/GameConfig.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "shop/offers/OfferStore.h"
#include "shop/payments/CoinsPanel.h"
#include "shop/payments/MobilePayments.h"
#include "shop/payments/store/PaymentStore.h"
#include "core/utils/log/Logg.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::Payments {
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(ProductSlotWithHint);

// ---- OfferPackItemView

void OfferPackItemView::OnCreated() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  if (!_productSlotTemplate) _productSlotTemplate = engine::Prefabs::FindTemplate(root, "_productSlotTemplate");
  // Binding can be repeated until the button is found, but the listener is attached once, since
  // two would start two purchases per press.
  if (_bound || !_buyButton) return;
  _bound = true;
  _buyButton->onClick.AddListener([this] { OnBuyPressed(); });
}

std::string OfferPackItemView::PriceOf(const std::string& sku) {
  MobilePayments* payments = Offers::OfferStore::Payments();
  auto product = payments && !sku.empty() ? payments->GetStoreProductInfoById(sku) : std::nullopt;
  return product ? product->metadata.localizedPriceString : std::string();
}

void OfferPackItemView::Fill(const std::string& sku, const std::vector<ProductBasic>& products, Purchase purchase) {
  _sku = sku;
  _products = products;
  _purchase = std::move(purchase);
  // The coins slot is part of the layout, so it is put away before the fill and does not linger
  // from an earlier pack.
  if (_coinsProductItem) _coinsProductItem->sceneObject()->SetActive(false);
  _slots = _pool.Fill(products, _productSlotTemplate, _productContainer, _coinsProductItem, ProductSize::middle, nullptr);
  if (_buyButtonText) _buyButtonText->SetText(PriceOf(sku));
}

void OfferPackItemView::SetButtonInteractable(bool value) {
  // Passing true is not enough: an item without a sku stays off.
  if (_buyButton) _buyButton->SetInteractable(value && !_sku.empty());
}

void OfferPackItemView::OnBuyPressed() {
  if (_sku.empty() || !_purchase || (_buyButton && !_buyButton->interactable())) return;
  // Switched off before the callback runs, so an owner that turns the button on again inside the
  // callback has the last word.
  SetButtonInteractable(false);
  _purchase(_sku, _products, ProductSlots::Transforms(_slots));
}

namespace {
// The counters a purchase held. The counter on screen may change while the purchase runs (a shop
// or a screen closes over it), so the release goes to the counters that were held as well.
std::vector<engine::Weak<CoinsPanel>>& HeldCoinPanels() {
  // Weak references, because a panel may be destroyed while a purchase still runs.
  static std::vector<engine::Weak<CoinsPanel>> held;
  return held;
}
}  // namespace

void HoldCoinsForPurchase(bool hold) {
  auto& held = HeldCoinPanels();
  std::erase_if(held, [](const engine::Weak<CoinsPanel>& panel) { return !panel.get(); });
  CoinsPanel* current = CoinsPanel::currentVisible();
  if (hold) {
    if (!current) return;
    current->WillManuallyChangeValue();
    // A panel is listed once however many holds it gets, so a release cancels it once.
    if (std::none_of(held.begin(), held.end(), [current](const engine::Weak<CoinsPanel>& p) { return p.get() == current; }))
      held.push_back(current->weak<CoinsPanel>());
    return;
  }
  std::vector<engine::Weak<CoinsPanel>> released;
  // The shared list is emptied before any panel is called, so the loop walks a private copy that
  // nothing else can change.
  released.swap(held);
  for (const auto& panel : released)
    if (CoinsPanel* p = panel.get(); p && p != current) p->CancelManualChanging();
  // The visible counter is released even if it was never listed; the loop above skips it so it is
  // not cancelled twice.
  if (current) current->CancelManualChanging();
}

void FlyProducts(const std::vector<ProductBasic>& products, const std::vector<engine::RectTransform*>& from,
                 std::function<void()> completed, const std::string& imageTarget) {
  Widgets::FlyingPrizesAnimator* animator =
      Widgets::FlyingPrizesAnimator::hasInstance() ? Widgets::FlyingPrizesAnimator::instance() : nullptr;
  bool flying = false;
  // Products and rectangles pair by index up to the shorter list: three products with two
  // rectangles give two flights.
  if (animator)
    for (size_t i = 0; i < products.size() && i < from.size(); ++i) {
      if (!from[i]) continue;
      // A named target needs the configuration for the picture's address; without it the product
      // flies by its id instead.
      if (imageTarget.empty() || !GameConfig::hasInstance())
        animator->Animate(products[i].id, from[i], static_cast<int64_t>(products[i].count), nullptr);
      else
        animator->Animate(GameConfig::instance()->GetProductImageUrl(static_cast<int>(products[i].id), ProductSize::small),
                          imageTarget, from[i], static_cast<int64_t>(products[i].count), nullptr, "", -1);
      flying = true;
    }
  // Exactly one branch takes the callback, so it is never run both by the flush and here.
  if (flying) {
    animator->Flush(nullptr, std::move(completed));
  } else if (completed) {
    completed();
  }
}

// The strings, the state and the weak pointer are taken by value, because a coroutine outlives the
// caller's arguments once it suspends.
engine::Routine PurchaseOfferPack(MobilePayments* payments, std::weak_ptr<char> life, Merovint::Utils::ProgressStatePtr state,
                                  std::string sku, std::string place) {
  if (!payments || life.expired()) {
    state->OnFailed(PaymentStore::kNotInitializedText);
  } else {
    HoldCoinsForPurchase(true);
    co_await payments->PurchasePack(state, sku, place);
  }
  // The life token is checked again because its owner may have gone during the await; a success
  // leaves here with the counter still held.
  if (life.expired() || state->isSuccess()) co_return;
  Logg::LogError("PurchasePackFailed:" + state->error());
  HoldCoinsForPurchase(false);
}

}  // namespace Vorl::Payments
