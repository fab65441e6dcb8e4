/*
 * Shows the pets' storage, lets the player open it, and announces the sale that leads to it. Init
 * keeps a copy of the record and draws the timer, picture, bar and button from it. A press on the
 * active button goes through the view's OnOpenStorage to the model, which makes two requests in a
 * row, and comes back to StartOpenAnimation, whose end hides the dialog. `_opening` blocks a
 * second press on the way, while `_animationCoroutine` and `_flightOnHost` together tell what is
 * running and who has to stop it.
 */
#include "dialogs/games/PetsStorageDialog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/reactive/CoroutinesHost.h"
#include "core/reactive/ProgressState.h"
#include "core/utils/log/Logg.h"
#include "core/utils/text/DateUtils.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/GameConfigAccess.h"
#include "dialogs/DialogsCollaborators.h"
#include "dialogs/games/PetsCollectionDialogs.h"
#include "engine/device/Culture.h"
#include "engine/ui/Markup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/PetRecords.h"
#include "progress/pets/PetOffersController.h"
#include "progress/pets/PetsController.h"
#include "progress/pets/PetsMergeView.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/framework/PetsStorageRoute.h"
#include "ui/framework/UiTypes.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"

VORL_PART_BINDING(Vorl::ButtonWithHint);
VORL_PART_BINDING(Vorl::Widgets::Timer);

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(PetsStorageDialog, "PetsStorageDlg", PetsStorageDialogView)
VORL_DIALOG_ANSWERS(UI::PetsStorageDialogKey, PetsStorageDialog)

namespace {

std::string StorageText(const char* key, const char* fallback) { return LocalizationData::instance().GetString(key, fallback); }

// The nearest integer, a half going to the even neighbour (the floating point default mode).
double HalfEven(double value) { return std::nearbyint(value); }

// At most two decimals, trailing zeros dropped, with the device's decimal separator.
std::string CultureNumber(double value) {
  // Two decimals are printed first and then trimmed: "12.50" becomes "12.5" and, where the
  // separator is a comma, "12,5".
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  std::string text = buffer;
  // Trimming needs the dot: it stops the loop, so "100.00" shrinks to "100." and not to "1". Text
  // without a dot, such as that of an infinite value, is left alone.
  if (const size_t dot = text.find('.'); dot != std::string::npos) {
    while (!text.empty() && text.back() == '0') text.pop_back();
    // All decimals were zeros, so the dot left at the end goes too.
    if (!text.empty() && text.back() == '.') text.pop_back();
    if (const size_t at = text.find('.'); at != std::string::npos) text.replace(at, 1, engine::Culture::decimalSeparator());
  }
  return text;
}

}  // namespace

PetsStorageFigures PetsStorageFigures::From(const Config::PetStorage& storage) {
  // Works out what the texts and the button need. A share of 0.125 of 80 points gives 12.5 percent
  // and 10 points; with 3 of 5 feedings done the storage still can't be opened.
  PetsStorageFigures figures;
  // Single precision products, as the server's figures are floats.
  const float percent = storage.availablePercent * 100.0f;
  // Multiplying by 100, rounding and dividing again keeps two decimals of the percentage.
  figures.percent = HalfEven(static_cast<double>(percent) * 100.0) / 100.0;
  const float points = storage.availablePercent * static_cast<float>(storage.collectedPointCurrent);
  // Halves go to the even neighbour: 0.125 of 20 points is 2.5 and gives 2, while 0.125 of 28 is
  // 3.5 and gives 4.
  figures.availablePoints = static_cast<int64_t>(HalfEven(static_cast<double>(points)));
  // Enough feedings are not sufficient: a share that rounds to zero points keeps the storage shut.
  figures.canOpen = storage.feedCurrent >= storage.feedRequired && figures.availablePoints != 0;
  return figures;
}

// ---- model

PetsController* PetsStorageDialog::petsController() const {
  const DialogsCollaborators* game = DialogsCollaborators::Of(_links);
  return game && game->petOffersController ? game->petOffersController->petsController() : nullptr;
}

