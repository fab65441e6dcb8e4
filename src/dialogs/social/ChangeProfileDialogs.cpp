/*
 * Runs the name and age dialogs from their showing to an accepted save. Showing copies the
 * opener's callbacks into the dialog, and the content binds its parts to a form and focuses the
 * field after a short delay. A save press goes from the content through the view's StartRequest to
 * SendName or SendAge, which waits for the server. Acceptance sets _saved, runs the callbacks and
 * hides the view; a refusal fails the progress state and leaves the dialog open. _saved also
 * decides whether a hide click tells the opener that the player gave up.
 */
#include "dialogs/social/ChangeProfileDialogs.h"

#include "analytics/Statistic.h"
#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/GameConfig.h"
#include "dialogs/shop/ContentVariations.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/DatingRecords.h"
#include "net/records/SaveTheGirlRecords.h"
#include "net/records/VoiceRoomRecords.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/framework/SettingsErrorType.h"
#include "ui/widgets/lists/ValidateInfoPanel.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(ChangeNameDialog, "ChangeNameDlg", ChangeNameDialogView)
VORL_GALLERY_SAMPLE(ChangeNameDialog, "default", [] { return std::any(ChangeNameDialogParameters{}); })
VORL_DIALOG_RESOURCE(ChangeAgeDialog, "ChangeAgeDlg", ChangeAgeDialogView)
VORL_GALLERY_SAMPLE(ChangeAgeDialog, "default", [] { return std::any(ChangeAgeDialogParameters{}); })

namespace {

// The lambda runs during static initialization, so both contents are registered by name before any
// dialog is built. Nobody reads the bool, hence maybe_unused.
[[maybe_unused]] const bool kProfileChangeContentsRegistered = [] {
  engine::ComponentRegistry::Register<ChangeNameDialogContent>("ChangeNameDialogContent");
  engine::ComponentRegistry::Register<ChangeAgeDialogContent>("ChangeAgeDialogContent");
  return true;
}();

// The list holds the four keys that ProfileChangeContentKey can return; a key added there needs an
// entry here as well.
std::vector<UI::DialogContentNote> ProfileChangeVariations(engine::SceneObject* root) {
  return ContentVariationsOf(root, {"datingApp", "saveTheGirl", "voiceGame", "default"});
}

void ProfileChangeShowGeneralError() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowAccordingError(static_cast<int32_t>(UI::SettingsErrorType::other));
}

// The age's save from its content: a refusal shows the server's text under the field.
engine::Routine ProfileChangeSaveAge(ChangeAgeDialog* dialog, engine::Weak<ChangeAgeDialogContent> content, UI::ProgressStatePtr state,
                                     int64_t birthday, bool hidden, int32_t age) {
  // A state of its own lets the refusal be shown under the field before the caller's `state` is
  // failed.
  auto sent = std::make_shared<Merovint::Utils::ProgressState>();
  co_await dialog->SendAge(sent, birthday, hidden, age);
  if (!sent->isFailed()) {
    state->Complete();
    co_return;
  }
  // The content may have been destroyed during the wait; then only `state` carries the error.
  if (auto* shown = content.get()) shown->ShowSaveError(sent->error());
  state->OnFailed(sent->error());
}

}  // namespace

// The first match wins: with both the dating app and the voice game enabled the key is
// "datingApp". The second and third checks also ask for a config record, so an enabled module
// without one falls through to the next check.
std::string ProfileChangeContentKey() {
  if (GameConfig::ModuleEnabled<Config::DatingAppModuleConfig>()) return "datingApp";
  if (GameConfig::ModuleEnabled<Config::SaveTheGirlConfig>() && GameConfig::ModuleConfig<Config::SaveTheGirlConfig>()) return "saveTheGirl";
  if (GameConfig::ModuleEnabled<Config::VoiceGameConfig>() && GameConfig::ModuleConfig<Config::VoiceGameConfig>()) return "voiceGame";
  return "default";
}

// ---- The name

