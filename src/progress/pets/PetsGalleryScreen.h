#pragma once
// The gallery of all the player's pets: a grid of cards, the pressed pet's panel that places it
// in the slot of its kind or opens the merge of equal pets, and the merge's result.

#include <any>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/UiElements.h"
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
  const Shown* shown() const { return _shown ? &*_shown : nullptr; }

 private:
  // The controller's pets, or those a picture of the screen was given; none without either.
  const std::vector<PetsGalleryItem>* ShownPets() const;
  std::optional<Shown> _shown;
};

class PetsGalleryScreenView : public UI::AScreenView<PetsGalleryScreen> {
 public:
  static constexpr int _maxLevel = 10;
  static constexpr const char* _fromPlace = "fromPetGallery";

  void Initialize();
  void ShowGrid();
  void OnPetInfoPressed(const PetsGalleryItem& pet);
  void HideInfoPanel();
  void OnSetInSlotPressed();
  void OnAddToSlotPressed(const PetsGalleryItem& pet);
  void OnShowMergeViewPressed();
  void OnMergePressed(const PetsGalleryItem& firstPet, const PetsGalleryItem& secondPet);
  void OnTemporaryPetTimeEnded(const PetsGalleryItem& pet);
  void OnBackPressed();

  // What a test reads.
  PetsOsaGridAdapter* grid() const { return _galleryGridAdapter; }
  const PetsGalleryItem& shownPet() const { return _shownPet; }
  bool infoPanelShown() const { return _petGalleryInfoPanel->isActive(); }
  PetsMergeView* mergeView() const { return _petsMergeView; }
  bool mergeViewShown() const { return !_petsMergeView->isHidden(); }
  bool mergeResultShown() const { return _petsMergeView->mergedPanel()->sceneObject()->isActive(); }
  engine::Button* setInSlotButton() const { return _setInSlotButton; }
  PetResourceInfoPanel* resourceInfoPanel() const { return _resourceInfoPanel; }
  engine::Button* updateButton() const { return _updateButton; }
  engine::Button* mergeButton() const { return _petsMergeView->mergeButton()->button(); }
  const std::vector<PetsGalleryItem>& mergeCandidates() const { return _petsMergeView->candidates(); }
  // The timed offer's widget beside a pet of the offered pet's subtype; none otherwise.
  PetRealOfferWidgetView* offerWidget() const;

 private:
  VORL_BUTTON(_backButton, OnBackPressed());
  VORL_PART(engine::Text, _screenTitle);
  VORL_PART(engine::SceneObject, _petsGalleryGridView);
  VORL_PART(PetsOsaGridAdapter, _galleryGridAdapter);
  VORL_PART(engine::SceneObject, _petGalleryInfoPanel);
  VORL_PART(engine::Text, _infoTitle);
  VORL_PART(engine::Text, _infoDetails);
  VORL_OPTIONAL_PART(PetResourceInfoPanel, _resourceInfoPanel);
  VORL_BUTTON(_setInSlotButton, OnSetInSlotPressed());
  VORL_BUTTON(_updateButton, OnShowMergeViewPressed());
  VORL_BUTTON(_closeInfoButton, HideInfoPanel());
  VORL_PART(PetsMergeView, _petsMergeView);

  void CreateOfferWidget(const Config::Pet& pet);
  void DestroyOfferWidget();
  // The gallery's pictures: the sample's merge opened as a player would.
  void ShowSample(const PetsGalleryScreen::Shown& shown);
  VORL_OPTIONAL_PART(engine::SceneObject, _petInfoContainer);
  engine::Weak<engine::SceneObject> _offerWidget;

  PetsGalleryItem _shownPet;
};

}  // namespace Vorl
