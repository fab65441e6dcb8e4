/*
 * Asks the player for a name, an age or a photo and tells the scene that opened the dialog when
 * the step is done. Name and age share one path: the view's form checks the input, the model sends
 * it, reloads the own record, completes the scene and hides the view. The photo dialog draws
 * through a content object inside its view and keeps its callbacks in a DatingSimSceneReport,
 * which also tells of a close without completion. Its upload and avatar reload run on the shared
 * host and hold the dialog weakly, as they may outlast it.
 */
#include "dialogs/social/DatingSimChangeDialogs.h"

#include "dialogs/shop/ContentVariations.h"
#include "dialogs/social/ChangePhotoDialog.h"
#include "dialogs/social/GeneratedAvatarDialog.h"

#include "analytics/Statistic.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/utils/images/PhotoUtils.h"
#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/BuildConfig.h"
#include "data/config/DatingRoutesConfigRecords.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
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
#include "ui/widgets/lists/HintWithText.h"
#include "ui/widgets/lists/ValidateInfoPanel.h"
#include "ui/widgets/player/PlayerAvatar.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(DatingSimChangeNameDialog, "DatingSimChangeNameDlg", DatingSimChangeNameDialogView)
VORL_GALLERY_SAMPLE(DatingSimChangeNameDialog, "default", [] { return std::any(DatingSimChangeDialogsParameters{true}); })
VORL_DIALOG_RESOURCE(DatingSimChangeAgeDialog, "DatingSimChangeAgeDlg", DatingSimChangeAgeDialogView)
VORL_GALLERY_SAMPLE(DatingSimChangeAgeDialog, "default", [] { return std::any(DatingSimChangeDialogsParameters{true}); })
VORL_DIALOG_RESOURCE(DatingSimChangePhotoDialog, "DatingSimChangePhotoDlg", DatingSimChangePhotoDialogView)
// The player has given a name by the photo's step, and has no photo yet: the title greets them
// by their name.
VORL_GALLERY_SAMPLE(DatingSimChangePhotoDialog, "default", [] {
  auto* player = engine::Scene::FindFirstOfType<PlayerStats>(true);
  // The sample needs a player to greet, so one is made when the scene has none.
  if (!player) player = engine::SceneObject::Create("GalleryPlayer")->MakeComponent<PlayerStats>();
  player->profile().firstName = "Alex";
  player->profile().isPlayerWithDefaultPhoto = true;
  return std::any(DatingSimChangeDialogsParameters{true});
})

namespace {

// No config counts as not for a woman, so the texts then speak of Mira.
bool DatingSimForWoman() {
  auto record = GameConfig::hasInstance() ? GameConfig::instance()->datingRoutesConfig() : nullptr;
  return record && record->isForWoman;
}

// Without openers the error is not shown, and the caller goes on as usual.
void DatingSimShowError(UI::SettingsErrorType kind) {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowAccordingError(static_cast<int32_t>(kind));
}

// The opener's title over the character's line, or the line.
void DatingSimShowTitle(engine::Text* title, engine::Text* description, const std::string& titleText, const std::string& line) {
  // A given title hides the line; an empty one brings the line back and leaves the title's text
  // untouched. The line is switched on again explicitly because an earlier showing may have hidden
  // it.
  const bool titled = !titleText.empty();
  if (description) description->sceneObject()->SetActive(!titled);
  if (titled && title) title->SetText(titleText);
  if (!titled && description) description->SetText(line);
}

// Null when the dialog is gone, is of another type or has no view. The routines and callbacks
// below ask anew each time they touch the view, because a pointer kept over a wait could outlive
// it.
DatingSimChangePhotoDialogView* DatingSimPhotoViewOf(const std::shared_ptr<UI::IDialogViewModel>& model) {
  auto* dialog = dynamic_cast<DatingSimChangePhotoDialog*>(model.get());
  return dialog ? dynamic_cast<DatingSimChangePhotoDialogView*>(dialog->view()) : nullptr;
}

// The lambda runs once, during static initialisation, and registers the content class under its
// name. The constant exists only to carry that call, hence maybe_unused.
[[maybe_unused]] const bool kDatingSimPhotoContentRegistered = [] {
  engine::ComponentRegistry::Register<DatingSimChangePhotoDialogContent>("DatingSimChangePhotoDialogContent");
  return true;
}();

// Reloads the own record; false when it failed.
engine::Routine DatingSimReload(std::shared_ptr<bool> reloaded) {
  // The outcome goes back through the shared bool: the caller creates it as false, waits for this
  // routine and then reads it.
  auto state = std::make_shared<Merovint::Utils::ProgressState>();
  co_await UI::Dialogs::ReloadUser(state);
  *reloaded = !state->isFailed();
}

}  // namespace