// Supplies the storage record from the configuration, as a copy. It is empty when there is no
// configuration or no storage in it.
std::optional<Config::PetStorage> PetsStorageDialog::BareShowParameter() const {
  const auto pets = Config::Current::petsConfig();
  if (!pets || !pets->petStorage) return std::nullopt;
  return *pets->petStorage;
}

void PetsStorageDialog::OnShownWithoutParameter() {
  Logg::LogWarning("[PetsStorageDialog] The pets have no storage record: nothing to show");
  if (auto* view = _view()) view->Hide();
}

bool PetsStorageDialog::isSalesNxActive() const {
  PetsController* pets = petsController();
  return pets && pets->petsSaleNxService().isSalesNxActive;
}

// 0 stands for no known end, which is why SetTimer asks for a value above zero before it starts a
// countdown.
int64_t PetsStorageDialog::salesNxFinishTime() const {
  PetsController* pets = petsController();
  return pets ? pets->petsSaleNxService().salesNxFinishTime : 0;
}

// Opens the storage, then fetches its new record, and reports success only after both. Without a
// controller `onFailed` runs before this method returns. Once the dialog is gone neither callback
// is called.
void PetsStorageDialog::OpenStorage(std::function<void()> onOpened, std::function<void()> onFailed) {
  SendPopupButtonClick("open");
  PetsController* pets = petsController();
  if (!pets) {
    Logg::LogError("[PetsStorageDialog] No pets controller to open the storage");
    if (onFailed) onFailed();
    return;
  }
  std::weak_ptr<char> life = _life;
  pets->OpenStorage(
      [pets, life, onOpened, onFailed] {
        // The dialog went away during the first request, so the second is not made.
        if (life.expired()) return;
        // The storage's new record, then the flight: the button stays off across both.
        Merovint::Utils::CoroutinesHost::StartCoroutine([](PetsController* pets, std::weak_ptr<char> life, std::function<void()> opened,
                                                           std::function<void()> failed) -> engine::Routine {
          // The controller, the life mark and the callbacks come in as parameters and not as
          // captures. A coroutine copies its parameters into its own frame, while captures would
          // die with the temporary lambda at the first suspension.
          auto state = std::make_shared<Merovint::Utils::ProgressState>();
          co_await pets->GetStorage(state);
          // The dialog may also have gone during this wait, so its life is checked again before a
          // callback is touched.
          if (life.expired()) co_return;
          // The storage has been opened by now and only its new record is missing. The caller
          // still gets `failed`, which gives the button back.
          if (state->isFailed()) {
            Logg::LogWarning("[PetsStorageDialog] The storage did not come after its opening: " + state->error());
            if (failed) failed();
            co_return;
          }
          if (opened) opened();
        }(pets, life, onOpened, onFailed));
      },
      [life, onFailed](const std::string& error) {
        // The failure is logged even when the dialog is gone; only the callback depends on its
        // life.
        Logg::LogWarning("[PetsStorageDialog] The storage was not opened: " + error);
        if (!life.expired() && onFailed) onFailed();
      });
}

void PetsStorageDialog::GoToPetShop() {
  SendPopupButtonClick("shop");
  if (const UI::UiTypePtr type = UI::UiTypes::FindByName("PetOffersDialog"); type && UI::Openers::hasInstance())
    UI::Openers::instance()->ShowDialogImmediately(type, std::any(), false, false);
  if (auto* view = _view()) view->Hide();
}

// ---- view

void PetsStorageDialogView::Init(const Config::PetStorage& storage) {
  // Kept because the timer's callback redraws the picture later, when the parameter is no longer
  // there.
  _storage = storage;
  _opening = false;
  // Ends an animation left from an earlier showing, whose end would otherwise hide the freshly
  // filled dialog.
  ClearOpenAnimation();
  SetTimer(storage);
  UpdateStorageState(storage);
  SetProgressBar(storage);
  SetButtonState(storage);
}

