/*
 * Runs the spy game's dialogs: giving an answer, the ends of a round and of the game, a ban's
 * countdown, a room that was not found and the rules. Views fill their parts from the opener's
 * parameters, with text looked up by key and a default beside it. The two end dialogs share the
 * state lookup and the players' row and close themselves by a countdown in Update, as the ban does
 * by the clock. The answer dialog closes by its timer or a successful send. In the rules dialog
 * the model holds the current category and drives the view.
 */
#include "dialogs/games/SpyGameDialogs.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/mapping/RecordMapping.h"
#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "engine/device/Preferences.h"
#include "engine/loop/Scene.h"
#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiEffects.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/ShortProfile.h"
#include "platform/Vibration.h"
#include "core/utils/ui/GradientUtils.h"
#include "ui/widgets/timers/Countdowns.h"
#include "ui/framework/FrameworkStatistics.h"
#include "ui/framework/Openers.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Gallery.h"

namespace Vorl::FeatureDialogs {

VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(engine::Image);
VORL_PART_BINDING(Widgets::SecCountdownTimerBack);

VORL_DIALOG_RESOURCE(SpyAnswerDialog, "SpyAnswerDlg", SpyAnswerDialogView)
VORL_DIALOG_RESOURCE(SpyRoundEndDialog, "SpyRoundEndDlg", SpyRoundEndDialogView)
VORL_DIALOG_RESOURCE(SpyGameEndDialog, "SpyGameEndDlg", SpyGameEndDialogView)
VORL_DIALOG_RESOURCE(SpyGameLimitDialog, "SpyGameLimitDlg", SpyGameLimitDialogView)
VORL_DIALOG_RESOURCE(SpyGameFaqDialog, "SpyGameFaqDlg", SpyGameFaqDialogView)
VORL_DIALOG_RESOURCE(SpyGameNotFoundDialog, "SpyGameNotFoundDlg", SpyGameNotFoundDialogView)

namespace {
std::string SpyDialogText(const std::string& key, const std::string& fallback) {
  return LocalizationData::instance().GetString(key, fallback);
}

}  // namespace

// ---- The answer

namespace {
// "#6c5ce7,#a29bfe": the bar's two colours as the template writes them; `fallback` when it does not.
engine::Gradient SpyAnswerTemplateGradient(const engine::SceneObject* root, const char* property, const engine::Gradient& fallback) {
  // A template without the property and a value without a comma both take the fallback. In the
  // example above the comma is at index 7, and the text on each side of it is passed on untrimmed.
  const auto text = engine::TemplateValue(root, property);
  const size_t comma = text ? text->find(',') : std::string::npos;
  if (comma == std::string::npos) return fallback;
  return ::Util::GradientUtils::TryParseColors(text->substr(0, comma), text->substr(comma + 1));
}
}  // namespace

void SpyAnswerDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  UI::AnimatedAppearDialogView<SpyAnswerDialog>::BindTemplateParts(parts);
  // The timer gets its text, background and alert colours here, so this has to run before Fill
  // starts it with SetTime.
  _timer->_timerText = _timerText;
  _timer->_background = _timerBackground;
  if (_timer->_background) _timer->_backgroundGradient = _timer->_background->sceneObject()->FindComponent<engine::UiGradient>();
  _timer->_postFix = "";
  _timerGradient = SpyAnswerTemplateGradient(parts.root(), "timerGradient",
                                             ::Util::GradientUtils::TryParseColors("#6c5ce7", "#a29bfe"));
  _timer->_alertGradient = SpyAnswerTemplateGradient(parts.root(), "timerAlertGradient",
                                                     ::Util::GradientUtils::TryParseColors("#d63031", "#ff7675"));
}

void SpyAnswerDialogView::Fill(const SpyAnswerDialogParameters& parameters) {
  _wordText->SetText(parameters.word);
  _input->SetCharacterLimit(CharacterLimit);
  _input->SetText("");
  _input->SetSubmitButton(_sendButton);
  // Clears the mark an empty or failed answer may have left, and on the first fill lets
  // SetInputWrong record the normal colours.
  SetInputWrong(false);
  // The stage is over when the bar has run out: the answer can no longer be given.
  StopListeningToTimer();
  // The listener holds the view weakly and does nothing once it is gone. With the old registration
  // dropped first, a second Fill leaves one listener instead of two.
  _timerEndRegistration = _timer->onTimeEnd.Add([self = weak<SpyAnswerDialogView>()] {
    if (auto* view = self.get()) view->Hide();
  });
  _timer->SetTime(parameters.time, _timerGradient);
  Platform::Vibration::Vibrate();
}

