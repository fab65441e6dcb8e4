#pragma once
// The gallery of all the player's pets: a grid of cards, the pressed pet's panel that places it
// in the slot of its kind or opens the merge of equal pets, and the merge's result.

#include <any>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/UiElements.h"
#include "progress/pets/PetGalleryGridView.h"
#include "progress/pets/PetGalleryInfoPanel.h"
#include "progress/pets/PetInfoItem.h"
#include "progress/pets/PetItemViews.h"
#include "progress/pets/PetsMergeView.h"
#include "ui/framework/Framework.h"

namespace Vorl {

class PetOffersController;
class PetRealOfferWidgetView;
class PetsController;
class PetsGalleryScreenView;
class PetsGalleryScreen : public UI::AScreenViewModelWithStat<PetsGalleryScreenView> {
 public:
  VORL_UI_MODEL(PetsGalleryScreen)
  // Pets shown without asking the server, with the merge of `mergePetId` and `secondPetId` open
  // (and its result, when `merged`): the gallery's pictures.
  struct Shown {
    std::vector<PetsGalleryItem> pets;
    std::string mergePetId;
    std::string secondPetId;
    bool merged = false;
    // The pet whose panel shows, when no merge is open.
    std::string panelPetId;
  };
  bool canGoBack() const override { return true; }
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;

  PetsController* petsController() const;
  PetOffersController* petOffersController() const;
  // Locked first, then the rarest, then the highest level; equal pets keep the list's order.
  std::vector<PetsGalleryItem> GetSortedPets() const;
  // The same order in place, for any list of pets (none of them null).
  static void SortPets(std::vector<PetsGalleryItem>& pets);
  // The pets equal to `data` (kind and level), itself included, in the list's order.
  std::vector<PetsGalleryItem> FindMatchedPets(const PetsGalleryItem& data) const;
  // How many of the pets are locked.
  size_t GetPetsCount() const;
  void GoPreviousScreen();
  // The pets' tutorial pages.
  void OnInfoPressed();
  const Shown* shown() const { return _shown ? &*_shown : nullptr; }

 private:
  // The controller's pets, or those a picture of the screen was given; none without either.
  const std::vector<PetsGalleryItem>* ShownPets() const;
  std::optional<Shown> _shown;
};

class PetsGalleryScreenView : public UI::AScreenView<PetsGalleryScreen> {
 public:
  void Initialize();
  void ShowGrid();
  void OnPetInfoPressed(const PetsGalleryItem& pet);
  void OnShowMergeViewPressed(const PetsGalleryItem& pet);
  void OnAddToSlotPressed(const PetsGalleryItem& pet);
  void OnMergePressed(const PetsGalleryItem& firstPet, const PetsGalleryItem& secondPet);
  void OnTemporaryPetTimeEnded(const PetsGalleryItem& pet);
  void OnBackPressed();
  void OnInfoPressed();

  // What a test reads.
  PetGalleryGridView* gridView() const { return _petsGalleryGridView; }
  PetsOsaGridAdapter* grid() const { return _petsGalleryGridView->grid(); }
  PetGalleryInfoPanel* infoPanel() const { return _petGalleryInfoPanel; }
  bool infoPanelShown() const { return !_petGalleryInfoPanel->isHidden(); }
  PetsMergeView* mergeView() const { return _petsMergeView; }
  bool mergeViewShown() const { return !_petsMergeView->isHidden(); }
  bool mergeResultShown() const { return _petsMergeView->mergedPanel()->sceneObject()->isActive(); }
  engine::Button* setInSlotButton() const { return _petGalleryInfoPanel->setInSlotButton(); }
  engine::Button* updateButton() const { return _petGalleryInfoPanel->updateButton(); }
  PetResourceInfoPanel* resourceInfoPanel() const { return _petGalleryInfoPanel->item()->resourceInfoPanel(); }
  engine::Button* mergeButton() const { return _petsMergeView->mergeButton()->button(); }
  const std::vector<PetsGalleryItem>& mergeCandidates() const { return _petsMergeView->candidates(); }
  // The timed offer's widget beside a pet of the offered pet's subtype; none otherwise.
  PetRealOfferWidgetView* offerWidget() const { return _petGalleryInfoPanel->offerWidget(); }

 private:
  VORL_BUTTON(_backButton, OnBackPressed());
  VORL_OPTIONAL_BUTTON(_infoButton, OnInfoPressed());
  VORL_PART(engine::Text, _screenTitle);
  VORL_PART(PetsMergeView, _petsMergeView);
  VORL_PART(PetGalleryGridView, _petsGalleryGridView);
  VORL_PART(PetGalleryInfoPanel, _petGalleryInfoPanel);

  // The gallery's pictures: the sample's panel or merge opened as a player would.
  void ShowSample(const PetsGalleryScreen::Shown& shown);
};

}  // namespace Vorl
