/*
 * Shows the current stage of a round: a countdown with two text lines, the avatar zone with the
 * choice icon, the status text and the answer buttons. Small helper objects each drive one group
 * of bound parts; the panel binds them once and passes its calls on to them. Each stage method
 * goes through BeginStage, which hides everything, shows the panel and timer and leaves the stage
 * to add what it needs. Update runs the countdown down. The increase-chance button is reached
 * through callbacks, with _incrementChanceStep counting the round's accepted presses.
 */
#include "games/room_games/ToDCentralInfoPanel.h"

#include <algorithm>
#include <cmath>

#include "analytics/Statistic.h"
#include "core/utils/log/Logg.h"
#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"
#include "net/records/TruthOrDareRecords.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {

VORL_PART_BINDING(engine::Text);

// ---- ToDSpriteSelector

void ToDSpriteSelector::Bind(engine::SceneObject* truthSprite, engine::SceneObject* dareSprite) {
  _truthSprite = truthSprite;
  _dareSprite = dareSprite;
}

void ToDSpriteSelector::Initialize(ToDTypeEnum type) {
  // Everything but Dare counts as truth here, so Setup filters out other values before it calls
  // this.
  const bool dare = type == ToDTypeEnum::Dare;
  UI::Dialogs::SetShown(_dareSprite, dare);
  UI::Dialogs::SetShown(_truthSprite, !dare);
}

// ---- ToDAvatarZone

void ToDAvatarZone::Bind(engine::SceneObject* zone, engine::SceneObject* icon, engine::SceneObject* truthSprite,
                         engine::SceneObject* dareSprite) {
  _zone = zone;
  _icon = icon;
  _sprite.Bind(truthSprite, dareSprite);
}

void ToDAvatarZone::Show() { UI::Dialogs::SetShown(_zone, true); }

void ToDAvatarZone::Hide() {
  // Clears the icon as well, so a later Show does not bring back the previous choice.
  Clear();
  UI::Dialogs::SetShown(_zone, false);
}

void ToDAvatarZone::Setup(ToDTypeEnum type) {
  Clear();
  // A stage with no choice made yet keeps the zone but gets no icon.
  if (type != ToDTypeEnum::Truth && type != ToDTypeEnum::Dare) return;
  _sprite.Initialize(type);
  UI::Dialogs::SetShown(_icon, true);
  _iconShown = type;
}

void ToDAvatarZone::Clear() {
  UI::Dialogs::SetShown(_icon, false);
  _iconShown = ToDTypeEnum::None;
}

bool ToDAvatarZone::isShown() const { return _zone && _zone->isActive(); }

// ---- ToDStatusPanel

void ToDStatusPanel::SetStatus(const Config::ToDActivity* choiceInfo) {
  // A null choice is logged and the text stays as it was.
  if (!choiceInfo) {
    Logg::LogError("choiceInfo is null");
    return;
  }
  UI::Dialogs::SetText(_text, choiceInfo->shortText);
}

void ToDStatusPanel::SetShown(bool shown) { UI::Dialogs::SetShown(_text, shown); }
bool ToDStatusPanel::isShown() const { return _text && _text->sceneObject()->isActive(); }
std::string ToDStatusPanel::text() const { return _text ? _text->text() : std::string(); }

// ---- ToDTimerInfoPanel

void ToDTimerInfoPanel::Bind(engine::Text* countdown, engine::Text* infoLine, engine::Text* activityLine) {
  _countdown = countdown;
  _infoLine = infoLine;
  _activityLine = activityLine;
}

void ToDTimerInfoPanel::SetTime(int duration) {
  // -1 means no countdown runs, which is what a duration of 0 or less gives.
  _left = duration > 0 ? static_cast<float>(duration) : -1.0f;
  // A running countdown does not show -1, so the Tick(0) below is sure to write the first number:
  // a duration of 15 puts up 15 at once.
  _shownSeconds = -1;
  UI::Dialogs::SetShown(_countdown, _shown && _left > 0);
  Tick(0);
}

void ToDTimerInfoPanel::SetLines(const std::string& info, const std::string& activity) {
  UI::Dialogs::SetText(_infoLine, info);
  UI::Dialogs::SetText(_activityLine, activity);
  UI::Dialogs::SetShown(_infoLine, _shown);
  UI::Dialogs::SetShown(_activityLine, _shown && !activity.empty());
}

void ToDTimerInfoPanel::SetShown(bool shown) {
  // Showing sets just the flag, which SetTime and SetLines read when they show their texts. Hiding
  // also ends the countdown, and showing again does not resume it.
  _shown = shown;
  if (!shown) {
    _left = -1;
    UI::Dialogs::SetShown(_countdown, false);
    UI::Dialogs::SetShown(_infoLine, false);
    UI::Dialogs::SetShown(_activityLine, false);
  }
}

