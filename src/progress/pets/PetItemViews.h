#pragma once
// The small views the pets' screens, panels and dialogs are made of: a pet's card and its kinds,
// the level badge, rarity stars and colour, the row of produced resources, the pet-box badges,
// the food badge, and the grid of pet cards.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/UiElements.h"
#include "net/records/ProductBasic.h"
#include "progress/pets/PetsResourcesProvider.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/lists/ListAdapters.h"

namespace Vorl {

struct PetBox;
namespace Config {
struct Pet;
}

using PetsGalleryItem = std::shared_ptr<Config::Pet>;
using PetTimeEnded = std::function<void(const PetsGalleryItem&)>;

// The pet has something produced waiting to be collected.
bool HasProduce(const PetsGalleryItem& pet);

// What a pet has produced is lost with it (removed, replaced or merged): the player says yes first.
void ShowPetsWarning(std::function<void()> onYes);

// A pet's level badge: the level, or the lock mark of a pet not yet owned.
class PetLevelItem : public engine::Component, public virtual UI::DeclaredParts {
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

// What a pet produces, one product a view (the views are the row's children, in order).
class PetResourceView : public engine::Component {
 public:
  void SetResources(const std::vector<ProductBasic>& products);
  // Each product times the ticks produced so far; one tick's yield while nothing is produced.
  void SetResourcesWithCurrentState(const std::vector<ProductBasic>& products, int32_t currentState);
  void DisableViews();
  // The texts of the views shown, in order.
  std::vector<std::string> shownTexts() const;

 private:
  std::vector<engine::Text*> Views() const;
};

// A pet box's picture, hidden without a box.
class PetBoxView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  virtual void Initialize(const std::shared_ptr<PetBox>& petBox);
  PetBoxIconSize _petBoxIconSize = PetBoxIconSize::small;

 protected:
  void OnCreated() override { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  VORL_OPTIONAL_PART(::RemoteRawImage, _petBoxImage);
};

// A pet box with a count: the box's count times the multiplier.
class PetBoxViewWithCount : public PetBoxView {
 public:
  using PetBoxView::Initialize;
  void Initialize(const std::shared_ptr<PetBox>& petBox, int64_t multiply);
  engine::Text* amountText() const { return _amount; }

 private:
  VORL_OPTIONAL_PART(engine::Text, _amount);
};

// The food badge: its picture and "x" with the count; as a list item it shows a food product.
class FoodGridItem : public engine::Component, public virtual UI::DeclaredParts, public Widgets::IItemView<ProductBasic> {
 public:
  void Initialize(uint64_t count);
  void Initialize(const ProductBasic& food, std::function<void(const ProductBasic&)> pressed) override { Initialize(food.count); }
  engine::Text* countText() const { return _foodCount; }

 protected:
  void OnCreated() override { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  VORL_OPTIONAL_PART(::RemoteRawImage, _foodIcon);
  VORL_OPTIONAL_PART(engine::Text, _foodCount);
};

// The card of a pet: its picture, rarity stars and colour, level badge and a temporary pet's life.
class BasePetItem : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // Nothing for no pet.
  void Initialize(const PetsGalleryItem& data, PetGalleryIconSize size, PetTimeEnded onTimeEnded);
  const PetsGalleryItem& pet() const { return _data; }
  PetLevelItem* levelItem() const { return _petLevelItem; }
  StarsPanelView* starsPanel() const { return _starsPanel; }
  bool timerShown() const;
  engine::Text* nameText() const { return _petName; }

 protected:
  void OnCreated() override { BindDeclaredParts(engine::TemplateParts(sceneObject())); }
  // The timer is a part of the card's template: its subscription goes while both still stand (the
  // card's own destructor runs after its children are gone).
  void OnDestroying() override { StopTimer(); }
  void ShowTimer(bool shown);
  VORL_OPTIONAL_PART(Widgets::Timer, _timer);

 private:
  void StopTimer();
  VORL_OPTIONAL_PART(::RemoteRawImage, _icon);
  VORL_OPTIONAL_PART(engine::Text, _petPicture);
  VORL_OPTIONAL_PART(engine::Text, _petName);
  VORL_OPTIONAL_PART(StarsPanelView, _starsPanel);
  VORL_OPTIONAL_PART(PetLevelItem, _petLevelItem);
  VORL_OPTIONAL_PART(RarityColorComponent, _rarityColorComponent);
  PetsGalleryItem _data;
  PetTimeEnded _onTimeEnded;
  uint64_t _timerSubscription = 0;
};

// A card of the pets grid: the marks of a new or placed pet, one tick's yield and its pet box.
class PetGridItem : public BasePetItem, public Widgets::IItemView<PetsGalleryItem> {
 public:
  void Initialize(const PetsGalleryItem& data, std::function<void(const PetsGalleryItem&)> onPetPressed) override;
  void Initialize(const PetsGalleryItem& data, std::function<void(const PetsGalleryItem&)> onPetPressed, PetTimeEnded onTimeEnded);
  void OnPetPressed();
  bool newMarkShown() const { return _newPetIcon && _newPetIcon->isActive(); }
  bool inSlotMarkShown() const { return _inSlotIcon && _inSlotIcon->isActive(); }
  PetResourceView* resourceView() const { return _petResourceView; }

 private:
  VORL_OPTIONAL_PART(engine::SceneObject, _newPetIcon);
  VORL_OPTIONAL_PART(engine::SceneObject, _inSlotIcon);
  VORL_OPTIONAL_PART(PetResourceView, _petResourceView);
  VORL_OPTIONAL_PART(PetBoxView, _petBoxView);
  VORL_OPTIONAL_BUTTON(_cardButton, OnPetPressed());
  std::function<void(const PetsGalleryItem&)> _onPetPressed;
};

// A pet shown among prizes or offers: always the lock mark beside its level.
class PetShortInfoItem : public BasePetItem {
 public:
  void Initialize(const PetsGalleryItem& pet);
};

// A cell of the pets grid: the pet card on the cell's root.
class PetsGalleryCellViewsHolder : public Widgets::BaseItemViewsHolder {
 public:
  PetGridItem* item = nullptr;
  void CollectViews() override { item = Widgets::FindOnRoot<PetGridItem>(root); }
  bool HasViews() const override { return item != nullptr; }
};

// The grid of pet cards: a press reports the pet, a card's life timer its end.
class PetsOsaGridAdapter : public Widgets::BaseOsaGridAdapter<PetsGalleryItem, PetsGalleryCellViewsHolder> {
 public:
  void Initialize(std::function<void(const PetsGalleryItem&)> petEvent, PetTimeEnded onTimeEnded);
  // A grid that has cells binds them again where they stand. An empty grid makes the cells in
  // view a cell at a time, as many as fit a part of a frame, the rest over the next frames.
  void SetData(const std::vector<PetsGalleryItem>& pets);
  // Replaces the pet of the same id and binds its card again.
  void SetDataInItem(const PetsGalleryItem& pet);
  // The cells of an empty grid's first fill are still being made.
  bool filling() const { return _fillRoutine.IsRunning(); }

 protected:
  void BindRow(engine::SceneObject* row, int index) override;
  void OnHidden() override;

 private:
  // Grows the grid a cell at a time while the part's time lasts; true while cells remain.
  bool FillWhileThereIsRoom();
  engine::Routine FillRoutine();
  std::function<void(const PetsGalleryItem&)> _petEvent;
  PetTimeEnded _onTimeEnded;
  engine::RoutineHandle _fillRoutine;
};

}  // namespace Vorl
