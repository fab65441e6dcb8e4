#pragma once
// The offer items the bank's widgets show: a value offer's content (its own header) and a
// rich-effect offer's price button.

#include <cstdint>
#include <functional>
#include <string>

#include "shop/payments/bank/OfferPackItemView.h"
#include "shop/payments/bank/ValueOfferContentItemViewTMP.h"
#include "ui/framework/DeclaredParts.h"

namespace Vorl::Config {
struct ValueOfferContent;
struct RichEffectsOfferData;
}  // namespace Vorl::Config

namespace Vorl::FeatureDialogs {

// One price of the rich-effect offer: the effect for a while or for ever. It shows the store's
// price, the advertised old price (as if 75% off) and the offer's sticker; a press calls back with
// its kind. A pack the store does not know leaves the button blank and inert.
class RichEffectPriceButtonView : public Vorl::Utils::ValidateComponent, public virtual UI::DeclaredParts {
 public:
  // Also the index of the offer's pack.
  enum class PriceButtonType { none = -1, buyForWhile = 0, buyForever = 1 };
  using PurchasePressed = std::function<void(PriceButtonType)>;
  static constexpr int32_t discount = 75;

  void Initialize(PurchasePressed onPurchasePressed, const Config::RichEffectsOfferData& offerData, PriceButtonType buttonType);
  // Bound to the button: calls back with the kind, never for a button that was not set up.
  void OnPurchasePressed();
  bool interactable() const;
  void SetInteractable(bool value);
  PriceButtonType buttonType() const { return _buttonType; }
  engine::Text* priceText() const { return _priceText; }
  engine::Text* oldPriceText() const { return _oldPriceText; }
  engine::Text* stickerText() const { return _stickerText; }
  engine::Button* button() const { return _button; }

  // The store's price text with its number read as the old price: every occurrence of the text's
  // first price number becomes `price` × 4 rounded half to even; the text as it is without one.
  static std::string OldPriceText(const std::string& storePriceText, double price);

 protected:
  void OnCreated() override;

 private:
  engine::Button* _button = nullptr;
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _priceText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _oldPriceText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _stickerText);
  PurchasePressed _onPurchasePressed;
  PriceButtonType _buttonType = PriceButtonType::none;
  bool _bound = false;
};

}  // namespace Vorl::FeatureDialogs
