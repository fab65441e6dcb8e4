#include "progress/pets/PetRealOfferWidgetContentItemView.h"

#include "data/config/PetRecords.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl {

void PetRealOfferWidgetContentItemView::OnCreated() {
  OfferPackItemView::OnCreated();
  Widgets::BindPart(_discountText, sceneObject(), "_discountText");
}

void PetRealOfferWidgetContentItemView::Initialize(const Config::PetOfferContent& content, Purchase purchase) {
  OnCreated();
  Fill(content.sku, content.products, std::move(purchase));
  if (_labelText) _labelText->SetText(content.widgetDescription);
  if (_discountText) {
    _discountText->SetText("-" + std::to_string(content.discount) + "%");
    _discountText->sceneObject()->SetActive(content.discount > 0);
  }
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kPetOfferItemRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::PetRealOfferWidgetContentItemView>("PetRealOfferWidgetContentItemView");
  return true;
}();
}  // namespace