void PetsStorageDialogView::SetTimer(const Config::PetStorage& storage) {
  (void)storage;
  PetsStorageDialog* model = _model();
  if (!_timer) return;
  const int64_t finish = model ? model->salesNxFinishTime() : 0;
  // A countdown needs both an active sale and a known end; otherwise the timer is hidden and the
  // rest is skipped.
  const bool running = model && model->isSalesNxActive() && finish > 0;
  _timer->Show(running);
  if (!running) return;
  // Init can run again on the same view, and without this each run would leave one more handler on
  // the timer.
  _timer->onTimerEnded.RemoveRegistration(_timerEnded);
  _timerEnded = _timer->onTimerEnded.Add([self = weak<PetsStorageDialogView>()] {
    // Asks the model anew whether the sale is on, so the picture can change from open to closed
    // when the time runs out.
    if (auto* view = self.get()) view->UpdateStorageState(view->_storage);
  });
  _timer->SetEndTime(Utils::DateUtils::ConvertToDateTime(finish));
}

void PetsStorageDialogView::UpdateStorageState(const Config::PetStorage& storage) {
  PetsStorageDialog* model = _model();
  // The open picture stands for a running sale, not for a storage that may be opened now. opened()
  // reads this same state.
  const bool open = model && model->isSalesNxActive();
  _openedStorage->SetActive(open);
  _closedStorage->SetActive(!open);
  _storageBalloonText->SetMarkup(engine::Markup::Format(StorageText("ostrel_pet_storage_title", "You have accumulated :heart2:{amount}"),
                                                        {{"{amount}", std::to_string(storage.collectedPointCurrent)}}));
}

void PetsStorageDialogView::SetProgressBar(const Config::PetStorage& storage) {
  const PetsStorageFigures figures = PetsStorageFigures::From(storage);
  _progressBalloonText->SetMarkup(engine::Markup::Format(StorageText("ostrel_pet_storage_baloon_progress", "Available {percent}% :heart2:"),
                                                         {{"{percent}", CultureNumber(figures.percent)}}));
  // A share that is not finite would pass through the clamp or fill the bar, so it counts as 0.
  // The text above is not clamped: 1.5 writes 150 percent beside a full bar.
  const float share = std::isfinite(storage.availablePercent) ? std::clamp(storage.availablePercent, 0.0f, 1.0f) : 0.0f;
  // The bar's marker (`_barHintPoint`) stands at the fill's end, which the template lays out.
  _progressBar->SetFillAmount(share);
}

void PetsStorageDialogView::SetButtonState(const Config::PetStorage& storage) {
  const PetsStorageFigures figures = PetsStorageFigures::From(storage);
  // Remembered as the amount that StartOpenAnimation sends flying.
  _availablePoints = figures.availablePoints;
  _buttonText->SetMarkup(engine::Markup::Format(StorageText("ostrel_pet_storage_take_button", "Pick up :heart2:{amount}"),
                                                {{"{amount}", std::to_string(_availablePoints)}}));
  const auto pets = Config::Current::petsConfig();
  const std::string labelKey = "ostrel_pet_storage_button_label_" + std::to_string(pets ? pets->type : 0);
  _buttonLabelText->SetMarkup(engine::Markup::Format(
      LocalizationData::instance().GetString(labelKey, "{amount} of pets treated"),
      {{"{amount}", std::to_string(storage.feedCurrent) + "/" + std::to_string(storage.feedRequired)}}));
  std::string hint;
  // Chooses the hint for a button that can't open the storage yet. An empty storage comes first,
  // whatever the feedings; otherwise the hint counts those still needed, so 3 of 5 gives "Offer 2
  // more times!".
  if (_availablePoints != 0) {
    hint = StorageText("ostrel_pet_storage_baloon_button", "Offer {amount} more times!");
    // The subtraction is done in 64 bits, and more feedings than required give 0, not a negative
    // number.
    const std::string left = std::to_string(std::max<int64_t>(0, int64_t{storage.feedRequired} - storage.feedCurrent));
    // The hint is handed over as a plain string, so the placeholder is replaced by hand; 8 is the
    // length of "{amount}".
    if (const size_t at = hint.find("{amount}"); at != std::string::npos) hint.replace(at, 8, left);
  } else {
    hint = StorageText("ostrel_pet_storage_baloon_button_empty", "Safe is empty");
  }
  if (figures.canOpen) {
    _buttonWithHint->SetButtonToActiveState([self = weak<PetsStorageDialogView>()] {
      if (auto* view = self.get()) view->OnOpenStorage();
    });
  } else {
    _buttonWithHint->SetButtonToInactiveState(hint);
  }
  // The button is enabled in both states, which also undoes the switching off done by an earlier
  // opening.
  if (engine::Button* button = _buttonWithHint->button()) button->SetInteractable(true);
}

