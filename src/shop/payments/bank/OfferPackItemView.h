#pragma once
// The offer items that sell one store pack, and the flights of what a purchase brought.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/ProgressState.h"
#include "core/utils/common/ValidateComponent.h"
#include "engine/loop/Routine.h"
#include "net/records/ProductBasic.h"
#include "ui/widgets/ProductSlotWithHint.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace Vorl {
class MobilePayments;
}

namespace Vorl::Payments {

// What the offer items that sell one store pack share: the pack's products in slots, its store
// price on the buy button, and a press that hands the sku, the products and their icons to the
// owner's purchase. The button stays off from the press until the owner turns it on again.
class OfferPackItemView : public Vorl::Utils::ValidateComponent, public virtual UI::DeclaredParts {
 public:
  using Purchase = std::function<void(const std::string& sku, const std::vector<ProductBasic>& products,
                                      const std::vector<engine::RectTransform*>& contents)>;
  void SetButtonInteractable(bool value);
  engine::Button* buyButton() const { return _buyButton; }
  engine::Text* priceText() const { return _buyButtonText; }
  const std::vector<ProductSlotWithHint*>& slots() const { return _slots; }
  const std::string& sku() const { return _sku; }
  // The store's price text of the sku; empty while the store does not know it.
  static std::string PriceOf(const std::string& sku);

 protected:
  // Shows the products and the price of `sku`; the press calls `purchase`.
  void Fill(const std::string& sku, const std::vector<ProductBasic>& products, Purchase purchase);
  void OnCreated() override;

  VORL_DECLARED_OPTIONAL_PART(engine::Text, _labelText);

 private:
  void OnBuyPressed();
  VORL_OPTIONAL_PART(engine::Button, _buyButton);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _buyButtonText);
  VORL_OPTIONAL_PART(engine::SceneObject, _productContainer);
  engine::SceneObject* _productSlotTemplate = nullptr;
  VORL_DECLARED_OPTIONAL_PART(ProductSlotWithHint, _coinsProductItem);
  ProductSlots _pool;
  std::vector<ProductSlotWithHint*> _slots;
  std::vector<ProductBasic> _products;
  std::string _sku;
  Purchase _purchase;
  bool _bound = false;
};

// A purchase whose coins fly to the coin counter holds the counter on screen from its press: the
// server's balance may come before the coins land, and the landings then count the counter up to
// it instead of past it. Released when the purchase fails or its flights have landed.
void HoldCoinsForPurchase(bool hold);

// Flies each product from its rectangle through the shared animator, then runs `completed` after
// the last flight; with no animator (or nothing to fly) `completed` runs at once. With
// `imageTarget` each product flies as its small picture to that target instead of to its counter.
void FlyProducts(const std::vector<ProductBasic>& products, const std::vector<engine::RectTransform*>& from,
                 std::function<void()> completed, const std::string& imageTarget = "");

// An offer's pack bought through the purchase facade with the coin counter held; on failure
// (no facade, or the composition root gone, too) the failure is logged and the counter released.
// On success the counter stays held for the products' flight.
engine::Routine PurchaseOfferPack(MobilePayments* payments, std::weak_ptr<char> life, Merovint::Utils::ProgressStatePtr state,
                                  std::string sku, std::string place);

}  // namespace Vorl::Payments
