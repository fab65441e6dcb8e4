/*
 * Shows one pack of an offer with a row of product views, each made from a template and filled
 * from its own record. Initialize asks the store for the product first and touches nothing else
 * until it is found. It then sets the prices and the photo, rebuilds the row and puts a new
 * listener on the buy button. That listener reads the row's picture transforms at the press, so
 * they belong to the views then on screen.
 */
#include "shop/offers/NiceOfferItemView.h"

#include <cmath>
#include <cstdio>

#include "core/utils/common/Resolution.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "data/player/VorlPassPrices.h"
#include "shop/payments/MobilePayments.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::Offers {
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(RemoteRawImage);
VORL_PART_BINDING(Widgets::PlayerAvatar);

namespace {
std::string NiceIconUrl(std::string url) {
  const std::string key = "{resolution}";
  // The search goes on after a replacement, so a url may hold the placeholder more than once. With
  // a current name of "hd", "a/{resolution}/b.png" becomes "a/hd/b.png".
  for (size_t at = url.find(key); at != std::string::npos; at = url.find(key, at + 1))
    url.replace(at, key.size(), Utils::Resolution::currentName());
  return url;
}
}  // namespace

// ---- Product

void NiceProductView::OnCreated() { Bind(); }

void NiceProductView::Bind() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  // A template without this value leaves the prefix as it was.
  if (const auto value = engine::TemplateValue(root, "prefix")) prefix = *value;
}

void NiceProductView::Initialize(const Config::NiceProduct& product) {
  Bind();
  // With the prefix "x" a count of 5 reads "x5"; the old amount below is written without the
  // prefix.
  if (_amountText) _amountText->SetText(prefix + std::to_string(product.count));
  if (_oldAmountText) _oldAmountText->SetText(std::to_string(product.prevCount));
  const std::string url = NiceIconUrl(product.iconPath);
  if (_image) _image->Load(url, 0.3f);
  if (_oldImage) _oldImage->Load(url, 0.3f);
}

engine::RectTransform* NiceProductView::GetProductTransform() const {
  return _image ? engine::RectTransform::Of(_image->sceneObject()) : nullptr;
}

// ---- Pack

void NiceOfferItemView::OnCreated() { Bind(); }

void NiceOfferItemView::Bind() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  // Bind runs again on each Initialize, so the template is fetched only while there is none yet.
  if (!_productViewTemplate) _productViewTemplate = engine::TemplateParts(root).GetTemplate("_productViewTemplate");
}

std::optional<std::string> NiceOfferItemView::OldPriceText(const std::string& storePrice, double localPrice, double priceCoef) {
  // Written as a negated comparison so that a NaN factor is refused too; a plain "<= 0" would let
  // it through.
  if (!(priceCoef > 0) || !std::isfinite(localPrice)) return std::nullopt;
  // A price of 4.99 with a factor of 0.5 gives 9.98. A tie goes to the even cent: 1.125 with a
  // factor of 1 gives 1.12.
  const double old = std::nearbyint(localPrice / priceCoef * 100.0) / 100.0;  // half to even
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", old);
  // The two decimals guarantee a point, where the trimming of zeros stops: "4.50" becomes "4.5",
  // and "100.00" becomes "100." and then "100", keeping its whole zeros.
  std::string number = text;
  while (!number.empty() && number.back() == '0') number.pop_back();
  if (!number.empty() && number.back() == '.') number.pop_back();
  return VorlPassPrices::ReplacePriceNumber(storePrice, number);
}

void NiceOfferItemView::Initialize(const Config::NiceOfferItem& niceOfferItem, BuyAction buyAction, const MobilePayments* payments) {
  Bind();
  const auto product = payments ? payments->GetStoreProductInfoById(niceOfferItem.sku) : std::nullopt;
  if (!product) return;
  const std::string& price = product->metadata.localizedPriceString;
  if (_oldPriceText) {
    const auto old = OldPriceText(price, product->metadata.localizedPrice, niceOfferItem.priceCoef);
    // Set both ways, so a pack without an old price hides the text and a later one with it brings
    // the text back.
    _oldPriceText->sceneObject()->SetActive(old.has_value());
    if (old) _oldPriceText->SetText(*old);
  }
  if (_priceText) _priceText->SetText(price);
  PlayerStats* player = PlayerStats::Current();
  if (_avatar && player) _avatar->LoadAvatar(player->profile().photo, false);
  InitProducts(niceOfferItem.products);
  if (!_buyButton) return;
  // Without this a second Initialize would leave two listeners, and one press would buy twice.
  _buyButton->onClick.RemoveAllListeners();
  _buyButton->onClick.AddListener([self = weak<NiceOfferItemView>(), sku = niceOfferItem.sku, products = niceOfferItem.products,
                                   buyAction = std::move(buyAction)] {
    auto* view = self.get();
    if (view && buyAction) buyAction(sku, products, view->_productTransforms);
  });
}

void NiceOfferItemView::InitProducts(const std::vector<Config::NiceProduct>& products) {
  // A second fill starts from an empty row.
  for (NiceProductView* old : _productViews) engine::SceneObject::Destroy(old->sceneObject());
  // Both lists point into the views just destroyed, so they are emptied before the early return
  // below.
  _productViews.clear();
  _productTransforms.clear();
  if (!_productContainer || !_productViewTemplate) return;
  for (const Config::NiceProduct& product : products) {
    engine::SceneObject* made = engine::Instantiate(_productViewTemplate, _productContainer);
    auto* view = made ? made->FindComponent<NiceProductView>() : nullptr;
    // A copy without the component gets no entry, so the lists can be shorter than the products.
    if (!view) continue;
    made->SetActive(true);
    view->Initialize(product);
    _productViews.push_back(view);
    // This is null for a product without a picture. It is pushed all the same to keep the index
    // equal to that in _productViews, so whoever receives the list must expect nulls.
    _productTransforms.push_back(view->GetProductTransform());
  }
}

}  // namespace Vorl::Offers

namespace {
// The lambda runs during static initialization and registers both views by name; the bool exists
// only to set it off.
[[maybe_unused]] const bool kNiceOfferViewsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Offers::NiceProductView>("NiceProductView");
  engine::ComponentRegistry::Register<Vorl::Offers::NiceOfferItemView>("NiceOfferItemView");
  return true;
}();
}  // namespace