// Key and default text are chosen by the same flag, so a missing translation still names the right
// character.
std::string DatingSimCharacterLine(const char* key, const char* forWomanKey, const char* text, const char* forWomanText) {
  const bool forWoman = DatingSimForWoman();
  return LocalizationData::instance().GetString(forWoman ? forWomanKey : key, forWoman ? forWomanText : text);
}

// Starts a new showing: the callbacks are replaced and the completed mark is cleared, so that the
// next scene can report again.
void DatingSimSceneReport::Take(const DatingSimChangeDialogsParameters& parameters, InternalLinkType type) {
  _parameters = parameters;
  _type = type;
  _isDatingRoutes = parameters.isDatingRoutes;
  _onSceneCompleted = parameters.onSceneCompleted;
  _onHideUncompleted = parameters.onHideUncompleted;
  _isSceneCompleted = false;
}

void DatingSimSceneReport::DatingRoutesSceneComplete() {
  if (_isSceneCompleted) return;
  // Marked before the callback runs, so a callback that leads back here does not report a second
  // time.
  _isSceneCompleted = true;
  if (_onSceneCompleted) _onSceneCompleted(_type);
}

// Says nothing once the scene is completed. A caller that means success must therefore complete
// the scene before it hides the dialog, as Save does.
void DatingSimSceneReport::ReportHidden() {
  if (!_isSceneCompleted && _onHideUncompleted) _onHideUncompleted(_type);
}

// ---- The name

engine::Routine DatingSimChangeNameDialog::OnShowWith(UI::ProgressStatePtr state, const DatingSimChangeDialogsParameters* given) {
  _isDatingRoutes = given && given->isDatingRoutes;
  _onSceneComplete = given ? given->onSceneCompleted : nullptr;
  // The dialog may be shown again, and a mark left from the last time would swallow this scene's
  // completion.
  _isSceneCompleted = false;
  // Copied before the wait, since `given` is only a pointer to data that belongs to the caller.
  const std::string titleText = given ? given->titleText : std::string();
  co_await ADialogWith::OnShowWith(std::move(state), given);
  // The view is asked for after the base has shown the dialog, and the title reaches it only here.
  if (auto* view = _view()) view->Initialize(titleText);
}

void DatingSimChangeNameDialog::DatingRoutesSceneComplete() {
  if (_isSceneCompleted) return;
  // Set ahead of the callback for the same reason as in the scene report: one showing completes at
  // most once.
  _isSceneCompleted = true;
  if (_onSceneComplete) _onSceneComplete(InternalLinkType::DatingSimChangeNameDialog);
}

