/*
 * Small widgets for the pets screen and its lobby button: they take a controller, a pet or a list
 * of slots and turn it into texts, bars, icons and timers. Taps and finished timers go back out
 * through callbacks handed in by the owner, so feeding itself is left to that callback. Two
 * widgets follow the controller's food event and one its slot ticks, keeping a raw controller
 * pointer beside a weak life token that is tested before a subscription is removed. Initialize, or
 * SetupDependencies and then SetPet for the info panel, has to run before a widget shows live
 * data.
 */
#include "progress/pets/PetsScreenWidgets.h"

#include <algorithm>

#include "analytics/Statistic.h"
#include "app/shell/LocalizationData.h"
#include "core/utils/common/Extensions.h"
#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "net/records/PetRecords.h"
#include "data/player/ProductTexts.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "progress/pets/PetsController.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "net/backend/ServerTime.h"
#include "ui/dialogs/common/MessageDialogs.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/TimerBase.h"

namespace Vorl {

// ---- PetsScrollArrow

PetsScrollArrow::~PetsScrollArrow() { StopListening(); }

void PetsScrollArrow::Bind() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

// The raw pointer is dereferenced only while the life token is alive, because the controller may
// be destroyed before the arrow. A subscription of 0 means there is none, so a second call does
// nothing.
void PetsScrollArrow::StopListening() {
  if (_petsController && _foodSubscription && !_controllerLife.expired())
    _petsController->onFoodChanged.RemoveRegistration(_foodSubscription);
  _foodSubscription = 0;
}

void PetsScrollArrow::Initialize(PetsController* petsController, std::function<void()> onPressedAction) {
  Bind();
  // This has to come before the pointer and the token are replaced: the old subscription id
  // belongs to the old controller and could not be removed through the new one.
  StopListening();
  _petsController = petsController;
  _controllerLife = petsController ? petsController->lifeToken() : std::weak_ptr<void>();
  _onPressedAction = std::move(onPressedAction);
  if (_petsController)
    _foodSubscription = _petsController->onFoodChanged.Add([self = weak<PetsScrollArrow>()] {
      if (auto* arrow = self.get()) arrow->CheckFoodIcon();
    });
  if (_foodIcon) _foodIcon->UpdateSprite();
  // The event reports only later changes, so the icon's first state is worked out here.
  CheckFoodIcon();
  PlayAnimation();
}

void PetsScrollArrow::OnPressed() {
  if (_onPressedAction) _onPressedAction();
}

// Collects the slots of the floors from index 2 up: a location with five floors gives those of
// floors 2, 3 and 4, one with two floors or fewer gives none. The pointers lead into the
// location's own vectors, so use them at once and don't keep them across a change of its floors or
// slots.
std::vector<Config::PetLocationSlot*> PetsScrollArrow::targetSlots() const {
  std::vector<Config::PetLocationSlot*> out;
  Config::PetLocation* location = _petsController ? _petsController->GetCurrentLocation() : nullptr;
  if (!location) return out;
  for (size_t i = 2; i < location->floors.size(); ++i)
    for (auto& slot : location->floors[i].slots) out.push_back(&slot);
  return out;
}

// The icon is lit when at least one pet on the target floors has a state that is not empty. It is
// re-run on the controller's food event, not on slot ticks, so a tick alone leaves the icon as it
// was.
void PetsScrollArrow::CheckFoodIcon() {
  if (!_foodIcon) return;
  bool any = false;
  for (Config::PetLocationSlot* slot : targetSlots())
    if (slot->pet && !slot->pet->isStateIsEmpty()) any = true;
  _foodIcon->sceneObject()->SetActive(any);
}

bool PetsScrollArrow::foodIconShown() const { return _foodIcon && _foodIcon->sceneObject()->isActive(); }

void PetsScrollArrow::PlayAnimation() {
  auto* rect = _animationTransform ? _animationTransform->FindComponent<engine::RectTransform>() : nullptr;
  if (!rect) return;
  // A short pulse out and back, after half a second.
  engine::Tweens::Scale(rect, 1.2f, 0.25f).SetDelay(0.5f).SetLink(this).OnComplete([rect, self = weak<PetsScrollArrow>()] {
    // The shrink starts from the completion of the growth, so the two scales never pull on the
    // same rect together. With the delay the pulse takes 0.5 + 0.25 + 0.25 = 1 second, and it runs
    // once for a call.
    if (auto* arrow = self.get()) engine::Tweens::Scale(rect, 1.0f, 0.25f).SetLink(arrow);
  });
}

// ---- PetsStorageIconView

void PetsStorageIconView::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _button = sceneObject()->FindComponent<engine::Button>();
}

