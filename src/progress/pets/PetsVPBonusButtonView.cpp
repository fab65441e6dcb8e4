/*
 * Switches the button between its offer and its quiet text by the bonus percent, and writes the
 * percent into the localized offer. Both creation and each update bind the parts first, and a part
 * that is still missing is skipped.
 */
#include "progress/pets/PetsVPBonusButtonView.h"

#include "app/shell/LocalizationData.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "progress/pets/PetsSpriteChanger.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(Vorl::PetsSpriteChanger);

namespace Vorl {


void PetsVPBonusButtonView::OnCreated() { BindParts(); }

// The button's children get their components after the button's own: bound again on use.
void PetsVPBonusButtonView::BindParts() {
  auto* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  if (_petImage) _petImage->UpdateSprite();
}

void PetsVPBonusButtonView::SetActive(bool isActive) { sceneObject()->SetActive(isActive); }

// Any percent below 1, negative ones included, gives the inactive state. The offer text is rebuilt
// only when active, since it is hidden otherwise.
void PetsVPBonusButtonView::UpdateVPBonusInfo(int currentPercent) {
  BindParts();
  const bool active = currentPercent >= 1;
  if (_activeStateText) {
    _activeStateText->sceneObject()->SetActive(active);
    if (active) {
      std::string text = Shell::LocalizationData::instance().GetString("ostrel_pet_vp_bonus_button_active_text",
                                                                        "Increase BY {amount}% :vorlPassPoints:");
      // The replaced lengths, 8 here and 16 below, are those of the tokens themselves and must
      // change with them. Only the first occurrence is replaced, and a translation without the
      // token stays as it is. With 15 the fallback text reads "Increase BY 15%" followed by the
      // ticket.
      if (auto at = text.find("{amount}"); at != std::string::npos) text.replace(at, 8, std::to_string(currentPercent));
      // The points' token stands for their icon; the ticket is that icon here.
      if (auto at = text.find(":vorlPassPoints:"); at != std::string::npos) text.replace(at, 16, "🎟️");
      _activeStateText->SetText(text);
    }
  }
  if (_pressToIncreaseText) _pressToIncreaseText->sceneObject()->SetActive(active);
  if (_inactiveStateText) _inactiveStateText->sceneObject()->SetActive(!active);
}

[[maybe_unused]] const bool kPetsVPBonusButtonViewRegistered = [] {
  engine::ComponentRegistry::Register<PetsVPBonusButtonView>("PetsVPBonusButtonView");
  return true;
}();

}  // namespace Vorl
