/*
 * Collects a player's name, age, photo and sex, sends them to the backend and reloads the user
 * record so that the game shows the result. The view checks each input and keeps flags that decide
 * whether the start button is usable. The model's coroutines keep the dialog alive or hold it
 * weakly, and ask for the view again after a wait because it may have gone. An accepted form or
 * sex choice leads to ReloadUser, then to the continuation callback, then to hiding.
 * PersonalDataDialog also offers provider buttons that run SocialLinkFlow.
 */
#include "ui/dialogs/account/ProfileDialogs.h"

#include "data/player/IRoomPresence.h"
#include "engine/loop/Scene.h"
#include "ui/framework/Openers.h"
#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/utils/images/PhotoUtils.h"
#include "data/config/BuildConfig.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "engine/device/DeviceInfo.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"
#include "net/backend/BackendResponseErrors.h"
#include "net/backend/ServerTime.h"
#include "net/records/OwnProfileModulesRecords.h"
#include "ui/dialogs/account/LinkDialogs.h"

namespace Vorl::UI::Dialogs {

using Merovint::Utils::ProgressStatePtr;

namespace {
// Divided by 86400 this is about 365.24 days, so leap days are averaged into a birthday computed
// from an age.
constexpr int64_t kSecondsPerYear = 31556926;


// Searches the scene at each call and may return null, so callers check the result.
PlayerStats* Stats() { return engine::Scene::FindFirstOfType<PlayerStats>(true); }

// The kind is passed as its integer value, so renumbering the enum changes which error is shown.
// Without Openers nothing appears.
void ShowAccordingError(SettingsErrorKind kind) {
  if (Openers::hasInstance()) Openers::instance()->ShowAccordingError(static_cast<int32_t>(kind));
}


// The cast is not checked at run time: the caller must name the dialog's real type. A destroyed
// dialog gives an empty pointer.
template <class T>
std::shared_ptr<T> Lock(const std::weak_ptr<IDialogViewModel>& weak) {
  return std::static_pointer_cast<T>(weak.lock());
}
}  // namespace

// Fetches the user record, loads it into PlayerStats and then refreshes the room. The outcome is
// told only through `state`, so callers test isFailed() after awaiting it.
engine::Routine ReloadUser(ProgressStatePtr state) {
  auto* backend = Backend();
  if (!backend) {
    state->OnFailed("no backend connection");
    co_return;
  }
  auto answer = std::make_shared<Network::ResponseState<Records::RawJson>>();
  co_await backend->SendServerRequestAsync<Network::MeGetRequest, Records::RawJson>(answer, Network::MeGetRequest{});
  if (answer->isFailed() || !answer->result()) {
    state->OnFailed(answer->isFailed() ? answer->error() : std::string("no user record"));
    co_return;
  }
  std::string error;
  auto* stats = Stats();
  // A scene without PlayerStats skips the load and still ends as a success. A record that does not
  // load fails the state before the room is touched.
  if (stats && !stats->Load(answer->result()->text, &error)) {
    state->OnFailed(error);
    co_return;
  }
  if (auto* room = engine::Scene::FindFirstOfType<IRoomPresence>(true)) room->UpdateUserProfile();
  state->Complete();
}

// ---- PersonalDataDialog

engine::Routine PersonalDataDialog::OnShowWith(ProgressStatePtr state, const PersonalDataDialogParameters* given) {
  // On this dialog the back button logs out instead of just closing. WhileAlive turns the handler
  // into a no-op once the dialog is destroyed.
  if (Openers::hasInstance())
    Openers::instance()->SetBackButtonHandler(WhileAlive(this, [](PersonalDataDialog& self) { self.Logout(); }));
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

void PersonalDataDialog::Logout() {
  // The tutorial is told before the logout begins. The optional callback is skipped when empty.
  if (_parameter.tutorialBreak) _parameter.tutorialBreak();
  LogoutUnderLoadingScreen(_links, std::nullopt);
  if (auto* view = _view()) view->Hide();
}

// The picker answers through plain callbacks, which cannot wait, so the upload is started as a
// coroutine of its own.
void PersonalDataDialog::GetPhoto() {
  Utils::PhotoUtils::GetPhoto(WhileAlive(this, [](PersonalDataDialog& self, const Network::FileVorl& file, bool) {
    Merovint::Utils::CoroutinesHost::StartCoroutine(self.SendPhoto(file));
  }), WhileAlive(this, [](PersonalDataDialog& self) {
    // A file that is no picture, or too large, is said and nothing is sent.
    if (auto* view = self._view()) view->ShowErrors(SettingsErrorKind::photoReject);
  }));
}

engine::Routine PersonalDataDialog::SendPhoto(Network::FileVorl file) {
  // Keeps the dialog alive across the upload and the reload. It does not keep the view, which is
  // why _view() is asked again after the waits.
  auto keep = shared_from_this();
  auto* view = _view();
  if (view) {
    // Down while the upload runs and up again whatever the answer, so a refused photo does not
    // block the rest of the form.
    view->_checkErrorFields.isPhotoOk = false;
    view->ShowLoader(true);
  }
  auto* backend = Backend();
  auto answer = std::make_shared<Network::ResponseState<Network::PhotoUpdateResponse>>();
  Network::PhotoUpdateRequest request;
  request.photo = std::move(file);
  // A missing backend is recorded as a failed answer, so the code below restores the loader and
  // the flag in that case too.
  if (backend) co_await backend->SendServerRequestAsync<Network::PhotoUpdateRequest, Network::PhotoUpdateResponse>(answer, request);
  else answer->OnFailed("no backend connection");
  view = _view();
  if (!view) co_return;
  view->_checkErrorFields.isPhotoOk = true;
  view->ShowLoader(false);
  if (answer->isFailed() || !answer->result()) {
    view->ShowErrors(SettingsErrorKind::other);
    co_return;
  }
  // The request itself succeeded, but the server may still refuse the photo: an empty error means
  // it was accepted, while "rejected" and "limit" have their own messages.
  const std::string& error = answer->result()->error;
  if (error.empty()) {
    view->ShowErrors(SettingsErrorKind::photoSuccess);
    auto reload = std::make_shared<Merovint::Utils::ProgressState>();
    // ShowPhoto reads the picture from PlayerStats, so the new one can appear only after this
    // reload.
    co_await ReloadUser(reload);
    if (auto* v = _view()) {
      if (reload->isFailed()) v->ShowErrors(SettingsErrorKind::other);
      else v->ShowPhoto();
    }
  } else if (error == "rejected") {
    view->ShowErrors(SettingsErrorKind::photoReject);
  } else if (error == "limit") {
    // Has to come after ShowLoader(false), which has just made the photo button pressable again;
    // this turns it off for good.
    view->SetLimitPhoto();
    view->ShowErrors(SettingsErrorKind::photoLimit);
  } else {
    view->ShowErrors(SettingsErrorKind::other);
  }
}

// The data is taken by value, so edits made while the request runs do not change what is sent.
engine::Routine PersonalDataDialog::SendPersonalData(Vorl::PersonalData data) {
  auto keep = shared_from_this();
  // Only a player on the device account is registering here, so only then is the registration
  // click counted.
  if (CurrentSocnet() == SocnetType::MobileDevice)
    Statistic::Send("md_register_click");
  auto* backend = Backend();
  auto answer = std::make_shared<Network::ResponseState<Network::ProfileUpdateResponse>>();
  if (backend)
    co_await backend->SendServerRequestAsync<Network::ProfileUpdateRequest, Network::ProfileUpdateResponse>(
        answer, Network::ProfileUpdateRequest(data));
  else answer->OnFailed("no backend connection");
  if (answer->isFailed() || !answer->result()) {
    Logg::LogError("Send personal data error!");
    co_return;
  }
  const std::string& error = answer->result()->error;
  if (!error.empty()) {
    Logg::LogError("Send personal data error: " + error);
    // Only a name refused by moderation is shown to the player; other server errors are just
    // logged. In both cases the dialog stays open.
    if (error == Network::BackendResponseErrors::moderationNameError)
      if (auto* v = _view()) v->ShowErrors(SettingsErrorKind::moderationTitle);
    co_return;
  }
  auto reload = std::make_shared<Merovint::Utils::ProgressState>();
  co_await ReloadUser(reload);
  // The server has accepted the data by now, but without a fresh record the tutorial does not go
  // on and the dialog stays open.
  if (reload->isFailed()) {
    if (auto* v = _view()) v->ShowErrors(SettingsErrorKind::other);
    co_return;
  }
  Statistic::Send("google_other_data_selected");
  // Runs after the reload, so the tutorial continues with the updated profile, and before the
  // dialog hides.
  if (_parameter.tutorialContinue) _parameter.tutorialContinue();
  if (auto* v = _view()) v->Hide();
}

// Uses the same flow as LinkSocnetDialog, but a conflict offers no choice here: it is refused.
engine::Routine PersonalDataDialog::LinkSocialNetwork(ProgressStatePtr state, SocnetType type) {
  auto flow = std::make_shared<SocialLinkFlow>();
  if (auto* view = _view()) {
    flow->connectRetryCount = view->connectRetryCount;
    flow->connectRetryDelay = view->connectRetryDelay;
  }
  flow->hideDialog = HideWhileVisible(this);
  // The flow owns onConflict. A shared pointer inside that callback would make the flow own itself
  // and never be freed.
  std::weak_ptr<SocialLinkFlow> weakFlow = flow;
  // A refused merge goes back to the device account and says so.
  flow->onConflict = [weakFlow] {
    // The callback cannot wait for the sign-in, so the restore runs as a task of its own while the
    // denied message is opened.
    if (auto f = weakFlow.lock()) f->StartRestoreMD();
    if (Openers::hasInstance()) Openers::instance()->ShowMergeDeniedDialog();
  };
  co_await flow->ConnectSocialNetworkAsync(type, state);
}

void PersonalDataDialogView::PressProvider(SocnetType type) {
  if (auto* model = _model())
    PressProviderButton(*this, {_vkBtn, _okBtn, _ggBtn, _aiButton}, type,
                        [model](ProgressStatePtr state, SocnetType chosen) { return model->LinkSocialNetwork(state, chosen); });
}

void PersonalDataDialogView::OnShow() {
  AnimatedAppearDialogView<PersonalDataDialog>::OnShow();
  const BuildConfig* build = GameConfig::hasInstance() ? GameConfig::instance()->buildConfig.get() : nullptr;
  const bool ru = build && build->showRuSocnetButtons;
  SetShown(_vkBtn, ru);
  SetShown(_okBtn, ru);
  SetShown(_ggBtn, true);
  SetShown(_aiButton, engine::DeviceInfo::platform() == "IOS");
  // Starts from an empty record at each show and fills in only the name and sex from the loaded
  // profile; age and birthday wait for the player's choice.
  _personalData = {};
  if (auto* stats = Stats()) {
    _personalData.name = stats->profile().firstName;
    _personalData.sex = static_cast<int32_t>(stats->profile().gender);
  }
  _nameInputField->SetTextWithoutNotify(_personalData.name);
  ShowPhoto();
  // Off until Update() works out the real state from the input flags.
  _startBtn->SetInteractable(false);
  _photoButton->SetInteractable(!_photoLimited);
  SetShown(_changeLabel, !_photoLimited);
  _nameInputField->onEndEdit.RemoveListener(_nameToken);
  _nameToken = _nameInputField->onEndEdit.AddListener([this](const std::string& name) { OnNameInputEndEditing(name); });
  // The age listener is taken off before the list is filled and put back only after that, so
  // preparing the dropdown cannot count as a choice.
  _dropdownAge->onValueChanged.RemoveListener(_ageToken);
  SetDialogMode();
  InitDropDownAge();
  _ageToken = _dropdownAge->onValueChanged.AddListener([this](int) { OnAgeDropListChange(); });
}

void PersonalDataDialogView::SetDialogMode() {
  // The device account gets the registration form with the provider panel and no close button;
  // another sign-in gets the description and a close button instead.
  const bool device = CurrentSocnet() == SocnetType::MobileDevice;
  if (device) {
    _dialogTitle->SetText(Loc("ostrel_autoreg_do_registration", "Sign up"));
    _startBtnText->SetText(Loc("ostrel_autoreg_registration", "Registration"));
  } else {
    _dialogTitle->SetText(Loc("ostrel_personal_data_title", "There are very few left :)"));
    _startBtnText->SetText(Loc("play", "Play"));
  }
  SetShown(_authPanel, device);
  SetShown(_dialogDescription, !device);
  SetShown(_closeBtn, !device);
}

void PersonalDataDialogView::InitDropDownAge() {
  std::vector<std::string> ages;
  // Index i holds age i + 1, so the preselected index 17 shows "18". OnAgeDropListChange relies on
  // the same offset.
  for (int i = 1; i <= 99; ++i) ages.push_back(std::to_string(i));
  _dropdownAge->SetOptions(ages);
  // Set without the change event: the age counts as chosen only once the player picks one.
  _dropdownAge->SetValueWithoutNotify(17);
}

void PersonalDataDialogView::Update() {
  AnimatedAppearDialogView<PersonalDataDialog>::Update();
  // Worked out again each frame from the flags and the running request, so a lasting change to the
  // button's state belongs in one of those two, not in a direct call.
  if (_startBtn) _startBtn->SetInteractable(_checkErrorFields.IsAllOk() && !IsRequestRunning(_startBtn));
}

void PersonalDataDialogView::OnNameInputEndEditing(const std::string& name) {
  // Only the first edit is reported; the age and photo inputs have similar flags.
  if (!_logNameSended) {
    _logNameSended = true;
    Statistic::Send("md_enter_data", "name", "");
  }
  // An emptied field falls back to the last accepted name, so _personalData.name is not replaced
  // by an empty one.
  if (name.empty() || name == _personalData.name) {
    _nameInputField->SetTextWithoutNotify(_personalData.name);
    return;
  }
  const int32_t configured = GameConfig::hasInstance() ? GameConfig::instance()->maxNameLength : 0;
  // A configured value of zero or less, or no config at all, selects the view's default limit.
  const size_t limit = static_cast<size_t>(configured > 0 ? configured : _maxNameLengthDefault);
  if (name.size() <= limit) {
    _personalData.name = name;
  } else {
    // A name that is too long is not cut: the field returns to the last accepted one.
    ShowErrors(SettingsErrorKind::nameLength);
    _nameInputField->SetTextWithoutNotify(_personalData.name);
  }
}

void PersonalDataDialogView::OnAgeDropListChange() {
  if (!_logAgeSended) {
    _logAgeSended = true;
    Statistic::Send("md_enter_data", "age", "");
  }
  const int index = _dropdownAge->value();
  // Index 17 means age 18, so the birthday becomes the server time minus 18 * 31556926 = 568024668
  // seconds. It is an estimate from the age, not a real date of birth.
  _personalData.birthday = static_cast<int64_t>(Network::ServerTime::time()) - (index + 1) * kSecondsPerYear;
  _personalData.age = index + 1;
  // The age and birthday are stored even when the player is too young; the lowered flag is what
  // keeps them from being sent.
  if (_personalData.age >= GameConfig::minAge && _personalData.birthday != 0) {
    _checkErrorFields.isAgeOk = true;
  } else {
    ShowErrors(SettingsErrorKind::cantBaby);
    _checkErrorFields.isAgeOk = false;
  }
}

void PersonalDataDialogView::OnUpdatePhotoButtonPressed() {
  if (!_logPhotoSended) {
    _logPhotoSended = true;
    Statistic::Send("md_enter_data", "photo", "");
  }
  if (auto* model = _model()) model->GetPhoto();
}

void PersonalDataDialogView::OnPlayButtonPressed() {
  // The button is refreshed once a frame, so the flags are checked again at the press itself.
  if (!_checkErrorFields.IsAllOk()) return;
  auto* model = _model();
  if (!model) return;
  // The routine tells no failure on its state: a success closes the dialog, so the button is given
  // back after either answer.
  StartRequest(
      _startBtn, [model, data = _personalData](ProgressStatePtr) { return model->SendPersonalData(data); },
      AfterSuccess::TakesPresses);
}

void PersonalDataDialogView::OnExitButtonPressed() {
  if (auto* model = _model()) model->Logout();
}

// Sets all the marks anew from this one kind, so a new error clears those of the previous one.
// Kinds tied to no field, such as photoSuccess or moderationTitle, leave the fields in their
// normal look.
void PersonalDataDialogView::ShowErrors(SettingsErrorKind type) {
  ShowAccordingError(type);
  const bool photoError = type == SettingsErrorKind::photoReject || type == SettingsErrorKind::photoLimit;
  _avatarBorder->SetSprite(photoError ? _avatarBorderError : _avatarBorderStandart);
  const bool nameError = type == SettingsErrorKind::nameLength;
  _nameTitle->SetColor(nameError ? _errorColor : _commentColor);
  _nameUnderline->SetColor(nameError ? _errorColor : _commentColor);
  // Only the height changes; the width is read back so that the layout keeps it.
  if (auto* rect = engine::RectTransform::Of(_nameUnderline->sceneObject()))
    rect->SetSizeDelta({rect->sizeDelta().x, nameError ? _heigthUnderlineError : _heigthUnderlineNormal});
  _ageTitle->SetColor(type == SettingsErrorKind::cantBaby ? _errorColor : _commentColor);
  StartRoutine(HideErrors());
}

// Puts back the normal look of all the fields after the delay, without knowing which of them was
// marked.
engine::Routine PersonalDataDialogView::HideErrors() {
  co_await engine::WaitSeconds(_delayHiding);
  _avatarBorder->SetSprite(_avatarBorderStandart);
  _nameTitle->SetColor(_commentColor);
  _nameUnderline->SetColor(_commentColor);
  _ageTitle->SetColor(_commentColor);
  if (auto* rect = engine::RectTransform::Of(_nameUnderline->sceneObject()))
    rect->SetSizeDelta({rect->sizeDelta().x, _heigthUnderlineNormal});
}

void PersonalDataDialogView::ShowLoader(bool show) {
  if (show) {
    SetShown(_loadingSpinner, true);
    _changeLabel->SetFillAmount(_shadowFillMax);
    _changeLabelTxt->SetText(Loc("loading", "Loading") + "...");
    _photoButton->SetInteractable(false);
  } else {
    _changeLabel->SetFillAmount(_shadowFillMin);
    _changeLabelTxt->SetText(Loc("ostrel_change", "Change"));
    SetShown(_loadingSpinner, false);
    // Respects a limit reached earlier, so finishing a load does not reopen the photo button.
    _photoButton->SetInteractable(!_photoLimited);
  }
}

void PersonalDataDialogView::SetLimitPhoto() {
  // OnShow and ShowLoader read this flag too, so the limit holds for as long as this view object
  // lives.
  _photoLimited = true;
  _photoButton->SetInteractable(false);
  SetShown(_changeLabel, false);
}

void PersonalDataDialogView::ShowPhoto() {
  auto* stats = Stats();
  auto photo = stats ? stats->profile().photo : nullptr;
  // Without stats or a photo the avatar keeps the image it already has.
  if (photo) LoadRemoteImage(_avatar, photo->GetPhoto(200, false));
}

// ---- SexSelectDialog

engine::Routine SexSelectDialog::SendSelectedSex(int32_t sex) { return SendSex(weak_from_this(), sex); }

// Static and given only a weak pointer, so the sex is still sent and the user reloaded if the
// dialog closes meanwhile. Just the last steps need the dialog.
engine::Routine SexSelectDialog::SendSex(std::weak_ptr<IDialogViewModel> dialog, int32_t sex) {
  auto* backend = Backend();
  auto answer = std::make_shared<Network::ResponseState<Network::SexUpdateResponse>>();
  Network::SexUpdateRequest request;
  request.sex = sex;
  if (backend) co_await backend->SendServerRequestAsync<Network::SexUpdateRequest, Network::SexUpdateResponse>(answer, request);
  else answer->OnFailed("no backend connection");
  if (answer->isFailed()) {
    Logg::LogError("Send sex error!");
    co_return;
  }
  // A request can succeed without a response object; the two stats fields are then left to the
  // reload below.
  if (const auto& response = answer->result()) {
    if (auto* stats = Stats()) {
      stats->isNeedSex = false;
      stats->isLoadFullOptions = response->isLoadFullOptions;
    }
  }
  auto reload = std::make_shared<Merovint::Utils::ProgressState>();
  co_await ReloadUser(reload);
  // A failed reload leaves the dialog open and the continuation uncalled, so the player can choose
  // again.
  if (reload->isFailed()) co_return;
  Statistic::Send("google_sex_selected");
  auto self = Lock<SexSelectDialog>(dialog);
  if (!self) co_return;
  // The parameter is optional. Its Continue() runs before the hide, as in PersonalDataDialog.
  if (self->_parameter) self->_parameter->Continue();
  if (auto* view = self->_view()) view->Hide();
}

// Same path as the logout of PersonalDataDialog, but without a tutorial callback to break off
// first.
void SexSelectDialog::Logout() {
  LogoutUnderLoadingScreen(_links, std::nullopt);
  if (auto* view = _view()) view->Hide();
}

void SexSelectDialogView::OnShow() {
  SetShown(_closeBtn, false);
  AnimatedAppearDialogView<SexSelectDialog>::OnShow();
}

void SexSelectDialogView::OnMaleButtonPressed() { Choose(_maleButton, static_cast<int32_t>(Gender::Male)); }

void SexSelectDialogView::OnFemaleButtonPressed() { Choose(_femaleButton, static_cast<int32_t>(Gender::Female)); }

void SexSelectDialogView::Choose(engine::Button* button, int32_t sex) {
  // One choice at a time: while either is sent, neither button takes a press.
  auto* model = _model();
  if (!model || IsRequestRunning(_maleButton) || IsRequestRunning(_femaleButton)) return;
  // As above: the choice's routine tells no failure, and a success closes the dialog.
  StartRequest(button, [model, sex](ProgressStatePtr) { return model->SendSelectedSex(sex); }, AfterSuccess::TakesPresses);
}

void SexSelectDialogView::OnExitButtonPressed() {
  if (auto* model = _model()) model->Logout();
}

VORL_DIALOG_RESOURCE(PersonalDataDialog, "PersonalDataDlg", PersonalDataDialogView)
VORL_DIALOG_RESOURCE(SexSelectDialog, "SexSelectDlg", SexSelectDialogView)

VORL_GALLERY_SAMPLE(PersonalDataDialog, "default", [] { return std::any(PersonalDataDialog::ShowParameters{}); })
VORL_GALLERY_SAMPLE(SexSelectDialog, "default", [] { return std::any(); })

}  // namespace Vorl::UI::Dialogs
