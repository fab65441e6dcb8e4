#pragma once
// The small views of the pets screen and its entry points: the arrow to the upper floors, the
// storage icon, the temporary pet's countdown icon, the selected pet's panel with its feed
// button, the food panel, the pass-points bonus icon, and the pets button of the room.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Scene.h"
#include "progress/pets/PetInfoItem.h"
#include "progress/pets/PetItemViews.h"
#include "progress/pets/PetsLocationView.h"
#include "progress/pets/PetsSpriteChanger.h"
#include "ui/widgets/TimerBase.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/widgets/effects/PetsLobbyTile.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Vorl {


class PetsController;
namespace Config {
struct Pet;
struct PetLocationSlot;
}  // namespace Config

// Takes the player to the upper floors; its food mark tells that a pet up there has something
// to collect.
class PetsScrollArrow : public engine::Component, public virtual UI::DeclaredParts {
 public:
  ~PetsScrollArrow() override;
  void Initialize(PetsController* petsController, std::function<void()> onPressedAction);
  void OnPressed();
  void CheckFoodIcon();
  void PlayAnimation();
  // The slots from the third floor up.
  std::vector<Config::PetLocationSlot*> targetSlots() const;
  bool foodIconShown() const;

 protected:
  void OnCreated() override { Bind(); }

 private:
  void Bind();
  void StopListening();
  VORL_OPTIONAL_PART(PetsSpriteChanger, _foodIcon);
  VORL_OPTIONAL_PART(engine::SceneObject, _animationTransform);
  VORL_OPTIONAL_BUTTON(_arrowButton, OnPressed());
  std::function<void()> _onPressedAction;
  PetsController* _petsController = nullptr;
  std::weak_ptr<void> _controllerLife;
  uint64_t _foodSubscription = 0;
};

// The house's places: occupied of all, an alert mark while some are free, and a hint of what the
// number means on a press while the house is not full.
class PetSlotsInfoView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Initialize(const std::vector<Config::PetLocationSlot>& slots);
  void OnPressed();
  bool isFull() const { return _isFull; }
  engine::Text* slotCountText() const { return _slotCountText; }
  bool alertShown() const;
  bool hintShown() const;

 protected:
  void OnCreated() override { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  VORL_OPTIONAL_PART(engine::Text, _slotCountText);
  VORL_OPTIONAL_PART(engine::SceneObject, _alertIcon);
  VORL_OPTIONAL_PART(engine::Text, _hint);
  VORL_OPTIONAL_BUTTON(_button, OnPressed());
  bool _isFull = false;
};

class PetsStorageIconView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Initialize(uint64_t amount, bool isPoint, std::function<void()> onButtonPressed);
  void SetActive(bool value);
  engine::Text* amountText() const { return _amount; }
  bool pointShown() const;
  void Press();

 protected:
  void OnCreated() override;

 private:
  VORL_OPTIONAL_PART(engine::Text, _amount);
  VORL_OPTIONAL_PART(engine::SceneObject, _point);
  engine::Button* _button = nullptr;
  std::function<void()> _onPressed;
};

// Counts down a temporary pet's life; at its end it tells its owner and goes.
class TemporaryPetEventIconView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  ~TemporaryPetEventIconView() override;
  void Initialize(std::shared_ptr<Config::Pet> petData, std::function<void(const std::shared_ptr<Config::Pet>&)> onTimeEndedAction);
  const std::shared_ptr<Config::Pet>& pet() const { return _petData; }
  void OnButtonPressed();
  bool isLive() const { return !isDestroyed(); }
  // The welcome of the pet, which its screen opens.
  std::function<void(const std::shared_ptr<Config::Pet>&)> onPressed;

 protected:
  void OnCreated() override { Bind(); }
  void OnHidden() override;

 private:
  void Bind();
  void OnTimeEnded();
  VORL_OPTIONAL_PART(Widgets::Timer, _timer);
  VORL_OPTIONAL_BUTTON(_eventButton, OnButtonPressed());
  std::shared_ptr<Config::Pet> _petData;
  std::function<void(const std::shared_ptr<Config::Pet>&)> _onTimeEnded;
  uint64_t _timerSubscription = 0;
  bool _ended = false;
};

class FeedButtonView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  engine::Button* button() const;
  bool interactable() const;
  void SetInteractable(bool value);

 protected:
  void OnCreated() override { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  VORL_OPTIONAL_PART(engine::SceneObject, _blackMask);
  VORL_OPTIONAL_PART(engine::SceneObject, _blackBubble);
};

