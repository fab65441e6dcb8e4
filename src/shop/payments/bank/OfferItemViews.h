#pragma once
// The offer items the bank's widgets show: a value offer's content (its products, its value label
// and the store price of its pack) and a rich-effect offer's price button.

#include <functional>
#include <string>

#include "shop/payments/bank/OfferPackItemView.h"

namespace Vorl::Config {
struct ValueOfferContent;
struct RichEffectsOfferData;
}  // namespace Vorl::Config

namespace Vorl::FeatureDialogs {

class ValueOfferContentItemViewTMP : public Payments::OfferPackItemView {
 public:
  void Initialize(const Config::ValueOfferContent& content, Purchase purchase);
  engine::Text* valueText() const { return _valueText; }
  engine::Text* labelNText() const { return _labelNText; }

 protected:
  void OnCreated() override;

 private:
  engine::Text* _valueText = nullptr;
  // The packs left ("Left 3"), on a line shown only when the server tells a count.
  engine::Text* _labelNText = nullptr;
};

class RichEffectPriceButtonView : public Vorl::Utils::ValidateComponent {
 public:
  // The pack's store price and its sticker text; the press calls `onClick` and leaves the button on.
  void Initialize(const Config::RichEffectsOfferData& data, std::function<void()> onClick);
  void SetInteractable(bool value);
  engine::Text* priceText() const { return _priceText; }
  engine::Button* button() const { return _button; }

 protected:
  void OnCreated() override;

 private:
  engine::Button* _button = nullptr;
  engine::Text* _priceText = nullptr;
  engine::Text* _stickerText = nullptr;
  std::function<void()> _onClick;
  bool _bound = false;
};

}  // namespace Vorl::FeatureDialogs
