#pragma once
// One pack of the event's single offer, in its dialog and in the coin bank's widget: its products
// in the template's slots, the store's price and the old one, and a buy button that hands the
// sku, the products and the slots' rectangles to the owner.

#include <functional>
#include <string>
#include <vector>

#include "engine/loop/Scene.h"
#include "net/records/ProductBasic.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace Vorl::Config {
struct EventContestOfferPack;
}
namespace Vorl::UI {
class ProductCountWithRectView;
}

namespace Vorl::FeatureDialogs {

// The texts of an event pack's discount and old price: the multiplier as a whole percentage
// ("150%", halves to even), and the store's price times the multiplier with at most two
// decimals, none when whole.
std::string DiscountPercentText(float discountMultiplier);
std::string OldPriceText(double localPrice, float discountMultiplier);

class EventContestSingleOfferPackView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  using Purchase = std::function<void(const std::string& sku, const std::vector<ProductBasic>& products,
                                      const std::vector<engine::RectTransform*>& contents)>;
  // Without a pack the slots stay as they are and the press hands no sku.
  void Initialize(const Config::EventContestOfferPack* pack, Purchase offerItemPressed);
  void SetInteractable(bool interactable);
  void SetButtonInteractable(bool interactable) { SetInteractable(interactable); }
  engine::Button* buyButton() const { return _buyButton; }
  engine::Text* priceText() const { return _priceText; }
  engine::Text* oldPriceText() const { return _oldPriceText; }
  const std::string& sku() const { return _sku; }
  const std::vector<UI::ProductCountWithRectView*>& productViews() const { return _productView; }
  // The rectangles of the products shown, in their order.
  std::vector<engine::RectTransform*> _productTransforms;

 protected:
  void OnCreated() override { Bind(); }

 private:
  void Bind();
  void OnBuyPressed();
  std::vector<UI::ProductCountWithRectView*> _productView;
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _productViewRoot, "_productView");
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _oldPriceText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _priceText);
  VORL_OPTIONAL_BUTTON(_buyButton, OnBuyPressed());
  std::string _sku;
  std::vector<ProductBasic> _products;
  Purchase _offerItemPressed;
};

}  // namespace Vorl::FeatureDialogs
