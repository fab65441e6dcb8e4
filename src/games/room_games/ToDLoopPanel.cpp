/*
 * Turns the steps of the round loop into what the panel shows and into signals for the room. A
 * step handler reads the round from the controller's state, fills the central part or, for the
 * chosen player's own task, the task part, and then shows the panel. The child parts are bound
 * once, at creation or at first use, whichever comes first. Taps on answers leave as signals, one
 * for a task, with _answered as the guard. The loop is a plain pointer paired with its owner's
 * life token, and Detach undoes what Attach registered.
 */
#include "games/room_games/ToDLoopPanel.h"

#include <algorithm>
#include <cmath>

#include "analytics/Statistic.h"
#include "data/config/GameConfig.h"
#include "data/config/TruthOrDareActivityRecords.h"
#include "data/player/IRoomPresence.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "games/room_games/ToDCentralInfoPanel.h"
#include "games/room_games/ToDController.h"
#include "games/room_games/ToDPanel.h"
#include "games/room_games/ToDTutorialLockPanel.h"
#include "net/records/Profile.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/widgets/RemoteRawImage.h"

namespace Vorl {

VORL_PART_BINDING(ToDCentralInfoPanel);
VORL_PART_BINDING(ToDPanel);
VORL_PART_BINDING(ToDTutorialLockPanel);

void ToDLoopPanel::OnCreated() { BindParts(); }

void ToDLoopPanel::OnDestroying() { Detach(); }

// The panel starts hidden: its parts are taken at the first use as well as at creation.
void ToDLoopPanel::BindParts() {
  // Binding runs once because it also adds listeners: a second pass would raise onChoicePressed
  // twice for one press.
  if (_bound) return;
  _bound = true;
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  if (_toDCentralInfoPanel) {
    // One handler serves both buttons, since the choice comes as an argument.
    auto choose = [this](ToDTypeEnum choice, const std::string& place) { onChoicePressed.Invoke(choice, place); };
    _toDCentralInfoPanel->onTruthPressed.AddListener(choose);
    _toDCentralInfoPanel->onDarePressed.AddListener(choose);
  }
  if (_toDPanel)
    _toDPanel->onMessageButtonPressed = [this] {
      // The callback is read at the press, so it may be set or replaced after the parts are bound.
      if (onMessageButtonPressed) onMessageButtonPressed();
    };
}

ToDCentralInfoPanel* ToDLoopPanel::toDCentralInfoPanel() {
  BindParts();
  return _toDCentralInfoPanel;
}

ToDPanel* ToDLoopPanel::toDPanel() {
  BindParts();
  return _toDPanel;
}

ToDTutorialLockPanel* ToDLoopPanel::tutorialLockPanel() {
  BindParts();
  return _toDTutorialLockPanel;
}

void ToDLoopPanel::Attach(ToDLoopContainer* loop, ToDController* controller, std::weak_ptr<void> loopLife) {
  // Leaves the former loop first; otherwise it would go on calling this panel after the switch.
  Detach();
  _loop = loop;
  _loopLife = std::move(loopLife);
  _controller = controller;
  if (_loop) _loop->AddToDLoopEventsDelegate(this);
}

void ToDLoopPanel::Detach() {
  // An expired token means the loop's owner is gone, and the pointer must not be touched. Clearing
  // both fields below makes a second Detach harmless, which matters because OnDestroying and the
  // destructor both call it.
  if (_loop && !_loopLife.expired()) _loop->RemoveToDLoopEventsDelegate(this);
  _loop = nullptr;
  _loopLife.reset();
}

ToDLoopPanel::~ToDLoopPanel() { Detach(); }

bool ToDLoopPanel::IsOwnTurn() const { return _controller && _controller->isMyTurn(); }

std::string ToDLoopPanel::TargetName() const {
  IRoomPresence* room = _controller ? _controller->room() : nullptr;
  const uint64_t target = _controller ? _controller->state().toUserId : 0;
  auto profile = room && target ? room->SeatedProfile(target) : nullptr;
  return profile ? profile->firstName : std::string();
}

int ToDLoopPanel::StageDuration() const { return _controller ? std::max(0, _controller->state().currentStageDuration()) : 0; }

// A task without its activity counts as one the player does.
bool ToDLoopPanel::IsAutomaticActivity() const {
  // The conditional yields a temporary shared pointer, and the const reference keeps it alive
  // until the function returns.
  const auto& activity = _controller ? _controller->state().currentActivity : nullptr;
  return activity && activity->isAutomatic;
}

bool ToDLoopPanel::HiddenOutOfToDRoom() {
  if (!isToDRoomShown || isToDRoomShown()) return false;
  Hide();
  return true;
}

void ToDLoopPanel::Show() {
  BindParts();
  sceneObject()->SetActive(true);
}

// Nothing of the round shows: neither the task nor the middle.
void ToDLoopPanel::Hide() {
  BindParts();
  HideTask();
  if (_toDCentralInfoPanel) _toDCentralInfoPanel->Hide();
  sceneObject()->SetActive(false);
}

void ToDLoopPanel::HideTask() {
  if (_toDPanel) _toDPanel->Hide();
}

void ToDLoopPanel::ResetRound() {
  BindParts();
  if (_toDCentralInfoPanel) _toDCentralInfoPanel->ResetRound();
}

void ToDLoopPanel::ShowSpinner() {
  // The accessor binds the parts before the field is used, so the call also works on a panel that
  // has not been shown yet.
  if (toDPanel()) _toDPanel->ShowSpinner();
}

void ToDLoopPanel::HideSpinner() {
  if (toDPanel()) _toDPanel->HideSpinner();
}

void ToDLoopPanel::ShowModerationError() {
  if (toDPanel()) _toDPanel->ShowModerationError();
}

bool ToDLoopPanel::isShown() const { return sceneObject()->isActive(); }
// Const queries cannot bind the parts: until something else has done so, they answer false.
bool ToDLoopPanel::isSpinnerShown() const { return _toDPanel && _toDPanel->isSpinnerShown(); }
bool ToDLoopPanel::isModerationErrorShown() const { return _toDPanel && _toDPanel->isModerationErrorShown(); }
bool ToDLoopPanel::isChoiceShown() const {
  return isShown() && _toDCentralInfoPanel && _toDCentralInfoPanel->isShown() && _toDCentralInfoPanel->answerButtons().isShown();
}
bool ToDLoopPanel::isTaskShown() const { return isShown() && _toDPanel && _toDPanel->isShown(); }

// ---- The loop's steps

void ToDLoopPanel::OnWaiting() {
  if (HiddenOutOfToDRoom()) return;
  Hide();
  // Hide has bound the parts already, so the field can be read directly. Without a central part
  // the panel stays hidden.
  if (!_toDCentralInfoPanel) return;
  _toDCentralInfoPanel->InitializeWaiting();
  Show();
}

void ToDLoopPanel::OnRoundStarted() {
  if (HiddenOutOfToDRoom()) return;
  ResetRound();
  HideTask();
  // Raised at the start as well as in OnRoundResult, so a listener can hear it twice between two
  // rounds and has to bear that.
  onRoundEnded.Invoke();
  if (!_toDCentralInfoPanel) return;
  _toDCentralInfoPanel->OnRoundStarted(StageDuration());
  Show();
  if (!_controller) return;
  const ToDState& state = _controller->state();
  IRoomPresence* room = _controller->room();
  const uint64_t own = room ? room->OwnUserId() : 0;
  // A player without a seat has no profile here, and the gender is then passed on as absent rather
  // than as a default.
  const auto ownProfile = room && own ? room->SeatedProfile(own) : nullptr;
  _toDCentralInfoPanel->CheckShowChanceButton(state.usersAtStart, state.targetGender, state.isCompetition, own,
                                  ownProfile ? std::optional<Gender>(ownProfile->gender) : std::nullopt);
}

void ToDLoopPanel::OnRoundSpinBottle(int seconds) {
  // There is no room check in this step: it only hides the panel and passes the seconds on, so the
  // signal goes out in other rooms too.
  Hide();
  onSpinBottle.Invoke(seconds);
}

// The choice runs for the stage the server gave, less the bottle's turn.
void ToDLoopPanel::OnRoundSpinEndStartChoice(int seconds) {
  if (HiddenOutOfToDRoom()) return;
  BindParts();
  ResetRound();
  HideTask();
  // A stage of 20 seconds with a 4 second spin leaves 16 for the choice; a spin longer than the
  // stage gives 0 instead of a negative countdown.
  const int duration = std::max(0, StageDuration() - seconds);
  if (_toDCentralInfoPanel) {
    if (IsOwnTurn()) _toDCentralInfoPanel->MeChoiceStarted(duration);
    else _toDCentralInfoPanel->ChoiceStarted(duration, TargetName());
  }
  Show();
  onTargetToAnswerPlace.Invoke();
}

void ToDLoopPanel::OnChoiced() {
  if (HiddenOutOfToDRoom()) return;
  BindParts();
  HideTask();
  const ToDState* state = _controller ? &_controller->state() : nullptr;
  // With no choice made there is no task to present: the avatar is sent back, and the central part
  // is left as it is.
  if (!state || state->choice == ToDTypeEnum::None) {
    onTargetBackToSeat.Invoke();
    return;
  }
  const bool automatic = IsAutomaticActivity();
  if (!IsOwnTurn()) {
    // For an automatic task the watchers' central part is not refilled, but the panel still shows
    // and the avatar still moves to the middle.
    if (!automatic && _toDCentralInfoPanel)
      _toDCentralInfoPanel->OnActivityConfirmed(StageDuration(), TargetName(), state->choice, state->currentActivity.get());
    Show();
    onTargetToAnswerPlace.Invoke();
    return;
  }
  // The chosen player gets no task panel for an automatic activity; the vote step brings the next
  // change.
  if (automatic) return;
  // The task takes the place of the central part, so the two are not on screen together.
  if (_toDCentralInfoPanel) _toDCentralInfoPanel->Hide();
  SetupActivityMeDoingPanel();
  Show();
}

// The own task: its header, and the way to answer it by the task's kind. Data of another kind than
// the task needs gives no answers to tap.
void ToDLoopPanel::SetupActivityMeDoingPanel() {
  if (!_toDPanel) return;
  // The controller is used unchecked: OnChoiced gets here only when IsOwnTurn is true, which
  // requires one.
  const ToDState& state = _controller->state();
  const Config::ToDActivity* activity = state.currentActivity.get();
  const ActivityTypeEnum type = activity ? activity->type : ActivityTypeEnum::Empty;
  if ((type == ActivityTypeEnum::TextAssignments || type == ActivityTypeEnum::Text) && showKeyboard) showKeyboard();
  // Reset for the new task, or the previous round's answer would make the callbacks below ignore
  // the first tap.
  _answered = false;
  _toDPanel->SetupActivityDoingPhase(StageDuration(), state.choice, activity, state.activityData);
  IRoomPresence* room = _controller->room();
  const uint64_t own = room ? room->OwnUserId() : 0;
  const auto players = room ? room->SeatProfiles() : std::vector<std::shared_ptr<Profile>>();
  const auto onProfile = [this](uint64_t userId) {
    if (_answered) return;
    // The flag is set before the signal goes out, so a second tap, or one caused by a listener, is
    // dropped.
    OnAnswered();
    onProfileSelected.Invoke(userId);
  };
  switch (type) {
    case ActivityTypeEnum::WhoLooksLike:
      if (auto image = std::dynamic_pointer_cast<Config::ToDActivityDataImage>(state.activityData)) {
        const std::string url = GameConfig::hasInstance() ? GameConfig::instance()->GetToDImageUrl(image->imageId) : "";
        _toDPanel->SetupLookLikeImagePanel(players, own, onProfile, url);
      }
      break;
    // This kind needs only the seated players, so no activity data is cast or checked.
    case ActivityTypeEnum::Vorl: _toDPanel->SetupSelectPlayerPhase(players, own, onProfile); break;
    case ActivityTypeEnum::WhatPictureYouLike:
      if (auto pictures = std::dynamic_pointer_cast<Config::ToDActivityDataSelectImage>(state.activityData))
        _toDPanel->SetupSelectImagePanel(pictures->images, [this](const std::string& imageId) {
          if (_answered) return;
          OnAnswered();
          onImageSelected.Invoke(imageId);
        });
      break;
    case ActivityTypeEnum::PrescriptText:
      if (auto prescripts = std::dynamic_pointer_cast<Config::ToDActivityDataPrescript>(state.activityData))
        _toDPanel->SetupSelectTextPanel(prescripts->prescripts, [this](int prescriptId) {
          if (_answered) return;
          OnAnswered();
          onPrescriptSelected.Invoke(prescriptId);
        });
      break;
    // Other kinds, the text ones among them, get only the header set up above.
    default: break;
  }
  Statistic::Send("tod_panel_show", ToDStatisticVal::activityDoing, std::string(Records::EnumText(type)));
}

void ToDLoopPanel::OnAnswered() {
  _answered = true;
  // The spinner stays until the vote step hides it or a refusal replaces it.
  if (_toDPanel) _toDPanel->ShowSpinner();
}

void ToDLoopPanel::OnActivityDoingEndStartVote() {
  if (HiddenOutOfToDRoom()) return;
  BindParts();
  HideSpinner();
  HideTask();
  const ToDState* state = _controller ? &_controller->state() : nullptr;
  // The tutorial round has no vote: its answer ends the round.
  if (!state || state->isTutorialRoundEnabled()) {
    // Without a controller there is no state to read either, so that case also closes the round
    // here.
    OnRoundResult();
    return;
  }
  if (_toDCentralInfoPanel) {
    // Tested before the own turn, so the chosen player too gets the automatic version of the vote.
    if (IsAutomaticActivity()) {
      const auto& context = state->activityContextData;
      _toDCentralInfoPanel->OnActivityDoingEndStartVoteAuto(StageDuration(), TargetName(), context ? context->text : std::string());
    } else if (IsOwnTurn()) {
      _toDCentralInfoPanel->OnActivityDoingEndStartVoteMe(StageDuration());
    } else {
      _toDCentralInfoPanel->OnActivityDoingEndStartVote(StageDuration(), TargetName());
    }
  }
  Show();
  onTargetToAnswerPlace.Invoke();
}

void ToDLoopPanel::OnRoundResult() {
  Hide();
  onRoundEnded.Invoke();
}

}  // namespace Vorl

namespace {
// The initializer runs with the file's static objects, so the component is registered without an
// explicit call. The constant exists only to trigger it and is not read.
[[maybe_unused]] const bool kToDLoopPanelRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::ToDLoopPanel>("ToDLoopPanel");
  return true;
}();
}  // namespace
