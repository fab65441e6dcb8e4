#include "dialogs/social/DatingSimChangeDialogs.h"

#include "dialogs/social/ChangePhotoDialog.h"
#include "dialogs/social/GeneratedAvatarDialog.h"

#include "analytics/Statistic.h"
#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/DatingRoutesConfigRecords.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Markup.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/OwnProfileModulesRecords.h"
#include "net/records/Profile.h"
#include "ui/dialogs/account/ProfileDialogs.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/framework/SettingsErrorType.h"
#include "ui/widgets/lists/ValidateInfoPanel.h"
#include "ui/widgets/player/PlayerAvatar.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(DatingSimChangeNameDialog, "DatingSimChangeNameDlg", DatingSimChangeNameDialogView)
VORL_GALLERY_SAMPLE(DatingSimChangeNameDialog, "default", [] { return std::any(DatingSimChangeDialogsParameters{true}); })
VORL_DIALOG_RESOURCE(DatingSimChangeAgeDialog, "DatingSimChangeAgeDlg", DatingSimChangeAgeDialogView)
VORL_GALLERY_SAMPLE(DatingSimChangeAgeDialog, "default", [] { return std::any(DatingSimChangeDialogsParameters{true}); })
VORL_DIALOG_RESOURCE(DatingSimChangePhotoDialog, "DatingSimChangePhotoDlg", DatingSimChangePhotoDialogView)
VORL_GALLERY_SAMPLE(DatingSimChangePhotoDialog, "default", [] { return std::any(DatingSimChangeDialogsParameters{true}); })

namespace {

bool DatingSimForWoman() {
  auto record = GameConfig::hasInstance() ? GameConfig::instance()->datingRoutesConfig() : nullptr;
  return record && record->isForWoman;
}

void DatingSimShowError(UI::SettingsErrorType kind) {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowAccordingError(static_cast<int32_t>(kind));
}

// The opener's title over the character's line, or the line.
void DatingSimShowTitle(engine::Text* title, engine::Text* description, const std::string& titleText, const std::string& line) {
  const bool titled = !titleText.empty();
  if (description) description->sceneObject()->SetActive(!titled);
  if (titled && title) title->SetText(titleText);
  if (!titled && description) description->SetText(line);
}

// Reloads the own record; false when it failed.
engine::Routine DatingSimReload(std::shared_ptr<bool> reloaded) {
  auto state = std::make_shared<Merovint::Utils::ProgressState>();
  co_await UI::Dialogs::ReloadUser(state);
  *reloaded = !state->isFailed();
}

}  // namespace

std::string DatingSimCharacterLine(const char* key, const char* forWomanKey, const char* text, const char* forWomanText) {
  const bool forWoman = DatingSimForWoman();
  return LocalizationData::instance().GetString(forWoman ? forWomanKey : key, forWoman ? forWomanText : text);
}

void DatingSimSceneReport::Take(const DatingSimChangeDialogsParameters& parameters, InternalLinkType type) {
  _parameters = parameters;
  _type = type;
  _isSceneCompleted = false;
}

void DatingSimSceneReport::DatingRoutesSceneComplete() {
  if (_isSceneCompleted) return;
  _isSceneCompleted = true;
  if (_parameters.onSceneCompleted) _parameters.onSceneCompleted(_type);
}

void DatingSimSceneReport::ReportHidden() {
  if (!_isSceneCompleted && _parameters.onHideUncompleted) _parameters.onHideUncompleted(_type);
}

// ---- The name

engine::Routine DatingSimChangeNameDialog::OnShow(UI::ProgressStatePtr state, std::any parameter) {
  const auto* given = std::any_cast<DatingSimChangeDialogsParameters>(&parameter);
  _report.Take(given ? *given : DatingSimChangeDialogsParameters{}, InternalLinkType::DatingSimChangeNameDialog);
  co_await ADialogWithStatistics::OnShow(std::move(state), std::move(parameter));
  if (auto* view = _view()) view->Initialize(_report.parameters().titleText);
}

engine::Routine DatingSimChangeNameDialog::SendName(UI::ProgressStatePtr state, std::string name) {
  auto keep = shared_from_this();
  if (IsOwnFirstName(name)) {
    SceneComplete();
    if (auto* view = _view()) view->Hide();
    state->Complete();
    co_return;
  }
  auto outcome = std::make_shared<NameSaveOutcome>();
  co_await SendNameChange(std::move(name), outcome);
  if (*outcome != NameSaveOutcome::accepted) {
    DatingSimShowError(*outcome == NameSaveOutcome::moderation ? UI::SettingsErrorType::moderationName : UI::SettingsErrorType::other);
    state->OnFailed("name not saved");
    co_return;
  }
  // The server took the name: the scene is done even when the reload of the record fails.
  auto reloaded = std::make_shared<bool>(false);
  co_await DatingSimReload(reloaded);
  if (*reloaded) Statistic::Send("dating_sim_name_changed");
  SceneComplete();
  if (auto* view = _view()) view->Hide();
  state->Complete();
}

