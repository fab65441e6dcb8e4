#include "progress/pets/PetsProbabilityPopup.h"

#include "engine/ui/Prefab.h"

#include "data/config/GameConfig.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Text);

namespace Vorl {

void RarityProbView::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (const auto value = engine::TemplateValue(sceneObject(), "_rarity")) {
    try {
      _rarity = static_cast<Config::PetRarityTypes>(std::stoi(*value));
    } catch (...) {
      // A template without a number keeps no rarity: the row never shows.
    }
  }
}

void RarityProbView::SetActive(bool value) { sceneObject()->SetActive(value); }

void RarityProbView::Setup(const std::string& prob) {
  if (_probText) _probText->SetText(prob);
}

void PetsProbabilityPopup::OnCreated() { PopupWithArrow::OnCreated(); }

const std::vector<RarityProbView*>& PetsProbabilityPopup::rarityViews() {
  // The rows in the template's order; the server's list may come in any order.
  if (_rarityViews.empty()) sceneObject()->FindComponentsInChildren<RarityProbView>(_rarityViews, true);
  return _rarityViews;
}

void PetsProbabilityPopup::Show(engine::Rect point, int32_t petBoxType) {
  const auto pets = GameConfig::hasInstance() ? GameConfig::ModuleConfig<Config::PetsConfig>() : nullptr;
  if (!pets || !pets->petOffers) return;
  const Config::PetBoxProb* box = nullptr;
  for (const Config::PetBoxProb& odds : pets->petOffers->probabilityCfg)
    if (odds.petBoxType == petBoxType) {
      box = &odds;
      break;
    }
  if (!box) return;
  for (RarityProbView* row : rarityViews()) {
    const Config::RarityProb* found = nullptr;
    for (const Config::RarityProb& prob : box->rarityProb)
      if (prob.rarity == row->rarity()) {
        found = &prob;
        break;
      }
    // Only the exact text "0%" means none; other spellings of zero are the server's to send.
    const bool shown = found && found->prob != "0%";
    row->SetActive(shown);
    if (shown) row->Setup(found->prob);
  }
  PopupWithArrow::Show(point, false);
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kPetsProbabilityPopupRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::RarityProbView>("RarityProbView");
  engine::ComponentRegistry::Register<Vorl::PetsProbabilityPopup>("PetsProbabilityPopup");
  return true;
}();
}  // namespace
