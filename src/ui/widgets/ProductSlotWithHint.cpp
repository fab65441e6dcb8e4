/*
 * Fills product slots with a picture, a count and a hint text, and recycles them when a product
 * list is laid out again. Fill first returns the slots of the previous fill to the pool, then
 * finds a slot for each product and runs Initialize on it, which binds the parts before writing to
 * them. The caller's coins slot stays outside the pool, and Fill shows it but never hides it.
 */
#include "ui/widgets/ProductSlotWithHint.h"

#include "core/utils/text/LocalizationData.h"
#include "data/config/GameConfig.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/ProductsUtils.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(RemoteRawImage);
VORL_PART_BINDING(engine::Image);
VORL_PART_BINDING(engine::Text);

namespace Vorl::Payments {

void ProductSlotWithHint::OnCreated() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  // Initialize calls this method on each fill: parts are bound every time, but the template's
  // values are read and parsed only once.
  if (_bound) return;
  _bound = true;
  _isLocalImage = engine::TemplateValue(root, "isLocalImage").value_or("false") == "true";
  if (auto table = engine::TemplateValue(root, "productIcons")) _iconsData = ValueOfferProductIconsData::Parse(*table);
}

void ProductSlotWithHint::Initialize(ProductType productType, int32_t count, ProductSize size) {
  // The parts are found once the slot's layout has made them.
  OnCreated();
  // A slot with a local picture requests nothing here, and without a config there is no address to
  // build, so the icon is left alone.
  if (_icon && !_isLocalImage && GameConfig::hasInstance())
    _icon->Load(GameConfig::instance()->GetProductImageUrl(static_cast<int>(productType), size), 0.3f, {}, {}, 1.0f);
  if (_count) {
    // Premium counts are seconds, and the integer division drops a started day: 259200 shows 3 and
    // 100000 shows 1.
    if (productType == ProductType::Premium)
      _count->SetText(std::to_string(count / 86400) + " " + LocalizationData::instance().GetString("day_short", "d"));
    else
      _count->SetText(std::to_string(count));
  }
  _productType = productType;
  _count_ = count;
  // A type without a hint keeps the text it had.
  const std::string hint = UI::ProductsUtils::GetProductHintText(productType);
  if (_hintPopupText && !hint.empty()) _hintPopupText->SetText(hint);
  if (_isLocalImage && _image) _image->SetSprite(_iconsData.GetSpriteByProductType(productType).value_or(""));
}

void ProductSlotWithHint::ChangeCountText(const std::string& countText) {
  if (_count) _count->SetText(countText);
}

std::vector<ProductSlotWithHint*> ProductSlots::Fill(const std::vector<ProductBasic>& products, engine::SceneObject* slotTemplate,
                                                     engine::SceneObject* container, ProductSlotWithHint* coinsSlot,
                                                     ProductSize size, std::function<void(ProductSlotWithHint&)> onPressed) {
  // Returned slots join the back of the pool while reuse takes from the front, so slots left over
  // from earlier fills are used first.
  for (ProductSlotWithHint* slot : _productsList) {
    slot->sceneObject()->SetActive(false);
    _productSlotsPool.push_back(slot);
  }
  _productsList.clear();
  std::vector<ProductSlotWithHint*> shown;
  for (const ProductBasic& product : products) {
    ProductSlotWithHint* slot = nullptr;
    // Without a coins slot, Coins take a pooled or new slot like any other product.
    if (product.id == ProductType::Coins && coinsSlot) {
      slot = coinsSlot;
    } else if (!_productSlotsPool.empty()) {
      slot = _productSlotsPool.front();
      _productSlotsPool.erase(_productSlotsPool.begin());
    } else if (slotTemplate && container) {
      engine::SceneObject* made = engine::Instantiate(slotTemplate, container);
      slot = made ? made->FindComponent<ProductSlotWithHint>() : nullptr;
    }
    if (!slot) continue;
    // The coins slot must stay out of _productsList, or the next fill would hide it, pool it and
    // hand it to another product.
    if (slot != coinsSlot) {
      _productsList.push_back(slot);
      // Last under the container, as the product order says.
      if (container) engine::RectTransform::Of(slot->sceneObject())->SetParent(engine::RectTransform::Of(container), false);
    }
    slot->sceneObject()->SetActive(true);
    // Set on every fill, so a reused slot does not keep the handler of an earlier one.
    slot->onPressed = onPressed;
    slot->Initialize(product.id, static_cast<int32_t>(product.count), size);
    shown.push_back(slot);
  }
  return shown;
}

// Gives one rectangle per slot in the same order, so an index in the result matches the index in
// the input. A slot with neither a usable picture nor an icon gives its own rectangle.
std::vector<engine::RectTransform*> ProductSlots::Transforms(const std::vector<ProductSlotWithHint*>& slots) {
  std::vector<engine::RectTransform*> out;
  for (ProductSlotWithHint* slot : slots) {
    if (slot->isLocalImage() && slot->image()) out.push_back(engine::RectTransform::Of(slot->image()->sceneObject()));
    else out.push_back(slot->icon() ? slot->icon()->rectTransform() : engine::RectTransform::Of(slot->sceneObject()));
  }
  return out;
}

}  // namespace Vorl::Payments

namespace {
[[maybe_unused]] const bool kProductSlotRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Payments::ProductSlotWithHint>("ProductSlotWithHint");
  return true;
}();
}  // namespace
