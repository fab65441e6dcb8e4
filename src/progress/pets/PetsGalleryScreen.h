#pragma once
// The gallery of all the player's pets: a grid of cards, the pressed pet's panel that places it
// in the slot of its kind or opens the merge of equal pets, and the merge's result.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/UiElements.h"
#include "ui/framework/Framework.h"
#include "ui/widgets/lists/OsaListAdapters.h"

namespace Vorl {

class PetOffersController;
class PetRealOfferWidgetView;
class PetsController;
namespace Config {
struct Pet;
}

using PetsGalleryItem = std::shared_ptr<Config::Pet>;

// One pet's card: its picture, name, level and rarity, and the marks of a locked or placed pet.
class PetInfoItem : public engine::Component, public Widgets::IItemView<PetsGalleryItem>, public UI::DeclaredParts {
 public:
  void Initialize(const PetsGalleryItem& data, std::function<void(const PetsGalleryItem&)> itemPressed) override;
  const PetsGalleryItem& pet() const { return _pet; }
  void Press();

 protected:
  void OnCreated() override { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  VORL_OPTIONAL_PART(engine::Text, _petPicture);
  VORL_OPTIONAL_PART(engine::Text, _petName);
  VORL_OPTIONAL_PART(engine::Text, _petLevel);
  VORL_OPTIONAL_PART(engine::Image, _rarityBackground);
  VORL_OPTIONAL_PART(engine::SceneObject, _lockedMark);
  VORL_OPTIONAL_PART(engine::SceneObject, _inSlotMark);
  VORL_OPTIONAL_BUTTON(_cardButton, Press());
  PetsGalleryItem _pet;
  std::function<void(const PetsGalleryItem&)> _pressed;
};

class PetsOsaGridAdapter : public Widgets::SimpleOsaGridAdapter<PetsGalleryItem> {};

class PetsGalleryScreenView;
class PetsGalleryScreen : public UI::AScreenViewModelWithStat<PetsGalleryScreenView> {
 public:
  VORL_UI_MODEL(PetsGalleryScreen)
  bool canGoBack() const override { return true; }
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;

  PetsController* petsController() const;
  PetOffersController* petOffersController() const;
  // Locked first, then the rarest, then the highest level; equal pets keep the list's order.
  std::vector<PetsGalleryItem> GetSortedPets() const;
  // The pets equal to `data` (kind and level), itself included, in the list's order.
  std::vector<PetsGalleryItem> FindMatchedPets(const PetsGalleryItem& data) const;
  void GoPreviousScreen();
};

class PetsGalleryScreenView : public UI::AScreenView<PetsGalleryScreen> {
 public:
  static constexpr int _maxLevel = 10;
  static constexpr const char* _fromPlace = "fromPetGallery";

  void Initialize();
  void ShowGrid();
  void OnPetInfoPressed(const PetsGalleryItem& pet);
  void HideInfoPanel();
  void OnAddToSlotPressed();
  void OnShowMergeViewPressed();
  void OnMergePressed();
  void OnBackPressed();

  // What a test reads.
  PetsOsaGridAdapter* grid() const { return _galleryGridAdapter; }
  const PetsGalleryItem& shownPet() const { return _shownPet; }
  bool infoPanelShown() const { return _petGalleryInfoPanel->isActive(); }
  bool mergeViewShown() const { return _petsMergeView->isActive(); }
  bool mergeResultShown() const { return _mergeResult->isActive(); }
  engine::Button* setInSlotButton() const { return _setInSlotButton; }
  engine::Button* updateButton() const { return _updateButton; }
  engine::Button* mergeButton() const { return _mergeButton; }
  engine::Text* mergeResultText() const { return _mergeResultText; }
  const std::vector<PetsGalleryItem>& mergeCandidates() const { return _matched; }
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
  VORL_BUTTON(_setInSlotButton, OnAddToSlotPressed());
  VORL_BUTTON(_updateButton, OnShowMergeViewPressed());
  VORL_BUTTON(_closeInfoButton, HideInfoPanel());
  VORL_PART(engine::SceneObject, _petsMergeView);
  VORL_PART(engine::Text, _mergeText);
  VORL_BUTTON(_mergeButton, OnMergePressed());
  VORL_PART(engine::SceneObject, _mergeResult);
  VORL_PART(engine::Text, _mergeResultText);
  VORL_BUTTON(_mergeContinueButton, ShowGrid());

  void CreateOfferWidget(const Config::Pet& pet);
  void DestroyOfferWidget();
  VORL_OPTIONAL_PART(engine::SceneObject, _petInfoContainer);
  engine::Weak<engine::SceneObject> _offerWidget;

  PetsGalleryItem _shownPet;
  std::vector<PetsGalleryItem> _matched;
};

}  // namespace Vorl