// May be called again to refresh the icon; a new call replaces the amount, the point mark and the
// action together.
void PetsStorageIconView::Initialize(uint64_t amount, bool isPoint, std::function<void()> onButtonPressed) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (!_button) _button = sceneObject()->FindComponent<engine::Button>();
  if (_amount)
    _amount->SetMarkup(engine::Markup(":heart2:") +
                       engine::Markup::Plain(Utils::Extensions::ToEngineeringNotation(static_cast<double>(amount),
                                                                                     Utils::EngineeringNotationFormatType::Short)));
  UI::Dialogs::SetShown(_point, isPoint);
  _onPressed = std::move(onButtonPressed);
  if (_button) {
    // Without clearing, a second Initialize would leave two listeners and one tap would run the
    // action twice. This also drops listeners that other code put on the button, so add those
    // after Initialize.
    _button->onClick.RemoveAllListeners();
    _button->onClick.AddListener([self = weak<PetsStorageIconView>()] {
      if (auto* icon = self.get(); icon && icon->_onPressed) icon->_onPressed();
    });
  }
}

void PetsStorageIconView::SetActive(bool value) { sceneObject()->SetActive(value); }

bool PetsStorageIconView::pointShown() const { return _point && _point->isActive(); }

// Goes through the button's own click rather than calling the stored action, so it takes the same
// path as a listener-driven tap.
void PetsStorageIconView::Press() {
  if (_button) _button->Click();
}

// ---- TemporaryPetEventIconView

// The timer is a child that goes with the icon; its handler holds the icon weakly.
TemporaryPetEventIconView::~TemporaryPetEventIconView() = default;

void TemporaryPetEventIconView::Bind() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

// Shows a temporary pet until its deadTime, then hands it to the action once. A null pet is stored
// but starts no countdown.
void TemporaryPetEventIconView::Initialize(std::shared_ptr<Config::Pet> petData,
                                           std::function<void(const std::shared_ptr<Config::Pet>&)> onTimeEndedAction) {
  Bind();
  _petData = std::move(petData);
  _onTimeEnded = std::move(onTimeEndedAction);
  if (!_petData) return;
  if (_timer) {
    // A repeated Initialize must not leave the earlier handler on the timer beside the new one.
    if (_timerSubscription) _timer->onTimerEnded.RemoveRegistration(_timerSubscription);
    _timerSubscription = _timer->onTimerEnded.Add([self = weak<TemporaryPetEventIconView>()] {
      if (auto* icon = self.get()) icon->OnTimeEnded();
    });
    // The end time is set after the handler is added, so an end signalled from inside this call is
    // still heard.
    _timer->SetEndTime(Widgets::TimerBase::EndOfServerTime(_petData->deadTime));
  }
  // A life already over by the server's clock ends at once.
  if (!_ended && _petData->deadTime <= static_cast<int64_t>(Network::ServerTime::time())) OnTimeEnded();
}

// Can be reached both from the timer and from the direct check in Initialize; the _ended flag lets
// only the first through, so the owner is told once.
void TemporaryPetEventIconView::OnTimeEnded() {
  if (_ended) return;
  _ended = true;
  // The pet and the action are copied to locals because the members go away with the icon, which
  // is destroyed before the action is called.
  auto pet = _petData;
  auto action = _onTimeEnded;
  engine::SceneObject::Destroy(sceneObject());
  if (action) action(pet);
}