engine::Routine ChangeNameDialog::OnShowWith(UI::ProgressStatePtr state, const ChangeNameDialogParameters* given) {
  if (given) {
    _tutorialCb = given->tutorialCb;
    _updateUserInfo = given->updateUserInfo;
    _onClosed = given->onClosed;
  }
  // _saved belongs to one showing and starts anew, while _isOpened is static and stays set for the
  // run. It is set before the first wait, so CanShow is false as soon as the showing begins.
  _saved = false;
  _isOpened = true;
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

void ChangeNameDialog::OnHideClick() {
  // Closed by the player before its save: the opener stops waiting.
  if (!_saved && _onClosed) _onClosed();
  AMultiDialogWithStatistics::OnHideClick();
}

engine::Routine ChangeNameDialog::SendName(UI::ProgressStatePtr state, std::string name) {
  // Holds the dialog alive across the wait, since its members are used after the routine resumes.
  auto keep = shared_from_this();
  auto outcome = std::make_shared<NameSaveOutcome>();
  co_await SendNameChange(std::move(name), outcome);
  switch (*outcome) {
    case NameSaveOutcome::accepted: {
      // Set before the callbacks and Hide, so a hide click that follows doesn't report an unsaved
      // close.
      _saved = true;
      // Copies: the callbacks may show this dialog again, which takes new ones.
      const auto updateUserInfo = _updateUserInfo;
      const auto tutorialCb = _tutorialCb;
      if (updateUserInfo) updateUserInfo();
      if (tutorialCb) tutorialCb->Continue();
      if (auto* view = _view()) view->Hide();
      state->Complete();
      co_return;
    }
    // Only a moderation refusal has its own message; the two cases below share the general one.
    case NameSaveOutcome::moderation:
      if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowAccordingError(static_cast<int32_t>(UI::SettingsErrorType::moderationName));
      break;
    case NameSaveOutcome::failed:
    case NameSaveOutcome::refused: ProfileChangeShowGeneralError(); break;
  }
  // The dialog stays for another try: the save button takes presses again.
  state->OnFailed("name not saved");
}

// The base binds first; then the contents are looked up in the finished object tree.
void ChangeNameDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearMultiDialogView::BindTemplateParts(parts);
  variations = ProfileChangeVariations(sceneObject());
}

std::string ChangeNameDialogView::GetContentKey() const {
  const ChangeNameDialog* shown = _model();
  return shown ? shown->GetContentKey() : std::string("default");
}

// The parts have to be bound first, because the form takes pointers to them. The listeners come
// after the form's first fill, so text written by that fill doesn't reach them.
void ChangeNameDialogContent::Initialize(const UI::ADialogContentParams*) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _form.Bind(_nameInputField, _saveButton, _validateInfo);
  _form.Initialize(OwnFirstName());
  _nameInputField->onValueChanged.AddListener([this](const std::string& text) { _form.OnValueChanged(text); });
  _nameInputField->onEndEdit.AddListener([this](const std::string& text) { OnNameInputEndEditing(text); });
  StartRoutine(FocusLater());
}

engine::Routine ChangeNameDialogContent::FocusLater() {
  co_await engine::WaitSeconds(animationDelay);
  _form.FillAndFocus();
}

void ChangeNameDialogContent::OnNameInputEndEditing(const std::string& text) { _form.OnEndEditing(text); }

void ChangeNameDialogContent::OnSavePressed() {
  auto* view = _view();
  auto* dialog = dynamic_cast<ChangeNameDialog*>(_model());
  if (!view || !dialog || _form.name().empty()) return;
  // The name is copied at the press, so typing during the request doesn't change what is sent.
  view->StartRequest(_saveButton, [dialog, name = _form.name()](UI::ProgressStatePtr state) { return dialog->SendName(state, name); });
}

// ---- The age

engine::Routine ChangeAgeDialog::OnShowWith(UI::ProgressStatePtr state, const ChangeAgeDialogParameters* given) {
  if (given) {
    _tutorialCb = given->tutorialCb;
    _sendStepStatistic = given->sendStepStatistic;
    _updateUserInfo = given->updateUserInfo;
    _onClosed = given->onClosed;
  }
  _saved = false;
  isOpened = true;
  co_await ADialogWith::OnShowWith(std::move(state), given);
  // Sent after the base has finished showing, and through the callback just taken from the record.
  SendStepStatistic(TutorialStep::Step_5_5_Change_age_1);
}