void DatingSimChangeNameDialogView::OnInitialized() {
  _nameInputField->onEndEdit.AddListener([this](const std::string& text) { OnNameInputEndEditing(text); });
}

void DatingSimChangeNameDialogView::Initialize(const std::string& titleText) {
  _form.Bind(_nameInputField, _saveButton, _validateInfo);
  _form.Initialize(OwnFirstName());
  DatingSimShowTitle(_titleText, _descriptionText, titleText,
                     DatingSimCharacterLine("ostrel_dating_sim_change_name_description", "ostrel_dating_sim_change_name_description_for_woman",
                                            "Help Mira remember your name", "Help Theo remember your name"));
}

void DatingSimChangeNameDialogView::OnShow() {
  AnimatedAppearDialogView::OnShow();
  StartCoroutine(FillLater());
}

engine::Routine DatingSimChangeNameDialogView::FillLater() {
  co_await engine::WaitSeconds(animationDelay);
  _form.FillAndFocus();
}

void DatingSimChangeNameDialogView::OnSavePressed() {
  auto* dialog = _model();
  if (!dialog || _form.name().empty()) return;
  StartRequest(_saveButton, [dialog, name = _form.name()](UI::ProgressStatePtr state) { return dialog->SendName(state, name); });
}

// ---- The age

engine::Routine DatingSimChangeAgeDialog::OnShow(UI::ProgressStatePtr state, std::any parameter) {
  const auto* given = std::any_cast<DatingSimChangeDialogsParameters>(&parameter);
  _report.Take(given ? *given : DatingSimChangeDialogsParameters{}, InternalLinkType::DatingSimChangeAgeDialog);
  co_await ADialogWithStatistics::OnShow(std::move(state), std::move(parameter));
  if (auto* view = _view()) view->Initialize(_report.parameters().titleText);
}

engine::Routine DatingSimChangeAgeDialog::SendAge(UI::ProgressStatePtr state, int64_t birthdayTimestamp, bool isHide, int32_t age) {
  auto keep = shared_from_this();
  auto sent = std::make_shared<Merovint::Utils::ProgressState>();
  co_await SendAgeChange(sent, birthdayTimestamp, isHide, age, "DatingSimChangeAgeDialog");
  if (sent->isFailed()) {
    if (auto* view = _view()) view->ShowSaveError(sent->error());
    state->OnFailed(sent->error());
    co_return;
  }
  Statistic::Send("dating_sim_age_to_change_saved", std::to_string(age), isHide ? "hided" : "not_hided");
  auto reloaded = std::make_shared<bool>(false);
  co_await DatingSimReload(reloaded);
  SceneComplete();
  if (auto* view = _view()) view->Hide();
  state->Complete();
}

void DatingSimChangeAgeDialogView::OnInitialized() {
  _inputField->onEndEdit.AddListener([this](const std::string& text) { OnInputFieldChangeEnd(text); });
}

void DatingSimChangeAgeDialogView::Initialize(const std::string& titleText) {
  _form.Bind(_inputField, _saveButton, _validateInfo, _hideAgeToggle);
  _form.Initialize();
  DatingSimShowTitle(_titleText, _descriptionText, titleText,
                     DatingSimCharacterLine("ostrel_dating_sim_change_age_description", "ostrel_dating_sim_change_age_description_for_woman",
                                            "Tell Mira how old are you", "Tell Theo how old are you"));
}

void DatingSimChangeAgeDialogView::OnShow() {
  AnimatedAppearDialogView::OnShow();
  StartCoroutine(FocusLater());
}

engine::Routine DatingSimChangeAgeDialogView::FocusLater() {
  co_await engine::WaitSeconds(animationDelay);
  InitInputField();
}

void DatingSimChangeAgeDialogView::OnSavePressed() {
  auto* dialog = _model();
  if (!dialog || !_form.valid()) return;
  StartRequest(_saveButton, [dialog, birthday = _form.birthday(), hidden = _form.hidden(), age = _form.age()](UI::ProgressStatePtr state) {
    return dialog->SendAge(state, birthday, hidden, age);
  });
}

// ---- The photo

engine::Routine DatingSimChangePhotoDialog::OnShow(UI::ProgressStatePtr state, std::any parameter) {
  const auto* given = std::any_cast<DatingSimChangeDialogsParameters>(&parameter);
  _report.Take(given ? *given : DatingSimChangeDialogsParameters{}, InternalLinkType::DatingSimChangePhotoDialog);
  co_await ADialogWithStatistics::OnShow(std::move(state), std::move(parameter));
  if (auto* view = _view()) view->Initialize(_report.parameters());
}

void DatingSimChangePhotoDialog::OnHide() {
  // On the way to the avatars the scene is not over yet.
  if (!_avatarPending) _report.ReportHidden();
  ADialogWithStatistics::OnHide();
}

std::string DatingSimChangePhotoDialog::GetContentKey() const {
  const std::string& key = _report.parameters().dialogContentKey;
  return key.empty() ? DatingSimChangeContentDialogType::DEFAULT_CONTENT_KEY : key;
}