// onPressed is separate from the action given to Initialize and is not set there; with no target
// or no pet a tap does nothing.
void TemporaryPetEventIconView::OnButtonPressed() {
  if (_petData && onPressed) onPressed(_petData);
}

// Hiding ends the icon for good without calling the time-ended action: the pet's time has not run
// out, only its icon is gone.
void TemporaryPetEventIconView::OnHidden() {
  if (!isDestroyed()) engine::SceneObject::Destroy(sceneObject());
}

// ---- FeedButtonView

engine::Button* FeedButtonView::button() const { return sceneObject()->FindComponent<engine::Button>(); }

// A missing button counts as not interactable, so callers need no null check of their own.
bool FeedButtonView::interactable() const {
  engine::Button* b = button();
  return b && b->interactable();
}

// The dark mask and bubble are the inverse of the value: false blocks the button and shows both,
// true frees it and hides both.
void FeedButtonView::SetInteractable(bool value) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (engine::Button* b = button()) b->SetInteractable(value);
  UI::Dialogs::SetShown(_blackMask, !value);
  UI::Dialogs::SetShown(_blackBubble, !value);
}

// ---- PetInfoPanel

PetInfoPanel::~PetInfoPanel() { StopListening(); }

void PetInfoPanel::Bind() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  engine::Button* feed = _feedButton ? _feedButton->button() : nullptr;
  // Bind runs again on each SetPet, so the button already listened to is remembered. Without this
  // check, opening the panel for three pets would stack up listeners and one tap would feed
  // several times.
  if (feed && feed != _feedListened) {
    _feedListened = feed;
    feed->onClick.AddListener([self = weak<PetInfoPanel>()] {
      if (auto* panel = self.get()) panel->OnFeedPressed();
    });
  }
}

// Same rule as for the arrow: the token is checked before the raw controller pointer is touched.
void PetInfoPanel::StopListening() {
  if (_petsController && _tickSubscription && !_controllerLife.expired())
    _petsController->onSlotTicked.RemoveRegistration(_tickSubscription);
  _tickSubscription = 0;
}

// Ties the panel to a controller and leaves it hidden. Call it before SetPet, since the Hide at
// its end throws away the pet and the callbacks.
void PetInfoPanel::SetupDependencies(PetsController* petsController) {
  Bind();
  StopListening();
  _petsController = petsController;
  _controllerLife = petsController ? petsController->lifeToken() : std::weak_ptr<void>();
  if (_petsController)
    _tickSubscription = _petsController->onSlotTicked.Add([self = weak<PetInfoPanel>()](Config::PetLocationSlot* const& slot) {
      if (auto* panel = self.get()) panel->OnSlotTicked(slot);
    });
  Hide();
  if (_feedIcon) _feedIcon->UpdateSprite();
}

// Opens the panel for one pet. The pet and callbacks are stored first because UpdatePanel and
// CheckFoodAmount read the members, not the arguments.
void PetInfoPanel::SetPet(std::shared_ptr<Config::Pet> pet, engine::RectTransform* petTransform, FeedPressed onFeedPressed,
                          std::function<void()> stopAnimation) {
  Bind();
  _pet = std::move(pet);
  _petTransform = petTransform;
  _onFeedPressed = std::move(onFeedPressed);
  _stopAnimation = std::move(stopAnimation);
  sceneObject()->SetActive(true);
  UI::Dialogs::SetShown(_timeToFeedText, false);
  if (_hintText) _hintText->sceneObject()->SetActive(false);
  _isHide = false;
  if (_petNameText) _petNameText->SetText(_pet ? _pet->name : std::string());
  if (_petBoxAmountView) _petBoxAmountView->Initialize(_pet && _pet->production ? _pet->production->petBox : nullptr);
  UpdatePanel();
  // The answer is ignored here. On a shortage the call fills in and shows the hint, which the
  // following step hides again.
  CheckFoodAmount();
  // The hint shows only when a feeding is asked for.
  if (_hintText) _hintText->sceneObject()->SetActive(false);
}

