#pragma once
// The odds of a pet box by rarity, in a bubble beside what was pressed. The odds are the server's
// own texts; a rarity whose text is exactly "0%" (or that has none) is not listed.

#include <cstdint>
#include <string>
#include <vector>

#include "net/records/PetRecords.h"
#include "engine/ui/Geometry.h"
#include "ui/widgets/popups/PopupWithArrow.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Text;
}

namespace Vorl {

// One rarity's row; the rarity is set on the template.
class RarityProbView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  Config::PetRarityTypes rarity() const { return _rarity; }
  void SetActive(bool value);
  void Setup(const std::string& prob);
  engine::Text* probText() const { return _probText; }

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _probText);
  Config::PetRarityTypes _rarity = static_cast<Config::PetRarityTypes>(0);
};

class PetsProbabilityPopup : public Widgets::PopupWithArrow {
 public:
  // Nothing shows without the pets' odds or without odds for that box type.
  void Show(engine::Rect point, int32_t petBoxType);
  // The rows in the template's order (the prefab makes them after the popup).
  const std::vector<RarityProbView*>& rarityViews();

 protected:
  void OnCreated() override;

 private:
  // The bubble's own Show stays out of reach: a bool given for the box type would pick it.
  using Widgets::PopupWithArrow::Show;
  std::vector<RarityProbView*> _rarityViews;
};

}  // namespace Vorl