void DatingSimChangePhotoDialog::SelectGenAvatar() {
  if (!UI::Openers::hasInstance()) return;
  std::weak_ptr<UI::IDialogViewModel> self = weak_from_this();
  GeneratedAvatarDialog::ShowParams showParams;
  showParams.doneCallback = [self](bool isDefault) {
    if (auto dialog = std::dynamic_pointer_cast<DatingSimChangePhotoDialog>(self.lock())) dialog->OnAvatarSelected(isDefault);
  };
  showParams.cancelCallback = [self] {
    if (auto dialog = std::dynamic_pointer_cast<DatingSimChangePhotoDialog>(self.lock())) {
      dialog->_avatarPending = false;
      dialog->_report.ReportHidden();
    }
  };
  showParams.isSaveSelectedOnCancel = true;
  _avatarPending = true;
  UI::Openers::instance()->ShowDialogImmediately<GeneratedAvatarDialog>(std::move(showParams), false, false);
  if (auto* view = _view()) view->Hide();
}

void DatingSimChangePhotoDialog::OnAvatarSelected(bool isDefault) {
  (void)isDefault;
  _avatarPending = false;
  SceneComplete();
}

void DatingSimChangePhotoDialog::Save() {
  SceneComplete();
  if (auto* view = _view()) view->Hide();
}

engine::Routine DatingSimChangePhotoDialog::SetDefaultPhoto(UI::ProgressStatePtr state) {
  auto keep = shared_from_this();
  auto answer = std::make_shared<Network::ResponseState<Network::MeDefaultPhotoResponse>>();
  if (auto* backend = UI::Dialogs::Backend())
    co_await backend->SendServerRequestAsync<Network::MeDefaultPhotoRequest, Network::MeDefaultPhotoResponse>(answer, Network::MeDefaultPhotoRequest{});
  else answer->OnFailed("no backend connection");
  // A refused standard picture is no photo: the dialog stays and says so.
  if (answer->isFailed() || !answer->result() || !answer->result()->error.empty()) {
    Logg::LogError("[DatingSimChangePhotoDialog] the standard picture was not set");
    DatingSimShowError(UI::SettingsErrorType::other);
    state->OnFailed("default photo refused");
    co_return;
  }
  auto reloaded = std::make_shared<bool>(false);
  co_await DatingSimReload(reloaded);
  Save();
  state->Complete();
}

void DatingSimChangePhotoDialogView::Initialize(const DatingSimChangeDialogsParameters& parameters) {
  const auto* stats = engine::Scene::FindFirstOfType<PlayerStats>(true);
  const bool hasOwnPhoto = stats && stats->sharedProfile() && !stats->profile().isPlayerWithDefaultPhoto;
  // The photo the profile has may stay; without one the standard picture is the way on.
  _saveButton->sceneObject()->SetActive(hasOwnPhoto);
  _addPhotoIcon->SetActive(!hasOwnPhoto);
  if (_ownPhoto) {
    _ownPhoto->sceneObject()->SetActive(hasOwnPhoto);
    if (hasOwnPhoto) _ownPhoto->LoadAvatar(stats->profile().photo, false);
  }
  _selectAvatarButton->sceneObject()->SetActive(!parameters.isHideSkipButton);
  _selectAvatarButtonText->SetText(
      LocalizationData::instance().GetString(ChangePhotoDialog::isGenAvatarsEnabled() ? CREATE_AVATAR_KEY : BUTTON_SKIP_KEY, "Skip"));
  if (!parameters.titleText.empty()) {
    _descriptionText->sceneObject()->SetActive(false);
    _titleText->SetText(parameters.titleText);
    return;
  }
  _descriptionText->sceneObject()->SetActive(true);
  const std::string title = LocalizationData::instance().GetString("ostrel_dating_sim_change_photo_title", "{name}, I'm really looking forward to your photo :-).");
  _titleText->SetMarkup(engine::Markup::Format(title, {{"{name}", OwnFirstName()}}));
  _descriptionText->SetText(DatingSimCharacterLine("ostrel_dating_sim_change_photo_description",
                                                   "ostrel_dating_sim_change_photo_description_for_woman", "Please Mira by sending her a photo",
                                                   "Please Theo by sending him a photo"));
}

void DatingSimChangePhotoDialogView::OnSavePressed() {
  RunOnce(_saveButton, [this] {
    if (auto* dialog = _model()) dialog->Save();
  });
}

void DatingSimChangePhotoDialogView::SelectStandardAvatarPressed() {
  auto* dialog = _model();
  if (!dialog) return;
  if (ChangePhotoDialog::isGenAvatarsEnabled()) {
    RunOnce(_selectAvatarButton, [dialog] { dialog->SelectGenAvatar(); });
    return;
  }
  StartRequest(_selectAvatarButton, [dialog](UI::ProgressStatePtr state) { return dialog->SetDefaultPhoto(state); });
}

}  // namespace Vorl::FeatureDialogs
