/*
 * Pairs each of the two dialogs with a view: the model takes the pet, sends statistics and opens
 * the next screen, while the view binds the template's parts and turns presses into model calls.
 * The welcome's view is filled from the pet it is given, the goodbye's view from the config alone.
 */
#pragma once
// The pet lent for the pets' tutorial: its welcome, counting down to its leave, and its goodbye,
// which tells how to keep pets for good and leads to the pets shop.

#include <cstdint>
#include <memory>
#include <string>

#include "net/records/PetRecords.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"

// The widgets behind the declared parts are only named here; the .cpp includes their headers and
// gives each a VORL_PART_BINDING. A new declared part of another type needs the same there.
class RemoteRawImage;
namespace engine {
class Text;
}
namespace Vorl {
class PetsSpriteChanger;
}
namespace Vorl::Widgets {
class Timer;
}

namespace Vorl::FeatureDialogs {

using TemporaryPetCard = std::shared_ptr<Config::Pet>;

class TemporaryPetWelcomeDialogView;
class TemporaryPetWelcomeDialog : public UI::ADialogWith<TemporaryPetCard, TemporaryPetWelcomeDialogView> {
 public:
  VORL_UI_MODEL(TemporaryPetWelcomeDialog)
  // "pets_screen_click", then the pets screen.
  void GoToPetScreen();

 protected:
  // A null pet is accepted and sends no statistic.
  void OnParameter(const TemporaryPetCard& pet) override;
};

class TemporaryPetWelcomeDialogView : public UI::AnimatedAppearDialogView<TemporaryPetWelcomeDialog> {
 public:
  // The text carries a `{name}` place, which Fill replaces by the pet's name before the colon.
  static constexpr const char* _leavingDescriptionKey = "ostrel_temporary_pet_leaving_after";
  void Fill(const TemporaryPetCard& pet);
  engine::Text* ribbonText() const { return _ribbonText; }
  engine::Text* petWillLeaveDescription() const { return _petWillLeaveDescription; }
  Widgets::Timer* timer() const { return _timer; }

 protected:
  // Drops the timer's listener and hides the timer before the base hides the dialog.
  void OnHide() override;

 private:
  void OnGoToPetScreenPressed();
  void RemoveTimerEnd();
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _foodImg);
  VORL_PART(engine::Text, _ribbonText);
  VORL_PART(engine::Text, _petWillLeaveDescription);
  // Required, unlike the food image: Fill and OnHide use it without a null test.
  VORL_DECLARED_PART(Widgets::Timer, _timer);
  VORL_BUTTON(_goToPetScreenButton, OnGoToPetScreenPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  // The id of the listener on `_timer->onTimerEnded`, 0 while there is none. Only RemoveTimerEnd
  // should clear it, since it needs the id to unregister.
  uint64_t _timerEnded = 0;
};

class TemporaryPetLeaveDialogView;
class TemporaryPetLeaveDialog : public UI::ADialogWith<std::shared_ptr<Config::Pet>, TemporaryPetLeaveDialogView> {
 public:
  VORL_UI_MODEL(TemporaryPetLeaveDialog)
  static constexpr const char* _petBuyClick = "from_temporary_pet_leave_dialog";
  // Takes the place of the pet's stat when the dialog is shown without a pet.
  static constexpr const char* _emptyPetStatText = "is_dead";
  engine::Routine OnShowWith(Merovint::Utils::ProgressStatePtr state, const std::shared_ptr<Config::Pet>* given) override;
  // The pets shop without its timed offers; the pet is seen off.
  void GotoShopPressed();
};

class TemporaryPetLeaveDialogView : public UI::AnimatedAppearDialogView<TemporaryPetLeaveDialog> {
 public:
  // Safe to call without a config record: the sprite is still updated and the texts are left as
  // they are.
  void Fill();
  engine::Text* leaveTitle() const { return _leaveTitle; }
  engine::Text* howToGetPetBackDescription() const { return _howToGetPetBackDescription; }

 private:
  void OnShopPressed();
  VORL_PART(engine::Text, _leaveTitle);
  VORL_PART(engine::Text, _howToGetPetBackDescription);
  VORL_DECLARED_OPTIONAL_PART(PetsSpriteChanger, _spriteChanger);
  VORL_BUTTON(_shopButton, OnShopPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

}  // namespace Vorl::FeatureDialogs
