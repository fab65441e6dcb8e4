#pragma once
// A product's slot with its picture, its count and a hint bubble text (premium counts as days),
// and the pool of such slots that an offer item lays its products out with.

#include <functional>
#include <string>
#include <vector>

#include "core/utils/common/ValidateComponent.h"
#include "net/records/ProductBasic.h"
#include "shop/offers/ValueOfferProductIconsData.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine
class RemoteRawImage;

namespace Vorl {
enum class ProductSize;
}

namespace Vorl::Payments {

class ProductSlotWithHint : public Vorl::Utils::ValidateComponent {
 public:
  void Initialize(ProductType productType, int32_t count, ProductSize size);
  void ChangeCountText(const std::string& countText);
  RemoteRawImage* icon() const { return _icon; }
  // A slot whose layout sets `isLocalImage` shows the big picture its `productIcons` table gives
  // the type in `_image`, and loads nothing.
  engine::Image* image() const { return _image; }
  bool isLocalImage() const { return _isLocalImage; }
  ProductType productType() const { return _productType; }
  int32_t count() const { return _count_; }
  engine::Text* countText() const { return _count; }
  engine::Text* hintText() const { return _hintPopupText; }
  // The slot's press; the owner shows the hint.
  std::function<void(ProductSlotWithHint&)> onPressed;

 protected:
  void OnCreated() override;

 private:
  RemoteRawImage* _icon = nullptr;
  engine::Image* _image = nullptr;
  bool _isLocalImage = false;
  ValueOfferProductIconsData _iconsData;
  engine::Text* _count = nullptr;
  engine::SceneObject* _hintPopup = nullptr;
  engine::Text* _hintPopupText = nullptr;
  ProductType _productType = ProductType::Unknown;
  int32_t _count_ = 0;
  bool _bound = false;
};

// The slots an item shows its products in, made from the item's template and kept for the next
// fill. Coins go to the item's own coins slot when it has one.
class ProductSlots {
 public:
  // The slots in product order; a product without a slot (no template) is skipped.
  std::vector<ProductSlotWithHint*> Fill(const std::vector<ProductBasic>& products, engine::SceneObject* slotTemplate,
                                         engine::SceneObject* container, ProductSlotWithHint* coinsSlot, ProductSize size,
                                         std::function<void(ProductSlotWithHint&)> onPressed);
  // The slots' icon rectangles, where each product's flight starts.
  static std::vector<engine::RectTransform*> Transforms(const std::vector<ProductSlotWithHint*>& slots);
  const std::vector<ProductSlotWithHint*>& inUse() const { return _productsList; }

 private:
  std::vector<ProductSlotWithHint*> _productSlotsPool;
  std::vector<ProductSlotWithHint*> _productsList;
};


// What the offer items that sell one store pack share: the pack's products in slots, its store
// price on the buy button, and a press that hands the sku, the products and their icons to the
// owner's purchase. The button stays off from the press until the owner turns it on again.
class OfferPackItemView : public Vorl::Utils::ValidateComponent {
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

  engine::Text* _labelText = nullptr;

 private:
  void OnBuyPressed();
  engine::Button* _buyButton = nullptr;
  engine::Text* _buyButtonText = nullptr;
  engine::SceneObject* _productContainer = nullptr;
  engine::SceneObject* _productSlotTemplate = nullptr;
  ProductSlotWithHint* _coinsProductItem = nullptr;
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

}  // namespace Vorl::Payments
