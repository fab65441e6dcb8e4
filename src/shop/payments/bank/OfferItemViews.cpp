/*
 * Drives one price button of the rich-effect offer. Initialize looks the offer's sku up in the
 * store, writes the price, the raised old price and the sticker, and only then keeps the callback
 * and the kind that a press reports. Binding may run many times, from creation, Initialize or
 * SetInteractable, and attaches the click listener once.
 */
#include "shop/payments/bank/OfferItemViews.h"

#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "core/utils/text/TextUtils.h"
#include "data/config/OffersConfigRecords.h"
#include "data/player/VorlPassPrices.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "shop/offers/OfferStore.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::FeatureDialogs {
VORL_PART_BINDING(engine::Text);

void RichEffectPriceButtonView::OnCreated() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  if (!_button) _button = root->FindComponent<engine::Button>();
  // A call that finds no button leaves the flag unset, so a later one can still attach; a second
  // listener would report each press twice.
  if (_bound || !_button) return;
  _bound = true;
  _button->onClick.AddListener([this] { OnPurchasePressed(); });
}

// With the 75 percent discount a price of 4.99 gives 19.96, rounded to 20, so "$4.99" becomes
// "$20" and the currency sign keeps its place.
std::string RichEffectPriceButtonView::OldPriceText(const std::string& storePriceText, double price) {
  const std::string number = VorlPassPrices::FirstPriceNumber(storePriceText);
  const std::optional<int64_t> old = VorlPassPrices::OldPrice(price, discount);
  if (number.empty() || !old) return storePriceText;
  std::string text = storePriceText;
  const std::string oldNumber = std::to_string(*old);
  text = Vorl::Utils::TextUtils::ReplaceAll(std::move(text), number, oldNumber);
  return text;
}

void RichEffectPriceButtonView::Initialize(PurchasePressed onPurchasePressed, const Config::RichEffectsOfferData& offerData,
                                           PriceButtonType buttonType) {
  OnCreated();
  const std::optional<platform::StoreProductMetadata> product = Offers::OfferStore::StoreProductOf(offerData.sku);
  if (!product) {
    Logg::LogError("Can't GetStoreProductInfoById id=" + offerData.sku);
    return;
  }
  if (_priceText) _priceText->SetText(product->localizedPriceString);
  if (_oldPriceText) _oldPriceText->SetText(OldPriceText(product->localizedPriceString, product->localizedPrice));
  // The sticker's own object is switched off for an empty text, and on again when a later offer
  // has one.
  if (_stickerText) {
    _stickerText->SetText(offerData.priceStickerText);
    _stickerText->sceneObject()->SetActive(!offerData.priceStickerText.empty());
  }
  // Stored last, so a first call that finds no store product leaves the kind at none and presses
  // are ignored.
  _onPurchasePressed = std::move(onPurchasePressed);
  _buttonType = buttonType;
}

void RichEffectPriceButtonView::OnPurchasePressed() {
  if (_buttonType == PriceButtonType::none || !_onPurchasePressed) return;
  _onPurchasePressed(_buttonType);
}

bool RichEffectPriceButtonView::interactable() const { return _button && _button->interactable(); }

void RichEffectPriceButtonView::SetInteractable(bool value) {
  // A button with nothing to sell was never set up: its parts are found here.
  OnCreated();
  if (_button) _button->SetInteractable(value);
}

}  // namespace Vorl::FeatureDialogs

namespace {
// Runs during static initialisation and registers the component under the name given here; the
// returned true only gives the constant a value.
[[maybe_unused]] const bool kOfferItemViewsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::FeatureDialogs::RichEffectPriceButtonView>("RichEffectPriceButtonView");
  return true;
}();
}  // namespace