void ToDTimerInfoPanel::Tick(float seconds) {
  if (_left < 0) return;
  _left = std::max(0.0f, _left - seconds);
  // Rounded up, so 14.2 seconds left reads 15, and 0 is reached when the time is really out. The
  // text is rewritten when the whole number changes, not on each tick.
  const int shown = static_cast<int>(std::ceil(_left));
  if (shown != _shownSeconds) {
    _shownSeconds = shown;
    UI::Dialogs::SetText(_countdown, std::to_string(shown));
  }
  if (_left <= 0) {
    // Back to -1, so later ticks return at once.
    _left = -1;
    UI::Dialogs::SetShown(_countdown, false);
  }
}

// A hidden text object keeps its last words, so this getter and the next answer empty unless their
// line is shown.
std::string ToDTimerInfoPanel::infoLine() const { return _infoLine && _shown ? _infoLine->text() : std::string(); }
std::string ToDTimerInfoPanel::activityLine() const {
  return _activityLine && _activityLine->sceneObject()->isActive() ? _activityLine->text() : std::string();
}

// ---- ToDAnswerButtons

void ToDAnswerButtons::Show() { UI::Dialogs::SetShown(_panel, true); }
void ToDAnswerButtons::Hide() { UI::Dialogs::SetShown(_panel, false); }
bool ToDAnswerButtons::isShown() const { return _panel && _panel->isActive(); }

// ---- ToDCentralInfoPanel

void ToDCentralInfoPanel::OnCreated() { BindParts(); }

// The panel may start hidden: its parts are taken at the first use as well as at creation.
void ToDCentralInfoPanel::BindParts() {
  if (_bound) return;
  _bound = true;
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  // The helpers take plain pointers, so this has to follow BindDeclaredParts, which fills them in.
  _timerInfoPanel.Bind(_countdownText, _infoText, _activityText);
  _avatarZone.Bind(_avatarZoneObject, _choiceIcon, _truthIcon, _dareIcon);
  _statusPanel.Bind(_statusText);
  _answerButtons.Bind(_choicePanel);
}

void ToDCentralInfoPanel::Update() { _timerInfoPanel.Tick(engine::Time::deltaTime()); }

void ToDCentralInfoPanel::OnTruthPressed() { OnChoicePressed(ToDTypeEnum::Truth); }
void ToDCentralInfoPanel::OnDarePressed() { OnChoicePressed(ToDTypeEnum::Dare); }

// One choice a round: the buttons go as soon as one is pressed.
void ToDCentralInfoPanel::OnChoicePressed(ToDTypeEnum choice) {
  // A second press, or one that comes after another stage has hidden the buttons, is dropped here.
  if (!_answerButtons.isShown()) return;
  _answerButtons.Hide();
  if (choice == ToDTypeEnum::Truth) onTruthPressed.Invoke(choice, PLACE_FROM);
  else onDarePressed.Invoke(choice, PLACE_FROM);
}

void ToDCentralInfoPanel::Show() {
  BindParts();
  sceneObject()->SetActive(true);
}

void ToDCentralInfoPanel::Hide() { sceneObject()->SetActive(false); }

bool ToDCentralInfoPanel::isShown() const { return sceneObject()->isActive(); }

void ToDCentralInfoPanel::HideAll() {
  BindParts();
  Hide();
  _timerInfoPanel.SetShown(false);
  _avatarZone.Hide();
  _statusPanel.SetShown(false);
  _answerButtons.Hide();
  // Every stage start passes here, so CheckShowChanceButton has to be called after the stage
  // begins for the button to stay.
  HideChanceButton();
}

// Every stage starts from nothing shown but the panel and its timer; most show the chosen
// player's avatar zone too, with the icon of their choice or none.
void ToDCentralInfoPanel::BeginStage(int duration, const std::string& info, const std::string& activity, bool avatarZone,
                                     ToDTypeEnum icon) {
  HideAll();
  Show();
  // The shown flag goes first: without it SetTime and SetLines would keep their texts hidden.
  _timerInfoPanel.SetShown(true);
  _timerInfoPanel.SetTime(duration);
  _timerInfoPanel.SetLines(info, activity);
  if (!avatarZone) return;
  _avatarZone.Show();
  _avatarZone.Setup(icon);
}

void ToDCentralInfoPanel::InitializeWaiting() {
  // Duration 0 leaves the countdown hidden.
  BeginStage(0, UI::Dialogs::Loc("loading_table_info", "Waiting for other player"), "", false);
}

void ToDCentralInfoPanel::OnRoundStarted(int duration) {
  BeginStage(duration, UI::Dialogs::Loc("ostrel_tod_bottle_choice_next_player", "The bottle chooses the next player"), "", false);
}

void ToDCentralInfoPanel::MeChoiceStarted(int duration) {
  BeginStage(duration, UI::Dialogs::Loc("ostrel_tod_selected_truth_or_dare", "Select Truth or Dare"), "", true);
  // Comes after BeginStage, which hides the buttons.
  _answerButtons.Show();
}