// Besides hiding the object, this releases the pet and the callbacks, so nothing they capture is
// kept alive by a closed panel. Slot ticks still arrive afterwards and are turned away by _isHide.
void PetInfoPanel::Hide() {
  _pet.reset();
  _petTransform = nullptr;
  _onFeedPressed = nullptr;
  _stopAnimation = nullptr;
  _isHide = true;
  sceneObject()->SetActive(false);
  UI::Dialogs::SetShown(_timeToFeedText, false);
}

// Ticks come for other slots too; only the one whose pet has the shown pet's id redraws the panel.
// The match is by id, not by pointer.
void PetInfoPanel::OnSlotTicked(Config::PetLocationSlot* slot) {
  if (_isHide || !_pet || !slot || !slot->pet || slot->pet->id != _pet->id) return;
  UpdatePanel();
}

// Redraws what depends on the pet's state: the feed button, the food cost, the bar and the
// resources. A pet without production leaves the panel as it is.
void PetInfoPanel::UpdatePanel() {
  if (!_pet || !_pet->production) return;
  const Config::Production& production = *_pet->production;
  const auto pets = GameConfig::ModuleConfig<Config::PetsConfig>();
  const bool empty = _pet->isStateIsEmpty();
  // Feeding is offered once the state is no longer empty. During the temporary pet step of the
  // tutorial an ordinary pet is blocked as well, so only the temporary one can be fed.
  bool canFeed = !empty;
  if (pets && pets->temporaryPet && pets->tutorialStep == Config::TutorialState::temporaryPetTutorial)
    canFeed = _pet->isTemporary && !empty;
  if (_feedButton) _feedButton->SetInteractable(canFeed);
  // The state is held between 0 and maxTickAmount: with a maximum of 12, a state of 15 is drawn as
  // 12 and one of -1 as 0. The inner max keeps the upper bound from falling below the lower, which
  // std::clamp does not allow.
  const int32_t state = std::clamp(production.currentState, 0, std::max(production.maxTickAmount, 0));
  // The cost is feedCount for each tick gathered: 5 at state 3 shows 15. Widening to 64 bits
  // before multiplying keeps large values from overflowing.
  if (_foodCountText) _foodCountText->SetText(std::to_string(int64_t{production.feedCount} * state));
  FillProgress(production, state);
  if (_resourceView) _resourceView->SetResourcesWithCurrentState(production.products, state);
}

// The bar's share of the storage, and the time until it is full (or the note to feed when it is).
void PetInfoPanel::FillProgress(const Config::Production& production, int32_t state) {
  // State 3 of 12 fills 0.25 of the bar. A maximum of 0 gives an empty bar instead of a division
  // by zero.
  if (_progressImage)
    _progressImage->SetFillAmount(production.maxTickAmount > 0 ? static_cast<float>(state) / static_cast<float>(production.maxTickAmount)
                                                               : 0.0f);
  // The countdown and the feed note exclude each other: a full storage hides the timer and shows
  // the note, otherwise the note goes and the timer is set to now plus the remaining seconds.
  if (production.IsFull()) {
    if (_infoTimer) _infoTimer->Show(false);
    UI::Dialogs::SetShown(_timeToFeedText, true);
  } else {
    UI::Dialogs::SetShown(_timeToFeedText, false);
    if (_infoTimer && _petsController && _pet)
      _infoTimer->SetEndTime(Widgets::TimerBase::Now().AddSeconds(_petsController->GetPetRemainingTime(*_pet)));
  }
}

