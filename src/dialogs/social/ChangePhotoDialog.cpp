/*
 * Lets the player pick, upload and confirm a profile photo, or take a standard or generated
 * picture instead. Presses start in the content, go to the model for requests, and results come
 * back through the view, which forwards them to whatever content is loaded. An upload is followed
 * by a reload of the account, because the content draws the photo from the player's stored
 * profile. The opener is answered through onDone or onClosed; the _ended flag records that the
 * dialog was settled, so a later close does not also report a cancel.
 */
#include "dialogs/social/ChangePhotoDialog.h"

#include "analytics/Statistic.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/utils/images/PhotoUtils.h"
#include "core/utils/log/Logg.h"
#include "core/utils/text/LanguageVorl.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "dialogs/shop/ContentVariations.h"
#include "dialogs/social/ChangeProfileDialogs.h"
#include "dialogs/social/GeneratedAvatarDialog.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/DatingRecords.h"
#include "net/records/OwnProfileModulesRecords.h"
#include "net/records/UserProfileRecords.h"
#include "net/records/VoiceRoomRecords.h"
#include "ui/dialogs/account/LinkDialogs.h"
#include "ui/dialogs/account/ProfileDialogs.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/lists/HintWithText.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(ChangePhotoDialog, "ChangePhotoDlg", ChangePhotoDialogView)
VORL_GALLERY_SAMPLE(ChangePhotoDialog, "default", [] {
  ChangePhotoDialogParameters parameters;
  parameters.isShowClose = true;
  return std::any(parameters);
})

namespace {

// Exists for its initialiser, which registers the content component by name at start-up; the value
// itself is not read.
[[maybe_unused]] const bool kChangePhotoContentRegistered = [] {
  engine::ComponentRegistry::Register<ChangePhotoDialogContent>("ChangePhotoDialogContent");
  return true;
}();

bool ChangePhotoInVoiceGame() {
  // Needs the module enabled and its config present; either one alone does not count as the voice
  // game.
  return GameConfig::ModuleEnabled<Config::VoiceGameConfig>() && GameConfig::ModuleConfig<Config::VoiceGameConfig>();
}

ChangePhotoDialogView* ChangePhotoViewOf(const std::shared_ptr<UI::IDialogViewModel>& model) {
  // Casting a null pointer yields null, so an expired dialog, a model of another type and a
  // missing view all end as null, and callers check just once.
  auto* dialog = dynamic_cast<ChangePhotoDialog*>(model.get());
  return dialog ? dynamic_cast<ChangePhotoDialogView*>(dialog->view()) : nullptr;
}

}  // namespace

bool ChangePhotoDialog::OffersSocialLinks() {
  // Three conditions must hold: the account is a plain device account, the game is one with these
  // networks, and the system language is Russian or Ukrainian. A device set to English gets no
  // link buttons.
  if (UI::Dialogs::CurrentSocnet() != SocnetType::MobileDevice || GameConfig::IsGameWithoutRuSocials()) return false;
  const SystemLanguageVorl language = LanguageVorl::systemLanguage();
  return language == SystemLanguageVorl::Russian || language == SystemLanguageVorl::Ukrainian;
}

// ---- Model

