/*
 * Runs two dialogs about a temporary pet: a welcome that counts down to the pet's deadTime, and a
 * goodbye that leads to the pet offers. The models send the statistics and open the next screen;
 * the views set the widgets and hand button presses back to their model. Both views take texts
 * from the temporary pet record of the current pets config. The welcome listens to its timer from
 * fill to hide, and the timer's end hides it.
 */
#include "dialogs/games/TemporaryPetDialogs.h"

#include "analytics/Statistic.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/GameConfigAccess.h"
#include "dialogs/games/PetOffersDialog.h"
#include "dialogs/games/PetsCollectionDialogs.h"
#include "engine/ui/Markup.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/backend/ServerTime.h"
#include "progress/pets/PetsResourcesProvider.h"
#include "progress/pets/PetsSpriteChanger.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Gallery.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/TimerBase.h"

VORL_PART_BINDING(Vorl::PetsSpriteChanger);
VORL_PART_BINDING(RemoteRawImage);
VORL_PART_BINDING(Vorl::Widgets::Timer);

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(TemporaryPetWelcomeDialog, "TemporaryPetWelcomeDlg", TemporaryPetWelcomeDialogView)
VORL_DIALOG_RESOURCE(TemporaryPetLeaveDialog, "TemporaryPetLeaveDlg", TemporaryPetLeaveDialogView)

namespace {

// Looks the record up anew at each call. Null covers both a missing pets config and a config
// without a temporary pet, so callers need one test only.
std::shared_ptr<Config::TemporaryPet> TemporaryPetRecordNow() {
  const auto pets = Config::Current::petsConfig();
  return pets ? pets->temporaryPet : nullptr;
}

}  // namespace

// ---- The welcome

void TemporaryPetWelcomeDialog::OnParameter(const TemporaryPetCard& pet) {
  if (pet) Statistic::Send("pets_popup_show", "TemporaryPetWelcomeDialog", pet->ToStat(), pet->id);
}

void TemporaryPetWelcomeDialog::GoToPetScreen() {
  Statistic::Send("pets_screen_click", "", "TemporaryPetWelcomeDialog");
  OpenPetsScreenNamed("PetsScreen");
}

void TemporaryPetWelcomeDialogView::Fill(const TemporaryPetCard& pet) {
  if (_foodImg) _foodImg->Load(PetsResourcesProvider::GetPetFoodIconUrl(PetFoodIconSize::big), 0.3f);
  // The food icon needs no pet and is loaded even for a null card; all that follows reads the pet
  // or serves its countdown.
  if (!pet) return;
  const auto record = TemporaryPetRecordNow();
  if (record) _ribbonText->SetText(record->ribbonTitle);
  // The pet's name is the server's text: a value, never markup.
  const std::string leaving = LocalizationData::instance().GetString(_leavingDescriptionKey, "{name} will leave in");
  // With the default text and a pet named "Comet" the line reads "Comet will leave in:", and the
  // timer beside it gives the rest.
  _petWillLeaveDescription->SetMarkup(engine::Markup::Format(leaving + ":", {{"{name}", pet->name}}));
  // Fill can run again on the same view, so the earlier listener goes first; otherwise its id
  // would be overwritten and it could no longer be removed.
  RemoveTimerEnd();
  _timer->Show(true);
  // The listener holds a weak handle and not `this`, so a timer end that comes after the view is
  // gone does nothing.
  _timerEnded = _timer->onTimerEnded.Add([self = weak<TemporaryPetWelcomeDialogView>()] {
    if (auto* view = self.get()) view->Hide();
  });
  // The end time is set last: the listener is already in place should the timer report its end
  // during this call.
  _timer->SetEndTime(PetsCountdownEnd(pet->deadTime));
}

void TemporaryPetWelcomeDialogView::RemoveTimerEnd() {
  // Zero means no registration, so repeated calls do nothing more. Fill, OnHide and the pets
  // screen button all rely on this.
  if (_timerEnded) _timer->onTimerEnded.RemoveRegistration(_timerEnded);
  _timerEnded = 0;
}

void TemporaryPetWelcomeDialogView::OnHide() {
  RemoveTimerEnd();
  _timer->Show(false);
  AnimatedAppearDialogView::OnHide();
}

void TemporaryPetWelcomeDialogView::OnGoToPetScreenPressed() {
  RunOnce(_goToPetScreenButton, [this] {
    if (auto* model = _model()) model->GoToPetScreen();
    // From here on the dialog closes because of the press, and the timer must not hide it a second
    // time.
    RemoveTimerEnd();
    Hide();
  });
}

namespace {

std::shared_ptr<Config::Pet> TemporaryPetSample() {
  auto pet = std::make_shared<Config::Pet>();
  pet->id = "gallery-visitor";
  pet->type = 3;
  pet->subtype = 1;
  pet->level = 1;
  pet->name = "Comet";
  pet->isTemporary = true;
  pet->isNew = true;
  // Leaves in two hours.
  pet->deadTime = static_cast<int64_t>(Network::ServerTime::time()) + 2 * 3600;
  return pet;
}

}  // namespace

VORL_GALLERY_SAMPLE(TemporaryPetWelcomeDialog, "a visitor", [] { return std::any(TemporaryPetCard(TemporaryPetSample())); })

// ---- The goodbye

engine::Routine TemporaryPetLeaveDialog::OnShowWith(Merovint::Utils::ProgressStatePtr state, const std::shared_ptr<Config::Pet>* given) {
  const auto* pet = given;
  // Both the pointer and the pet behind it may be null; the show is then still counted, with
  // `_emptyPetStatText` in the place of the pet's own stat.
  if (pet && *pet) Statistic::Send("pets_popup_show", "TemporaryPetLeaveDialog", (*pet)->ToStat(), (*pet)->id);
  else Statistic::Send("pets_popup_show", "TemporaryPetLeaveDialog", _emptyPetStatText);
  // The view's Fill takes no parameter and reads the config itself. It runs before the base
  // routine, so the texts are set when that starts.
  if (auto* view = _view()) view->Fill();
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

void TemporaryPetLeaveDialog::GotoShopPressed() {
  Statistic::Send("pets_button_click", _petBuyClick, "");
  PetOffersShowParameters shop;
  shop.showWidgetOffers = false;
  OpenPetOffers(std::any(shop));
  // This changes the shared config record and not a copy, so later readers of the same record find
  // the flag cleared too.
  if (const auto record = TemporaryPetRecordNow()) record->isDead = false;
  if (auto* view = _view()) view->Hide();
}

void TemporaryPetLeaveDialogView::Fill() {
  if (_spriteChanger) _spriteChanger->UpdateSprite();
  const auto record = TemporaryPetRecordNow();
  // Without the record the template's own texts stay.
  if (!record) return;
  _leaveTitle->SetText(record->leftTitle);
  _howToGetPetBackDescription->SetText(record->leftDescription);
}

void TemporaryPetLeaveDialogView::OnShopPressed() {
  RunOnce(_shopButton, [this] {
    if (auto* model = _model()) model->GotoShopPressed();
  });
}

VORL_GALLERY_SAMPLE(TemporaryPetLeaveDialog, "default", [] { return std::any(TemporaryPetSample()); })

}  // namespace Vorl::FeatureDialogs
