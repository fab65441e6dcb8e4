#pragma once
// The merge of two equal pets inside the gallery: the chosen pet, the candidate picked into the
// second slot, the next level's preview, the merge button that tells why it cannot merge yet,
// and the panel that shows the new pet's yield counting up over swinging rays.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Tween.h"
#include "engine/ui/UiElements.h"
#include "progress/pets/PetInfoItem.h"
#include "progress/pets/PetItemViews.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/popups/TextPopups.h"

namespace Vorl {


// A button that either acts or, while its action is not available, tells why in a bubble.
class ButtonWithHint : public engine::Component, public virtual UI::DeclaredParts {
 public:
  engine::Button* button() const { return _button; }
  engine::Text* buttonText() const { return _buttonText; }
  bool hintEnabled() const { return _hintEnabled; }
  void SetHintEnabled(bool enabled) { _hintEnabled = enabled; }
  // A click shows `hintText` (nothing for an empty one); the button stays pressable.
  void SetButtonToInactiveState(const std::string& hintText);
  // Nothing without an action; otherwise a click runs it.
  void SetButtonToActiveState(std::function<void()> clickEvent);
  void ShowHint();
  void HideHint();
  bool isActiveState() const { return static_cast<bool>(_clickEvent); }
  const std::string& hintText() const { return _hintText; }
  // The bubble's text while it shows; none otherwise.
  const engine::Text* shownHint() const;

 protected:
  void OnCreated() override;

 private:
  void OnClicked();
  void Bind();
  VORL_PART(engine::Button, _button);
  VORL_OPTIONAL_PART(engine::Text, _buttonText);
  VORL_OPTIONAL_PART(engine::Image, _buttonFace);
  VORL_OPTIONAL_PART(Widgets::PopupWithText, _hint);
  std::string _hintText;
  std::function<void()> _clickEvent;
  engine::Color _activeTextColor = engine::Color::white();
  engine::Color _activeStateColorBlock = engine::Color::white();
  engine::Color _disableButtonStateColor{0.55f, 0.52f, 0.62f, 1};
  engine::Color _disableTextStateColor{0.86f, 0.84f, 0.9f, 1};
  bool _hintEnabled = true;
  bool _connected = false;
  bool _colorsTaken = false;
};

// The merge button: its hint-giving button and the spinner shown while the merge is asked for.
class MergeButtonView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  ButtonWithHint* buttonWithHint() const;
  engine::Button* button() const;
  bool hintEnabled() const;
  void SetHintEnabled(bool enabled);
  void SetButtonToInactiveState(const std::string& hintText);
  void SetButtonToActiveState(std::function<void()> clickEvent);
  void ShowHint();
  void HideHint();
  void ShowLoading();
  void HideLoading();
  bool loadingShown() const;

 private:
  VORL_PART(ButtonWithHint, _buttonWithHint);
  VORL_OPTIONAL_PART(engine::SceneObject, _loadingSpinner);
};

// One of the merge's three slots: a pet's picture, level and rarity colour, or grey when empty.
class MergeSlotItem : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void FillSlot(const std::string& iconUrl, const std::string& picture, int level, const engine::Color& rarityColor, bool inSlot);
  void ClearSlot();
  bool interactable() const;
  void SetInteractable(bool value);
  engine::Button* button();
  // What a test reads.
  PetLevelItem* levelItem();
  engine::Text* picture() const { return _petPicture; }
  bool inSlotShown() const { return _inSlotIcon && _inSlotIcon->isActive(); }
  engine::Color color() const { return _color; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  VORL_OPTIONAL_PART(::RemoteRawImage, _icon);
  VORL_OPTIONAL_PART(engine::Text, _petPicture);
  VORL_OPTIONAL_PART(engine::SceneObject, _inSlotIcon);
  VORL_OPTIONAL_PART(PetLevelItem, _levelItem);
  VORL_OPTIONAL_PART(engine::Button, _button);
  RarityColorComponent* _colorComponent = nullptr;
  engine::Color _color = engine::Color::white();
  bool _isInteractable = true;
};

