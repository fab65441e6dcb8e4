/*
 * Shows a caption with a seconds countdown at one of two places on the table. The public methods
 * choose a text and a place and pass through Show, which starts a fresh TimeoutUpdate. When the
 * time is out only the seconds go; the caption stays until Hide, which plays the closing and
 * switches the object off kHideDelay later. Show and Hide both stop the component's running
 * routines first, so the later call decides what is seen.
 */
#include "room/screen/RoundTimer.h"

#include <cmath>

#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "net/backend/RoomStatus.h"
#include "engine/loop/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiElements.h"
#include "ui/dialogs/common/DialogSupport.h"

namespace Vorl::Room {

namespace {
std::string TimerText(const std::string& key, const std::string& defaultText) { return UI::Dialogs::Loc(key, defaultText); }

// "x,y" from the prefab, or the default.
engine::Vector2 TemplatePosition(const engine::SceneObject* object, const char* property, engine::Vector2 fallback) {
  const auto text = engine::TemplateValue(object, property);
  if (!text) return fallback;
  const size_t comma = text->find(',');
  if (comma == std::string::npos) return fallback;
  // A text of "12,-30" gives x 12 and y -30. A part that is no number, or is out of range for a
  // float, makes stof throw, and then the whole fallback is used, not half of it.
  try {
    return {std::stof(text->substr(0, comma)), std::stof(text->substr(comma + 1))};
  } catch (const std::exception&) {
    return fallback;
  }
}
}  // namespace

void RoundTimer::OnCreated() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  _animator = sceneObject()->FindComponent<engine::Animator>();
  _rect = engine::RectTransform::Of(sceneObject());
  // The member's initial value is the fallback, so a prefab without the property keeps the
  // built-in place.
  _positionAbovePhoto = TemplatePosition(sceneObject(), "positionAbovePhoto", _positionAbovePhoto);
  _centerPosition = TemplatePosition(sceneObject(), "centerPosition", _centerPosition);
}

void RoundTimer::SetAnimatorBool(const char* name, bool value) {
  if (_animator) _animator->SetBool(name, value);
}

engine::Vector2 RoundTimer::shownPosition() const { return _rect ? _rect->anchoredPosition() : engine::Vector2{}; }

std::string RoundTimer::caption() const { return _caption ? _caption->text() : std::string(); }

std::string RoundTimer::shownSeconds() const {
  if (!_timeoutCaption || !_timeoutCaption->sceneObject()->isActive()) return "";
  return _timeoutCaption->text();
}

void RoundTimer::ShowMeUserNextMove(float timeout) {
  auto* stats = engine::Scene::FindFirstOfType<PlayerStats>(true);
  // With no player stats in the scene the male text is used.
  const bool female = stats && stats->profile().gender == Gender::Female;
  Show(TimerText(female ? "you_next_spinning_female" : "you_next_spinning_male", "You next spinning"), timeout, false);
}

void RoundTimer::ShowOtherUserNextMove(const std::string& playerName, Gender gender, float timeout) {
  const std::string text = TimerText(gender == Gender::Male ? "next_spinning_male" : "next_spinning_female", "Next spinning: \n{name}");
  Show(UI::Dialogs::ReplaceAll(text, "{name}", playerName), timeout, false);
}

void RoundTimer::ShowMeUserWaitingAnswer(float timeout) { Show(TimerText("wanna_vorl", "Wanna vorl?"), timeout, true); }

void RoundTimer::ShowUsersWaitingAnswers(float timeout) {
  Show(TimerText("waiting_players_answers", "Waiting players answers..."), timeout, true);
}

engine::Routine RoundTimer::ShowUsersWaitingAnswersWithDelay(float timeout, float delay) {
  // The timer may be destroyed during the wait, so after it only the weak reference is used, not
  // this.
  auto self = weak<RoundTimer>();
  co_await engine::WaitSeconds(delay);
  if (self) self->ShowUsersWaitingAnswers(timeout);
}

void RoundTimer::Show(const std::string& message, float timeout, bool abovePhoto) {
  sceneObject()->SetActive(true);
  _visible = true;
  SetAnimatorBool("visible", true);
  if (_rect) _rect->SetAnchoredPosition(abovePhoto ? _positionAbovePhoto : _centerPosition);
  // Player names reach the caption through the localised text: shown plain.
  if (_caption) _caption->SetText(message);
  // Ends an earlier countdown, and also a DeactivateLater left by a Hide less than a second ago,
  // which would otherwise switch the object off under the new caption.
  StopAllRoutines();
  _countdown = StartRoutine(TimeoutUpdate(timeout));
}

engine::Routine RoundTimer::TimeoutUpdate(float time) {
  SetAnimatorBool("counterVisible", true);
  if (_timeoutCaption) _timeoutCaption->sceneObject()->SetActive(true);
  // The shown number is at least 1, so -1 makes the first pass write the text. After that it is
  // written only when the number changes, not each frame.
  int last = -1;
  float remaining = time;
  while (true) {
    // Checked before anything is written, so a timeout of zero or less hides the seconds at once.
    if (remaining <= 0) {
      HideTimeout();
      co_return;
    }
    // Part seconds count as a whole one: 2.5 left shows 3 and 0.2 left shows 1, so the countdown
    // ends on 1 and does not show 0.
    const int number = static_cast<int>(std::floor(remaining)) + 1;
    if (number != last && _timeoutCaption) _timeoutCaption->SetText(std::to_string(number));
    last = number;
    remaining -= engine::Time::deltaTime();
    co_await engine::WaitForFrameEnd();
  }
}

void RoundTimer::HideTimeout() {
  SetAnimatorBool("counterVisible", false);
  if (_timeoutCaption) _timeoutCaption->sceneObject()->SetActive(false);
  // Callers use this to end a running countdown early; TimeoutUpdate also calls it itself, right
  // before it returns.
  if (!_countdown.empty() && _countdown.IsRunning()) StopRoutine(_countdown);
  _countdown = {};
}

void RoundTimer::Hide() {
  // An object already inactive, by itself or through a parent, is left as it is. A second Hide
  // during the delay gets past this and starts the delay again.
  if (!sceneObject()->isActiveInTree()) return;
  _visible = false;
  SetAnimatorBool("visible", false);
  StopAllRoutines();
  _countdown = {};
  // Started after StopAllRoutines, which would otherwise stop this routine too.
  StartRoutine(DeactivateLater());
}

engine::Routine RoundTimer::DeactivateLater() {
  co_await engine::WaitSeconds(kHideDelay);
  sceneObject()->SetActive(false);
}

}  // namespace Vorl::Room

namespace {
// The lambda runs during static initialisation, so the component is registered under its name
// without an explicit call; the bool only gives the initialiser a value to store.
[[maybe_unused]] const bool kRoundTimerRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Room::RoundTimer>("RoundTimer");
  return true;
}();
}  // namespace