engine::Routine DatingSimChangeNameDialog::SendName(UI::ProgressStatePtr state, std::string name) {
  // Holds the dialog through the waits below; the routine goes on using its members even if the
  // dialog is closed meanwhile.
  auto keep = shared_from_this();
  // An unchanged name needs no request: the scene is completed and the dialog closes as after a
  // save, but no change is counted in the statistics.
  if (IsOwnFirstName(name)) {
    SceneComplete();
    if (auto* view = _view()) view->Hide();
    state->Complete();
    co_return;
  }
  auto outcome = std::make_shared<NameSaveOutcome>();
  co_await SendNameChange(std::move(name), outcome);
  // Anything but acceptance keeps the dialog open for another try. A name stopped by moderation
  // gets its own message, every other outcome the general one.
  if (*outcome != NameSaveOutcome::accepted) {
    DatingSimShowError(*outcome == NameSaveOutcome::moderation ? UI::SettingsErrorType::moderationName : UI::SettingsErrorType::other);
    state->OnFailed("name not saved");
    co_return;
  }
  // The server took the name: the scene is done even when the reload of the record fails.
  auto reloaded = std::make_shared<bool>(false);
  co_await DatingSimReload(reloaded);
  // The change is counted only once the fresh record is in, while the scene completes either way.
  if (*reloaded) Statistic::Send("dating_sim_name_changed");
  SceneComplete();
  if (auto* view = _view()) view->Hide();
  state->Complete();
}

void DatingSimChangeNameDialogView::OnInitialized() {
  // The listeners only pass the text on; the form gets its fields in Initialize.
  _nameInputField->onValueChanged.AddListener([this](const std::string& text) { _form.OnValueChanged(text); });
  _nameInputField->onEndEdit.AddListener([this](const std::string& text) { OnNameInputEndEditing(text); });
}

void DatingSimChangeNameDialogView::Initialize(const std::string& titleText) {
  // The form has to know its fields before it is given a value. It starts from the name in the
  // profile, and saving that name as it stands takes the early way out of SendName.
  _form.Bind(_nameInputField, _saveButton, _validateInfo);
  _form.Initialize(OwnFirstName());
  DatingSimShowTitle(_titleText, _descriptionText, titleText,
                     DatingSimCharacterLine("ostrel_dating_sim_change_name_description", "ostrel_dating_sim_change_name_description_for_woman",
                                            "Help Mira remember your name", "Help Theo remember your name"));
}

void DatingSimChangeNameDialogView::OnShow() {
  AnimatedAppearDialogView::OnShow();
  // Filling and focusing wait for animationDelay, so that the input is not activated right at the
  // start of the appearance.
  StartRoutine(FillLater());
}

engine::Routine DatingSimChangeNameDialogView::FillLater() {
  co_await engine::WaitSeconds(animationDelay);
  _form.FillAndFocus();
}

void DatingSimChangeNameDialogView::OnSavePressed() {
  auto* dialog = _model();
  // An empty name sends no request and leaves the button as it is.
  if (!dialog || _form.name().empty()) return;
  // The name is copied at the press, so typing during the request does not change what is sent.
  StartRequest(_saveButton, [dialog, name = _form.name()](UI::ProgressStatePtr state) { return dialog->SendName(state, name); });
}

// ---- The age

engine::Routine DatingSimChangeAgeDialog::OnShowWith(UI::ProgressStatePtr state, const DatingSimChangeDialogsParameters* given) {
  _isDatingRoutes = given && given->isDatingRoutes;
  _onSceneComplete = given ? given->onSceneCompleted : nullptr;
  _isSceneCompleted = false;
  // The same order as for the name: the mark is cleared and the title copied before the wait, and
  // the view is filled after it.
  const std::string titleText = given ? given->titleText : std::string();
  co_await ADialogWith::OnShowWith(std::move(state), given);
  if (auto* view = _view()) view->Initialize(titleText);
}

void DatingSimChangeAgeDialog::DatingRoutesSceneComplete() {
  if (_isSceneCompleted) return;
  _isSceneCompleted = true;
  if (_onSceneComplete) _onSceneComplete(InternalLinkType::DatingSimChangeAgeDialog);
}

