/*
 * Fills the pets shop's pack cards and hands their presses to the callbacks given at setup. The
 * shared base stores a copy of the offer, shows its food and then lets the variant write its own
 * price and texts. A press reads that stored copy, so a card must be initialized before it can
 * sell anything. Both variants are registered by name at static initialization.
 */
#include "progress/pets/PetOfferViews.h"

#include "core/utils/common/Extensions.h"
#include "core/utils/text/TextUtils.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "data/player/ProductTexts.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/PetRecords.h"
#include "progress/pets/PetsResourcesProvider.h"

namespace Vorl {

// Runs from the engine and again from each Initialize. The flag keeps one click listener, since a
// second would report one press as two purchases; without a button it stays unset, so a later call
// tries again.
void PetOfferViewBase::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_bound || !_buyButton) return;
  _bound = true;
  _buyButton->onClick.AddListener([this] { OnBuyPressed(); });
}

void PetOfferViewBase::Initialize(const PetOfferData& petOfferData, BuyAction buyAction, InfoClick infoClick) {
  OnCreated();
  _petOfferData = petOfferData;
  _buyAction = std::move(buyAction);
  SetButtonInteractable(true);
  if (_foodImg) _foodImg->Load(PetsResourcesProvider::GetPetFoodIconUrl(PetFoodIconSize::big), 0.3f);
  // A pack with 5 food reads "x5", one without food "x0".
  if (_foodCount) _foodCount->SetText("x" + std::to_string(_petOfferData.pack.food ? _petOfferData.pack.food->count : 0));
  InitializeVariant(_petOfferData, std::move(infoClick));
}

void PetOfferViewBase::SetButtonInteractable(bool value) {
  if (_buyButton) _buyButton->SetInteractable(value);
}

void PetOfferViewBase::OnBuyPressed() {
  if (!_buyAction || (_buyButton && !_buyButton->interactable())) return;
  _buyAction(_petOfferData.pack);
}

void PetOfferViewMax::OnCreated() {
  PetOfferViewBase::OnCreated();
  if (_infoBound || !_infoButton) return;
  _infoBound = true;
  _infoButton->onClick.AddListener([this] { OnInfoPressed(); });
}

void PetOfferViewMax::InitializeVariant(const PetOfferData& petOfferData, InfoClick infoClick) {
  const Config::PetOfferInfo& pack = petOfferData.pack;
  if (_priceText) _priceText->SetText(Utils::Extensions::TruncatePrice(petOfferData.storeMetadata.localizedPriceString));
  if (_title) _title->SetText(pack.title);
  // A pack without a box keeps the template's picture and description.
  if (pack.petBox) {
    if (_petboxImg) _petboxImg->Load(PetsResourcesProvider::GetPetBoxIconUrl(pack.petBox->type, PetBoxIconSize::big), 0.3f);
    // With a count of 3, a comment of "Get {amount} boxes" becomes "Get 3 boxes".
    if (_description) _description->SetText(Utils::TextUtils::ReplaceAll(pack.comment, "{amount}", std::to_string(pack.petBox->count)));
  }
  _infoPack = pack;
  _infoClick = std::move(infoClick);
}

void PetOfferViewMax::OnInfoPressed() {
  if (!_infoClick || !_infoButton) return;
  // The button's rectangle is taken at the press, so it matches where the card stands then, even
  // after scrolling.
  _infoClick(_infoPack, Utils::Extensions::GetScreenRect(_infoButton->rectTransform()));
}

void PetOfferViewMini::InitializeVariant(const PetOfferData& petOfferData, InfoClick infoClick) {
  (void)infoClick;
  const auto& cost = petOfferData.pack.cost;
  if (!_priceText) return;
  if (!cost) {
    // Clears the price a reused card may still show from its previous pack.
    _priceText->SetText("");
    return;
  }
  _priceText->SetMarkup(engine::Markup(Utils::Extensions::ProductToTextWithImages(cost->id) + " " + std::to_string(cost->count)));
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kPetOfferViewsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::PetOfferViewMax>("PetOfferViewMax");
  engine::ComponentRegistry::Register<Vorl::PetOfferViewMini>("PetOfferViewMini");
  return true;
}();
}  // namespace