void ChangeAgeDialog::OnHideClick() {
  if (!_saved && _onClosed) _onClosed();
  AMultiDialogWithStatistics::OnHideClick();
}

// An opener that gave no callback gets no steps, so callers needn't check. Step 1 is sent on show,
// 2 when editing ends, 3 after an accepted save.
void ChangeAgeDialog::SendStepStatistic(TutorialStep step) const {
  if (_sendStepStatistic) _sendStepStatistic(step);
}

engine::Routine ChangeAgeDialog::SendAge(UI::ProgressStatePtr state, int64_t birthdayTimestamp, bool isHide, int32_t age) {
  auto keep = shared_from_this();
  auto sent = std::make_shared<Merovint::Utils::ProgressState>();
  // The request reports into a separate state, so the error can be logged before it is passed on.
  co_await SendAgeChange(sent, birthdayTimestamp, isHide, age);
  if (sent->isFailed()) {
    Logg::LogError("[ChangeAgeDialog] SendAge request failed, error: " + sent->error() + "!");
    state->OnFailed(sent->error());
    co_return;
  }
  // Set ahead of the callbacks for the same reason as in SendName; the copies below likewise guard
  // against a new showing that replaces the members.
  _saved = true;
  const auto updateUserInfo = _updateUserInfo;
  const auto tutorialCb = _tutorialCb;
  if (updateUserInfo) updateUserInfo();
  if (tutorialCb) tutorialCb->Continue();
  // An age of 25 with the toggle on is sent as "25" and "hided". These texts are statistics
  // values, so their spelling should stay.
  Statistic::Send("age_to_change_saved", std::to_string(age), isHide ? "hided" : "not_hided");
  SendStepStatistic(TutorialStep::Step_5_5_Change_age_3);
  if (auto* view = _view()) view->Hide();
  state->Complete();
}

void ChangeAgeDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearMultiDialogView::BindTemplateParts(parts);
  variations = ProfileChangeVariations(sceneObject());
}

std::string ChangeAgeDialogView::GetContentKey() const {
  const ChangeAgeDialog* shown = _model();
  return shown ? shown->GetContentKey() : std::string("default");
}

// Follows the same order as the name content. The toggle is an optional part, so the form may be
// bound with a null one.
void ChangeAgeDialogContent::Initialize(const UI::ADialogContentParams*) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _form.Bind(_inputField, _saveButton, _validateInfo, _hideAgeToggle);
  _form.Initialize();
  if (_helloText) _helloText->SetText(LocalizationData::instance().GetString(_localeKey, _defaultLocale));
  _inputField->onValueChanged.AddListener([this](const std::string& text) { _form.OnValueChanged(text); });
  _inputField->onEndEdit.AddListener([this](const std::string& text) { OnInputFieldChangeEnd(text); });
  StartRoutine(FocusLater());
}

engine::Routine ChangeAgeDialogContent::FocusLater() {
  co_await engine::WaitSeconds(ANIMATION_DELAY);
  _form.Focus();
}

void ChangeAgeDialogContent::OnInputFieldChangeEnd(const std::string& text) {
  _form.OnEndEditing(text);
  // Sent each time editing ends, valid entry or not, so one showing can send this step more than
  // once.
  if (auto* dialog = dynamic_cast<ChangeAgeDialog*>(_model())) dialog->SendStepStatistic(TutorialStep::Step_5_5_Change_age_2);
}

void ChangeAgeDialogContent::OnSavePressed() {
  auto* view = _view();
  auto* dialog = dynamic_cast<ChangeAgeDialog*>(_model());
  if (!view || !dialog || !_form.valid()) return;
  // Birthday, hidden flag and age are read at the press. The content goes along as a weak
  // reference, because it may be gone when the server answers.
  view->StartRequest(_saveButton, [dialog, self = weak<ChangeAgeDialogContent>(), birthday = _form.birthday(), hidden = _form.hidden(),
                                   age = _form.age()](UI::ProgressStatePtr state) {
    return ProfileChangeSaveAge(dialog, self, std::move(state), birthday, hidden, age);
  });
}

}  // namespace Vorl::FeatureDialogs