engine::Routine DatingSimChangeAgeDialog::SendAge(UI::ProgressStatePtr state, int64_t birthdayTimestamp, bool isHide, int32_t age) {
  auto keep = shared_from_this();
  // The request has a state of its own, so its error can be shown in the view before the button's
  // state is failed with the same text.
  auto sent = std::make_shared<Merovint::Utils::ProgressState>();
  co_await SendAgeChange(sent, birthdayTimestamp, isHide, age);
  if (sent->isFailed()) {
    Logg::LogError("[DatingSimChangeAgeDialog] SendAge request failed, error: " + sent->error() + "!");
    // Unlike a refused name, the error appears inside the dialog, which stays open.
    if (auto* view = _view()) view->ShowSaveError(sent->error());
    state->OnFailed(sent->error());
    co_return;
  }
  // Counted as soon as the server has accepted the age, before the reload, where the name's
  // statistic waits for it.
  Statistic::Send("dating_sim_age_to_change_saved", std::to_string(age), isHide ? "hided" : "not_hided");
  auto reloaded = std::make_shared<bool>(false);
  // The outcome of the reload is not read: the age is already saved, so the scene completes even
  // when the fresh record did not come.
  co_await DatingSimReload(reloaded);
  SceneComplete();
  if (auto* view = _view()) view->Hide();
  state->Complete();
}

void DatingSimChangeAgeDialogView::OnInitialized() {
  _inputField->onValueChanged.AddListener([this](const std::string& text) { _form.OnValueChanged(text); });
  _inputField->onEndEdit.AddListener([this](const std::string& text) { OnInputFieldChangeEnd(text); });
}

void DatingSimChangeAgeDialogView::Initialize(const std::string& titleText) {
  // The toggle for hiding the age belongs to the form too, so that one object holds what the save
  // sends.
  _form.Bind(_inputField, _saveButton, _validateInfo, _hideAgeToggle);
  _form.Initialize();
  DatingSimShowTitle(_titleText, _descriptionText, titleText,
                     DatingSimCharacterLine("ostrel_dating_sim_change_age_description", "ostrel_dating_sim_change_age_description_for_woman",
                                            "Tell Mira how old are you", "Tell Theo how old are you"));
}

void DatingSimChangeAgeDialogView::OnShow() {
  AnimatedAppearDialogView::OnShow();
  StartRoutine(FocusLater());
}

engine::Routine DatingSimChangeAgeDialogView::FocusLater() {
  co_await engine::WaitSeconds(animationDelay);
  InitInputField();
}

void DatingSimChangeAgeDialogView::OnSavePressed() {
  auto* dialog = _model();
  // An age the form does not accept never reaches the server.
  if (!dialog || !_form.valid()) return;
  // Birthday, hidden flag and age are read together at the press, so they describe the same input
  // even if the field changes during the request.
  StartRequest(_saveButton, [dialog, birthday = _form.birthday(), hidden = _form.hidden(), age = _form.age()](UI::ProgressStatePtr state) {
    return dialog->SendAge(state, birthday, hidden, age);
  });
}

// ---- The photo