void ToDCentralInfoPanel::ChoiceStarted(int duration, const std::string& name) {
  BeginStage(duration, name, UI::Dialogs::Loc("ostrel_tod_selects_truth_or_dare", "Selects Truth or Dare"), true);
}

// The icon beside the avatar is the choice the player made.
void ToDCentralInfoPanel::OnActivityConfirmed(int duration, const std::string& name, ToDTypeEnum choice,
                                              const Config::ToDActivity* activity) {
  BeginStage(duration, name, UI::Dialogs::Loc("ostrel_tod_activity_doing", "completes the task"), true, choice);
  _statusPanel.SetShown(true);
  _statusPanel.SetStatus(activity);
}

void ToDCentralInfoPanel::OnActivityDoingEndStartVote(int duration, const std::string& name) {
  // Here the prompt takes the info line and the name the line below, the reverse of the choice and
  // task stages.
  BeginStage(duration, UI::Dialogs::Loc("ostrel_tod_rate_answer", "Rate the answer"), name, true);
}

void ToDCentralInfoPanel::OnActivityDoingEndStartVoteMe(int duration) {
  BeginStage(duration, UI::Dialogs::Loc("ostrel_tod_wait_users", "wait players"),
             UI::Dialogs::Loc("ostrel_tod_users_rate_your_answer", "rate your answer"), true);
}

void ToDCentralInfoPanel::OnActivityDoingEndStartVoteAuto(int duration, const std::string& name, const std::string& resultText) {
  // An empty result text leaves the second line hidden.
  BeginStage(duration, name, resultText, true);
}

void ToDCentralInfoPanel::ResetRound() {
  BindParts();
  // The next round asks for the price of step 0 again.
  _incrementChanceStep = 0;
  HideChanceButton();
  _answerButtons.Hide();
}

// ---- The increase-chance button

void ToDCentralInfoPanel::HideChanceButton() {
  // The flag changes even when no callback is set.
  _chanceButtonShown = false;
  if (hideChanceButton) hideChanceButton();
}

// A price in coins or in chance products shows; any other leaves the button as it is.
void ToDCentralInfoPanel::ShowChancePrice(const ChancePrice& price) {
  if (price.first.type != ProductType::Coins && price.first.type != ProductType::Chance) return;
  _chanceButtonShown = true;
  // A price of 50 coins calls showChanceButton with 50, true and the pair's second value passed on
  // unchanged.
  if (showChanceButton) showChanceButton(price.first.count, price.first.type == ProductType::Coins, price.second);
}

void ToDCentralInfoPanel::CheckShowChanceButton(const std::vector<std::optional<uint64_t>>& usersAtStart, Gender targetGender,
                                                bool isCompetition, uint64_t ownUserId, std::optional<Gender> ownGender) {
  // There is no offer in a competition, without an own id, or while the own gender is unknown.
  if (isCompetition || ownUserId == 0 || !ownGender) return;
  const bool atTable = std::any_of(usersAtStart.begin(), usersAtStart.end(), [ownUserId](const auto& id) { return id && *id == ownUserId; });
  // The player must be among usersAtStart, where empty entries match nobody, and of the target
  // gender unless that is Both.
  if (!atTable || (targetGender != Gender::Both && targetGender != *ownGender)) return;
  // Asks for the current step, so a check repeated after two accepted presses shows the price for
  // step 2.
  if (getCurrentIncrementChancePrice) ShowChancePrice(getCurrentIncrementChancePrice(_incrementChanceStep));
}

void ToDCentralInfoPanel::OnIncrementChancePressed(const std::function<void(bool)>& ended) {
  Statistic::Send("room_increase_chances_click");
  if (!tryIncreaseChances) {
    // With no callback to hand `ended` to, the failure is reported here, so the caller still gets
    // an answer.
    if (ended) ended(false);
    return;
  }
  const ChancePrice next = tryIncreaseChances(_incrementChanceStep, ended);
  // A refused payment leaves the step and the button as they were.
  if (next.first.type == ProductType::Unknown) return;
  ++_incrementChanceStep;
  ShowChancePrice(next);
  // Ten per accepted press: the first reports 10, the second 20.
  if (showOwnChance) showOwnChance(_incrementChanceStep * 10);
}

void ToDCentralInfoPanel::SetupTutorial() {
  _isSetupTutorial = true;
  // Above the tutorial shade's draw order among the loop panel's parts.
  if (auto* rect = engine::RectTransform::Of(sceneObject())) rect->SetDrawOrder(11);
}

}  // namespace Vorl

namespace {
// The lambda runs once, during static initialization, and makes the panel known under its name.
[[maybe_unused]] const bool kToDCentralInfoPanelRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::ToDCentralInfoPanel>("ToDCentralInfoPanel");
  return true;
}();
}  // namespace
