#pragma once
// The gallery's panel of the pressed pet: its card and yield, the button that places it in the
// slot of its kind, the button that opens the merge of equal pets, and the timed offer's widget
// beside a pet of the offered pet's subtype.

#include <functional>

#include "engine/ui/UiElements.h"
#include "progress/pets/PetInfoItem.h"
#include "progress/pets/PetItemViews.h"
#include "ui/framework/DeclaredParts.h"

namespace Vorl {

class PetOffersController;
class PetRealOfferWidgetView;

class PetGalleryInfoPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  static constexpr int _maxLevel = 10;
  static constexpr const char* _fromPlace = "fromPetGallery";
  using PetEvent = std::function<void(const PetsGalleryItem&)>;

  // `petInSlotData`: the pet in the slot of this pet's kind, or none.
  void Show(const PetsGalleryItem& petData, const PetsGalleryItem& petInSlotData, PetEvent setInSlotEvent,
            PetEvent showMergeViewEvent, PetOffersController* petOffersController);
  void OnShowMergeViewPressed();
  void OnSetInSlotPressed();
  void Hide();
  void Clear();
  bool isHidden() const { return _isHidden; }

  // What the screen and a test read.
  const PetsGalleryItem& pet() const { return _data; }
  PetInfoItem* item() const { return _item; }
  engine::Button* setInSlotButton() const { return _setInSlotButton; }
  engine::Button* updateButton() const { return _updateButton; }
  // The timed offer's widget, or none.
  PetRealOfferWidgetView* offerWidget() const;

 protected:
  void OnCreated() override;
  void OnHidden() override { Clear(); }

 private:
  void CreateOfferWidget(PetOffersController* petOffersController);
  VORL_PART(PetInfoItem, _item);
  VORL_BUTTON(_updateButton, OnShowMergeViewPressed());
  VORL_BUTTON(_setInSlotButton, OnSetInSlotPressed());
  VORL_OPTIONAL_BUTTON(_closeInfoButton, Hide());
  // Where the offer's widget goes.
  VORL_OPTIONAL_PART(engine::SceneObject, _petInfoContainer);
  bool _isHidden = true;
  // The occupant of the slot loses what it produced when this pet takes its place.
  bool _isPetInSlotHasReward = false;
  PetEvent _setInSlotPressed;
  PetEvent _showMergeViewPressed;
  engine::Weak<engine::SceneObject> _offerWidget;
  PetsGalleryItem _data;
};

}  // namespace Vorl
