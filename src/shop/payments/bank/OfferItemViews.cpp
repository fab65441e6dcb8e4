#include "shop/payments/bank/OfferItemViews.h"

#include "core/utils/text/LocalizationData.h"
#include "data/config/OffersConfigRecords.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl::FeatureDialogs {

void ValueOfferContentItemViewTMP::OnCreated() {
  OfferPackItemView::OnCreated();
  Widgets::BindPart(_valueText, sceneObject(), "_valueText");
  Widgets::BindPart(_labelNText, sceneObject(), "_labelNText");
}

void ValueOfferContentItemViewTMP::Initialize(const Config::ValueOfferContent& content, Purchase purchase) {
  OnCreated();
  std::vector<ProductBasic> products(content.products.begin(), content.products.end());
  Fill(content.sku, products, std::move(purchase));
  if (_valueText) _valueText->SetText(content.value);
  if (_labelText) _labelText->SetText(content.label);
  if (_labelNText) {
    // The line is the text's own holder; a text placed straight on the tile hides alone.
    engine::SceneObject* holder = _labelNText->sceneObject()->parent();
    engine::SceneObject* line = holder && holder != sceneObject() ? holder : _labelNText->sceneObject();
    line->SetActive(!content.labelN.empty());
    _labelNText->SetText(Vorl::LocalizationData::instance().GetString("value_offer_left", "Left") + " " + content.labelN);
  }
}

void RichEffectPriceButtonView::OnCreated() {
  engine::SceneObject* root = sceneObject();
  Widgets::BindPart(_priceText, root, "_priceText");
  Widgets::BindPart(_stickerText, root, "_stickerText");
  if (!_button) _button = root->FindComponent<engine::Button>();
  if (_bound || !_button) return;
  _bound = true;
  _button->onClick.AddListener([this] {
    if (_onClick) _onClick();
  });
}

void RichEffectPriceButtonView::Initialize(const Config::RichEffectsOfferData& data, std::function<void()> onClick) {
  OnCreated();
  _onClick = std::move(onClick);
  if (_priceText) _priceText->SetText(Payments::OfferPackItemView::PriceOf(data.sku));
  if (_stickerText) {
    _stickerText->SetText(data.priceStickerText);
    _stickerText->sceneObject()->SetActive(!data.priceStickerText.empty());
  }
}

void RichEffectPriceButtonView::SetInteractable(bool value) {
  // A button with nothing to sell was never set up: its parts are found here.
  OnCreated();
  if (_button) _button->SetInteractable(value);
}

}  // namespace Vorl::FeatureDialogs

namespace {
[[maybe_unused]] const bool kOfferItemViewsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::FeatureDialogs::ValueOfferContentItemViewTMP>("ValueOfferContentItemViewTMP");
  engine::ComponentRegistry::Register<Vorl::FeatureDialogs::RichEffectPriceButtonView>("RichEffectPriceButtonView");
  return true;
}();
}  // namespace
