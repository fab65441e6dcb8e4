/*
 * Shows products in reusable slots and builds on them an offer item that sells one store pack. The
 * item's Fill passes its products to the pool, which reuses or creates slots and initialises each
 * one; the slots it returns are kept, and a press turns them into rectangles for the owner's
 * purchase callback. FlyProducts can then start its flights from those rectangles, matching them
 * to products by index. A slot finds its parts again on every Initialize but attaches its click
 * listener once.
 */
#include "shop/payments/bank/ProductSlotWithHint.h"

#include "app/shell/LocalizationData.h"
#include "data/config/GameConfig.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "shop/offers/OfferStore.h"
#include "shop/payments/CoinsPanel.h"
#include "shop/payments/MobilePayments.h"
#include "shop/payments/ProductsUtils.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"

namespace Vorl::Payments {

void ProductSlotWithHint::OnCreated() {
  engine::SceneObject* root = sceneObject();
  Widgets::BindPart(_icon, root, "_icon");
  Widgets::BindPart(_image, root, "_image");
  Widgets::BindPart(_count, root, "_count");
  Widgets::BindPart(_hintPopup, root, "_hintPopup");
  Widgets::BindPart(_hintPopupText, root, "_hintPopupText");
  // The lookups above may repeat, to catch parts that the layout makes later; the template values
  // and the listener below are handled on the first call only.
  if (_bound) return;
  _bound = true;
  // Only the exact text "true" selects the local picture; a missing value counts as false.
  _isLocalImage = engine::TemplateValue(root, "isLocalImage").value_or("false") == "true";
  if (auto table = engine::TemplateValue(root, "productIcons")) _iconsData = ValueOfferProductIconsData::Parse(*table);
  engine::Button* button = nullptr;
  Widgets::BindPart(button, root, "_button");
  // The handler is read at the time of the press, so a refill can replace it without adding
  // another listener.
  if (button) button->onClick.AddListener([this] {
    if (onPressed) onPressed(*this);
  });
}

void ProductSlotWithHint::Initialize(ProductType productType, int32_t count, ProductSize size) {
  // The parts are found once the slot's layout has made them.
  OnCreated();
  if (_icon && !_isLocalImage && GameConfig::hasInstance())
    _icon->Load(GameConfig::instance()->GetProductImageUrl(static_cast<int>(productType), size), 0.3f, {}, {}, 1.0f);
  if (_count) {
    // Premium counts are in seconds and the division drops the remainder: 259200 shows as 3 days
    // and 100000 as 1.
    if (productType == ProductType::Premium)
      _count->SetText(std::to_string(count / 86400) + " " + Shell::LocalizationData::instance().GetString("day_short", "d"));
    else
      _count->SetText(std::to_string(count));
  }
  _productType = productType;
  // Keeps the raw number, so count() gives seconds for premium even though the text shows days.
  _count_ = count;
  // A type without a hint keeps the text it had.
  const std::string hint = UI::ProductsUtils::GetProductHintText(productType);
  if (_hintPopupText && !hint.empty()) _hintPopupText->SetText(hint);
  // A type missing from the icon table sets an empty sprite name.
  if (_isLocalImage && _image) _image->SetSprite(_iconsData.GetSpriteByProductType(productType).value_or(""));
}

// Changes the text alone: count() keeps its number, and the next Initialize overwrites the text.
void ProductSlotWithHint::ChangeCountText(const std::string& countText) {
  if (_count) _count->SetText(countText);
}

// Returns the previous fill's slots to the pool, then gives each product the coins slot, a pooled
// slot or a new one from the template, in that order of preference.
std::vector<ProductSlotWithHint*> ProductSlots::Fill(const std::vector<ProductBasic>& products, engine::SceneObject* slotTemplate,
                                                     engine::SceneObject* container, ProductSlotWithHint* coinsSlot,
                                                     ProductSize size, std::function<void(ProductSlotWithHint&)> onPressed) {
  // Slots are hidden as they go back, so those the new fill does not need stay out of sight: after
  // three products, a fill with two leaves one hidden in the pool.
  for (ProductSlotWithHint* slot : _productsList) {
    slot->sceneObject()->SetActive(false);
    _productSlotsPool.push_back(slot);
  }
  _productsList.clear();
  std::vector<ProductSlotWithHint*> shown;
  for (const ProductBasic& product : products) {
    ProductSlotWithHint* slot = nullptr;
    // The coins slot never enters the pool or the in-use list, so nothing here hides it; the
    // caller has to do that before filling.
    if (product.id == ProductType::Coins && coinsSlot) {
      slot = coinsSlot;
    } else if (!_productSlotsPool.empty()) {
      slot = _productSlotsPool.front();
      _productSlotsPool.erase(_productSlotsPool.begin());
    } else if (slotTemplate && container) {
      engine::SceneObject* made = engine::Instantiate(slotTemplate, container);
      // A template without the slot component gives null here, and the product is skipped below.
      slot = made ? made->FindComponent<ProductSlotWithHint>() : nullptr;
    }
    if (!slot) continue;
    if (slot != coinsSlot) {
      _productsList.push_back(slot);
      // Last under the container, as the product order says.
      if (container) engine::RectTransform::Of(slot->sceneObject())->SetParent(engine::RectTransform::Of(container), false);
    }
    slot->sceneObject()->SetActive(true);
    // Replaced on each fill, so a pooled slot does not keep the handler of its former use; an
    // empty function makes presses do nothing.
    slot->onPressed = onPressed;
    slot->Initialize(product.id, static_cast<int32_t>(product.count), size);
    shown.push_back(slot);
  }
  return shown;
}

// Gives one rectangle per slot in the same order: the local picture if the slot uses one,
// otherwise the remote icon, otherwise the slot itself. The slots must not be null.
std::vector<engine::RectTransform*> ProductSlots::Transforms(const std::vector<ProductSlotWithHint*>& slots) {
  std::vector<engine::RectTransform*> out;
  for (ProductSlotWithHint* slot : slots) {
    if (slot->isLocalImage() && slot->image()) out.push_back(engine::RectTransform::Of(slot->image()->sceneObject()));
    else out.push_back(slot->icon() ? slot->icon()->rectTransform() : engine::RectTransform::Of(slot->sceneObject()));
  }
  return out;
}

// ---- OfferPackItemView

void OfferPackItemView::OnCreated() {
  engine::SceneObject* root = sceneObject();
  Widgets::BindPart(_labelText, root, "_labelText");
  Widgets::BindPart(_buyButton, root, "_buyButton");
  Widgets::BindPart(_buyButtonText, root, "_buyButtonText");
  Widgets::BindPart(_productContainer, root, "_productContainer");
  Widgets::BindPart(_coinsProductItem, root, "_coinsProductItem");
  if (!_productSlotTemplate) _productSlotTemplate = engine::Prefabs::FindTemplate(root, "_productSlotTemplate");
  // Without a button the flag stays unset, so a later call can still attach the listener; once
  // attached, it is not added again.
  if (_bound || !_buyButton) return;
  _bound = true;
  _buyButton->onClick.AddListener([this] { OnBuyPressed(); });
}

std::string OfferPackItemView::PriceOf(const std::string& sku) {
  MobilePayments* payments = Offers::OfferStore::Payments();
  // The store is asked only when there is a facade and a sku; otherwise the price text is empty.
  auto product = payments && !sku.empty() ? payments->GetStoreProductInfoById(sku) : std::nullopt;
  return product ? product->metadata.localizedPriceString : std::string();
}

void OfferPackItemView::Fill(const std::string& sku, const std::vector<ProductBasic>& products, Purchase purchase) {
  _sku = sku;
  _products = products;
  _purchase = std::move(purchase);
  // The pool shows the coins slot only when coins are among the products, so it is hidden first or
  // it would remain from an earlier pack.
  if (_coinsProductItem) _coinsProductItem->sceneObject()->SetActive(false);
  _slots = _pool.Fill(products, _productSlotTemplate, _productContainer, _coinsProductItem, ProductSize::middle, nullptr);
  if (_buyButtonText) _buyButtonText->SetText(PriceOf(sku));
}

void OfferPackItemView::SetButtonInteractable(bool value) {
  // An item without a sku cannot be switched on, whatever the caller passes.
  if (_buyButton) _buyButton->SetInteractable(value && !_sku.empty());
}

void OfferPackItemView::OnBuyPressed() {
  // A missing button does not block the press, but one that is off does, which stops a repeated
  // press while a purchase runs.
  if (_sku.empty() || !_purchase || (_buyButton && !_buyButton->interactable())) return;
  // Comes before the callback, so that an owner who switches the button back on during the call is
  // not overridden.
  SetButtonInteractable(false);
  _purchase(_sku, _products, ProductSlots::Transforms(_slots));
}

// Acts on the counter that is visible at the moment of the call, and does nothing when there is
// none.
void HoldCoinsForPurchase(bool hold) {
  CoinsPanel* panel = CoinsPanel::currentVisible();
  if (!panel) return;
  if (hold) panel->WillManuallyChangeValue();
  else panel->CancelManualChanging();
}

void FlyProducts(const std::vector<ProductBasic>& products, const std::vector<engine::RectTransform*>& from,
                 std::function<void()> completed, const std::string& imageTarget) {
  Widgets::FlyingPrizesAnimator* animator =
      Widgets::FlyingPrizesAnimator::hasInstance() ? Widgets::FlyingPrizesAnimator::instance() : nullptr;
  bool flying = false;
  if (animator)
    for (size_t i = 0; i < products.size() && i < from.size(); ++i) {
      // A null rectangle drops that product's flight and does not count as flying, so if all are
      // null the callback runs directly.
      if (!from[i]) continue;
      // The picture's address comes from the configuration, so without it even a named target
      // falls back to the flight by product id.
      if (imageTarget.empty() || !GameConfig::hasInstance())
        animator->Animate(products[i].id, from[i], static_cast<int64_t>(products[i].count), nullptr);
      else
        animator->Animate(GameConfig::instance()->GetProductImageUrl(static_cast<int>(products[i].id), ProductSize::small),
                          imageTarget, from[i], static_cast<int64_t>(products[i].count), nullptr, "", -1);
      flying = true;
    }
  // The callback goes either to the flush or to the direct call, never to both.
  if (flying) {
    animator->Flush(nullptr, std::move(completed));
  } else if (completed) {
    completed();
  }
}

}  // namespace Vorl::Payments

namespace {
// Registers the slot under its name during static initialisation, so that it can be created by
// that name.
[[maybe_unused]] const bool kProductSlotRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Payments::ProductSlotWithHint>("ProductSlotWithHint");
  return true;
}();
}  // namespace