// The new pet after a merge, its yield counting up from the old level's, over swinging rays.
class PetMergedPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  static constexpr const char* kShowImprovedPetPopup = "show_improved_pet_popup";
  void Show(const PetsGalleryItem& data, const PetsGalleryItem& nextlvlData, std::function<void()> onGoToGalleryPressed);
  void DoRotateRays();
  void GoToGalleryScreen();
  PetInfoItem* petInfoItem() const { return _petInfoItem; }
  bool raysTurning() const { return _tween.IsActive(); }

 protected:
  void OnCreated() override;
  void OnHidden() override;

 private:
  VORL_OPTIONAL_PART(PetInfoItem, _petInfoItem);
  VORL_OPTIONAL_PART(engine::SceneObject, _rays);
  VORL_OPTIONAL_BUTTON(_goToGalleryButton, GoToGalleryScreen());
  float _rotation = 12.0f;
  engine::Ease _ease = engine::Ease::Linear;
  float _duration = 5.0f;
  int _direction = 1;
  engine::Tween _tween;
  std::function<void()> _onGoToGalleryPressed;
};

class PetsMergeView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  using MergePressed = std::function<void(const PetsGalleryItem& first, const PetsGalleryItem& second)>;
  // The title is the screen's, shared with the gallery's grid.
  void Initialize(MergePressed onMergePetPressed, std::function<void(const PetsGalleryItem&)> onTimeEnded, engine::Text* screenTitle);
  // `petDataList`: the pets equal to the chosen one, itself included.
  void Show(const std::string& mergePetId, std::vector<PetsGalleryItem> petDataList);
  void FillMergeSlot(const PetsGalleryItem& petData);
  void ClearFillableSlots();
  void Clear();
  void Hide();
  void MergePets();
  void Merge();
  void OnMergeCompleted(const PetsGalleryItem& data, const PetsGalleryItem& nextLvldata, std::function<void()> onGoToGalleryPressed);
  // The merge was refused or answered without a pet: the button takes presses again.
  void OnMergeFailed();

  bool isHidden() const { return _isHidden; }
  const PetsGalleryItem& firstPet() const { return _firstPetData; }
  const PetsGalleryItem& secondPet() const { return _secondPetData; }
  const std::vector<PetsGalleryItem>& candidates() const { return _petDataList; }
  MergeSlotItem* firstSlot() const { return _firstSlot; }
  MergeSlotItem* secondSlot() const { return _secondSlot; }
  MergeSlotItem* resultSlot() const { return _resultSlot; }
  MergeButtonView* mergeButton() const { return _mergeButton; }
  PetMergedPanel* mergedPanel() const { return _petMergedPanel; }
  PetsOsaGridAdapter* grid() const { return _mergeGridAdapter; }

 private:
  void ShowCandidates();
  void ListenToSecondSlot();
  VORL_PART(MergeSlotItem, _firstSlot);
  VORL_PART(MergeSlotItem, _secondSlot);
  VORL_PART(MergeSlotItem, _resultSlot);
  VORL_PART(PetMergedPanel, _petMergedPanel);
  VORL_PART(MergeButtonView, _mergeButton);
  VORL_PART(PetsOsaGridAdapter, _mergeGridAdapter);
  VORL_OPTIONAL_PART(engine::Text, _description1);
  VORL_OPTIONAL_PART(engine::Text, _description2);
  // The slots, candidates and button; the result panel stands beside them.
  VORL_OPTIONAL_PART(engine::SceneObject, _mergeContent);
  engine::Text* _screenTitle = nullptr;
  engine::Button* _secondSlotListened = nullptr;
  PetsGalleryItem _firstPetData;
  PetsGalleryItem _secondPetData;
  std::vector<PetsGalleryItem> _petDataList;
  engine::Color _rarityColor = engine::Color::white();
  std::string _mergeTitleText;
  std::string _hintButtonText;
  MergePressed _onMergePressed;
  bool _isHidden = true;
};

}  // namespace Vorl
