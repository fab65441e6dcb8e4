#pragma once
// The timed pets offer's content as its own dialog shows it: the offered pet alive in its place,
// its rarity in stars, its name and level with the food the pack brings, a day of its yield, the
// description, the discount and the store price with the old one crossed out.

#include <cstdint>
#include <memory>

#include "progress/pets/PetItemViews.h"
#include "progress/pets/PetRealOfferContentItemViewBase.h"

namespace Vorl {

class PetView;

// Where an offered pet's view stands: made from the app's pet template, shown without a press
// handler. A new pet replaces the one shown; a view that comes after the container moved on to
// another pet, or went, is dropped.
class PetsAnimationContainerView : public engine::Component {
 public:
  void ShowPet(const Config::Pet& petData);
  PetView* petView() const;

 protected:
  void OnDestroying() override;

 private:
  void DropView();
  engine::Weak<engine::SceneObject> _shown;
  uint64_t _loadNumber = 0;
};

class PetRealOfferDialogContentItemView : public PetRealOfferContentItemViewBase {
 public:
  engine::Text* petInfoTitleText() const { return _petInfoTitleText; }
  StarsPanelView* starsPanel() const { return _starsPanel; }
  PetsAnimationContainerView* petsAnimationContainer() const { return _petsAnimationContainer; }

 protected:
  void OnCreated() override;
  void InitializePetInfo() override;
  void InitializeProducts(const std::vector<ProductBasic>& products) override;
  void InitializeDescription() override;

 private:
  VORL_OPTIONAL_PART(engine::Text, _petInfoTitleText);
  VORL_OPTIONAL_PART(StarsPanelView, _starsPanel);
  VORL_OPTIONAL_PART(PetsAnimationContainerView, _petsAnimationContainer);
  // The title as the pet's part made it; the food is added after it.
  engine::Markup _title;
};

}  // namespace Vorl
