/*
 * Runs the screen of the pets' house, either the player's own or another user's, which is shown
 * without the own house's controls. PetsScreen, the model, listens to the controller, fetches data
 * and opens dialogs; PetsScreenView fills the widgets and passes presses back. Showing subscribes,
 * initializes the view and then waits for its floors; hiding unsubscribes before the view is
 * cleared. The model's foreign-location flag decides what the refreshes may show, so it is set
 * before the view is initialized.
 */
#include "progress/pets/PetsScreen.h"

#include <algorithm>

#include "analytics/Statistic.h"
#include "core/reactive/ProgressState.h"
#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "net/records/PetRecords.h"
#include "engine/device/Preferences.h"
#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"
#include "progress/ProgressCollaborators.h"
#include "progress/pets/PetsController.h"
#include "progress/pets/PetsLocationView.h"
#include "progress/pets/PetsScreenWidgets.h"
#include "progress/pets/PetsSpriteChanger.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"

namespace Vorl {

VORL_PART_BINDING(PetsFoodPanel);
VORL_PART_BINDING(PetInfoPanel);
VORL_PART_BINDING(PetsLocationView);
VORL_PART_BINDING(PetsScrollArrow);
VORL_PART_BINDING(PetsStorageIconView);
VORL_PART_BINDING(VPBonusIconView);

VORL_SCREEN_RESOURCE(PetsScreen, "PetsScreen", PetsScreenView)
namespace {

// A house of two floors: a full cat, a producing dog, a visiting fox and a free place.
std::any PetsScreenGallerySample() {
  auto& registry = Config::ModulesConfig::instance();
  registry.Setup();
  // The fragment stops right after "currentState": so each pet adds its own number, and then the
  // braces that close production, pet and slot. The cat's 4 of 4 ticks make it full; the dog has 1
  // of 4.
  const std::string production = R"("production":{"maxTickAmount":4,"currentState":)";
  const std::string pets = std::string(R"({"type":2,"tickDuration":60,"currentLocationId":"home","food":{"id":57,"count":20},
      "locations":[{"id":"home","floors":[
        {"id":"f1","background":"floor1","slots":[
          {"id":"s1","type":1,"subtype":1,"pet":{"id":"a","type":1,"subtype":1,"rarity":2,"level":1,"name":"Whiskers",)") +
                           production + R"(4,"nextTick":0,"feedCount":2}}},
          {"id":"s2","type":2,"subtype":1,"pet":{"id":"b","type":2,"subtype":1,"rarity":3,"level":2,"name":"Rex",)" + production +
                           R"(1,"nextTick":30,"feedCount":1}}}]},
        {"id":"f2","background":"floor2","slots":[
          {"id":"s3","type":5,"subtype":1,"pet":{"id":"c","type":5,"subtype":1,"rarity":4,"level":1,"name":"Foxy","isTemporary":true,)" +
                           production + R"(0,"nextTick":30,"feedCount":1}}},
          {"id":"s4","type":4,"subtype":1}]}]}]})";
  registry.UpdateModules({{"pets", true, {pets}}});
  return std::any();
}

}  // namespace

VORL_GALLERY_SAMPLE(PetsScreen, "default", [] { return PetsScreenGallerySample(); })

namespace {

using Config::TutorialState;
constexpr const char* kPetsButtonClick = "pets_button_click";
constexpr const char* kPreviewScrollShown = "petPreviewScrollShown";

// The record is looked up at each use and may be null, so callers hold the returned pointer while
// they read it.
std::shared_ptr<Config::PetsConfig> PetsRecord() {
  return GameConfig::ModuleConfig<Config::PetsConfig>();
}

// Without a record the step reads as `none`, so no tutorial hold applies.
TutorialState PetsStep() {
  const auto pets = PetsRecord();
  return pets ? pets->tutorialStep : TutorialState::none;
}

void SetInteractable(engine::Button* button, bool value) {
  if (button) button->SetInteractable(value);
}

}  // namespace

// ---- PetsScreen

PetsController* PetsScreen::petsController() const {
  // Null when the screen has no collaborators, as in a gallery picture; callers must handle that.
  const ProgressCollaborators* record = ProgressCollaborators::Of(_links);
  return record ? record->petsController : nullptr;
}

// The back key follows the back button: held only in the first two tutorial steps.
bool PetsScreen::canGoBack() const {
  const auto record = PetsRecord();
  const TutorialState step = PetsStep();
  if (step == TutorialState::commonTutorial) return false;
  // The second step holds the key only while the temporary pet exists. UpdateTutorialState uses
  // the same condition for the back button, and the two must stay in agreement.
  return !(step == TutorialState::temporaryPetTutorial && record && record->temporaryPet);
}

void PetsScreen::Subscribe() {
  // Dropping the old registrations first keeps a second call from running each handler twice.
  Unsubscribe();
  PetsController* pets = petsController();
  if (!pets) return;
  // Handlers hold the model weakly, so a registration does not keep a closed screen alive.
  auto self = weak_from_this();
  // Turns a method of the view into an event handler that does nothing once the model or its view
  // is gone.
  auto onView = [self](void (PetsScreenView::*method)()) {
    return [self, method] {
      auto model = std::static_pointer_cast<PetsScreen>(self.lock());
      if (auto* view = model ? model->_view() : nullptr) (view->*method)();
    };
  };
  // The controller is remembered because the registrations must be removed from the same object
  // they were added to.
  _subscribedTo = pets;
  // Unsubscribe removes these by index, so order and count must match it. The first two both
  // belong to onModuleUpdated.
  _subscriptions = {pets->onModuleUpdated.Add(onView(&PetsScreenView::UpdateLocation)),
                    pets->onModuleUpdated.Add(onView(&PetsScreenView::UpdateTutorialState)),
                    pets->onStorageUpdated.Add(onView(&PetsScreenView::UpdateStorageIcon)),
                    pets->onTutorialStateChanged.Add(onView(&PetsScreenView::UpdateTutorialState)),
                    pets->onVPBonusActivated.Add(onView(&PetsScreenView::UpdateVPBonusIcon)),
                    pets->onPetsRatingVorlPassPointsUpdated.Add(onView(&PetsScreenView::UpdateVPBonusInfo))};
}

void PetsScreen::Unsubscribe() {
  // A new subscription needs its own line here and a new count: with a size other than 6 nothing
  // is removed from the controller.
  if (_subscribedTo && _subscriptions.size() == 6) {
    _subscribedTo->onModuleUpdated.RemoveRegistration(_subscriptions[0]);
    _subscribedTo->onModuleUpdated.RemoveRegistration(_subscriptions[1]);
    _subscribedTo->onStorageUpdated.RemoveRegistration(_subscriptions[2]);
    _subscribedTo->onTutorialStateChanged.RemoveRegistration(_subscriptions[3]);
    _subscribedTo->onVPBonusActivated.RemoveRegistration(_subscriptions[4]);
    _subscribedTo->onPetsRatingVorlPassPointsUpdated.RemoveRegistration(_subscriptions[5]);
  }
  _subscriptions.clear();
  _subscribedTo = nullptr;
}

engine::Routine PetsScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  co_await AScreenViewModelWithStat::OnShowing(state, parameter);
  PetsController* pets = petsController();
  const auto record = PetsRecord();
  if (!pets && record) {
    // Without the pets controller (a picture of the screen) the configured location is shown
    // as it stands, read-only.
    for (auto& location : record->locations)
      if (location.id == record->currentLocationId) {
        _isForeignLocation = true;
        // The view gets a raw pointer to this copy, so the model must own it for as long as the
        // view shows it.
        _foreignLocation = std::make_shared<Config::PetLocation>(location);
        Initialization(_foreignLocation.get());
        co_await WaitForTheHouse();
        co_return;
      }
  }
  // With the pets switched off, or their data absent, there is nothing to show and the screen goes
  // back.
  if (!pets || !pets->isEnabled || !record) {
    GoPreviousScreen();
    co_return;
  }
  // Subscribing before the waits below lets updates that arrive during them reach the view.
  Subscribe();
  if (record->petStorage) co_await pets->GetStorage(state->SeparateSubProgress(1));
  // The pointer form of any_cast gives null for an empty or different parameter, so a plain
  // opening falls through to the own house. A `userId` of 0 does the same.
  if (auto* given = std::any_cast<PetsScreenParameter>(&parameter)) {
    if (given->userId != 0) {
      // The fetch gets a state of its own rather than a child of `state`: if it fails, the screen
      // goes back without failing the showing itself.
      auto fetched = std::make_shared<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Config::PetLocation>>>();
      co_await pets->GetUserLocation(fetched, given->userId);
      // GetUserLocation can end without an error and without a location, so both are tested.
      if (fetched->isFailed() || !fetched->result()) {
        GoPreviousScreen();
        co_return;
      }
      // Both fields are set before Initialization, because the view reads them while it fills
      // itself.
      _isForeignLocation = true;
      _foreignLocation = fetched->result();
      Initialization(_foreignLocation.get());
      if (auto* view = _view()) view->UpdateStorageIcon();
      co_await WaitForTheHouse();
      co_return;
    }
    if (given->needShowStorage) {
      given->needShowStorage = false;
      pets->ShowStorageDialog(true);
    }
  }
  // Clears what an earlier showing of another user's house left; otherwise the own house would be
  // treated as foreign.
  _isForeignLocation = false;
  _foreignLocation.reset();
  Initialization();
  if (auto* view = _view()) view->UpdateStorageIcon();
  co_await WaitForTheHouse();
}

engine::Routine PetsScreen::WaitForTheHouse() {
  // Bounded: a house never takes more than a few seconds of frames to stand.
  for (int frame = 0; frame < 600; ++frame) {
    // The view is read anew in each frame since it may go away during the wait. After 600 frames,
    // ten seconds at 60 frames a second, the showing goes on even if floors are still being made.
    PetsScreenView* view = _view();
    if (!view || !view->locationView() || !view->locationView()->makingFloors()) co_return;
    co_await engine::NextFrame();
  }
}

engine::Routine PetsScreen::OnHiding(UI::ProgressStatePtr state) {
  // Events are cut off first, so none of them refreshes the view while it is being cleared.
  Unsubscribe();
  if (auto* view = _view()) view->OnHide();
  co_await AScreenViewModelWithStat::OnHiding(std::move(state));
}

// The help dialog and the bonus check belong to the own house; the overload that takes a location
// skips both.
void PetsScreen::Initialization() {
  if (auto* view = _view()) view->Initialize();
  CheckShowHelp();
  if (PetsController* pets = petsController()) pets->CheckVPBonusActivated();
}

void PetsScreen::Initialization(Config::PetLocation* location) {
  if (auto* view = _view()) view->Initialize(location);
}

// Dialogs are opened by the controller, so without one a request for a dialog does nothing.
void PetsScreen::AskDialog(const std::string& name, std::any parameter) {
  if (PetsController* pets = petsController()) pets->OpenDialog(name, std::move(parameter));
}

void PetsScreen::CheckShowHelp() {
  const auto record = PetsRecord();
  if (!record || !record->needShowHelp) return;
  // The flag is cleared before the dialog is asked for, so the help opens once.
  // OnGalleryButtonPressed sets it during the first tutorial step. The "auto" in the statistic
  // tells this opening from a press on the info button.
  record->needShowHelp = false;
  Statistic::Send(kPetsButtonClick, "pet_screen_click_tutorial_multipopup", "auto");
  AskDialog("PetsTutorMultipageDialog");
}

void PetsScreen::OnInfoPressed() {
  Statistic::Send(kPetsButtonClick, "pet_screen_click_tutorial_multipopup", "");
  AskDialog("PetsTutorMultipageDialog");
}

void PetsScreen::OnGoGalleryScreenPressed() {
  Statistic::Send("pets_gallery_screen_click");
  if (auto* openers = UI::Openers::instance()) openers->ShowScreenNamed("PetsGalleryScreen", {});
}

void PetsScreen::GoToTop() {
  Statistic::Send(kPetsButtonClick, "pet_screen_click_top", "");
  if (auto* openers = UI::Openers::instance()) openers->ShowScreenNamed("PetsTopScreen", {});
}

void PetsScreen::GoToFoodShop(const std::string& fromPlace) {
  Statistic::Send(kPetsButtonClick, "pet_screen_click_buy_food", fromPlace);
  AskDialog("PetOffersDialog");
}

void PetsScreen::ShowPetInfoDialog(const std::shared_ptr<Config::Pet>& pet) {
  Statistic::Send(kPetsButtonClick, "pet_screen_click_info", pet ? pet->ToStat() : std::string(), pet ? pet->id : std::string());
  // The dialog has to cast the parameter back to exactly std::shared_ptr<Config::Pet>; std::any
  // does not convert between types.
  AskDialog("PetInfoDialog", std::any(pet));
}

void PetsScreen::OnVPBonusPressed() {
  Statistic::Send(kPetsButtonClick, "pet_screen_click_vp_bonus_icon", "");
  AskDialog("PetsVPBonusDialog");
}

void PetsScreen::ShowTemporaryPetWelcome(const std::shared_ptr<Config::Pet>& pet) {
  if (pet) AskDialog("TemporaryPetWelcomeDialog", std::any(pet));
}

void PetsScreen::ShowStorageDialog() {
  if (PetsController* pets = petsController()) pets->ShowStorageDialog(false);
}

void PetsScreen::GoPreviousScreen() {
  SendScreenButtonClick("pets_screen_leave_btn_click");
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowPreviousScreen();
}

void PetsScreen::RemoveAllDeadTemporaryPets() {
  if (PetsController* pets = petsController()) pets->RemoveAllDeadTemporaryPets();
}

// Empty slots are skipped. The pets come back as the slots' own shared pointers, which lets
// CreateTemporaryPetEventIconViews match icons to pets by identity.
std::vector<std::shared_ptr<Config::Pet>> PetsScreen::GetAllTemporaryPetsFromSlots() const {
  std::vector<std::shared_ptr<Config::Pet>> out;
  PetsController* pets = petsController();
  if (!pets) return out;
  for (Config::PetLocationSlot* slot : pets->slots())
    if (slot->pet && slot->pet->isTemporary) out.push_back(slot->pet);
  return out;
}

// ---- PetsScreenView

void PetsScreenView::BindTemplateParts(const engine::TemplateParts& parts) {
  (void)parts;
  // This template is cloned once for each temporary pet; when it is not found, no event icons are
  // made.
  _eventIconTemplate = engine::Prefabs::FindTemplate(sceneObject(), "_eventIconTemplate");
}

// Both routines work on the view's parts, so they must not run past its end.
void PetsScreenView::OnDestroying() {
  StopRoutine(_scrollRoutine);
  TryClearAnimationRoutine();
}

void PetsScreenView::SendClick(const std::string& value, const std::string& place, const std::string& reference) {
  Statistic::Send(kPetsButtonClick, value, place, reference);
}

// Fills the view for the player's own house and needs the controller: without one it leaves
// everything as it was.
void PetsScreenView::Initialize() {
  PetsScreen* model = _viewModel();
  PetsController* pets = model ? model->petsController() : nullptr;
  if (!pets) return;
  // The widgets keep these callbacks, so they hold the view weakly and do nothing once it is gone.
  auto self = weak<PetsScreenView>();
  if (_ownerText) _ownerText->sceneObject()->SetActive(false);
  // The view can be initialized again at a later showing, so the previous house is removed first.
  _locationView->Clear();
  _locationView->Initialize(pets->GetCurrentLocation(), [self](const std::shared_ptr<Config::Pet>& pet, engine::RectTransform* rect) {
    if (auto* v = self.get()) v->OnPetPressed(pet, rect);
  }, PetsRecord());
  _petInfoPanel->SetupDependencies(pets);
  _foodPanel->Initialize(pets, [self] {
    if (auto* v = self.get()) v->OnFoodButtonPressed();
  });
  _scrollArrow->Initialize(pets, [self] {
    if (auto* v = self.get()) v->ScrollToTop();
  });
  if (_galleryIcon) _galleryIcon->UpdateSprite();
  // The other overload hides these same five controls, so they are switched on again here.
  for (engine::SceneObject* control : {_infoButton->sceneObject(), _topButton->sceneObject(), _galleryButton->sceneObject(),
                                       _foodPanel->sceneObject(), _scrollArrow->sceneObject()})
    control->SetActive(true);
  UpdateTutorialState();
  UpdateVPBonusIcon();
  // Dead temporary pets are removed before the icons are made; in the reverse order they could
  // still be given one.
  if (model) model->RemoveAllDeadTemporaryPets();
  CreateTemporaryPetEventIconViews();
  // An earlier scroll is stopped first, as two at once would both move the same area.
  StopRoutine(_scrollRoutine);
  _scrollRoutine = StartRoutine(ScrollToBottomRoutine());
}

// Fills the view for a location that is only looked at. Unlike the other overload it goes on
// without a controller, so that a picture of the screen can be made.
void PetsScreenView::Initialize(Config::PetLocation* location) {
  PetsScreen* model = _viewModel();
  PetsController* pets = model ? model->petsController() : nullptr;
  auto self = weak<PetsScreenView>();
  _locationView->Clear();
  // The location goes in as a raw pointer, with a weak pointer to its owner beside it that does
  // not extend its life. A press leads to NoMyPetPressed, which offers no feeding.
  _locationView->Initialize(location, [self](const std::shared_ptr<Config::Pet>& pet, engine::RectTransform* rect) {
    if (auto* v = self.get()) v->NoMyPetPressed(pet, rect);
  }, model ? std::weak_ptr<void>(model->foreignLocation()) : std::weak_ptr<void>());
  _petInfoPanel->SetupDependencies(pets);
  for (engine::SceneObject* control : {_infoButton->sceneObject(), _topButton->sceneObject(), _galleryButton->sceneObject(),
                                       _foodPanel->sceneObject(), _scrollArrow->sceneObject()})
    control->SetActive(false);
  if (_ownerText) _ownerText->sceneObject()->SetActive(true);
  // Tutorial states belong to the own location only.
  SetFirstTutorialState(false);
  // This comes after the first state is switched off, because it reads that state to decide
  // whether the back and top buttons are free.
  SetSecondTutorialState(false);
  if (_feedHandHint) _feedHandHint->SetActive(false);
  StopRoutine(_scrollRoutine);
  _scrollRoutine = StartRoutine(ScrollToBottomRoutine());
  if (_vpBonusIconView) _vpBonusIconView->SetActive(false);
}

void PetsScreenView::UpdateStorageIcon() {
  PetsScreen* model = _viewModel();
  PetsController* pets = model ? model->petsController() : nullptr;
  const auto record = PetsRecord();
  // The storage belongs to the own house, so another user's house hides the icon even when the
  // player has a storage.
  if (!record || !record->petStorage || !model || model->isForeignLocation() || !pets) {
    _storageIcon->SetActive(false);
    return;
  }
  _storageIcon->SetActive(true);
  const uint64_t amount = record->petStorage->collectedPointCurrent;
  auto weakModel = std::weak_ptr<UI::IScreenViewModel>(model->weak_from_this());
  _storageIcon->Initialize(amount, amount > 0, [this, weakModel, pets] {
    auto screen = std::static_pointer_cast<PetsScreen>(weakModel.lock());
    if (!screen) return;
    SendClick("pet_screen_click_storage", pets->petsSaleNxService().isSalesNxActive ? "1" : "0");
    screen->ShowStorageDialog();
  });
}

// While on, back, info and top take no presses. The gallery button is left alone and gets the hand
// hint, since it is the way onward in this step.
void PetsScreenView::SetFirstTutorialState(bool on) {
  _firstTutorialState = on;
  if (_foodPanel) _foodPanel->SetLock(!on);
  SetInteractable(_backButton, !on);
  SetInteractable(_infoButton, !on);
  SetInteractable(_topButton, !on);
  if (_galleryHandHint) _galleryHandHint->SetActive(on);
}

// Holds back and top but leaves info usable, unlike the first state.
void PetsScreenView::SetSecondTutorialState(bool on) {
  _secondTutorialState = on;
  // The first state may hold the back button too: it is given back only when neither holds it.
  SetInteractable(_backButton, !on && !_firstTutorialState);
  SetInteractable(_topButton, !on && !_firstTutorialState);
}

void PetsScreenView::UpdateTutorialState() {
  // All holds are released first and only the current step's are put back, so the method can be
  // called after any change of step.
  SetFirstTutorialState(false);
  SetSecondTutorialState(false);
  if (_feedHandHint) _feedHandHint->SetActive(false);
  PetsScreen* model = _viewModel();
  // Returning after the release, not before it, leaves another user's house without holds or
  // hints.
  if (model && model->isForeignLocation()) return;
  const auto record = PetsRecord();
  const TutorialState step = PetsStep();
  // Without the temporary pet this step has nothing to point at, so nothing is held.
  if (step == TutorialState::temporaryPetTutorial && record && record->temporaryPet) SetSecondTutorialState(true);
  if (step == TutorialState::commonTutorial) SetFirstTutorialState(true);
}

void PetsScreenView::UpdateVPBonusIcon() {
  if (!_vpBonusIconView) return;
  PetsScreen* model = _viewModel();
  PetsController* pets = model ? model->petsController() : nullptr;
  const bool pass = GameConfig::hasInstance() && GameConfig::instance()->vorlPassEnabled();
  // The null tests stand first in the chain because the later terms use `model` and `pets`.
  const bool shown = pets && model && !model->isForeignLocation() && PetsStep() != TutorialState::commonTutorial &&
                     pets->isVPBonusActive() && pass;
  _vpBonusIconView->SetActive(shown);
  if (shown) _vpBonusIconView->UpdatePercent(pets->GetCurrentPercent());
}

// Refreshes the number only. Whether the icon shows is decided in UpdateVPBonusIcon, so a hidden
// icon stays hidden.
void PetsScreenView::UpdateVPBonusInfo() {
  PetsScreen* model = _viewModel();
  PetsController* pets = model ? model->petsController() : nullptr;
  if (_vpBonusIconView && pets) _vpBonusIconView->UpdatePercent(pets->GetCurrentPercent());
}

void PetsScreenView::UpdateLocation() {
  // Module updates redraw the house only in the temporary pet's step; in other steps this handler
  // leaves it as it stands.
  if (PetsStep() != TutorialState::temporaryPetTutorial) return;
  PetsScreen* model = _viewModel();
  PetsController* pets = model ? model->petsController() : nullptr;
  // `pets` was reached through `model`, so a non-null `pets` means `model` is not null either.
  if (!pets || model->isForeignLocation()) return;
  _locationView->UpdateLocation(pets->GetCurrentLocation(), PetsRecord());
  CreateTemporaryPetEventIconViews();
}

// The icons are held weakly. One may be gone, or still exist and no longer be live, so both are
// tested.
std::vector<TemporaryPetEventIconView*> PetsScreenView::liveEventIcons() const {
  std::vector<TemporaryPetEventIconView*> out;
  for (const auto& icon : _eventIcons)
    if (auto* live = icon.get(); live && live->isLive()) out.push_back(live);
  return out;
}

// Safe to repeat: with pets A and B in the slots and a live icon for A, only B gets a new one.
void PetsScreenView::CreateTemporaryPetEventIconViews() {
  PetsScreen* model = _viewModel();
  if (!model || !_eventIconTemplate) return;
  // This must come before the search below, which uses each handle without a null test.
  _eventIcons.erase(std::remove_if(_eventIcons.begin(), _eventIcons.end(),
                                   [](const auto& icon) { return !icon.get() || !icon.get()->isLive(); }),
                    _eventIcons.end());
  auto self = weak<PetsScreenView>();
  for (const auto& pet : model->GetAllTemporaryPetsFromSlots()) {
    // A pet with a live icon keeps it; the pets after it still get theirs.
    const bool has = std::any_of(_eventIcons.begin(), _eventIcons.end(), [&](const auto& icon) { return icon.get()->pet() == pet; });
    if (has) continue;
    engine::SceneObject* made = engine::Instantiate(_eventIconTemplate, _iconsPanel);
    auto* icon = made ? made->FindComponent<TemporaryPetEventIconView>() : nullptr;
    if (!icon) continue;
    made->SetActive(true);
    // Only a weak handle is kept: the icon belongs to the scene and may go away by itself.
    _eventIcons.push_back(icon->weak<TemporaryPetEventIconView>());
    icon->onPressed = [self](const std::shared_ptr<Config::Pet>& p) {
      if (auto* v = self.get(); v && v->_viewModel()) v->_viewModel()->ShowTemporaryPetWelcome(p);
    };
    icon->Initialize(pet, [self](const std::shared_ptr<Config::Pet>& p) {
      if (auto* v = self.get()) v->OnTemporaryPetTimeEnded(p);
    });
  }
}

// The info panel may be open on the pet whose time is up, so it is hidden. The tutorial is then
// worked out again, because its second state depends on the temporary pet.
void PetsScreenView::OnTemporaryPetTimeEnded(const std::shared_ptr<Config::Pet>& pet) {
  PetsScreen* model = _viewModel();
  if (PetsController* pets = model ? model->petsController() : nullptr) pets->CheckTemporaryPetLeavingDlgShow(pet);
  _petInfoPanel->Hide();
  UpdateTutorialState();
}

void PetsScreenView::OnPetPressed(const std::shared_ptr<Config::Pet>& pet, engine::RectTransform* rect) {
  if (!pet) return;
  SendClick("pet_screen_click", pet->ToStat(), pet->id);
  auto self = weak<PetsScreenView>();
  // The panel gets two callbacks: one feeds the pet, the other stops the flying prizes. Both hold
  // the view weakly.
  _petInfoPanel->SetPet(
      pet, rect,
      [self](const std::shared_ptr<Config::Pet>& fed, engine::RectTransform* at) {
        if (auto* v = self.get()) v->OnFeedPressed(fed, at);
      },
      [self] {
        if (auto* v = self.get()) v->TryClearAnimationRoutine();
      });
  // The hint shows only for the temporary pet in its own step; a press on another pet switches it
  // off.
  if (_feedHandHint) _feedHandHint->SetActive(PetsStep() == TutorialState::temporaryPetTutorial && pet->isTemporary);
}

// Another user's pet gets the info dialog in place of the panel, which has the feed button.
void PetsScreenView::NoMyPetPressed(const std::shared_ptr<Config::Pet>& pet, engine::RectTransform* rect) {
  (void)rect;
  if (PetsScreen* model = _viewModel()) model->ShowPetInfoDialog(pet);
}

// Feeding goes through the controller. The prizes fly and the tutorial moves on only in the
// callback, after the controller reports the feeding, so a press alone changes neither.
void PetsScreenView::OnFeedPressed(const std::shared_ptr<Config::Pet>& pet, engine::RectTransform* rect) {
  PetsScreen* model = _viewModel();
  PetsController* pets = model ? model->petsController() : nullptr;
  if (!pet || !pets) return;
  SendClick("pet_screen_click_feed", pet->ToStat(), pet->id);
  auto self = weak<PetsScreenView>();
  // The controller calls this before it resets the production: the amounts are what was collected.
  auto fed = [self, pet, rect, pets] {
    // The answer may come after the screen has closed; then nothing is animated.
    auto* v = self.get();
    if (!v) return;
    if (auto* animator = engine::Scene::FindFirstOfType<Widgets::FlyingPrizesAnimator>(true); animator && pet->production) {
      // A negative tick count is taken as 0. The amount is count times ticks, so a product of 5
      // with 3 ticks flies as 15; the cast makes the multiplication 64-bit.
      const int64_t state = std::max(pet->production->currentState, 0);
      for (const ProductBasic& product : pet->production->products)
        animator->Animate(product.id, rect, static_cast<int64_t>(product.count) * state, nullptr);
      // The earlier animation is stopped before its handle is overwritten, since afterwards
      // nothing could stop it.
      v->TryClearAnimationRoutine();
      v->_animationRoutine = animator->Flush(nullptr, nullptr);
    }
    // The first feeding in this step completes it: the next state is sent and the hand hint goes
    // away.
    if (PetsStep() == TutorialState::temporaryPetTutorial) {
      pets->SendTutorialState(TutorialState::thirdTutorial);
      if (v->_feedHandHint) v->_feedHandHint->SetActive(false);
    }
  };
  // One feeding per press: the feed button stays off until the server has answered.
  engine::Button* button = _petInfoPanel->feedButton() ? _petInfoPanel->feedButton()->button() : nullptr;
  StartCallbackRequest(button, [pets, pet, fed](std::function<void()> done, std::function<void(const std::string&)>) {
    // `fed` runs before `done`, so the prizes are started and the step is sent before the request
    // is reported finished.
    pets->FeedPet(pet, [fed, done] {
      fed();
      done();
    });
  });
}

// The handle is emptied after the stop, so repeated calls do nothing.
void PetsScreenView::TryClearAnimationRoutine() {
  if (!_animationRoutine.empty()) engine::Routines::Stop(_animationRoutine);
  _animationRoutine = {};
}

// Vertical positions run from 0 at the bottom to 1 at the top.
void PetsScreenView::ScrollToTop() {
  StartScroll(1.0f);
  SendClick("pet_screen_click_scroll", "");
}

// A new target replaces the scroll in progress, including the first-time preview.
void PetsScreenView::StartScroll(float target) {
  StopRoutine(_scrollRoutine);
  _scrollRoutine = StartRoutine(ScrollRoutine(target));
}

engine::Routine PetsScreenView::ScrollToBottomRoutine() {
  // The preview climbs the whole house: the floors still coming are waited for, and the frame
  // after the last one gives the house its full height.
  while (_locationView && _locationView->makingFloors()) co_await engine::NextFrame();
  co_await engine::NextFrame();
  // The house opens at its bottom floor at each showing; the preview that follows runs only once.
  _scrollArea->SetVerticalNormalizedPosition(0);
  if (engine::Preferences::HasKey(kPreviewScrollShown)) co_return;
  // The mark is saved before the climb, so a preview cut short by leaving the screen does not
  // start again next time.
  engine::Preferences::SetInt(kPreviewScrollShown, 1);
  engine::Preferences::Save();
  // Up to the roof, a quarter of a second there, and back down to the bottom.
  co_await ScrollRoutine(1.0f);
  co_await engine::WaitSeconds(0.25);
  co_await ScrollRoutine(0.0f);
}

engine::Routine PetsScreenView::ScrollRoutine(float target) {
  ++_scrollsStarted;
  const float start = _scrollArea->verticalNormalizedPosition();
  // The time in seconds equals the distance, which keeps the speed constant: a whole climb takes 1
  // second, and from 0.25 to 1 takes 0.75. Halfway through the latter, at 0.375 seconds, the
  // position is 0.625. If the area is already at the target, the loop is skipped and nothing is
  // divided by zero.
  const float duration = std::abs(target - start);
  float elapsed = 0;
  while (elapsed < duration) {
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime();
    // The last frame usually passes the end time; the clamp makes it land exactly on the target.
    _scrollArea->SetVerticalNormalizedPosition(start + std::clamp(elapsed / duration, 0.0f, 1.0f) * (target - start));
  }
}

// The routines are stopped before the house is cleared, because they animate over it and scroll
// it.
void PetsScreenView::OnHide() {
  TryClearAnimationRoutine();
  StopRoutine(_scrollRoutine);
  _locationView->Clear();
  _petInfoPanel->Hide();
  // The loop runs over a separate list of pointers, so destroying the icons does not disturb it;
  // the handles are dropped afterwards.
  for (auto* icon : liveEventIcons()) engine::SceneObject::Destroy(icon->sceneObject());
  _eventIcons.clear();
}

bool PetsScreenView::galleryHandHintShown() const { return _galleryHandHint && _galleryHandHint->isActive(); }

bool PetsScreenView::feedHandHintShown() const { return _feedHandHint && _feedHandHint->isActive(); }

void PetsScreenView::OnBackButtonPressed() {
  if (auto* m = _viewModel()) m->GoPreviousScreen();
}

void PetsScreenView::OnInfoButtonPressed() {
  if (auto* m = _viewModel()) m->OnInfoPressed();
}

void PetsScreenView::OnGalleryButtonPressed() {
  // Leaving for the gallery in the first step asks for the help dialog, which CheckShowHelp opens
  // the next time the own house is shown.
  if (PetsStep() == TutorialState::commonTutorial)
    if (const auto record = PetsRecord()) record->needShowHelp = true;
  if (auto* m = _viewModel()) m->OnGoGalleryScreenPressed();
}

void PetsScreenView::OnVPBonusButtonPressed() {
  if (auto* m = _viewModel()) m->OnVPBonusPressed();
}

void PetsScreenView::OnTopButtonPressed() {
  if (auto* m = _viewModel()) m->GoToTop();
}

void PetsScreenView::OnFoodButtonPressed() {
  // The text is the place of the press in the statistics.
  if (auto* m = _viewModel()) m->GoToFoodShop("pets_screen");
}

}  // namespace Vorl