// Zero means not registered, so repeated calls do nothing: Fill calls this before adding a
// listener and OnHide when the dialog goes.
void SpyAnswerDialogView::StopListeningToTimer() {
  if (_timerEndRegistration) _timer->onTimeEnd.RemoveRegistration(_timerEndRegistration);
  _timerEndRegistration = 0;
}

void SpyAnswerDialogView::OnHide() {
  UI::AnimatedAppearDialogView<SpyAnswerDialog>::OnHide();
  StopListeningToTimer();
}

void SpyAnswerDialogView::SetInputWrong(bool wrong) {
  // The normal colours are read from the parts on the first call, before this method has
  // recoloured them. Read later, they could be the wrong-answer colours.
  if (!_normalBorder) _normalBorder = _inputBackgroundBorder->color();
  if (!_normalBackground) _normalBackground = _inputBackground->color();
  _inputWrong = wrong;
  _inputBackgroundBorder->SetColor(wrong ? kWrongBorder : *_normalBorder);
  _inputBackground->SetColor(wrong ? kWrongBackground : *_normalBackground);
}

engine::Color SpyAnswerDialogView::inputBorderColor() const { return _inputBackgroundBorder->color(); }
engine::Color SpyAnswerDialogView::inputBackgroundColor() const { return _inputBackground->color(); }

void SpyAnswerDialogView::OnSendPressed() {
  const std::string text = _input->text();
  if (text.empty()) {
    SetInputWrong(true);
    _input->ActivateInputField();
    return;
  }
  auto* model = _model();
  if (!model || !model->parameters().send) return;
  model->SendPopupButtonClick("SendAnswer");
  SpyAnswerSend send = model->parameters().send;
  // The caller's callback reports through one of two functions. On success the button's request is
  // ended before the view hides; on failure the dialog stays open with the input marked, ready for
  // another try. The view is reached through WhileAlive because the answer may come after it has
  // gone.
  StartCallbackRequest(_sendButton, [this, send, text](std::function<void()> done, std::function<void(const std::string&)> failed) {
    send(
        text,
        [done, hide = WhileAlive(this, [](SpyAnswerDialogView& self) { self.Hide(); })] {
          done();
          hide();
        },
        [failed, mark = WhileAlive(this, [](SpyAnswerDialogView& self) { self.SetInputWrong(true); })](const std::string& error) {
          failed(error);
          mark();
        });
  });
}

// ---- The round's and the game's ends

std::string SpiesToFindText(int spyAliveCount) {
  // The count is the default's own: "Find 1 spy", "Find 3 spies".
  return SpyDialogText("ostrel_spy_game_spy_alive_count_title_" + std::to_string(spyAliveCount),
                       spyAliveCount == 1 ? "Find 1 spy" : "Find " + std::to_string(spyAliveCount) + " spies");
}

namespace {
// Returns a reference into the table, so the table has to outlive its use; the two tables here are
// static members. The list must not be empty, as its first entry is the fallback: an unknown round
// end shows as FreemanDrop, an unknown game end as None.
template <typename State>
const SpyEndDialogDataInfo<State>& SpyEndInfoOf(const std::vector<SpyEndDialogDataInfo<State>>& infos, State state) {
  for (const auto& info : infos)
    if (info.state == state) return info;
  // Every state the server sends has its entry; an unknown one shows the first.
  Logg::LogError(std::string("[SpyEndDialog] no entry for the state ") + std::to_string(static_cast<int>(state)));
  return infos.front();
}
}  // namespace

