/*
 * Fills the compact offer view on top of the base class's steps: the pet step hands the pet to the
 * short info part, the products step writes the food count, and the description step uses the
 * widget's own text. Initialize refreshes the food picture after the base has done all of that.
 * The component is registered by name during static initialisation.
 */
#include "progress/pets/PetRealOfferWidgetContentItemView.h"

#include "core/utils/log/Logg.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "progress/pets/PetItemViews.h"
#include "progress/pets/PetsSpriteChanger.h"

namespace Vorl {

void PetRealOfferWidgetContentItemView::OnCreated() {
  PetRealOfferContentItemViewBase::OnCreated();
  if (!_foodIconSpriteChanger) _foodIconSpriteChanger = sceneObject()->FindComponentInChildren<PetsSpriteChanger>(true);
}

engine::Text* PetRealOfferWidgetContentItemView::petNameText() const {
  return _petShortInfoItems ? _petShortInfoItems->nameText() : nullptr;
}

void PetRealOfferWidgetContentItemView::Initialize(const Config::PetOfferContent& content, BuyAction buyAction) {
  PetRealOfferContentItemViewBase::Initialize(content, std::move(buyAction));
  if (_foodIconSpriteChanger) _foodIconSpriteChanger->UpdateSprite();
}

void PetRealOfferWidgetContentItemView::InitializePetInfo() {
  // The info part takes a shared pet, while the content holds its pets by value, so it gets a copy
  // of its own.
  if (const Config::Pet* pet = offeredPet())
    if (_petShortInfoItems) _petShortInfoItems->Initialize(std::make_shared<Config::Pet>(*pet));
  PetRealOfferContentItemViewBase::InitializePetInfo();
}

void PetRealOfferWidgetContentItemView::InitializeProducts(const std::vector<ProductBasic>& products) {
  for (const ProductBasic& product : products)
    if (product.id == ProductType::Food) {
      if (_foodCount) _foodCount->SetText(std::to_string(product.count));
      return;
    }
}

void PetRealOfferWidgetContentItemView::InitializeDescription() {
  if (_descriptionText) _descriptionText->SetText(_petOfferContent.widgetDescription);
  ShowDiscount();
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kPetOfferItemRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::PetRealOfferWidgetContentItemView>("PetRealOfferWidgetContentItemView");
  return true;
}();
}  // namespace