engine::Routine ChangePhotoDialog::OnShowWith(UI::ProgressStatePtr state, const ChangePhotoDialogParameters* given) {
  // Without new parameters the previous ones stay in force, while _ended is still cleared, so a
  // repeated showing can report its own close.
  if (given) _dialogParameters = *given;
  _ended = false;
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

void ChangePhotoDialog::OnHideClick() {
  // Closed by the player without a photo: the opener stops waiting.
  if (!_ended && _dialogParameters.onClosed) {
    // The flag is set and the callback copied before the call, so a callback that closes the
    // dialog again or replaces its parameters neither runs twice nor pulls itself away.
    _ended = true;
    auto closed = _dialogParameters.onClosed;
    closed();
  }
  AMultiDialogWithStatistics::OnHideClick();
}

// In the voice game the dialog reports that it cannot be closed.
bool ChangePhotoDialog::canClose() const { return !ChangePhotoInVoiceGame(); }

std::string ChangePhotoDialog::GetContentKey() const { return ProfileChangeContentKey(); }

bool ChangePhotoDialog::isGenAvatarsEnabled() {
  auto record = GameConfig::ModuleConfig<Config::UserProfileConfig>();
  // A missing profile config counts as generated avatars being off.
  return record && record->IsGeneratedAvatarsEnabled();
}

std::shared_ptr<ChangePhotoDialogContentParams> ChangePhotoDialog::GetContentParams() const {
  auto params = std::make_shared<ChangePhotoDialogContentParams>();
  params->isShowLinkSocNet = _dialogParameters.isShowLinkSocNet;
  params->isShowClose = _dialogParameters.isShowClose;
  params->isGeneratedAvatarsEnabled = isGenAvatarsEnabled();
  const bool datingApp = GameConfig::ModuleEnabled<Config::DatingAppModuleConfig>();
  params->isHideSkipAfterPhotoSelected = datingApp;
  auto datingRecord = GameConfig::ModuleConfig<Config::DatingAppModuleConfig>();
  // Without a dating config skipping is allowed; only that config can forbid it. Hiding the skip
  // button after a photo depends on the module being enabled instead, so the two values can
  // differ.
  params->canSkipUploadPhoto = datingRecord ? datingRecord->canSkipUploadPhoto : true;
  return params;
}

void ChangePhotoDialog::GetPhoto(const std::string& plc) {
  // An opener with its own picker takes over completely: this dialog hides, counts as settled and
  // uploads nothing. The function is copied first, so the call does not depend on the stored
  // parameters after the hide.
  if (auto pick = _dialogParameters.getPhotoOverride) {
    if (auto* view = _view()) view->Hide();
    _ended = true;
    pick();
    return;
  }
  // An error from the previous attempt is removed before the picker opens, so it is not read as
  // the result of the new photo.
  if (auto* view = _view()) view->HideErrors();
  Statistic::Send("avatar_uploaded_click", "", plc);
  // The picker may answer long after the dialog has gone. SendPhoto takes the weak pointer as it
  // is, so the upload still goes ahead without a dialog, while a refusal is then simply not shown.
  std::weak_ptr<UI::IDialogViewModel> self = weak_from_this();
  Utils::PhotoUtils::GetPhoto(
      [self](const Network::FileVorl& file, bool isGif) {
        Merovint::Utils::CoroutinesHost::StartCoroutine(SendPhoto(self, file, isGif));
      },
      [self] {
        if (auto dialog = std::dynamic_pointer_cast<ChangePhotoDialog>(self.lock())) dialog->ShowRefusedPhoto();
      });
}

void ChangePhotoDialog::ShowRefusedPhoto() {
  if (auto* view = _view()) view->ShowErrors(UI::SettingsErrorType::photoReject);
}

engine::Routine ChangePhotoDialog::UploadPhoto(Network::FileVorl photo, bool isGif, std::shared_ptr<UI::SettingsErrorType> outcome) {
  // Photo and outcome are taken by value because the coroutine outlives the call that started it.
  // The result goes out through the shared outcome, which is written on every way out.
  auto answer = std::make_shared<Network::ResponseState<Network::PhotoUpdateResponse>>();
  auto* backend = UI::Dialogs::Backend();
  // No connection is recorded as a failed answer, so it takes the same path below as a failed
  // request.
  if (!backend) answer->OnFailed("no backend connection");
  else if (isGif) {
    Network::PhotoGifUpdateRequest request;
    request.photo = std::move(photo);
    co_await backend->SendServerRequestAsync<Network::PhotoGifUpdateRequest, Network::PhotoUpdateResponse>(answer, std::move(request));
  } else {
    Network::PhotoUpdateRequest request;
    request.photo = std::move(photo);
    request.isNeedFaceValidate = false;
    co_await backend->SendServerRequestAsync<Network::PhotoUpdateRequest, Network::PhotoUpdateResponse>(answer, std::move(request));
  }
  // A request can also finish without a result, so both cases are checked before the answer is
  // read.
  if (answer->isFailed() || !answer->result()) {
    Logg::LogError("[ChangePhotoDialog] PhotoUpdateRequest failed: " + (answer->isFailed() ? answer->error() : std::string("no answer")));
    *outcome = UI::SettingsErrorType::other;
    co_return;
  }
  // The server refuses inside a successful answer: "rejected" and "limit" have their own messages,
  // any other text becomes the general error, and only an empty string is success.
  const std::string error = answer->result()->error;
  if (error == "rejected") *outcome = UI::SettingsErrorType::photoReject;
  else if (error == "limit") *outcome = UI::SettingsErrorType::photoLimit;
  else if (!error.empty()) *outcome = UI::SettingsErrorType::other;
  else *outcome = UI::SettingsErrorType::photoSuccess;
}

engine::Routine ChangePhotoDialog::SendPhoto(std::weak_ptr<UI::IDialogViewModel> dialog, Network::FileVorl photo, bool isGif) {
  // The dialog is locked anew around each wait and not held in between, so the player may close it
  // during the upload; from then on the display steps are skipped.
  if (auto* view = ChangePhotoViewOf(dialog.lock())) view->ShowLoader(true);
  auto outcome = std::make_shared<UI::SettingsErrorType>(UI::SettingsErrorType::other);
  co_await UploadPhoto(std::move(photo), isGif, outcome);
  if (auto* view = ChangePhotoViewOf(dialog.lock())) view->ShowLoader(false);
  // Capturing the parameter by reference works across the waits because a coroutine keeps its
  // parameters in its own frame.
  const auto show = [&dialog](UI::SettingsErrorType type) {
    if (auto* view = ChangePhotoViewOf(dialog.lock())) view->ShowErrors(type);
  };
  // Success goes through the same call as the errors, so the content is told about it too; only
  // success continues to the reload.
  show(*outcome);
  if (*outcome != UI::SettingsErrorType::photoSuccess) co_return;
  // The new record is the account's whether or not the dialog is still there.
  auto reload = std::make_shared<Merovint::Utils::ProgressState>();
  // ShowPhoto reads the photo from the stored profile, so the reload has to finish first or the
  // old picture would be drawn as the new one.
  co_await UI::Dialogs::ReloadUser(reload);
  if (reload->isFailed()) {
    // The upload itself went through here, but the profile is stale, so the general error is shown
    // and the content does not switch to the chosen photo.
    show(UI::SettingsErrorType::other);
    co_return;
  }
  if (auto* view = ChangePhotoViewOf(dialog.lock())) view->ShowPhoto();
}

engine::Routine ChangePhotoDialog::SetDefaultPhoto(UI::ProgressStatePtr state) {
  // Holds the dialog alive over the waits, as the code after them uses its members. SendPhoto,
  // which only touches the view, gets by with a weak pointer.
  auto keep = shared_from_this();
  auto answer = std::make_shared<Network::ResponseState<Network::MeDefaultPhotoResponse>>();
  if (auto* backend = UI::Dialogs::Backend())
    co_await backend->SendServerRequestAsync<Network::MeDefaultPhotoRequest, Network::MeDefaultPhotoResponse>(answer, Network::MeDefaultPhotoRequest{});
  else answer->OnFailed("no backend connection");
  if (answer->isFailed() || !answer->result()) {
    Logg::LogError("[ChangePhotoDialog] MeDefaultPhotoRequest request failed, error: " +
                   (answer->isFailed() ? answer->error() : std::string("no answer")) + "!");
    if (auto* view = _view()) view->ShowErrors(UI::SettingsErrorType::other);
    // The button's request waits on this state, so each way out either fails it or completes it.
    state->OnFailed("default photo failed");
    co_return;
  }
  // A refusal is no standard picture: the dialog stays and says so.
  if (!answer->result()->error.empty()) {
    Logg::LogError("[ChangePhotoDialog] MeDefaultPhotoRequest refused: " + answer->result()->error);
    if (auto* view = _view()) view->ShowErrors(UI::SettingsErrorType::other);
    state->OnFailed(answer->result()->error);
    co_return;
  }
  auto reload = std::make_shared<Merovint::Utils::ProgressState>();
  co_await UI::Dialogs::ReloadUser(reload);
  // There is no separate confirm step for the standard picture: the dialog hides and onDone gets
  // true at once.
  Save(true);
  state->Complete();
}

void ChangePhotoDialog::SelectGenAvatar() {
  if (!UI::Openers::hasInstance()) return;
  // The callbacks work on a copy of the parameters, since they may run when this dialog is already
  // gone.
  const ChangePhotoDialogParameters record = _dialogParameters;
  GeneratedAvatarDialog::ShowParams showParams;
  showParams.doneCallback = record.onDone;
  showParams.cancelCallback = [record] { OnCancelAction(record); };
  showParams.isSaveSelectedOnCancel = record.isFromTutorial;
  // Settled before the hide: the outcome now belongs to the avatar dialog, which gets onDone as
  // its own callback.
  _ended = true;
  UI::Openers::instance()->ShowDialogImmediately<GeneratedAvatarDialog>(std::move(showParams), false, false);
  if (auto* view = _view()) view->Hide();
}

void ChangePhotoDialog::OnCancelAction(const ChangePhotoDialogParameters& record) {
  // Outside the tutorial, cancelling the avatar choice brings this dialog back with the same
  // parameters. In the tutorial there is no way back, so the step ends with onDone(true), the
  // value the standard picture also gives.
  if (!record.isFromTutorial) {
    if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowDialogImmediately<ChangePhotoDialog>(record, false, false);
    return;
  }
  if (record.onDone) record.onDone(true);
}

void ChangePhotoDialog::StartSocialLink(SocnetType type, int32_t retryCount, std::vector<int32_t> retryDelay,
                                        std::function<void()> onLinkFailed, std::function<void()> hideDialog) {
  // Uses nothing of the dialog except the callbacks passed in, so what happens on failure and on
  // hiding is up to the caller.
  auto flow = std::make_shared<UI::Dialogs::SocialLinkFlow>();
  flow->connectRetryCount = retryCount;
  flow->connectRetryDelay = std::move(retryDelay);
  flow->restoreOnFailedLink = true;
  flow->delayPerRetry = true;
  flow->onConflict = [] {
    if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowMergeDeniedDialog();
  };
  flow->onLinkFailed = std::move(onLinkFailed);
  flow->hideDialog = std::move(hideDialog);
  flow->Start(type);
}

void ChangePhotoDialog::LinkSocialNetwork(SocnetType type) {
  // These values serve only when there is no view; otherwise the view's own retry settings replace
  // both.
  int32_t retryCount = 5;
  std::vector<int32_t> retryDelay{1, 2, 5, 10, 15, 20};
  if (auto* view = _view()) {
    retryCount = view->connectRetryCount;
    retryDelay = view->connectRetryDelay;
  }
  std::weak_ptr<UI::IDialogViewModel> self = weak_from_this();
  StartSocialLink(
      type, retryCount, std::move(retryDelay),
      [self] {
        if (auto* view = ChangePhotoViewOf(self.lock())) view->ShowErrors(UI::SettingsErrorType::other);
      },
      [self] {
        if (auto dialog = std::dynamic_pointer_cast<ChangePhotoDialog>(self.lock())) {
          // Marked as settled before the hide, so a link that takes over does not reach the opener
          // as a cancel.
          dialog->_ended = true;
          if (auto* view = dialog->_view()) view->Hide();
        }
      });
}

void ChangePhotoDialog::Save(bool isDefault) {
  _ended = true;
  // The callback is copied before the hide and called after it, so the opener can show its next
  // dialog without this one on top. The argument is false for an own photo and true for the
  // standard picture.
  auto done = _dialogParameters.onDone;
  if (auto* view = _view()) view->Hide();
  if (done) done(isDefault);
}

void ChangePhotoDialog::Close() {
  // Uses HideClick, not the Hide of the settled paths, because this is the player's own close, the
  // case onClosed is meant for.
  if (auto* view = _view()) view->HideClick();
}

// ---- View

void ChangePhotoDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearMultiDialogViewWithContent::BindTemplateParts(parts);
  variations = ContentVariationsOf(sceneObject(), {"datingApp", "saveTheGirl", "voiceGame", "default"});
}