// Each row is state, header sprite, default title, title key, default description and description
// key. An empty description key makes Fill hide that text, as for SpyDrop and AllAlive. The first
// row doubles as the fallback, so the order matters.
const std::vector<SpyRoundEndDialogDataInfo> SpyRoundEndDialogView::_dataInfos = {
    {Config::SpyRoundEndState::FreemanDrop, "emoji:😢", "A civilian was voted out", "ostrel_spy_game_round_end_freeman_drop_title",
     "The spies are still among you", "ostrel_spy_game_round_end_freeman_drop_description"},
    {Config::SpyRoundEndState::SpyDrop, "emoji:🕵️", "A spy was caught!", "ostrel_spy_game_round_end_spy_drop_title", "", ""},
    {Config::SpyRoundEndState::Draw, "emoji:⚖️", "A tie", "ostrel_spy_game_round_end_draw_title",
     "The tied players answer once more", "ostrel_spy_game_round_end_draw_description"},
    {Config::SpyRoundEndState::AllAlive, "emoji:🗳️", "Nobody was voted out", "ostrel_spy_game_round_end_all_alive_title", "", ""},
};

// Same columns as the round's table, but Fill shows the description without a check, so a row here
// needs both texts. None stands first, which makes an unknown state read as a plain end of the
// game.
const std::vector<SpyGameEndDialogDataInfo> SpyGameEndDialogView::_dataInfos = {
    {Config::SpyGameEndState::None, "emoji:🏁", "The game is over", "ostrel_spy_game_end_title", "Thanks for playing",
     "ostrel_spy_game_end_description"},
    {Config::SpyGameEndState::FreemanWin, "emoji:🏆", "The civilians won!", "ostrel_spy_game_end_freeman_win_title",
     "Every spy was found", "ostrel_spy_game_end_freeman_win_description"},
    {Config::SpyGameEndState::FreemanLose, "emoji:😞", "The civilians lost", "ostrel_spy_game_end_freeman_lose_title",
     "The spies stayed hidden", "ostrel_spy_game_end_freeman_lose_description"},
    {Config::SpyGameEndState::SpyWin, "emoji:🕵️", "The spies won!", "ostrel_spy_game_end_spy_win_title",
     "Nobody found you out", "ostrel_spy_game_end_spy_win_description"},
    {Config::SpyGameEndState::SpyLose, "emoji:🔍", "The spies lost", "ostrel_spy_game_end_spy_lose_title",
     "The civilians found every spy", "ostrel_spy_game_end_spy_lose_description"},
};

// Parts are found by name: slot 0 is the object _player0 with texts such as _player0Name and
// _player0RoleIcon. Both lists are sized to kSlots, so Show can use one index for both.
void SpyEndPlayersRow::Bind(const engine::TemplateParts& parts) {
  _spyPlayerViewList.assign(kSlots, {});
  _slots.assign(kSlots, nullptr);
  for (int i = 0; i < kSlots; ++i) {
    const std::string prefix = "_player" + std::to_string(i);
    _spyPlayerViewList[static_cast<size_t>(i)].Bind(parts, prefix);
    _slots[static_cast<size_t>(i)] = parts.FindObject(prefix);
  }
}

// Fills the slots from the front and switches off the rest: with 2 players, slots 0 and 1 are
// shown. Players past the last slot are left out. A hidden slot keeps its old texts, which names()
// skips by checking that the object is active.
void SpyEndPlayersRow::Show(const std::vector<Config::SpySlotInfo>& players) {
  for (size_t i = 0; i < _spyPlayerViewList.size(); ++i) {
    const bool shown = i < players.size();
    if (_slots[i]) _slots[i]->SetActive(shown);
    if (shown) _spyPlayerViewList[i].Initialize(players[i]);
  }
}

void SpyEndPlayerSlotView::Bind(const engine::TemplateParts& parts, const std::string& prefix) {
  _name = parts.Find<engine::Text>(prefix + "Name");
  _number = parts.Find<engine::Text>(prefix + "Number");
  _role = parts.Find<engine::Text>(prefix + "Role");
  _roleIcon = parts.Find<engine::Text>(prefix + "RoleIcon");
}

// Slot ids count from 0 and are shown from 1, so id 2 gets the number 3, and with no user or an
// empty first name that slot is called #3. Each part is checked for null before use.
void SpyEndPlayerSlotView::Initialize(const Config::SpySlotInfo& slot) {
  // A name is the player's own: shown plain, as typed.
  if (_name) _name->SetText(slot.user && !slot.user->firstName.empty() ? slot.user->firstName : "#" + std::to_string(slot.slotId + 1));
  if (_number) _number->SetText(std::to_string(slot.slotId + 1));
  if (_role) {
    switch (slot.role) {
      case Config::SpyPlayerRole::Spy: _role->SetText(SpyDialogText("ostrel_spy_game_role_spy", "Spy")); break;
      case Config::SpyPlayerRole::Freeman: _role->SetText(SpyDialogText("ostrel_spy_game_role_freeman", "Civilian")); break;
      case Config::SpyPlayerRole::None: _role->SetText(""); break;
    }
  }
  if (_roleIcon) {
    // Being out takes precedence over the role: a killed spy gets the cross, not the spy mark, and
    // a civilian still in play gets no icon.
    const bool out = slot.gameStatus != Config::SpyUserGameStatus::Standard;
    _roleIcon->SetText(out ? "✖" : slot.role == Config::SpyPlayerRole::Spy ? "🕵️" : "");
  }
}

