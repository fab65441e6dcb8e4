#include "games/room_games/ToDLoopPanel.h"

#include <algorithm>
#include <cmath>

#include "data/config/GameConfig.h"
#include "data/config/TruthOrDareActivityRecords.h"
#include "data/player/IRoomPresence.h"
#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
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
  UI::Dialogs::BindButton(parts, "_truthButton", [this] { onChoicePressed.Invoke(ToDTypeEnum::Truth, "fromToDPanel"); });
  UI::Dialogs::BindButton(parts, "_dareButton", [this] { onChoicePressed.Invoke(ToDTypeEnum::Dare, "fromToDPanel"); });
  for (size_t i = 0; i < kToDPanelAnswers; ++i)
    UI::Dialogs::BindButton(parts, "_answerButton" + std::to_string(i), [this, i] { OnAnswerPressed(i); });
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

void ToDLoopPanel::Show() { sceneObject()->SetActive(true); }
void ToDLoopPanel::Hide() {
  _choiceLeft = -1;
  sceneObject()->SetActive(false);
}

void ToDLoopPanel::ResetRound() {
  BindParts();
  UI::Dialogs::SetShown(_spinner, false);
  UI::Dialogs::SetShown(_moderationError, false);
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
bool ToDLoopPanel::isChoiceShown() const { return isShown() && _choicePanel && _choicePanel->isActive(); }

// ---- The loop's steps

void ToDLoopPanel::OnWaiting() { Hide(); }

void ToDLoopPanel::OnRoundStarted() {
  ResetRound();
  Hide();
  onRoundEnded.Invoke();
}

void ToDLoopPanel::OnRoundSpinBottle(int seconds) { onSpinBottle.Invoke(seconds); }

void ToDLoopPanel::OnRoundSpinEndStartChoice(int) {
  if (!IsOwnTurn()) return;
  BindParts();
  ResetRound();
  UI::Dialogs::SetShown(_choicePanel, true);
  UI::Dialogs::SetShown(_answersPanel, false);
  if (_taskText) _taskText->sceneObject()->SetActive(false);
  // The choice runs for the stage the server gave, less the bottle's turn.
  const int stage = _controller ? _controller->state().currentStageDuration() : 0;
  _choiceLeft = static_cast<float>(std::max(0, stage - ToDLoopContainer::TIMEOUT_SPINNING));
  _shownSeconds = -1;
  if (_countdownText) _countdownText->sceneObject()->SetActive(_choiceLeft > 0);
  Show();
}

void ToDLoopPanel::Update() {
  if (_choiceLeft < 0 || !_countdownText) return;
  _choiceLeft = std::max(0.0f, _choiceLeft - engine::Time::deltaTime());
  const int seconds = static_cast<int>(std::ceil(_choiceLeft));
  if (seconds != _shownSeconds) {
    _shownSeconds = seconds;
    UI::Dialogs::SetText(_countdownText, std::to_string(seconds));
  }
  if (_choiceLeft <= 0) _choiceLeft = -1;
}

void ToDLoopPanel::OnChoiced() {
  _choiceLeft = -1;
  if (!IsOwnTurn()) {
    Hide();
    return;
  }
  BindParts();
  ShowTask();
  Show();
}

// The task as the player reads it, and the answers a tap gives.
void ToDLoopPanel::ShowTask() {
  UI::Dialogs::SetShown(_choicePanel, false);
  if (_countdownText) _countdownText->sceneObject()->SetActive(false);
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
  _choiceLeft = -1;
  HideSpinner();
  Hide();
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