// Returns true when food is short, not when there is enough, and shows the hint in that case. With
// feedCount 5 and state 3 the cost is 15: a stock of 14 returns true, a stock of 15 returns false.
// A missing pet, production or controller also returns false.
bool PetInfoPanel::CheckFoodAmount() {
  if (!_pet || !_pet->production || !_petsController) return false;
  const int64_t cost = int64_t{_pet->production->feedCount} * std::max(_pet->production->currentState, 0);
  const uint64_t food = _petsController->currentFood();
  // The stock is unsigned. A value above INT64_MAX is capped before the cast, or it would turn
  // negative and look like a shortage.
  const int64_t stock = food > static_cast<uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(food);
  if (cost <= stock) return false;
  ShowFeedHint();
  return true;
}

// The shortage check comes first, so a player without enough food gets the hint. The button's
// state is tested again because this method can be called without a click. The food is not taken
// here; that is up to the callback.
void PetInfoPanel::OnFeedPressed() {
  if (!_pet || CheckFoodAmount()) return;
  if (!_feedButton || !_feedButton->interactable()) return;
  UI::Dialogs::SetShown(_timeToFeedText, false);
  if (_onFeedPressed) _onFeedPressed(_pet, _petTransform);
}

// A pet with an empty state is removed at once; with anything gathered the player is asked first.
void PetInfoPanel::OnRemoveSlotPressed() {
  if (!_pet) return;
  if (_pet->isStateIsEmpty()) {
    RemovePetFromSlot();
    return;
  }
  // The pet asked about is the one removed, whatever the panel shows by the answer.
  ShowPetsWarning([self = weak<PetInfoPanel>(), pet = _pet] {
    auto* panel = self.get();
    if (panel && panel->_pet == pet) panel->RemovePetFromSlot();
  });
}

// Hide comes last because it clears both the pet and _stopAnimation, which the steps before it
// still use.
void PetInfoPanel::RemovePetFromSlot() {
  if (!_pet) return;
  Statistic::Send("pets_button_click", "ostrel_pet_screen_remove", _pet->ToStat(), _pet->id);
  if (_petsController) _petsController->RemoveFromSlot(_pet, nullptr, nullptr);
  if (_stopAnimation) _stopAnimation();
  Hide();
}

void PetInfoPanel::ShowFeedHint() {
  if (!_hintText || !_pet) return;
  // The text is picked by the pet's type: type 2 looks up "ostrel_pet_screen_feed_hint_2". A new
  // type therefore needs its own key.
  _hintText->SetText(UI::Dialogs::Loc("ostrel_pet_screen_feed_hint_" + std::to_string(_pet->type), "Give more gifts to get treats for the girls."));
  _hintText->sceneObject()->SetActive(true);
}

float PetInfoPanel::fillAmount() const { return _progressImage ? _progressImage->fillAmount() : 0.0f; }

bool PetInfoPanel::timerShown() const { return _infoTimer && _infoTimer->sceneObject()->isActive(); }

bool PetInfoPanel::timeToFeedShown() const { return _timeToFeedText && _timeToFeedText->isActive(); }

// ---- PetsFoodPanel

PetsFoodPanel::~PetsFoodPanel() {
  if (_petsController && _foodSubscription && !_controllerLife.expired())
    _petsController->onFoodChanged.RemoveRegistration(_foodSubscription);
}

void PetsFoodPanel::Bind() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

// Safe to repeat with another controller: the old subscription is removed while the old pointer
// and token are still held, and only then are they replaced.
void PetsFoodPanel::Initialize(PetsController* petsController, std::function<void()> onPressedAction) {
  Bind();
  if (_petsController && _foodSubscription && !_controllerLife.expired())
    _petsController->onFoodChanged.RemoveRegistration(_foodSubscription);
  _foodSubscription = 0;
  _petsController = petsController;
  _controllerLife = petsController ? petsController->lifeToken() : std::weak_ptr<void>();
  _onPressedAction = std::move(onPressedAction);
  if (_petsController)
    _foodSubscription = _petsController->onFoodChanged.Add([self = weak<PetsFoodPanel>()] {
      if (auto* panel = self.get()) panel->OnFoodChanged();
    });
  if (_icon) _icon->UpdateSprite();
  // Fills in the count now, as the event only tells of later changes.
  OnFoodChanged();
}