std::string SpyEndPlayerSlotView::nameShown() const { return _name ? _name->text() : std::string(); }

std::vector<std::string> SpyEndPlayersRow::names() const {
  std::vector<std::string> out;
  for (size_t i = 0; i < _spyPlayerViewList.size(); ++i)
    if (_slots[i] && _slots[i]->isActive()) out.push_back(_spyPlayerViewList[i].nameShown());
  return out;
}

std::string SpyRoundEndDialog::TitleOf(const SpyRoundEndDialogParameters& parameters) {
  const SpyRoundEndDialogDataInfo& info = SpyEndInfoOf(SpyRoundEndDialogView::_dataInfos, parameters.roundEndState);
  return SpyDialogText(info.titleLocalizedKey, info.titleDefaultText);
}

void SpyRoundEndDialog::OnParameter(const SpyRoundEndDialogParameters& parameters) {
  // EnumName may give null, which a std::string must not be built from, so the reference then
  // becomes empty.
  const char* name = Records::EnumName(parameters.roundEndState);
  _customStatRef = name ? name : "";
}

void SpyRoundEndDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearDialogView::BindTemplateParts(parts);
  _players.Bind(parts);
}

void SpyRoundEndDialogView::Fill(const SpyRoundEndDialogParameters& parameters) {
  const SpyRoundEndDialogDataInfo& info = SpyEndInfoOf(_dataInfos, parameters.roundEndState);
  _headerImage->SetSprite(info.headerSpriteRef);
  _titleText->SetText(SpyRoundEndDialog::TitleOf(parameters));
  // Decided by the key, not by the default text. The object is switched off as well as emptied,
  // and description() reads that switch.
  const bool described = !info.descriptionLocalizedKey.empty();
  _descriptionText->sceneObject()->SetActive(described);
  _descriptionText->SetText(described ? SpyDialogText(info.descriptionLocalizedKey, info.descriptionDefaultText) : std::string());
  _goalText->SetText(SpiesToFindText(parameters.spyAliveCount));
  _playersContainer->SetActive(!parameters.players.empty());
  if (!parameters.players.empty()) _players.Show(parameters.players);
  // Seconds until the dialog closes itself. A zero or negative duration ends up as 0, which Update
  // takes as no countdown, so the dialog then stays until it is closed in some other way.
  _closesIn = std::max(0, parameters.duration);
}

std::string SpyRoundEndDialogView::title() const { return _titleText->text(); }
std::string SpyRoundEndDialogView::description() const { return _descriptionText->sceneObject()->isActive() ? _descriptionText->text() : std::string(); }
std::string SpyRoundEndDialogView::goal() const { return _goalText->text(); }
std::string SpyRoundEndDialogView::headerSprite() const { return _headerImage->sprite(); }
bool SpyRoundEndDialogView::playersShown() const { return _playersContainer->isActive(); }

void SpyRoundEndDialogView::Update() {
  UI::AnimatedAppearDialogView<SpyRoundEndDialog>::Update();
  // The countdown stands still while the dialog is not active in the tree. This check also
  // prevents a second Hide: from 0.01 with a frame of 0.02 the value becomes -0.01, the dialog
  // hides, and the next frame returns here.
  if (!sceneObject()->isActiveInTree() || _closesIn <= 0) return;
  _closesIn -= engine::Time::deltaTime();
  if (_closesIn <= 0) Hide();
}

std::string SpyGameEndDialog::TitleOf(Config::SpyGameEndState state) {
  const SpyGameEndDialogDataInfo& info = SpyEndInfoOf(SpyGameEndDialogView::_dataInfos, state);
  return SpyDialogText(info.titleLocalizedKey, info.titleDefaultText);
}