std::string ChangePhotoDialogView::GetContentKey() const {
  const ChangePhotoDialog* shown = _model();
  // Without a model the key falls back to "default", which is one of the variations bound above.
  return shown ? shown->GetContentKey() : std::string("default");
}

std::shared_ptr<UI::ADialogContentParams> ChangePhotoDialogView::GetContentParams() const {
  const ChangePhotoDialog* shown = _model();
  return shown ? shown->GetContentParams() : std::make_shared<ChangePhotoDialogContentParams>();
}

void ChangePhotoDialogView::ShowLoader(bool show) {
  // The content is a separate part and may not be there; this call and the three below are then
  // dropped without an error.
  if (auto* c = GetContent()) c->ShowLoader(show);
}
void ChangePhotoDialogView::ShowErrors(UI::SettingsErrorType type) {
  if (auto* c = GetContent()) c->ShowErrors(type);
}
void ChangePhotoDialogView::HideErrors() {
  if (auto* c = GetContent()) c->HideErrors();
}
void ChangePhotoDialogView::ShowPhoto() {
  if (auto* c = GetContent()) c->ShowPhoto();
}

// ---- Content

void ChangePhotoDialogContent::Initialize(const UI::ADialogContentParams* parameters) {
  // Has to come first: the parts used below are null until they are bound.
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // Parameters of another type, or none, leave the stored ones as they were.
  if (const auto* given = dynamic_cast<const ChangePhotoDialogContentParams*>(parameters)) _params = *given;
  // The account-link buttons are offered in the regions whose networks the edition links.
  const bool links = _params.isShowLinkSocNet && ChangePhotoDialog::OffersSocialLinks();
  if (_sngButtons) _sngButtons->SetActive(links);
  // The OK button belongs to the link group, so asking for it has no effect where the link buttons
  // are not offered.
  if (_okButton) _okButton->sceneObject()->SetActive(links && _params.isShowOk);
  if (_closeButton) _closeButton->sceneObject()->SetActive(_params.isShowClose);
  _selectAvatarButton->sceneObject()->SetActive(_params.canSkipUploadPhoto);
  const bool gen = _params.isGeneratedAvatarsEnabled;
  // With generated avatars on, this button picks another photo instead of saving, as OnSavePressed
  // does, so its caption changes with the same flag.
  if (_saveButtonText)
    _saveButtonText->SetText(gen ? LocalizationData::instance().GetString(CHANGE_PHOTO_KEY, DEFAULT_CHANGE_PHOTO_TEXT)
                                 : LocalizationData::instance().GetString(SAVE_PHOTO_KEY, DEFAULT_SAVE_TEXT));
  // The caption follows what SelectStandardAvatarPressed will do: create an avatar when the
  // feature is on, skip with the standard picture when it is off.
  if (_selectAvatarButtonText)
    _selectAvatarButtonText->SetText(LocalizationData::instance().GetString(gen ? CREATE_AVATAR_KEY : BUTTON_SKIP_KEY, "Skip"));
  // Before a photo: the empty picture and the pick button.
  _addPhotoIcon->SetActive(true);
  if (_avatar) _avatar->sceneObject()->SetActive(false);
  _selectPhotoButton->sceneObject()->SetActive(true);
  _selectOtherPhotoButton->sceneObject()->SetActive(false);
  _saveButton->sceneObject()->SetActive(false);
  if (_loadingSpinner) _loadingSpinner->SetActive(false);
  _photoPanel->SetActive(true);
  if (gen) {
    // The current photo at once; the save button is the one that picks another.
    ShowPhoto();
    // Must follow ShowPhoto, which turns this button on; two buttons would otherwise do the same
    // thing.
    _selectOtherPhotoButton->sceneObject()->SetActive(false);
  }
}