void PetsStorageDialogView::OnOpenStorage() {
  PetsStorageDialog* model = _model();
  engine::Button* button = _buttonWithHint->button();
  if (!model || _opening) return;
  // Off from the press until the storage came back after its opening.
  _opening = true;
  // The flag and the button are set before the model is called, because a failure can come back
  // during that very call and has to find them set in order to undo them.
  if (button) button->SetInteractable(false);
  auto self = weak<PetsStorageDialogView>();
  model->OpenStorage(
      [self] {
        if (auto* view = self.get()) view->StartOpenAnimation();
      },
      [self] {
        auto* view = self.get();
        if (!view) return;
        // After a failure the player can try again. On success the flag stays set until the next
        // Init.
        view->_opening = false;
        if (engine::Button* b = view->_buttonWithHint->button()) b->SetInteractable(true);
      });
}

void PetsStorageDialogView::StartOpenAnimation() {
  if (engine::Button* button = _buttonWithHint->button()) button->SetInteractable(false);
  ClearOpenAnimation();
  // The points fly from the safe to their counter; the dialog goes when they have landed.
  auto* animator = Widgets::FlyingPrizesAnimator::hasInstance() ? Widgets::FlyingPrizesAnimator::instance() : nullptr;
  engine::SceneObject* from = _animRt ? _animRt->sceneObject() : _buttonWithHint->sceneObject();
  if (animator && from && _availablePoints > 0) {
    // A larger count after Animate means that a flight was really collected; otherwise the timed
    // wait below takes its place.
    const size_t before = animator->collectedSequences();
    animator->Animate(ProductType::LeaguePoints, engine::RectTransform::Of(from), _availablePoints, nullptr);
    if (animator->collectedSequences() > before) {
      // The flight runs on the shared coroutine host and OpenAnimation on this view. The flag
      // tells ClearOpenAnimation which of the two has to stop the handle.
      _flightOnHost = true;
      _animationCoroutine = animator->Flush(nullptr, [self = weak<PetsStorageDialogView>()] {
        auto* view = self.get();
        if (!view) return;
        // The handle and flag are cleared before Hide, so a ClearOpenAnimation reached from there
        // does not stop the flight that is just ending.
        view->_animationCoroutine = {};
        view->_flightOnHost = false;
        view->Hide();
      });
      // A flush that is not running has nothing to wait for, so the flag is taken back and the
      // timed wait follows.
      if (_animationCoroutine.IsRunning()) return;
      _flightOnHost = false;
    }
  }
  // No counter to fly to: the same time, then the dialog goes.
  _animationCoroutine = StartRoutine(OpenAnimation());
}

engine::Routine PetsStorageDialogView::OpenAnimation() {
  co_await engine::WaitSeconds(kOpenAnimationSeconds);
  // Cleared before Hide for the same reason: OnHide calls ClearOpenAnimation, which must not stop
  // the routine it is being called from.
  _animationCoroutine = {};
  Hide();
}

void PetsStorageDialogView::ClearOpenAnimation() {
  // Each coroutine is stopped by the owner that started it. Handle and flag are then reset
  // together, since one means nothing without the other.
  if (_flightOnHost) Merovint::Utils::CoroutinesHost::StopCoroutine(_animationCoroutine);
  else StopRoutine(_animationCoroutine);
  _animationCoroutine = {};
  _flightOnHost = false;
}

void PetsStorageDialogView::OnHide() {
  // A dialog hidden during the animation stops it first, so its end does not ask for another Hide.
  ClearOpenAnimation();
  AnimatedAppearDialogView::OnHide();
}