void SpyGameEndDialog::OnParameter(const SpyGameEndDialogParameters& parameters) {
  const char* name = Records::EnumName(parameters.gameEndState);
  _customStatRef = name ? name : "";
}

void SpyGameEndDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearDialogView::BindTemplateParts(parts);
  _players.Bind(parts);
}

void SpyGameEndDialogView::Fill(const SpyGameEndDialogParameters& parameters) {
  const SpyGameEndDialogDataInfo& info = SpyEndInfoOf(_dataInfos, parameters.gameEndState);
  _headerImage->SetSprite(info.headerSpriteRef);
  _titleText->SetText(SpyDialogText(info.titleLocalizedKey, info.titleDefaultText));
  _descriptionText->SetText(SpyDialogText(info.descriptionLocalizedKey, info.descriptionDefaultText));
  if (parameters.players.empty()) Logg::Log("SpyGameEndDialogView.SetupPlayers: players is null or empty");
  else _players.Show(parameters.players);
  _yourRewardAmountText->SetText("+" + std::to_string(parameters.rewardAmount));
  _closesIn = std::max(0, parameters.duration);
}

std::string SpyGameEndDialogView::title() const { return _titleText->text(); }
std::string SpyGameEndDialogView::description() const { return _descriptionText->text(); }
std::string SpyGameEndDialogView::reward() const { return _yourRewardAmountText->text(); }

void SpyGameEndDialogView::Update() {
  UI::AnimatedAppearDialogView<SpyGameEndDialog>::Update();
  if (!sceneObject()->isActiveInTree() || _closesIn <= 0) return;
  _closesIn -= engine::Time::deltaTime();
  if (_closesIn <= 0) Hide();
}

// ---- The ban

