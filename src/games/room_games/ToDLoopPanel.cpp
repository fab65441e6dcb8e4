#include "games/room_games/ToDLoopPanel.h"

#include <algorithm>
#include <cmath>

#include "data/config/GameConfig.h"
#include "data/config/TruthOrDareActivityRecords.h"
#include "data/player/IRoomPresence.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "games/room_games/ToDCentralInfoPanel.h"
#include "games/room_games/ToDController.h"
#include "net/records/Profile.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/widgets/RemoteRawImage.h"

namespace Vorl {

namespace {
constexpr size_t kToDPanelAnswers = 3;
}  // namespace

void ToDLoopPanel::OnCreated() { BindParts(); }

void ToDLoopPanel::OnDestroying() { Detach(); }

// The panel starts hidden: its parts are taken at the first use as well as at creation.
void ToDLoopPanel::BindParts() {
  if (_bound) return;
  _bound = true;
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  _central = parts.Find<ToDCentralInfoPanel>("_toDCentralInfoPanel");
  if (_central) {
    _central->onTruthPressed.AddListener([this](ToDTypeEnum choice, const std::string& place) { onChoicePressed.Invoke(choice, place); });
    _central->onDarePressed.AddListener([this](ToDTypeEnum choice, const std::string& place) { onChoicePressed.Invoke(choice, place); });
  }
  for (size_t i = 0; i < kToDPanelAnswers; ++i)
    UI::Dialogs::BindButton(parts, "_answerButton" + std::to_string(i), [this, i] { OnAnswerPressed(i); });
}

ToDCentralInfoPanel* ToDLoopPanel::toDCentralInfoPanel() {
  BindParts();
  return _central;
}

void ToDLoopPanel::Attach(ToDLoopContainer* loop, ToDController* controller) {
  Detach();
  _loop = loop;
  _controller = controller;
  if (_loop) _loop->AddToDLoopEventsDelegate(this);
}

void ToDLoopPanel::Detach() {
  if (_loop) _loop->RemoveToDLoopEventsDelegate(this);
  _loop = nullptr;
}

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
  if (_central) _central->Hide();
  sceneObject()->SetActive(false);
}

void ToDLoopPanel::HideTask() {
  if (_taskText) _taskText->sceneObject()->SetActive(false);
  UI::Dialogs::SetShown(_answersPanel, false);
  _answerIds.clear();
  _answerTexts.clear();
}

void ToDLoopPanel::ResetRound() {
  BindParts();
  UI::Dialogs::SetShown(_spinner, false);
  UI::Dialogs::SetShown(_moderationError, false);
  if (_central) _central->ResetRound();
}

void ToDLoopPanel::ShowSpinner() {
  BindParts();
  UI::Dialogs::SetShown(_moderationError, false);
  UI::Dialogs::SetShown(_spinner, true);
}

void ToDLoopPanel::HideSpinner() {
  BindParts();
  UI::Dialogs::SetShown(_spinner, false);
}

void ToDLoopPanel::ShowModerationError() {
  BindParts();
  UI::Dialogs::SetShown(_spinner, false);
  UI::Dialogs::SetShown(_moderationError, true);
}

bool ToDLoopPanel::isShown() const { return sceneObject()->isActive(); }
bool ToDLoopPanel::isSpinnerShown() const { return _spinner && _spinner->isActive(); }
bool ToDLoopPanel::isModerationErrorShown() const { return _moderationError && _moderationError->isActive(); }
bool ToDLoopPanel::isChoiceShown() const {
  return isShown() && _central && _central->isShown() && _central->answerButtons().isShown();
}
bool ToDLoopPanel::isTaskShown() const { return isShown() && _taskText && _taskText->sceneObject()->isActive(); }

// ---- The loop's steps

void ToDLoopPanel::OnWaiting() {
  if (HiddenOutOfToDRoom()) return;
  Hide();
  if (!_central) return;
  _central->InitializeWaiting();
  Show();
}

void ToDLoopPanel::OnRoundStarted() {
  if (HiddenOutOfToDRoom()) return;
  ResetRound();
  HideTask();
  onRoundEnded.Invoke();
  if (!_central) return;
  _central->OnRoundStarted(StageDuration());
  Show();
}

void ToDLoopPanel::OnRoundSpinBottle(int seconds) {
  Hide();
  onSpinBottle.Invoke(seconds);
}

// The choice runs for the stage the server gave, less the bottle's turn.
void ToDLoopPanel::OnRoundSpinEndStartChoice(int seconds) {
  if (HiddenOutOfToDRoom()) return;
  BindParts();
  ResetRound();
  HideTask();
  const int duration = std::max(0, StageDuration() - seconds);
  if (_central) {
    if (IsOwnTurn()) _central->MeChoiceStarted(duration);
    else _central->ChoiceStarted(duration, TargetName());
  }
  Show();
  onTargetToAnswerPlace.Invoke();
}