// The pressed pet's production: fill, time to full, feed cost, what feeding collects, the feed
// button and the button that takes the pet out of its slot.
class PetInfoPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  using FeedPressed = std::function<void(const std::shared_ptr<Config::Pet>&, engine::RectTransform*)>;
  ~PetInfoPanel() override;
  void SetupDependencies(PetsController* petsController);
  void SetPet(std::shared_ptr<Config::Pet> pet, engine::RectTransform* petTransform, FeedPressed onFeedPressed,
              std::function<void()> stopAnimation);
  void Hide();
  void OnSlotTicked(Config::PetLocationSlot* slot);
  void UpdatePanel();
  // True (after showing the hint) when the food stock does not cover the feeding.
  bool CheckFoodAmount();
  void OnFeedPressed();
  void OnRemoveSlotPressed();
  void RemovePetFromSlot();
  void ShowFeedHint();

  bool isHide() const { return _isHide; }
  const std::shared_ptr<Config::Pet>& pet() const { return _pet; }
  float fillAmount() const;
  engine::Text* foodCountText() const { return _foodCountText; }
  PetResourceView* resourceView() const { return _resourceView; }
  engine::Text* hintText() const { return _hintText; }
  FeedButtonView* feedButton() const { return _feedButton; }
  PetBoxAmountView* petBoxAmountView() const { return _petBoxAmountView; }
  bool timerShown() const;
  bool timeToFeedShown() const;

 protected:
  void OnCreated() override { Bind(); }

 private:
  void Bind();
  void StopListening();
  void FillProgress(const Config::Production& production, int32_t state);
  VORL_OPTIONAL_PART(engine::Image, _progressImage);
  VORL_OPTIONAL_PART(Widgets::Timer, _infoTimer);
  VORL_OPTIONAL_PART(engine::Text, _foodCountText);
  VORL_OPTIONAL_PART(engine::SceneObject, _timeToFeedText);
  VORL_OPTIONAL_PART(PetsSpriteChanger, _feedIcon);
  VORL_OPTIONAL_PART(FeedButtonView, _feedButton);
  VORL_OPTIONAL_PART(PetResourceView, _resourceView);
  VORL_OPTIONAL_PART(PetBoxAmountView, _petBoxAmountView);
  VORL_OPTIONAL_PART(engine::Text, _petNameText);
  VORL_OPTIONAL_PART(engine::Text, _hintText);
  VORL_OPTIONAL_BUTTON(_removeButton, OnRemoveSlotPressed());
  VORL_OPTIONAL_BUTTON(_closeInfoButton, Hide());
  PetsController* _petsController = nullptr;
  std::weak_ptr<void> _controllerLife;
  std::shared_ptr<Config::Pet> _pet;
  engine::RectTransform* _petTransform = nullptr;
  FeedPressed _onFeedPressed;
  std::function<void()> _stopAnimation;
  bool _isHide = true;
  uint64_t _tickSubscription = 0;
  engine::Button* _feedListened = nullptr;
};

class PetsFoodPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  ~PetsFoodPanel() override;
  void Initialize(PetsController* petsController, std::function<void()> onPressedAction);
  void OnFoodChanged();
  void OnPressed();
  void SetLock(bool value);
  engine::Text* countText() const { return _countText; }
  engine::Button* button() const { return _foodButton; }

 protected:
  void OnCreated() override { Bind(); }

 private:
  void Bind();
  VORL_OPTIONAL_PART(PetsSpriteChanger, _icon);
  VORL_OPTIONAL_PART(engine::Text, _countText);
  VORL_OPTIONAL_BUTTON(_foodButton, OnPressed());
  std::function<void()> _onPressedAction;
  PetsController* _petsController = nullptr;
  std::weak_ptr<void> _controllerLife;
  uint64_t _foodSubscription = 0;
};

class VPBonusIconView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void SetActive(bool value);
  void UpdatePercent(int32_t currentPercent);
  engine::Text* percentText() const { return _percent; }

 protected:
  void OnCreated() override { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  VORL_OPTIONAL_PART(engine::Text, _percent);
};

// The pets button of the room's panel: the pets picture, a mark while something waits for the
// player, and the visiting temporary pet's countdown.
class PetsLobbyButton : public engine::Component, public virtual UI::DeclaredParts, public Widgets::IPetsLobbyTile {
 public:
  ~PetsLobbyButton() override;
  // The room's column: the controller's leave check and its longest-living visitor.
  void Refresh(bool isActive, std::function<void()> onPressed, PetsController* petsController) override;
  void Initialize(bool isActive, std::function<void()> onPressedAction,
                  std::function<void(const std::shared_ptr<Config::Pet>&)> onTimeToLeaveAction, std::shared_ptr<Config::Pet> petData);
  void CheckTemporaryPetState(std::shared_ptr<Config::Pet> petData,
                              std::function<void(const std::shared_ptr<Config::Pet>&)> onTimeToLeaveAction);
  void OnPressed();
  void OnTimeEnded();
  bool tutorialIconShown() const;
  bool timerShown() const;
  const std::shared_ptr<Config::Pet>& petData() const { return _petData; }

 protected:
  void OnCreated() override { Bind(); }
  void OnHidden() override;

 private:
  void Bind();
  void StopTimer();
  VORL_OPTIONAL_PART(PetsSpriteChanger, _petsSprite);
  VORL_OPTIONAL_PART(Widgets::Timer, _petTimer);
  VORL_OPTIONAL_PART(engine::SceneObject, _tutorialIcon);
  std::shared_ptr<Config::Pet> _petData;
  std::function<void()> _onPressedAction;
  std::function<void(const std::shared_ptr<Config::Pet>&)> _onTimeEndedAction;
  uint64_t _timerSubscription = 0;
};

}  // namespace Vorl