std::string SpyGameLimitDialog::TimeLeftText(int64_t seconds) {
  // A time already past counts as 0 and reads 0:00. Hours appear only when there are some: 3723
  // gives 1 hour, 62 % 60 = 2 minutes and 3 seconds, so 1:02:03, while 83 gives 1:23. The leading
  // unit is not padded.
  seconds = std::max<int64_t>(0, seconds);
  const int64_t h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
  auto two = [](int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  return h > 0 ? std::to_string(h) + ":" + two(m) + ":" + two(s) : std::to_string(m) + ":" + two(s);
}

void SpyGameLimitDialogView::Fill(const SpyGameLimitDialogParameters& parameters) {
  _unbanTime = parameters.unbanTime;
  _now = parameters.now;
  ShowTimeLeft();
}

// Counts seconds since the epoch, so unbanTime has to be on the same scale. A clock given in the
// parameters replaces the system's, and a system time before the epoch counts as 0 instead of
// wrapping to a huge unsigned number.
uint64_t SpyGameLimitDialogView::Now() const {
  if (_now) return _now();
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  return now > 0 ? static_cast<uint64_t>(now) : 0;
}

void SpyGameLimitDialogView::ShowTimeLeft() {
  // Subtracted as signed numbers: an unban at 1000 seen at 1005 gives -5, which the text clamps to
  // 0, where unsigned values would wrap round to a huge wait.
  const int64_t left = static_cast<int64_t>(_unbanTime) - static_cast<int64_t>(Now());
  _timer->SetText(SpyGameLimitDialog::TimeLeftText(left));
}

void SpyGameLimitDialogView::Update() {
  UI::AnimatedAppearDialogView<SpyGameLimitDialog>::Update();
  // An unban time of 0 means there is no wait to follow, either from the start or because the ban
  // has ended; the label then keeps its last text.
  if (!sceneObject()->isActiveInTree() || _unbanTime == 0) return;
  ShowTimeLeft();
  // The ban is over: nothing more to wait for.
  if (Now() >= _unbanTime) {
    // Cleared before Hide so that later frames, while the dialog is still in the tree, return
    // early and do not hide it again.
    _unbanTime = 0;
    Hide();
  }
}

void SpyGameLimitDialogView::OnOkButtonPressed() {
  UI::FrameworkStatistics::Send("click_button", "OkButton", "");
  Hide();
}

std::string SpyGameLimitDialogView::timerShown() const { return _timer->text(); }

// ---- The friend's full room

engine::Routine SpyGameNotFoundDialog::OnShowWith(UI::ProgressStatePtr state, const UI::NoParameter* given) {
  // Set before the base class shows the dialog, so the button has its handler from the start, and
  // set on each show because a press uses it up. The handler holds the model weakly, so the view
  // does not keep it alive.
  if (auto* view = _view()) {
    std::weak_ptr<IDialogViewModel> self = weak_from_this();
    view->SetPlayHandler([self] {
      if (auto model = std::dynamic_pointer_cast<SpyGameNotFoundDialog>(self.lock())) model->OnPlayPressed();
    });
  }
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

void SpyGameNotFoundDialog::OnPlayPressed() {
  UI::FrameworkStatistics::Send("click_button", "PlayAnotherButton", "");
  if (UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr) ui->OpenSpyRoomScreen({}, "SpyGameNotFoundDialog", "");
  if (auto* view = _view()) view->Close();
}

void SpyGameNotFoundDialogView::OnPlayButtonPressed() {
  // The handler goes with the first press: a double tap opens one room.
  auto play = std::move(_onPlayPressed);
  // A moved-from std::function is valid but its state is unspecified, so it is cleared by hand.
  // The call goes through the local after that, as the handler closes this very view.
  _onPlayPressed = nullptr;
  if (play) play();
}

// ---- The rules

void SpyGameFaqDialog::ActivateCategory(int index) {
  // An index outside the list is logged and changes neither the current index nor the view. With
  // an empty list even index 0 ends here.
  const auto& data = _faqData;
  if (index < 0 || static_cast<size_t>(index) >= data.size()) {
    Logg::LogError("[SpyGameFaqDialog] category is null for index " + std::to_string(index));
    return;
  }
  _currentCategoryIndex = index;
  if (auto* view = _view()) view->ShowCategory(data[static_cast<size_t>(index)], index);
}

void SpyGameFaqDialog::OnCategoryPressed(int index) {
  UI::FrameworkStatistics::Send("click_button", "Category", std::to_string(index));
  ActivateCategory(index);
}

void SpyGameFaqDialog::OnNextPressed() {
  UI::FrameworkStatistics::Send("click_button", "Next", std::to_string(_currentCategoryIndex));
  // With 3 categories, index 1 goes on to 2, while at index 2 the sum 3 is no longer below the
  // size and the flow ends. Adding 1 to the index, not taking 1 from the size, keeps an empty list
  // from wrapping round.
  if (static_cast<size_t>(_currentCategoryIndex) + 1 < _faqData.size()) {
    ActivateCategory(_currentCategoryIndex + 1);
    return;
  }
  // The end of the flow: the rules are seen, the caller goes on.
  if (!engine::Preferences::HasKey(seenKey)) {
    engine::Preferences::SetInt(seenKey, 1);
    engine::Preferences::Save();
  }
  // Called through a local copy, so the function lives on through the call even if the call
  // replaces the member. It runs before the view hides.
  if (auto completed = _onCompleted) completed();
  if (auto* view = _view()) view->Hide();
}

void SpyGameFaqDialogView::Fill(const SpyGameFaqDialogParameters& parameters) {
  // Two layouts share this view. Browsing shows the category buttons and the close button; the
  // guided flow shows the next button in their place.
  const bool browse = parameters.isMultiButton;
  _nextButtonContainer->SetActive(!browse);
  _flowButtonsContainer->SetActive(browse);
  if (_closeButton) _closeButton->sceneObject()->SetActive(browse);
  engine::TemplateParts parts(sceneObject());
  const int count = static_cast<int>(parameters.faqData.size());
  if (browse && count > kCategoryButtons)
    Logg::LogWarning("[SpyGameFaqDialog] " + std::to_string(count - kCategoryButtons) + " rules categories have no button");
  // Goes over the button slots, not over the categories, so that slots beyond the count are
  // switched off too.
  for (int i = 0; i < kCategoryButtons; ++i) {
    auto* button = parts.Find<engine::Button>("_category" + std::to_string(i) + "Button");
    auto* label = parts.Find<engine::Text>("_category" + std::to_string(i) + "Text");
    if (!button) continue;
    button->sceneObject()->SetActive(browse && i < count);
    if (label && i < count)
      label->SetText(SpyDialogText(parameters.faqData[static_cast<size_t>(i)].buttonText, "button_" + std::to_string(i)));
    // Listeners are added on the first fill only. A later fill would otherwise add another to each
    // button, and one press would count and switch twice.
    if (!_categoryButtonsBound)
      button->onClick.AddListener([this, i] {
        if (auto* model = _model()) model->OnCategoryPressed(i);
      });
  }
  _categoryButtonsBound = true;
  // Starts at the first category on each fill. ActivateCategory reads the model's own list, so
  // that has to be set before Fill runs.
  if (auto* model = _model()) model->ActivateCategory(0);
}

void SpyGameFaqDialogView::ShowCategory(const Config::SpyFaqCategory& category, int index) {
  _titleText->SetText(SpyDialogText(category.title, "Title"));
  _descriptionText->SetText(SpyDialogText(category.description, "Description"));
  engine::TemplateParts parts(sceneObject());
  // Visits each slot, so that the mark of the earlier category goes off as the new one comes on.
  for (int i = 0; i < kCategoryButtons; ++i)
    if (engine::SceneObject* mark = parts.FindObject("_category" + std::to_string(i) + "Selected")) mark->SetActive(i == index);
}

void SpyGameFaqDialogView::OnNextPressed() {
  if (auto* model = _model()) model->OnNextPressed();
}

std::string SpyGameFaqDialogView::titleShown() const { return _titleText->text(); }
std::string SpyGameFaqDialogView::descriptionShown() const { return _descriptionText->text(); }

namespace {
// The second name contains a tag, which shows whether names are drawn as plain text. Both players
// are killed spies, so their slots carry the cross, and ids 2 and 5 appear as the numbers 3 and 6.
std::vector<Config::SpySlotInfo> SpyDialogSamplePlayers() {
  auto card = [](uint64_t id, const char* name) {
    auto p = std::make_shared<ShortProfile>();
    p->userId = id;
    p->firstName = name;
    return Config::SpySlotInfo(static_cast<int32_t>(id), id, p, Config::SpyUserOnlineStatus::Voting, Config::SpyUserGameStatus::Killed,
                               Config::SpyPlayerRole::Spy);
  };
  return {card(2, "Vera"), card(5, "Oleg <b>")};
}
}  // namespace

VORL_GALLERY_SAMPLE(SpyAnswerDialog, "default", [] {
  return std::any(SpyAnswerDialogParameters{"Lighthouse", 30, [](const std::string&, auto done, auto) { done(); }});
})
VORL_GALLERY_SAMPLE(SpyRoundEndDialog, "draw", [] {
  return std::any(SpyRoundEndDialogParameters{Config::SpyRoundEndState::Draw, 2, SpyDialogSamplePlayers(), 2});
})
VORL_GALLERY_SAMPLE(SpyGameNotFoundDialog, "default", [] { return std::any(); })
VORL_GALLERY_SAMPLE(SpyGameLimitDialog, "default", [] { return std::any(SpyGameLimitDialogParameters{1000 + 3723, [] { return uint64_t{1000}; }}); })
VORL_GALLERY_SAMPLE(SpyGameFaqDialog, "rules", [] {
  // The categories carry keys; a player's table holds their texts from the translations answer.
  LocalizationData::instance().LoadStrings(
      {{"ostrel_spy_faq_roles_button", "Roles"},
       {"ostrel_spy_faq_roles_title", "Who is who"},
       {"ostrel_spy_faq_roles_description", "Everyone knows the place except the spies. Ask and answer so that they cannot guess it."},
       {"ostrel_spy_faq_vote_button", "Voting"},
       {"ostrel_spy_faq_vote_title", "Find the spy"},
       {"ostrel_spy_faq_vote_description", "Vote for the player you suspect. The civilians win when every spy is found."}});
  return std::any(SpyGameFaqDialogParameters{true,
                                             {{"ostrel_spy_faq_roles_title", "ostrel_spy_faq_roles_description", "ostrel_spy_faq_roles_button", ""},
                                              {"ostrel_spy_faq_vote_title", "ostrel_spy_faq_vote_description", "ostrel_spy_faq_vote_button", ""}},
                                             {}});
})
VORL_GALLERY_SAMPLE(SpyGameEndDialog, "default", [] {
  return std::any(SpyGameEndDialogParameters{Config::SpyGameEndState::FreemanWin, SpyDialogSamplePlayers(), 40, 2});
})

}  // namespace Vorl::FeatureDialogs