// Reads the stock afresh rather than taking it from the event; without a controller the panel
// shows 0.
void PetsFoodPanel::OnFoodChanged() {
  if (_countText) _countText->SetText(std::to_string(_petsController ? _petsController->currentFood() : 0));
}

void PetsFoodPanel::OnPressed() {
  if (_onPressedAction) _onPressedAction();
}

// The value goes to SetInteractable unchanged: true makes the food button pressable, false blocks
// it.
void PetsFoodPanel::SetLock(bool value) {
  if (_foodButton) _foodButton->SetInteractable(value);
}

// ---- VPBonusIconView

void VPBonusIconView::SetActive(bool value) { sceneObject()->SetActive(value); }

// The number is expected as a whole percent: 15 is shown as "15%" after the icon.
void VPBonusIconView::UpdatePercent(int32_t currentPercent) {
  if (_percent) _percent->SetMarkup(engine::Markup(":vorlPassPoints:") + engine::Markup::Plain(std::to_string(currentPercent) + "%"));
}

// ---- PetsLobbyButton

// The timer is a child that goes with the button; its handler holds the button weakly.
PetsLobbyButton::~PetsLobbyButton() = default;

void PetsLobbyButton::Bind() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

// Only takes the handler off; the timer component itself is not stopped or hidden here.
void PetsLobbyButton::StopTimer() {
  if (_petTimer && _timerSubscription) _petTimer->onTimerEnded.RemoveRegistration(_timerSubscription);
  _timerSubscription = 0;
}

// Sets the tile up anew for a showing. The pet may be null, which means there is no visitor to
// count down for.
void PetsLobbyButton::Initialize(bool isActive, std::function<void()> onPressedAction,
                                 std::function<void(const std::shared_ptr<Config::Pet>&)> onTimeToLeaveAction,
                                 std::shared_ptr<Config::Pet> petData) {
  Bind();
  sceneObject()->SetActive(isActive);
  if (!isActive) {
    // An inactive tile keeps nothing of an earlier showing: no press, no visitor, no countdown.
    StopTimer();
    _onPressedAction = nullptr;
    _petData.reset();
    _onTimeEndedAction = nullptr;
    return;
  }
  if (_petsSprite) _petsSprite->UpdateSprite();
  _onPressedAction = std::move(onPressedAction);
  const auto pets = GameConfig::ModuleConfig<Config::PetsConfig>();
  bool mark = false;
  if (pets)
    mark = (pets->temporaryPet && pets->tutorialStep == Config::TutorialState::temporaryPetTutorial) ||
           (pets->petStorage && pets->petStorage->collectedPointCurrent > 0);
  UI::Dialogs::SetShown(_tutorialIcon, mark);
  CheckTemporaryPetState(std::move(petData), std::move(onTimeToLeaveAction));
}

void PetsLobbyButton::Refresh(bool isActive, std::function<void()> onPressed, PetsController* petsController) {
  // Without a controller the tile is made inactive even if isActive is true. The visitor is looked
  // up only for an active tile, and the pet with the longest life is the one counted down.
  Initialize(isActive && petsController, std::move(onPressed),
             [petsController](const std::shared_ptr<Config::Pet>& pet) {
               if (petsController) petsController->CheckTemporaryPetLeavingDlgShow(pet);
             },
             isActive && petsController ? petsController->GetPetWithLongestLifeTimeFromSlot() : nullptr);
}