void ToDLoopPanel::OnChoiced() {
  if (HiddenOutOfToDRoom()) return;
  BindParts();
  HideTask();
  const ToDState* state = _controller ? &_controller->state() : nullptr;
  if (!state || state->choice == ToDTypeEnum::None) {
    onTargetBackToSeat.Invoke();
    return;
  }
  const bool automatic = IsAutomaticActivity();
  if (!IsOwnTurn()) {
    if (!automatic && _central) _central->OnActivityConfirmed(StageDuration(), TargetName(), state->choice, state->currentActivity.get());
    Show();
    onTargetToAnswerPlace.Invoke();
    return;
  }
  if (automatic) return;
  if (_central) _central->Hide();
  SetupActivityMeDoingPanel();
  Show();
}

// The task as the player reads it, and the answers a tap gives.
void ToDLoopPanel::SetupActivityMeDoingPanel() {
  _answerTexts.clear();
  _answerIds.clear();
  const ToDState& state = _controller->state();
  const auto& activity = state.currentActivity;
  _answerType = activity ? activity->type : ActivityTypeEnum::Empty;
  if (_taskText) {
    _taskText->sceneObject()->SetActive(activity != nullptr);
    UI::Dialogs::SetText(_taskText, activity ? activity->text : std::string());
  }
  switch (_answerType) {
    case ActivityTypeEnum::WhatPictureYouLike:
      if (auto pictures = std::dynamic_pointer_cast<Config::ToDActivityDataSelectImage>(state.activityData))
        for (const auto& id : pictures->images) {
          _answerIds.push_back(id);
          _answerTexts.push_back(id);
        }
      break;
    case ActivityTypeEnum::PrescriptText:
      if (auto prescripts = std::dynamic_pointer_cast<Config::ToDActivityDataPrescript>(state.activityData))
        for (const auto& p : prescripts->prescripts) {
          _answerIds.push_back(std::to_string(p.prescriptId));
          _answerTexts.push_back(p.text);
        }
      break;
    case ActivityTypeEnum::WhoLooksLike:
    case ActivityTypeEnum::Vorl: {
      // A player of the table, other than the player.
      IRoomPresence* room = _controller->room();
      const uint64_t own = room ? room->OwnUserId() : 0;
      for (const auto& user : state.usersAtStart) {
        if (!user || *user == own || !room) continue;
        auto profile = room->SeatedProfile(*user);
        if (!profile) continue;
        _answerIds.push_back(std::to_string(*user));
        _answerTexts.push_back(profile->firstName);
      }
      break;
    }
    default: break;
  }
  if (_answerIds.size() > kToDPanelAnswers) {
    _answerIds.resize(kToDPanelAnswers);
    _answerTexts.resize(kToDPanelAnswers);
  }
  // A picture task's answers are its pictures; the id stays the text only while no address is known.
  const bool pictures = _answerType == ActivityTypeEnum::WhatPictureYouLike;
  engine::TemplateParts parts(sceneObject());
  for (size_t i = 0; i < kToDPanelAnswers; ++i) {
    const bool shown = i < _answerTexts.size();
    const std::string url = shown && pictures && GameConfig::hasInstance() ? GameConfig::instance()->GetToDImageUrl(_answerIds[i]) : "";
    if (auto* button = parts.FindObject("_answerButton" + std::to_string(i))) button->SetActive(shown);
    if (auto* text = parts.Find<engine::Text>("_answerText" + std::to_string(i)))
      UI::Dialogs::SetText(text, shown && url.empty() ? _answerTexts[i] : "");
    if (auto* image = parts.Find<RemoteRawImage>("_answerImage" + std::to_string(i))) {
      image->sceneObject()->SetActive(!url.empty());
      if (url.empty()) image->Reset();
      else image->Load(url);
    }
  }
  UI::Dialogs::SetShown(_answersPanel, !_answerTexts.empty());
}

void ToDLoopPanel::OnAnswerPressed(size_t index) {
  if (index >= _answerIds.size()) return;
  const std::string id = _answerIds[index];
  // One answer a task: the answers go once a button is pressed.
  UI::Dialogs::SetShown(_answersPanel, false);
  _answerIds.clear();
  switch (_answerType) {
    case ActivityTypeEnum::WhatPictureYouLike: onImageSelected.Invoke(id); break;
    case ActivityTypeEnum::PrescriptText: onPrescriptSelected.Invoke(std::stoi(id)); break;
    default: onProfileSelected.Invoke(std::stoull(id)); break;
  }
  ShowSpinner();
}

void ToDLoopPanel::OnActivityDoingEndStartVote() {
  if (HiddenOutOfToDRoom()) return;
  BindParts();
  HideSpinner();
  HideTask();
  const ToDState* state = _controller ? &_controller->state() : nullptr;
  // The tutorial round has no vote: its answer ends the round.
  if (!state || state->isTutorialRoundEnabled()) {
    OnRoundResult();
    return;
  }
  if (_central) {
    if (IsAutomaticActivity()) {
      const auto& context = state->activityContextData;
      _central->OnActivityDoingEndStartVoteAuto(StageDuration(), TargetName(), context ? context->text : std::string());
    } else if (IsOwnTurn()) {
      _central->OnActivityDoingEndStartVoteMe(StageDuration());
    } else {
      _central->OnActivityDoingEndStartVote(StageDuration(), TargetName());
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
[[maybe_unused]] const bool kToDLoopPanelRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::ToDLoopPanel>("ToDLoopPanel");
  return true;
}();
}  // namespace