engine::Routine DatingSimChangePhotoDialog::OnShowWith(UI::ProgressStatePtr state, const DatingSimChangeDialogsParameters* given) {
  // Taken before the base shows the dialog, because the content's key and parameters are read from
  // the report. Without given parameters a default set replaces those of the showing before.
  _report.Take(given ? *given : DatingSimChangeDialogsParameters{}, InternalLinkType::DatingSimChangePhotoDialog);
  _avatarPending = false;
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

// The hide after Save passes here too, and the report then stays silent because the scene is
// completed. The hide that makes room for the avatar dialog is held back by _avatarPending.
void DatingSimChangePhotoDialog::OnHide() {
  // On the way to the avatars the scene is not over yet.
  if (!_avatarPending) _report.ReportHidden();
  AMultiDialogWithStatistics::OnHide();
}

std::string DatingSimChangePhotoDialog::GetContentKey() const {
  // An empty key means the default content.
  const std::string& key = _report.parameters().dialogContentKey;
  return key.empty() ? DatingSimChangeContentDialogType::DEFAULT_CONTENT_KEY : key;
}

std::shared_ptr<DatingSimChangePhotoDialogContentParams> DatingSimChangePhotoDialog::GetContentParams() const {
  auto params = std::make_shared<DatingSimChangePhotoDialogContentParams>();
  params->titleText = _report.parameters().titleText;
  params->isHideSkipButton = _report.parameters().isHideSkipButton;
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  // The button is allowed unless the build config asks for a custom splash; a missing config
  // allows it as well. Initialize still adds the condition on the account.
  params->isShowOk = !(config && config->buildConfig && config->buildConfig->useCustomSplash);
  return params;
}

void DatingSimChangePhotoDialog::GetPhoto(const std::string& plc) {
  // The message of the last attempt goes before a new pick starts.
  if (auto* view = _view()) view->HideErrors();
  Statistic::Send("avatar_uploaded_click", GetContentKey(), plc);
  // Picking can take any time and the dialog may be closed meanwhile, so the callbacks hold it
  // weakly.
  std::weak_ptr<UI::IDialogViewModel> self = weak_from_this();
  Utils::PhotoUtils::GetPhoto(
      [self](const Network::FileVorl& file, bool isGif) {
        // The upload runs on the shared host, so closing the dialog does not stop it.
        Merovint::Utils::CoroutinesHost::StartCoroutine(SendPhoto(self, file, isGif));
      },
      [self] {
        if (auto* view = DatingSimPhotoViewOf(self.lock())) view->ShowErrors(UI::SettingsErrorType::photoReject);
      });
}

// Uploads the picked photo without owning the dialog: the view is looked up before and after the
// upload, and when it is gone only its loader and messages are left out.
engine::Routine DatingSimChangePhotoDialog::SendPhoto(std::weak_ptr<UI::IDialogViewModel> dialog, Network::FileVorl photo, bool isGif) {
  if (auto* view = DatingSimPhotoViewOf(dialog.lock())) view->ShowLoader(true);
  // Starts as an error, so an upload that ends without setting an outcome does not pass for a
  // success.
  auto outcome = std::make_shared<UI::SettingsErrorType>(UI::SettingsErrorType::other);
  co_await ChangePhotoDialog::UploadPhoto(std::move(photo), isGif, outcome);
  if (auto* view = DatingSimPhotoViewOf(dialog.lock())) {
    view->ShowLoader(false);
    // The outcome is handed over whatever it is, photoSuccess included.
    view->ShowErrors(*outcome);
  }
  // An upload completes no scene: the player still saves, or takes another way on.
  if (*outcome == UI::SettingsErrorType::photoSuccess)
    co_await AsyncLoadAvatar(dialog, std::make_shared<Merovint::Utils::ProgressState>(), false);
}

// Reloads the own record after a change of picture. The last argument chooses what follows a
// success: false, after an upload, shows the new photo and leaves the scene open; true, after a
// chosen avatar, completes the scene.
engine::Routine DatingSimChangePhotoDialog::AsyncLoadAvatar(std::weak_ptr<UI::IDialogViewModel> dialog, UI::ProgressStatePtr state,
                                                            bool isCheckSceneCompleted) {
  auto reloaded = std::make_shared<bool>(false);
  co_await DatingSimReload(reloaded);
  // Locked only after the wait, and held from here to the end, so the dialog cannot vanish between
  // the checks.
  auto shown = std::dynamic_pointer_cast<DatingSimChangePhotoDialog>(dialog.lock());
  if (!*reloaded) {
    Logg::LogError("[DatingSimChangePhotoDialog] the own record was not reloaded");
    // With the view gone, as on the way back from the avatars, the error goes through the openers
    // instead.
    if (auto* view = shown ? shown->_view() : nullptr) view->ShowErrors(UI::SettingsErrorType::other);
    else DatingSimShowError(UI::SettingsErrorType::other);
    state->OnFailed("reload failed");
    co_return;
  }
  if (shown) {
    if (!isCheckSceneCompleted) {
      if (auto* view = shown->_view()) view->ShowPhoto();
    } else {
      shown->SceneComplete();
    }
  }
  // Reached without the dialog as well: the reload succeeded, there is just nobody left to show it
  // to.
  state->Complete();
}

void DatingSimChangePhotoDialog::SelectGenAvatar() {
  // Without openers nothing changes and the dialog stays as it is.
  if (!UI::Openers::hasInstance()) return;
  std::weak_ptr<UI::IDialogViewModel> self = weak_from_this();
  GeneratedAvatarDialog::ShowParams showParams;
  showParams.doneCallback = [self](bool isDefault) {
    if (auto dialog = std::dynamic_pointer_cast<DatingSimChangePhotoDialog>(self.lock())) dialog->OnAvatarSelected(isDefault);
  };
  // Cancelling the avatars ends the wait, and only now is the scene reported as left, which OnHide
  // had held back.
  showParams.cancelCallback = [self] {
    if (auto dialog = std::dynamic_pointer_cast<DatingSimChangePhotoDialog>(self.lock())) {
      dialog->_avatarPending = false;
      dialog->_report.ReportHidden();
    }
  };
  showParams.isSaveSelectedOnCancel = true;
  // Must be set before Hide below: that leads to OnHide, which would otherwise report the scene as
  // left while the player is still choosing.
  _avatarPending = true;
  UI::Openers::instance()->ShowDialogImmediately<GeneratedAvatarDialog>(std::move(showParams), false, false);
  if (auto* view = _view()) view->Hide();
}

void DatingSimChangePhotoDialog::OnAvatarSelected(bool isDefault) {
  (void)isDefault;
  // The choice is made, so a later hide of this dialog may report again.
  _avatarPending = false;
  // This dialog's view has been hidden by now, so the reload goes to the shared host. The scene
  // completes when the reload succeeds, as the true at the end asks.
  Merovint::Utils::CoroutinesHost::StartCoroutine(
      AsyncLoadAvatar(weak_from_this(), std::make_shared<Merovint::Utils::ProgressState>(), true));
}

void DatingSimChangePhotoDialog::Save() {
  // Completed first, because the hide would otherwise be reported as leaving the scene.
  SceneComplete();
  if (auto* view = _view()) view->Hide();
}

engine::Routine DatingSimChangePhotoDialog::SetDefaultPhoto(UI::ProgressStatePtr state) {
  // The request and the reload both wait, and the members are used after each.
  auto keep = shared_from_this();
  auto answer = std::make_shared<Network::ResponseState<Network::MeDefaultPhotoResponse>>();
  // Without a connection the answer is failed by hand, so the one check below covers this case
  // too.
  if (auto* backend = UI::Dialogs::Backend())
    co_await backend->SendServerRequestAsync<Network::MeDefaultPhotoRequest, Network::MeDefaultPhotoResponse>(answer, Network::MeDefaultPhotoRequest{});
  else answer->OnFailed("no backend connection");
  // A refused standard picture is no photo: the dialog stays and says so.
  if (answer->isFailed() || !answer->result() || !answer->result()->error.empty()) {
    // Reached by a failed request, by an answer without a result and by a result that carries an
    // error text.
    Logg::LogError("[DatingSimChangePhotoDialog] the standard picture was not set");
    if (auto* view = _view()) view->ShowErrors(UI::SettingsErrorType::other);
    state->OnFailed("default photo refused");
    co_return;
  }
  // The server has already set the picture, so the outcome of the reload is not read and the save
  // goes ahead.
  auto reloaded = std::make_shared<bool>(false);
  co_await DatingSimReload(reloaded);
  Save();
  state->Complete();
}

void DatingSimChangePhotoDialog::LinkSocialNetwork(SocnetType type) {
  // These values serve only when there is no view; otherwise the view's own count and delays
  // replace both.
  int32_t retryCount = 5;
  std::vector<int32_t> retryDelay{1, 2, 5, 10, 15, 20};
  if (auto* view = _view()) {
    retryCount = view->connectRetryCount;
    retryDelay = view->connectRetryDelay;
  }
  // Linking may end long after the dialog was closed; both callbacks then find no view and do
  // nothing.
  std::weak_ptr<UI::IDialogViewModel> self = weak_from_this();
  ChangePhotoDialog::StartSocialLink(
      type, retryCount, std::move(retryDelay),
      [self] {
        if (auto* view = DatingSimPhotoViewOf(self.lock())) view->ShowErrors(UI::SettingsErrorType::other);
      },
      [self] {
        if (auto* view = DatingSimPhotoViewOf(self.lock())) view->Hide();
      });
}

// ---- The photo's view

void DatingSimChangePhotoDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearMultiDialogViewWithContent::BindTemplateParts(parts);
  // The content is chosen among these by the key the model gives, so a new dialogContentKey needs
  // its entry here as well.
  variations = ContentVariationsOf(sceneObject(), {DatingSimChangeContentDialogType::DEFAULT_CONTENT_KEY,
                                                   DatingSimChangeContentDialogType::ONBOARDING_CONTENT_KEY});
}

