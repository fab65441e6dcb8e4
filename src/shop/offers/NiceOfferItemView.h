#pragma once
// One purchasable pack of a nice offer: its store price beside the price before the offer's
// factor, its products (each with the count before the offer), the player's photo, and a buy
// button that hands the pack to the dialog with the products' pictures to fly from.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "net/records/NiceOfferRecords.h"
#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl::Widgets {
class PlayerAvatar;
}

namespace Vorl {
class MobilePayments;
}

namespace Vorl::Offers {

class NiceProductView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // Put before the amount ("x" for instance); set on the template.
  std::string prefix;

  void Initialize(const Config::NiceProduct& product);
  // The picture's transform; none without a picture.
  engine::RectTransform* GetProductTransform() const;
  engine::Text* amountText() const { return _amountText; }
  engine::Text* oldAmountText() const { return _oldAmountText; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _amountText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _oldAmountText);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _image);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _oldImage);
};

class NiceOfferItemView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  using BuyAction = std::function<void(const std::string& sku, const std::vector<Config::NiceProduct>& products,
                                       const std::vector<engine::RectTransform*>& productTransforms)>;

  // Prices come from `payments`; a pack the store does not know keeps what the view showed.
  void Initialize(const Config::NiceOfferItem& niceOfferItem, BuyAction buyAction, const MobilePayments* payments);
  void InitProducts(const std::vector<Config::NiceProduct>& products);

  // The price before the offer: the store's local price divided by the pack's factor, to cents
  // (half to even), written with a point and no trailing zeros in place of the store text's
  // number. None for a factor of 0 or less, which names no price.
  static std::optional<std::string> OldPriceText(const std::string& storePrice, double localPrice, double priceCoef);

  engine::Text* priceText() const { return _priceText; }
  engine::Text* oldPriceText() const { return _oldPriceText; }
  engine::Button* buyButton() const { return _buyButton; }
  const std::vector<NiceProductView*>& productViews() const { return _productViews; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _priceText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _oldPriceText);
  VORL_OPTIONAL_PART(engine::Button, _buyButton);
  VORL_OPTIONAL_PART(engine::SceneObject, _productContainer);
  engine::SceneObject* _productViewTemplate = nullptr;
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
  std::vector<NiceProductView*> _productViews;
  std::vector<engine::RectTransform*> _productTransforms;
};

}  // namespace Vorl::Offers
