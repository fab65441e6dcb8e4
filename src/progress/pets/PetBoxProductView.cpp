/*
 * Fills a prize cell with a pet box's picture and count. Initialize binds the declared parts
 * itself, so it does not depend on OnCreated having run first.
 */
#include "progress/pets/PetBoxProductView.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "net/records/ProfileCarriedRecords.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(::RemoteRawImage);
VORL_PART_BINDING(engine::Text);

namespace Vorl {

void PetBoxProductView::BindParts() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void PetBoxProductView::Initialize(const PetBox& petBox) {
  BindParts();
  // Both parts are optional: a template that lacks one still shows the other.
  if (_petBoxImage) _petBoxImage->Load(PetsResourcesProvider::GetPetBoxIconUrl(petBox.type, _petBoxIconSize), 0.3f);
  if (_amountText) _amountText->SetText(std::to_string(petBox.count));
  sceneObject()->SetActive(true);
}

[[maybe_unused]] const bool kPetBoxProductViewRegistered = [] {
  engine::ComponentRegistry::Register<PetBoxProductView>("PetBoxProductView");
  return true;
}();

}  // namespace Vorl