std::string DatingSimChangePhotoDialogView::GetContentKey() const {
  // Without a model the default content and default parameters stand in, here and in
  // GetContentParams.
  const DatingSimChangePhotoDialog* shown = _model();
  return shown ? shown->GetContentKey() : std::string(DatingSimChangeContentDialogType::DEFAULT_CONTENT_KEY);
}

std::shared_ptr<UI::ADialogContentParams> DatingSimChangePhotoDialogView::GetContentParams() const {
  const DatingSimChangePhotoDialog* shown = _model();
  return shown ? shown->GetContentParams() : std::make_shared<DatingSimChangePhotoDialogContentParams>();
}

void DatingSimChangePhotoDialogView::ShowLoader(bool show) {
  // The content may not be there yet or any more; this call and the three after it are then
  // dropped.
  if (auto* c = GetContent()) c->ShowLoader(show);
}
void DatingSimChangePhotoDialogView::ShowErrors(UI::SettingsErrorType type) {
  if (auto* c = GetContent()) c->ShowErrors(type);
}
void DatingSimChangePhotoDialogView::HideErrors() {
  if (auto* c = GetContent()) c->HideErrors();
}
void DatingSimChangePhotoDialogView::ShowPhoto() {
  if (auto* c = GetContent()) c->ShowPhoto();
}