// Dropping the earlier handler first keeps a repeated call from reporting one end twice.
void PetsLobbyButton::CheckTemporaryPetState(std::shared_ptr<Config::Pet> petData,
                                             std::function<void(const std::shared_ptr<Config::Pet>&)> onTimeToLeaveAction) {
  StopTimer();
  if (!petData) {
    _petData.reset();
    _onTimeEndedAction = nullptr;
    if (_petTimer) _petTimer->Show(false);
    // With no pet the action is called at once with null, so any action passed in must accept
    // null. Through Refresh that null reaches the controller's CheckTemporaryPetLeavingDlgShow.
    if (onTimeToLeaveAction) onTimeToLeaveAction(nullptr);
    return;
  }
  _petData = std::move(petData);
  _onTimeEndedAction = std::move(onTimeToLeaveAction);
  if (_petTimer) {
    // Subscribed before the end time is set, so an end signalled during SetEndTime is not missed.
    _timerSubscription = _petTimer->onTimerEnded.Add([self = weak<PetsLobbyButton>()] {
      if (auto* button = self.get()) button->OnTimeEnded();
    });
    _petTimer->SetEndTime(Widgets::TimerBase::EndOfServerTime(_petData->deadTime));
  }
}

void PetsLobbyButton::OnPressed() {
  if (_onPressedAction) _onPressedAction();
}

void PetsLobbyButton::OnTimeEnded() {
  if (_onTimeEndedAction) _onTimeEndedAction(_petData);
}

// Drops the visitor and the handler so that a hidden tile reports no departure. The press action
// is kept; the countdown returns with the next Initialize.
void PetsLobbyButton::OnHidden() {
  StopTimer();
  _petData.reset();
  _onTimeEndedAction = nullptr;
}

bool PetsLobbyButton::tutorialIconShown() const { return _tutorialIcon && _tutorialIcon->isActive(); }

bool PetsLobbyButton::timerShown() const { return _petTimer && _petTimer->sceneObject()->isActive(); }

// ---- PetSlotsInfoView

void PetSlotsInfoView::Initialize(const std::vector<Config::PetLocationSlot>& slots) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  const size_t occupied = static_cast<size_t>(std::count_if(slots.begin(), slots.end(), [](const Config::PetLocationSlot& slot) {
    return !slot.IsEmpty();
  }));
  // Two taken slots out of three read "2/3".
  if (_slotCountText) _slotCountText->SetText(std::to_string(occupied) + "/" + std::to_string(slots.size()));
  // An empty list counts as full, since 0 equals 0: it shows "0/0", no alert, and a press does
  // nothing.
  _isFull = occupied == slots.size();
  if (_alertIcon) _alertIcon->SetActive(!_isFull);
  if (_hint) _hint->sceneObject()->SetActive(false);
}

// The hint explains free places, so a full house ignores the press and sends no statistic either.
void PetSlotsInfoView::OnPressed() {
  if (_isFull || !_hint) return;
  _hint->SetText(UI::Dialogs::Loc("ostrel_pet_screen_hint", "The number of available places for accommodation in the house."));
  _hint->sceneObject()->SetActive(true);
  Statistic::Send("pets_button_click", "ostrel_pet_screen_hint", "");
}

bool PetSlotsInfoView::alertShown() const { return _alertIcon && _alertIcon->isActive(); }

bool PetSlotsInfoView::hintShown() const { return _hint && _hint->sceneObject()->isActive(); }

// The flag exists only for its initializer, which registers the widgets under their names before
// the file's code is used. A new widget here needs its own line, or the registry won't know it by
// name.
[[maybe_unused]] const bool kPetsScreenWidgetsRegistered = [] {
  engine::ComponentRegistry::Register<PetSlotsInfoView>("PetSlotsInfoView");
  engine::ComponentRegistry::Register<PetsScrollArrow>("PetsScrollArrow");
  engine::ComponentRegistry::Register<PetsStorageIconView>("PetsStorageIconView");
  engine::ComponentRegistry::Register<TemporaryPetEventIconView>("TemporaryPetEventIconView");
  engine::ComponentRegistry::Register<FeedButtonView>("FeedButtonView");
  engine::ComponentRegistry::Register<PetInfoPanel>("PetInfoPanel");
  engine::ComponentRegistry::Register<PetsFoodPanel>("PetsFoodPanel");
  engine::ComponentRegistry::Register<VPBonusIconView>("VPBonusIconView");
  engine::ComponentRegistry::Register<PetsLobbyButton>("PetsLobbyButton");
  return true;
}();

}  // namespace Vorl
