#pragma once
// The gallery of all the player's pets: a grid of cards, the pressed pet's panel that places it
// in the slot of its kind or opens the merge of equal pets, and the merge's result.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/UiElements.h"
#include "ui/framework/Framework.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/lists/OsaListAdapters.h"

namespace Vorl {

class PetOffersController;
class PetRealOfferWidgetView;
class PetsController;
namespace Config {
struct Pet;
}

using PetsGalleryItem = std::shared_ptr<Config::Pet>;

// A pet's level badge: the level, or the lock mark of a pet not yet owned.
class PetLevelItem : public engine::Component, public UI::DeclaredParts {
 public:
  // -1 leaves the text empty.
  void SetLevel(int level);
  // The lock mark in place of the level.
  void SetLock(bool isLocked);
  // The level stays beside the lock mark.
  void SetLockWithLevel(int level, bool isLocked);
  engine::Text* levelText() const { return _level; }
  bool lockShown() const;

 protected:
  void OnCreated() override { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  VORL_OPTIONAL_PART(engine::Text, _level);
  VORL_OPTIONAL_PART(engine::SceneObject, _lockIcon);
};

// A row of stars, as many shown as the rarity (at most the row's length).
class StarsPanelView : public engine::Component {
 public:
  void SetRarity(int rarity);
  void DisableViews();
  int shownStars() const;

 private:
  std::vector<engine::SceneObject*> Stars() const;
};

// Every image under it takes the rarity's colour.
class RarityColorComponent : public engine::Component {
 public:
  void SetRarityColor(const engine::Color& color);
};

namespace Config {
struct Production;
}

// The share of the collected points a pet's storage keeps, in whole percent.
class StorageInfoItem : public engine::Component, public UI::DeclaredParts {
 public:
  void ShowInfo(float storagePercent);
  // The fraction in percent, halves to the even neighbour; a value the server cannot mean
  // (not a number, out of the integers) shows as 0 or its nearest bound.
  static int64_t ConvertToCorrectValues(float fraction);
  engine::Text* percentText() const { return _percentText; }

 protected:
  void OnCreated() override { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  VORL_OPTIONAL_PART(engine::Text, _percentText);
};

// How long a pet's storage takes to fill.
class TimeInfoItem : public engine::Component, public UI::DeclaredParts {
 public:
  // Whole hours from an hour on; minutes below it.
  void ShowInfo(int64_t seconds);
  engine::Text* timerText() const { return _timerText; }

 protected:
  void OnCreated() override { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  VORL_OPTIONAL_PART(engine::Text, _timerText);
};

// What a pet yields: the products of a full storage, the time to fill it and its share of points.
class PetResourceInfoPanel : public engine::Component, public UI::DeclaredParts {
 public:
  void ShowResources(const Config::Production& production);
  engine::Text* rewardsText() const { return _rewardsText; }
  TimeInfoItem* timeItem() const { return _timeItem; }
  StorageInfoItem* storageItem() const { return _storageItem; }

 protected:
  void OnCreated() override { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  VORL_OPTIONAL_PART(engine::Text, _rewardsText);
  VORL_OPTIONAL_PART(TimeInfoItem, _timeItem);
  VORL_OPTIONAL_PART(StorageInfoItem, _storageItem);
};

// One pet's card: its picture, name, level badge, rarity stars and colour, and the marks of a new
// or placed pet (neither for a locked one, which shows its level beside the lock).
class PetInfoItem : public engine::Component, public Widgets::IItemView<PetsGalleryItem>, public UI::DeclaredParts {
 public:
  void Initialize(const PetsGalleryItem& data, std::function<void(const PetsGalleryItem&)> itemPressed) override;
  const PetsGalleryItem& pet() const { return _pet; }
  void Press();
  // What a test reads.
  PetLevelItem* levelItem() const { return _petLevelItem; }
  StarsPanelView* starsPanel() const { return _starsPanel; }
  bool newMarkShown() const { return _newPetIcon && _newPetIcon->isActive(); }
  bool inSlotMarkShown() const { return _inSlotIcon && _inSlotIcon->isActive(); }
  bool timerShown() const { return _timer && _timer->sceneObject()->isActive(); }

 protected:
  void OnCreated() override { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  VORL_OPTIONAL_PART(engine::Text, _petPicture);
  VORL_OPTIONAL_PART(engine::Text, _petName);
  VORL_OPTIONAL_PART(PetLevelItem, _petLevelItem);
  VORL_OPTIONAL_PART(StarsPanelView, _starsPanel);
  VORL_OPTIONAL_PART(RarityColorComponent, _rarityColorComponent);
  VORL_OPTIONAL_PART(Widgets::Timer, _timer);
  VORL_OPTIONAL_PART(engine::SceneObject, _newPetIcon);
  VORL_OPTIONAL_PART(engine::SceneObject, _inSlotIcon);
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
  void Merge();
  void OnBackPressed();

  // What a test reads.
  PetsOsaGridAdapter* grid() const { return _galleryGridAdapter; }
  const PetsGalleryItem& shownPet() const { return _shownPet; }
  bool infoPanelShown() const { return _petGalleryInfoPanel->isActive(); }
  bool mergeViewShown() const { return _petsMergeView->isActive(); }
  bool mergeResultShown() const { return _mergeResult->isActive(); }
  engine::Button* setInSlotButton() const { return _setInSlotButton; }
  PetResourceInfoPanel* resourceInfoPanel() const { return _resourceInfoPanel; }
  engine::Button* updateButton() const { return _updateButton; }
  engine::Button* mergeButton() const { return _mergeButton; }
  engine::Text* mergeResultText() const { return _mergeResultText; }
  // The hint of a merge without an equal pet; none while hidden.
  const engine::Text* mergeHintShown() const { return _mergeHint && _mergeHint->sceneObject()->isActive() ? _mergeHint.get() : nullptr; }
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
  VORL_OPTIONAL_PART(PetResourceInfoPanel, _resourceInfoPanel);
  VORL_BUTTON(_setInSlotButton, OnAddToSlotPressed());
  VORL_BUTTON(_updateButton, OnShowMergeViewPressed());
  VORL_BUTTON(_closeInfoButton, HideInfoPanel());
  VORL_PART(engine::SceneObject, _petsMergeView);
  VORL_PART(engine::Text, _mergeText);
  VORL_OPTIONAL_PART(engine::Text, _description1);
  VORL_OPTIONAL_PART(engine::Text, _description2);
  VORL_OPTIONAL_PART(engine::Text, _mergeHint);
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