// ---- The photo's content

void DatingSimChangePhotoDialogContent::Initialize(const UI::ADialogContentParams* parameters) {
  // Comes first, since everything below works on the bound parts.
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // Parameters of another type, or none, leave _params as it was.
  if (const auto* given = dynamic_cast<const DatingSimChangePhotoDialogContentParams*>(parameters)) _params = *given;
  const bool deviceAccount = UI::Dialogs::CurrentSocnet() == SocnetType::MobileDevice;
  if (_sngButtons) _sngButtons->SetActive(ChangePhotoDialog::OffersSocialLinks());
  // The button needs both: an account that belongs to the device alone and a build that allows it.
  if (_okButton) _okButton->sceneObject()->SetActive(deviceAccount && _params.isShowOk);
  _selectAvatarButton->sceneObject()->SetActive(!_params.isHideSkipButton);
  // One button with two meanings: it opens the avatars when they are enabled and skips with the
  // standard picture otherwise. SelectStandardAvatarPressed asks the same question, so label and
  // action agree.
  _selectAvatarButtonText->SetText(
      LocalizationData::instance().GetString(ChangePhotoDialog::isGenAvatarsEnabled() ? CREATE_AVATAR_KEY : BUTTON_SKIP_KEY, "Skip"));
  if (!_params.titleText.empty()) {
    _descriptionText->sceneObject()->SetActive(false);
    _titleText->SetText(_params.titleText);
  } else {
    _descriptionText->sceneObject()->SetActive(true);
    const std::string title =
        LocalizationData::instance().GetString("ostrel_dating_sim_change_photo_title", "{name}, I'm really looking forward to your photo :-).");
    _titleText->SetMarkup(engine::Markup::Format(title, {{"{name}", OwnFirstName()}}));
    _descriptionText->SetText(DatingSimCharacterLine("ostrel_dating_sim_change_photo_description",
                                                     "ostrel_dating_sim_change_photo_description_for_woman",
                                                     "Please Mira by sending her a photo", "Please Theo by sending him a photo"));
  }
  if (_loadingSpinner) _loadingSpinner->SetActive(false);
  _photoPanel->SetActive(true);
  _validateInfo->Hide();
  // The photo the profile has may stay: save keeps it. Without one the circle waits for a pick.
  const auto* stats = engine::Scene::FindFirstOfType<PlayerStats>(true);
  // The shared profile is checked before profile() is read. A default picture does not count as a
  // photo.
  if (stats && stats->sharedProfile() && !stats->profile().isPlayerWithDefaultPhoto) {
    ShowPhoto();
    return;
  }
  // The waiting state hides save, so the button appears only after ShowPhoto has run.
  _addPhotoIcon->SetActive(true);
  if (_avatar) _avatar->sceneObject()->SetActive(false);
  _selectPhotoButton->sceneObject()->SetActive(true);
  _selectOtherPhotoButton->sceneObject()->SetActive(false);
  _saveButton->sceneObject()->SetActive(false);
}

