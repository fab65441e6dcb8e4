#include "progress/pets/PetRealOfferWidgetContentItemView.h"

#include "core/utils/log/Logg.h"
#include "core/utils/text/TextUtils.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "progress/pets/PetsResourcesProvider.h"
#include "progress/pets/PetsSpriteChanger.h"
#include "ui/dialogs/common/DialogSupport.h"

namespace Vorl {

void PetRealOfferWidgetContentItemView::OnCreated() {
  PetRealOfferContentItemViewBase::OnCreated();
  if (!_foodIconSpriteChanger) _foodIconSpriteChanger = sceneObject()->FindComponentInChildren<PetsSpriteChanger>(true);
}

void PetRealOfferWidgetContentItemView::Initialize(const Config::PetOfferContent& content, BuyAction buyAction) {
  PetRealOfferContentItemViewBase::Initialize(content, std::move(buyAction));
  if (_foodIconSpriteChanger) _foodIconSpriteChanger->UpdateSprite();
}

void PetRealOfferWidgetContentItemView::InitializePetInfo() {
  if (const Config::Pet* pet = offeredPet()) {
    if (_petPicture) _petPicture->SetText(PetsResourcesProvider::GetPetPicture(pet->type));
    if (_petNameText) _petNameText->SetText(pet->name);
    if (_petLevelText) _petLevelText->SetText(Utils::TextUtils::ReplaceAll(UI::Dialogs::Loc("ostrel_pet_offer_pet_level_info", "{level} level"), "{level}",
                                                         std::to_string(pet->level)));
  }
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
  if (!_discountText) return;
  const int32_t discount = _petOfferContent.discount;
  // A discount past the whole price is no discount a player can be shown.
  const bool shown = discount > 0 && discount <= 100;
  if (!shown && discount != 0) Logg::LogWarning("[PetRealOfferWidgetContentItemView] A discount out of range: " + std::to_string(discount));
  _discountText->SetText(shown ? "-" + std::to_string(discount) + "%" : std::string());
  _discountText->sceneObject()->SetActive(shown);
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kPetOfferItemRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::PetRealOfferWidgetContentItemView>("PetRealOfferWidgetContentItemView");
  return true;
}();
}  // namespace