void ChangePhotoDialogContent::ShowPhoto() {
  _addPhotoIcon->SetActive(false);
  const auto* stats = engine::Scene::FindFirstOfType<PlayerStats>(true);
  if (_avatar) {
    _avatar->sceneObject()->SetActive(true);
    // Without a loaded profile the avatar frame is shown but no picture is requested.
    if (stats && stats->sharedProfile()) _avatar->LoadAvatar(stats->profile().photo, false);
  }
  _selectOtherPhotoButton->sceneObject()->SetActive(true);
  _saveButton->sceneObject()->SetActive(true);
  _selectPhotoButton->sceneObject()->SetActive(false);
  // Skipping must be allowed and not hidden after a choice. In the dating app the button therefore
  // goes away here even if the config lets the player skip.
  _selectAvatarButton->sceneObject()->SetActive(!_params.isHideSkipAfterPhotoSelected && _params.canSkipUploadPhoto);
}

void ChangePhotoDialogContent::SelectStandardAvatarPressed() {
  auto* d = dialog();
  auto* view = _view();
  if (!d || !view) return;
  if (_params.isGeneratedAvatarsEnabled) {
    // Opening the avatar dialog has no result to wait for, so the press just runs once; the
    // standard picture below is a server request and reports its end through a progress state.
    view->RunOnce(_selectAvatarButton, [d] { d->SelectGenAvatar(); });
    return;
  }
  view->StartRequest(_selectAvatarButton, [d](UI::ProgressStatePtr state) { return d->SetDefaultPhoto(state); });
}

void ChangePhotoDialogContent::OnSavePressed() {
  // In this mode the photo shown is already the account's own, so there is nothing to confirm and
  // the press leads to the picker.
  if (_params.isGeneratedAvatarsEnabled) {
    OnUpdatePhotoOtherButtonPressed();
    return;
  }
  auto* d = dialog();
  auto* view = _view();
  if (!d || !view) return;
  view->RunOnce(_saveButton, [d] { d->Save(false); });
}

void ChangePhotoDialogContent::PickPhoto(const char* place) {
  if (auto* d = dialog()) d->GetPhoto(place);
}

void ChangePhotoDialogContent::LinkAccount(SocnetType type) {
  if (auto* d = dialog()) d->LinkSocialNetwork(type);
}

void ChangePhotoDialogContent::OnClosePressed() {
  if (auto* d = dialog()) d->Close();
}

}  // namespace Vorl::FeatureDialogs