// Turns the content to its state with a photo: save and picking another replace the first pick.
// The picture is read from the profile, so after an upload the record has to be reloaded before
// this is called.
void DatingSimChangePhotoDialogContent::ShowPhoto() {
  _addPhotoIcon->SetActive(false);
  const auto* stats = engine::Scene::FindFirstOfType<PlayerStats>(true);
  if (_avatar) {
    _avatar->sceneObject()->SetActive(true);
    if (stats && stats->sharedProfile()) _avatar->LoadAvatar(stats->profile().photo, false);
  }
  _selectOtherPhotoButton->sceneObject()->SetActive(true);
  _saveButton->sceneObject()->SetActive(true);
  _selectPhotoButton->sceneObject()->SetActive(false);
}

void DatingSimChangePhotoDialogContent::PickPhoto(const char* place) {
  // The place goes into the statistics along with the content key.
  if (auto* d = dialog()) d->GetPhoto(place);
}

void DatingSimChangePhotoDialogContent::LinkAccount(SocnetType type) {
  if (auto* d = dialog()) d->LinkSocialNetwork(type);
}

void DatingSimChangePhotoDialogContent::SelectStandardAvatarPressed() {
  auto* d = dialog();
  auto* view = _view();
  if (!d || !view) return;
  if (ChangePhotoDialog::isGenAvatarsEnabled()) {
    // Opening the avatars needs no answer from the server, so a plain single press is enough here.
    view->RunOnce(_selectAvatarButton, [d] { d->SelectGenAvatar(); });
    return;
  }
  // The standard picture is set by the server, so the button follows the state that
  // SetDefaultPhoto completes or fails.
  view->StartRequest(_selectAvatarButton, [d](UI::ProgressStatePtr state) { return d->SetDefaultPhoto(state); });
}

void DatingSimChangePhotoDialogContent::OnSavePressed() {
  auto* d = dialog();
  auto* view = _view();
  if (d && view) view->RunOnce(_saveButton, [d] { d->Save(); });
}

}  // namespace Vorl::FeatureDialogs