bool PetsStorageDialogView::opened() const { return _openedStorage->isActive(); }

void PetsStorageDialogView::OnShopPressed() {
  if (PetsStorageDialog* model = _model()) model->GoToPetShop();
}

// ---- The league-points sale's announcement

VORL_DIALOG_RESOURCE(PetsStorageWelcomeDialog, "PetsStorageWelcomeDlg", PetsStorageWelcomeDialogView)
VORL_DIALOG_ANSWERS(UI::PetsStorageWelcomeDialogKey, PetsStorageWelcomeDialog)

engine::Routine PetsStorageWelcomeDialog::OnShowWith(Merovint::Utils::ProgressStatePtr state, const UI::NoParameter* given) {
  if (auto* view = _view()) view->Init();
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

int64_t PetsStorageWelcomeDialog::salesNxFinishTime() const {
  const DialogsCollaborators* game = DialogsCollaborators::Of(_links);
  // The controller linked directly is preferred, then the one of the offers controller. With
  // neither the result is 0, and Init hides the timer.
  PetsController* pets = game ? game->petsController : nullptr;
  if (!pets && game && game->petOffersController) pets = game->petOffersController->petsController();
  return pets ? pets->petsSaleNxService().salesNxFinishTime : 0;
}

void PetsStorageWelcomeDialog::GoToPetStorage() {
  SendPopupButtonClick("storage");
  const DialogsCollaborators* game = DialogsCollaborators::Of(_links);
  // The way to the storage is an optional link. Without it only a warning is logged, and the
  // dialog hides all the same.
  if (game && game->petsStorage) game->petsStorage->GoToPetStorage();
  else Logg::LogWarning("[PetsStorageWelcomeDialog] No way to the pets' storage in this build");
  if (auto* view = _view()) view->Hide();
}

void PetsStorageWelcomeDialogView::Init() {
  const auto pets = Config::Current::petsConfig();
  // The sale's factor comes from the storage in the configuration; the view's own default serves
  // when there is none.
  const int32_t multiplier = pets && pets->petStorage ? pets->petStorage->multiplier : _defaultMultiplier;
  // For a factor of 3 the title and the counter show "x3", while the second step gets the bare
  // "3", as its sentence already says "times".
  const std::string times = std::to_string(multiplier);
  _titleText->SetMarkup(engine::Markup::Format(StorageText("ostrel_pet_storage_welcome_title", "{multiplier} for all points!"),
                                               {{"{multiplier}", "x" + times}}));
  _counterText->SetText("x" + times);
  _step2Text->SetMarkup(engine::Markup::Format(StorageText("ostrel_pet_storage_welcome_step2", "The safe will increase :heart2: {multiplier} times!"),
                                               {{"{multiplier}", times}}));
  PetsStorageWelcomeDialog* model = _model();
  const int64_t finish = model ? model->salesNxFinishTime() : 0;
  if (!_timer) return;
  _timer->Show(finish > 0);
  // The end is given in server time, so it is converted to the device's clock before the countdown
  // starts.
  if (finish > 0) _timer->SetEndTime(PetsCountdownEnd(finish));
}

void PetsStorageWelcomeDialogView::OnStoragePressed() {
  // No Hide here: the model's GoToPetStorage hides the view itself.
  RunOnce(_storageButton, [this] {
    if (auto* model = _model()) model->GoToPetStorage();
  });
}

VORL_GALLERY_SAMPLE(PetsStorageWelcomeDialog, "default", [] { return std::any(); })

// Half the safe can be taken and two feedings are still needed.
VORL_GALLERY_SAMPLE(PetsStorageDialog, "half available", [] {
  // These figures give 12.5 percent and 10 points to take. With 3 of 5 feedings the button is
  // inactive, and its hint asks for 2 more.
  Config::PetStorage storage;
  storage.feedRequired = 5;
  storage.feedCurrent = 3;
  storage.collectedPointCurrent = 80;
  storage.availablePercent = 0.125f;
  return std::any(storage);
})

}  // namespace Vorl::FeatureDialogs
