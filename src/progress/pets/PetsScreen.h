#pragma once
// The pets screen: the player's own current location with its floors, slots and pets, or another
// player's, read-only. On the own location a pet's tap opens its panel, where it is fed; the
// screen leads to the gallery, the top, the food shop, the storage and the pass-points bonus, and
// walks the player through the first two tutorial steps.

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/ui/UiLayout.h"
#include "ui/framework/Framework.h"

namespace engine {
class Button;
class RectTransform;
class ScrollPane;
class Text;
}  // namespace engine

namespace Vorl {

class PetInfoPanel;
class PetsController;
class PetsFoodPanel;
class PetsLocationView;
class PetsScrollArrow;
class PetsSpriteChanger;
class PetsStorageIconView;
class TemporaryPetEventIconView;
class VPBonusIconView;
namespace Config {
struct Pet;
struct PetLocation;
}  // namespace Config

// Another player's pets (`userId` other than 0), or the own with the storage opened at once.
struct PetsScreenParameter {
  uint64_t userId = 0;
  bool needShowStorage = false;
};

class PetsScreenView;
class PetsScreen : public UI::AScreenViewModelWithStat<PetsScreenView> {
 public:
  VORL_UI_MODEL(PetsScreen)
  // The system back key leaves except in the tutorial's first two steps.
  bool canGoBack() const override;
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
  engine::Routine OnHiding(UI::ProgressStatePtr state) override;

  PetsController* petsController() const;
  bool isForeignLocation() const { return _isForeignLocation; }
  // The location shown while it is another player's.
  const std::shared_ptr<Config::PetLocation>& foreignLocation() const { return _foreignLocation; }

  void Initialization();
  void Initialization(Config::PetLocation* location);
  // The screen counts as shown once its house stands: floors come over a few frames.
  engine::Routine WaitForTheHouse();
  void CheckShowHelp();
  void OnInfoPressed();
  void OnGoGalleryScreenPressed();
  void GoToTop();
  void GoToFoodShop(const std::string& fromPlace);
  void ShowPetInfoDialog(const std::shared_ptr<Config::Pet>& pet);
  void OnVPBonusPressed();
  void ShowTemporaryPetWelcome(const std::shared_ptr<Config::Pet>& pet);
  void ShowStorageDialog();
  void GoPreviousScreen();
  void RemoveAllDeadTemporaryPets();
  std::vector<std::shared_ptr<Config::Pet>> GetAllTemporaryPetsFromSlots() const;

 private:
  void Subscribe();
  void Unsubscribe();
  // A pets dialog this screen opens; until the dialog exists the controller keeps the ask.
  void AskDialog(const std::string& name, std::any parameter = {});
  bool _isForeignLocation = false;
  std::shared_ptr<Config::PetLocation> _foreignLocation;
  std::vector<uint64_t> _subscriptions;
  PetsController* _subscribedTo = nullptr;
};

class PetsScreenView : public UI::AScreenView<PetsScreen> {
 public:
  void Initialize();
  void Initialize(Config::PetLocation* location);
  void UpdateStorageIcon();
  void UpdateTutorialState();
  void UpdateVPBonusIcon();
  void UpdateVPBonusInfo();
  void UpdateLocation();
  void CreateTemporaryPetEventIconViews();
  void OnTemporaryPetTimeEnded(const std::shared_ptr<Config::Pet>& pet);
  void OnPetPressed(const std::shared_ptr<Config::Pet>& pet, engine::RectTransform* rect);
  void NoMyPetPressed(const std::shared_ptr<Config::Pet>& pet, engine::RectTransform* rect);
  void OnFeedPressed(const std::shared_ptr<Config::Pet>& pet, engine::RectTransform* rect);
  void ScrollToTop();
  void TryClearAnimationRoutine();
  void OnHide() override;

  void OnBackButtonPressed();
  void OnInfoButtonPressed();
  void OnGalleryButtonPressed();
  void OnVPBonusButtonPressed();
  void OnTopButtonPressed();
  void OnFoodButtonPressed();

  // What a test reads.
  PetsLocationView* locationView() const { return _locationView; }
  PetInfoPanel* infoPanel() const { return _petInfoPanel; }
  PetsFoodPanel* foodPanel() const { return _foodPanel; }
  PetsScrollArrow* scrollArrow() const { return _scrollArrow; }
  PetsStorageIconView* storageIcon() const { return _storageIcon; }
  VPBonusIconView* bonusIcon() const { return _vpBonusIconView; }
  engine::ScrollPane* scroll() const { return _scrollArea; }
  engine::Button* backButton() const { return _backButton; }
  engine::Button* topButton() const { return _topButton; }
  engine::Button* infoButton() const { return _infoButton; }
  bool firstTutorialState() const { return _firstTutorialState; }
  bool secondTutorialState() const { return _secondTutorialState; }
  bool galleryHandHintShown() const;
  bool feedHandHintShown() const;
  std::vector<TemporaryPetEventIconView*> liveEventIcons() const;
  bool animationRunning() const { return _animationRoutine.IsRunning(); }
  // Scroll routines run so far (the preview counts as one).
  int scrollsStarted() const { return _scrollsStarted; }

 protected:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void OnDestroying() override;

 private:
  void SetFirstTutorialState(bool on);
  void SetSecondTutorialState(bool on);
  void StartScroll(float target);
  engine::Routine ScrollToBottomRoutine();
  engine::Routine ScrollRoutine(float target);
  void SendClick(const std::string& value, const std::string& place = "", const std::string& reference = "");

  VORL_BUTTON(_backButton, OnBackButtonPressed());
  VORL_BUTTON(_infoButton, OnInfoButtonPressed());
  VORL_BUTTON(_topButton, OnTopButtonPressed());
  VORL_BUTTON(_galleryButton, OnGalleryButtonPressed());
  VORL_OPTIONAL_BUTTON(_vpBonusButton, OnVPBonusButtonPressed());
  VORL_DECLARED_OPTIONAL_PART(PetsSpriteChanger, _galleryIcon);
  VORL_DECLARED_PART(PetsFoodPanel, _foodPanel);
  VORL_DECLARED_PART(PetInfoPanel, _petInfoPanel);
  VORL_DECLARED_PART(PetsLocationView, _locationView);
  VORL_PART(engine::ScrollPane, _scrollArea);
  VORL_DECLARED_PART(PetsScrollArrow, _scrollArrow);
  VORL_DECLARED_PART(PetsStorageIconView, _storageIcon);
  VORL_PART(engine::SceneObject, _iconsPanel);
  VORL_DECLARED_OPTIONAL_PART(VPBonusIconView, _vpBonusIconView);
  VORL_OPTIONAL_PART(engine::SceneObject, _galleryHandHint);
  VORL_OPTIONAL_PART(engine::SceneObject, _feedHandHint);
  VORL_OPTIONAL_PART(engine::Text, _ownerText);

  engine::SceneObject* _eventIconTemplate = nullptr;
  std::vector<engine::Weak<TemporaryPetEventIconView>> _eventIcons;
  engine::RoutineHandle _animationRoutine;
  engine::RoutineHandle _scrollRoutine;
  bool _firstTutorialState = false;
  bool _secondTutorialState = false;
  int _scrollsStarted = 0;
};

}  // namespace Vorl
