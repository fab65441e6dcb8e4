/*
 * Takes a profile photo from the player, uploads it with a face check requested, and shows how
 * moderation judged it. An accepted upload is not yet a success: the model then waits for a
 * ModerationPhoto event, or for a time limit, before the view leaves its loading state. A good
 * verdict reloads the user before the picture is drawn, since the view reads it from PlayerStats.
 * `_upload`, `_waiting` and `_ended` decide whether a late answer, event or timer still counts.
 * The result buttons and a successful standard picture finish through End, which reports the
 * outcome to the opener.
 */
#include "dialogs/social/ChangePhotoVerifiedDialog.h"

#include "core/reactive/CoroutinesHost.h"
#include "core/utils/images/PhotoUtils.h"
#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/backend/BackendConnection.h"
#include "net/records/DatingRecords.h"
#include "net/records/OwnProfileModulesRecords.h"
#include "net/records/PopupsProfileEventsRecords.h"
#include "ui/dialogs/account/ProfileDialogs.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Gallery.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(ChangePhotoVerifiedDialog, "ChangePhotoVerifiedDlg", ChangePhotoVerifiedDialogView)
VORL_GALLERY_SAMPLE(ChangePhotoVerifiedDialog, "default", [] { return std::any(ChangePhotoVerifiedDialog::ShowParameters{}); })

namespace {

std::string VerifiedPhotoText(const char* key, const char* fallback) { return LocalizationData::instance().GetString(key, fallback); }

}  // namespace

// ---- Model

ChangePhotoVerifiedDialog::~ChangePhotoVerifiedDialog() { Listen(false); }

// The `_listening` flag makes repeated calls harmless, so hiding, a hide click and the destructor
// can each unsubscribe without knowing who came first. The subscription holds a plain `this`, so
// it must be gone before the object is.
void ChangePhotoVerifiedDialog::Listen(bool on) {
  if (on == _listening) return;
  _listening = on;
  if (on) Network::BackendConnection::AddEventsListener<Network::Events::ModerationPhoto>({this, &ChangePhotoVerifiedDialog::OnModerationPhoto});
  else Network::BackendConnection::RemoveListener<Network::Events::ModerationPhoto>({this, &ChangePhotoVerifiedDialog::OnModerationPhoto});
}

// Without a record the callbacks and buttons from before stay in place. The flags are cleared
// before the base shows the dialog, and the view is set up after it.
engine::Routine ChangePhotoVerifiedDialog::OnShowWith(UI::ProgressStatePtr state, const ShowParameters* given) {
  if (given) {
    _onButtonPressed = given->onButtonPressed;
    _buttonsModels = given->buttons;
    _onDone = given->onDone;
  }
  _ended = false;
  _waiting = false;
  co_await ADialogWith::OnShowWith(std::move(state), given);
  auto record = GameConfig::ModuleConfig<Config::DatingAppModuleConfig>();
  if (auto* view = _view()) {
    // Must be set before SetupButtons, which reads it to decide on the skip and back buttons. With
    // no configuration record skipping is off.
    view->_canSkipUploadPhoto = record ? record->canSkipUploadPhoto : false;
    view->SetupButtons(true, false);
    view->SetupTexts();
  }
  Listen(true);
}

// Dropping `_waiting` makes a verdict timer that wakes after the hide return without showing an
// error.
void ChangePhotoVerifiedDialog::OnHide() {
  Listen(false);
  _waiting = false;
  ADialogWithStatistics::OnHide();
}

void ChangePhotoVerifiedDialog::OnHideClick() {
  Listen(false);
  _waiting = false;
  ADialogWithStatistics::OnHideClick();
}

// The picker may answer after the dialog has gone, so both callbacks hold a weak pointer and lock
// it first. The second callback shows the rejected state with a count of 0, which gives the text
// without remaining attempts, and leaves the verification counters alone.
void ChangePhotoVerifiedDialog::GetPhoto(const std::string& plc) {
  SendPopupButtonClick(plc);
  std::weak_ptr<UI::IDialogViewModel> self = weak_from_this();
  Utils::PhotoUtils::GetPhoto(
      [self](const Network::FileVorl& file, bool) {
        if (auto dialog = std::dynamic_pointer_cast<ChangePhotoVerifiedDialog>(self.lock())) dialog->SendPhoto(file);
      },
      [self] {
        auto dialog = std::dynamic_pointer_cast<ChangePhotoVerifiedDialog>(self.lock());
        if (auto* view = dialog ? dialog->_view() : nullptr) view->SetRejectedPhotoState(0);
      });
}

void ChangePhotoVerifiedDialog::SendPhoto(const Network::FileVorl& photo) {
  auto* backend = UI::Dialogs::Backend();
  if (auto* view = _view()) view->ShowLoader(true);
  // Each upload gets its own number, and answers carrying an older one are dropped. If upload 1 is
  // still open when upload 2 starts, the answer to 1 finds `_upload` at 2 and changes nothing.
  const uint64_t upload = ++_upload;
  // The address of the previous photo must not be compared with the verdict on this one.
  _uploadedUrl.clear();
  if (!backend) {
    OnPhotoError("no backend connection");
    return;
  }
  Network::PhotoUpdateRequest request;
  request.photo = photo;
  request.isNeedFaceValidate = true;
  std::weak_ptr<UI::IDialogViewModel> self = weak_from_this();
  backend->SendServerRequestAsync<Network::PhotoUpdateRequest, Network::PhotoUpdateResponse>(
      std::move(request),
      [self, upload](const std::shared_ptr<Network::PhotoUpdateResponse>& answer) {
        auto dialog = std::dynamic_pointer_cast<ChangePhotoVerifiedDialog>(self.lock());
        if (!dialog || dialog->_upload != upload || dialog->_ended) return;
        if (!answer) dialog->OnPhotoError("no answer");
        else dialog->OnPhotoSent(answer->error, answer->url);
      },
      [self, upload](const std::string& error) {
        auto dialog = std::dynamic_pointer_cast<ChangePhotoVerifiedDialog>(self.lock());
        if (dialog && dialog->_upload == upload && !dialog->_ended) dialog->OnPhotoError(error);
      });
}

// An error in the answer itself ends the attempt at once, with 0 as the count because the answer
// hands on no number of attempts. Otherwise the address is kept, so that OnModerationPhoto can
// match the verdict to this photo.
void ChangePhotoVerifiedDialog::OnPhotoSent(const std::string& error, const std::string& url) {
  if (!error.empty()) {
    SetPhotoSendError(error, 0);
    return;
  }
  // Accepted for moderation: the spinner stays until the verdict, for a bounded time.
  _uploadedUrl = url;
  _waiting = true;
  if (auto* view = _view()) view->StartRoutine(WaitForVerdict(_upload));
}

// The upload number is passed by value, so a timer from an earlier upload cannot end the wait of a
// later one. A verdict that came in time has already cleared `_waiting`, and the timer then does
// nothing.
engine::Routine ChangePhotoVerifiedDialog::WaitForVerdict(uint64_t upload) {
  co_await engine::WaitSeconds(kModerationWaitSeconds);
  if (!_waiting || _upload != upload || _ended) co_return;
  _waiting = false;
  Logg::LogError("[ChangePhotoVerifiedDialog] No moderation verdict came for the photo");
  if (auto* view = _view()) {
    view->ShowLoader(false);
    view->SetErrorState(true);
  }
}

// For failures without a judgement on the photo: no connection, a failed request or no answer.
// Neither verification counter moves here, unlike in SetPhotoSendError.
void ChangePhotoVerifiedDialog::OnPhotoError(const std::string& error) {
  Logg::LogError("[ChangePhotoVerifiedDialog] SendPhoto failed: " + error);
  _waiting = false;
  if (auto* view = _view()) {
    view->ShowLoader(false);
    view->SetErrorState(true);
  }
}

void ChangePhotoVerifiedDialog::OnModerationPhoto(const Network::Events::ModerationPhoto& event) {
  // Only the verdict on the photo this dialog is waiting for.
  if (!_waiting || _ended) return;
  // The addresses are compared when both are known. If either is empty, the verdict is taken as
  // meant for the current wait.
  if (!event.url.empty() && !_uploadedUrl.empty() && event.url != _uploadedUrl) return;
  _waiting = false;
  OnPhotoUpdated(event.error, event.limitCount);
}

// Sorts the verdict three ways. No error counts as a success; SAVED_AND_REJECTED_FACE counts as a
// failure but still reloads the user, because the picture is shown in that state; anything else
// goes to SetPhotoSendError, which does its own counting.
void ChangePhotoVerifiedDialog::OnPhotoUpdated(const std::string& error, int32_t limitCount) {
  if (error.empty()) {
    ++_successfulVerifications;
    Merovint::Utils::CoroutinesHost::StartCoroutine(LoadAvatar(false));
    return;
  }
  if (error == SAVED_AND_REJECTED_FACE) {
    ++_unsuccessfulVerifications;
    Merovint::Utils::CoroutinesHost::StartCoroutine(LoadAvatar(true));
    return;
  }
  SetPhotoSendError(error, limitCount);
}

void ChangePhotoVerifiedDialog::SetPhotoSendError(const std::string& error, int32_t limitCount) {
  ++_unsuccessfulVerifications;
  _waiting = false;
  auto* view = _view();
  if (!view) return;
  // Has to come before the state calls: ShowLoader(false) makes the pick buttons usable again,
  // which would undo the disabling in SetLimitPhotoState.
  view->ShowLoader(false);
  if (error == REJECTED) view->SetRejectedPhotoState(limitCount);
  else if (error == LIMIT) view->SetLimitPhotoState();
  else view->SetErrorState(true);
}

// Once the reload is awaited, the dialog may be gone, so the code after it works through the
// locked pointer and not through `this`. A failed reload shows the error state even after a good
// verdict, as the new picture could not be fetched.
engine::Routine ChangePhotoVerifiedDialog::LoadAvatar(bool isSavedAndRejectedFace) {
  std::weak_ptr<UI::IDialogViewModel> self = weak_from_this();
  auto reload = std::make_shared<Merovint::Utils::ProgressState>();
  co_await UI::Dialogs::ReloadUser(reload);
  auto dialog = std::dynamic_pointer_cast<ChangePhotoVerifiedDialog>(self.lock());
  auto* view = dialog ? dialog->_view() : nullptr;
  if (!view) co_return;
  if (reload->isFailed()) view->SetErrorState(true);
  else view->OnPhotoSuccess(isSavedAndRejectedFace);
  view->ShowLoader(false);
}

// Returns nothing when the opener gave no button with this id; End then skips the button callback
// but still reports the result.
std::optional<::Vorl::DatingApp::ButtonModel> ChangePhotoVerifiedDialog::GetButtonModel(int id) const {
  for (const auto& button : _buttonsModels)
    if (button.id == id) return button;
  return std::nullopt;
}

// The counters add up over the attempts. Counting from zero, a rejected photo, then one saved with
// its face refused, then an accepted one reach the callback as 1 successful and 2 unsuccessful.
void ChangePhotoVerifiedDialog::InvokeActionResult(const std::string& result) {
  SendPopupButtonClick(result, "");
  auto done = _onDone;
  if (done) done(result, _successfulVerifications, _unsuccessfulVerifications);
}

// The first ending wins, and later calls return at once. `_ended` is set before hiding, so answers
// arriving during or after the hide are ignored. The local `keep` holds the dialog alive through
// Hide and both callbacks, of which the button's runs before the result's.
void ChangePhotoVerifiedDialog::End(int buttonId, const std::string& result) {
  if (_ended) return;
  _ended = true;
  _waiting = false;
  auto pressed = _onButtonPressed;
  auto keep = shared_from_this();
  if (auto* view = _view()) view->Hide();
  if (pressed)
    if (auto button = GetButtonModel(buttonId)) pressed(*button);
  InvokeActionResult(result);
}

void ChangePhotoVerifiedDialog::Save() { End(BUTTON_SUCCESS, ACTION_RESULT_VERIFIED); }
void ChangePhotoVerifiedDialog::SkipWithoutVerification() { End(BUTTON_SKIP, ACTION_RESULT_UNVERIFIED); }
void ChangePhotoVerifiedDialog::GoBack() { End(BUTTON_BACK, ACTION_RESULT_RETURNED); }

// The dialog holds itself through `keep` while the request runs, so members may be used after the
// await. Either path finishes `state`: a failure leaves the dialog open with a message, a success
// ends it first and then completes.
engine::Routine ChangePhotoVerifiedDialog::SetDefaultPhoto(UI::ProgressStatePtr state) {
  auto keep = shared_from_this();
  auto answer = std::make_shared<Network::ResponseState<Network::MeDefaultPhotoResponse>>();
  if (auto* backend = UI::Dialogs::Backend())
    co_await backend->SendServerRequestAsync<Network::MeDefaultPhotoRequest, Network::MeDefaultPhotoResponse>(answer, Network::MeDefaultPhotoRequest{});
  // Only a standard picture the server set ends the step as skipped: a failure or a refusal
  // would leave the page believing the profile has a picture it does not have.
  std::string error;
  // Failed request, missing result and refusal by the server are folded into one text; an empty
  // text means success. A failed request without a message therefore needs the substitute, or it
  // would pass as a success.
  if (answer->isFailed()) error = answer->error().empty() ? "request failed" : answer->error();
  else if (!answer->result()) error = "no answer";
  else error = answer->result()->error;
  if (!error.empty()) {
    Logg::LogError("[ChangePhotoVerifiedDialog] MeDefaultPhotoRequest request failed, error: " + error + "!");
    if (auto* view = _view()) view->ShowSkipError();
    state->OnFailed(error);
    co_return;
  }
  End(BUTTON_SKIP, ACTION_RESULT_SKIPPED);
  state->Complete();
}

// ---- View

void ChangePhotoVerifiedDialogView::SetShown(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
void ChangePhotoVerifiedDialogView::SetShown(engine::Button* button, bool shown) {
  if (button) button->sceneObject()->SetActive(shown);
}
void ChangePhotoVerifiedDialogView::SetInteractable(engine::Button* button, bool on) {
  if (button) button->SetInteractable(on);
}

void ChangePhotoVerifiedDialogView::SetupTexts() { _titleText->SetText(VerifiedPhotoText("ostrel_upload_your_photo_title", "Upload your photo")); }

// With `isInit` the whole view returns to its starting look. Without it just the three skip and
// back buttons change, and the callers arrange the rest. For example (false, true) hides skip and
// back and offers skipping without verification, provided skipping is allowed.
void ChangePhotoVerifiedDialogView::SetupButtons(bool isInit, bool isError) {
  SetShown(_skipButton, isInit && _canSkipUploadPhoto);
  SetShown(_backButton, isInit && _canSkipUploadPhoto);
  SetShown(_skipWithoutVerificationButton, _canSkipUploadPhoto && !isInit && isError);
  if (isInit) {
    SetShown(_selectPhotoButton, true);
    SetShown(_selectOtherPhotoButton, false);
    SetShown(_selectOtherPhotoPinkButton, false);
    SetShown(_saveButton, false);
    SetShown(_avatar ? _avatar->sceneObject() : nullptr, false);
    SetShown(_placeholderPhoto, false);
    SetShown(_errorBorder, false);
    SetShown(_descriptionErrorText->sceneObject(), false);
    SetShown(_photoErrorIcon, false);
    SetShown(_photoSuccessIcon, false);
    SetShown(_verifiedPanel, false);
    SetShown(_loadingSpinner, false);
  }
}

void ChangePhotoVerifiedDialogView::ShowSkipError() {
  _descriptionErrorText->SetText(VerifiedPhotoText("ostrel_settings_incorrect_other", "Saving profile error, please try later"));
  SetShown(_descriptionErrorText->sceneObject(), true);
  SetShown(_verifiedPanel, true);
  SetShown(_descriptionText ? _descriptionText->sceneObject() : nullptr, false);
  // Tells the next ShowLoader(true) that this message belongs to the skip and has to be removed.
  _skipErrorShown = true;
}

void ChangePhotoVerifiedDialogView::ShowLoader(bool show) {
  // Starting an upload clears a leftover skip message. Emptying the text matters as well as hiding
  // it, because SetErrorState fills in the photo message only when the text is empty.
  if (show && _skipErrorShown) {
    _skipErrorShown = false;
    _descriptionErrorText->SetText("");
    SetShown(_descriptionErrorText->sceneObject(), false);
    SetShown(_verifiedPanel, false);
    SetShown(_descriptionText ? _descriptionText->sceneObject() : nullptr, true);
  }
  SetShown(_loadingSpinner, show);
  SetShown(_photoPanel, !show);
  SetupSkipAndBackButtons(!show);
}

// The back button is hidden for either value, so it leaves with the first loader and returns with
// SetupButtons(true, ...).
void ChangePhotoVerifiedDialogView::SetupSkipAndBackButtons(bool isActive) {
  SetInteractable(_skipButton, isActive);
  SetInteractable(_saveButton, isActive);
  SetInteractable(_selectOtherPhotoButton, isActive);
  SetInteractable(_selectPhotoButton, isActive);
  SetShown(_backButton, false);
}

// The common base of the result states, covering both failure and success. It resets buttons
// through SetupButtons, so the specific states call it first and then adjust buttons, picture and
// text.
void ChangePhotoVerifiedDialogView::SetErrorState(bool isError) {
  SetShown(_errorBorder, isError);
  SetShown(_descriptionErrorText->sceneObject(), isError);
  SetShown(_photoErrorIcon, isError);
  SetShown(_verifiedPanel, isError);
  SetShown(_descriptionText ? _descriptionText->sceneObject() : nullptr, !isError);
  SetShown(_photoSuccessIcon, !isError);
  SetupButtons(false, isError);
  _titleText->SetText(isError ? VerifiedPhotoText("ostrel_photo_dont_verified_title", "Photo dont verified")
                              : VerifiedPhotoText("ostrel_photo_verified_title", "Photo verified"));
  // A fallback for plain errors; states with a message of their own overwrite it afterwards.
  if (isError && _descriptionErrorText->text().empty())
    _descriptionErrorText->SetText(VerifiedPhotoText(PHOTO_ERROR, "The photo did not pass verification, there is something wrong with it, you need to choose another photo"));
}

// Draws the photo held in the player's profile, not the picked file, so the user must have been
// reloaded before.
void ChangePhotoVerifiedDialogView::ShowPhoto() {
  SetShown(_addPhotoIcon, false);
  SetShown(_placeholderPhoto, false);
  const auto* stats = engine::Scene::FindFirstOfType<PlayerStats>(true);
  if (_avatar) {
    _avatar->sceneObject()->SetActive(true);
    if (stats && stats->sharedProfile()) _avatar->LoadAvatar(stats->profile().photo, false);
  }
}

// A reached limit takes precedence over the count. Otherwise 0 means no number is known and gives
// the general text, while 3 replaces {amount} and ends the fallback text with "Attempts left - 3".
void ChangePhotoVerifiedDialogView::ShowPlaceHolderPhoto(bool isLimit, int32_t limitCount) {
  SetShown(_photoErrorIcon, true);
  SetShown(_photoSuccessIcon, false);
  SetShown(_placeholderPhoto, true);
  SetShown(_saveButton, false);
  SetShown(_addPhotoIcon, false);
  SetShown(_avatar ? _avatar->sceneObject() : nullptr, false);
  std::string text;
  if (isLimit) text = VerifiedPhotoText(PHOTO_ERROR_LIMIT, "You have exhausted all available photo upload attempts");
  else if (limitCount == 0)
    text = VerifiedPhotoText(PHOTO_ERROR, "The photo did not pass verification, there is something wrong with it, you need to choose another photo");
  else
    text = UI::Dialogs::ReplaceAll(VerifiedPhotoText(PHOTO_ERROR_LIMIT_COUNT,
                                                     "The photo did not pass verification, you need to choose another photo. Attempts left - {amount}"),
                                   "{amount}", std::to_string(limitCount));
  _descriptionErrorText->SetText(text);
}

// Blocks all three pick buttons, as another upload would not be accepted.
void ChangePhotoVerifiedDialogView::SetLimitPhotoState() {
  SetErrorState(true);
  ShowPlaceHolderPhoto(true, 0);
  SetInteractable(_selectPhotoButton, false);
  SetInteractable(_selectOtherPhotoButton, false);
  SetInteractable(_selectOtherPhotoPinkButton, false);
}

void ChangePhotoVerifiedDialogView::SetRejectedPhotoState(int32_t limitCount) {
  SetErrorState(true);
  ShowPlaceHolderPhoto(false, limitCount);
}

// The photo is shown although its face was refused. The player can pick another or go on
// unverified; that button is switched on here regardless of `_canSkipUploadPhoto`, overriding what
// SetupButtons chose.
void ChangePhotoVerifiedDialogView::SavedAndRejectedFaceState() {
  SetErrorState(true);
  ShowPhoto();
  SetShown(_selectOtherPhotoButton, false);
  SetShown(_selectPhotoButton, false);
  SetShown(_saveButton, false);
  SetShown(_skipWithoutVerificationButton, true);
  SetShown(_selectOtherPhotoPinkButton, true);
  _descriptionErrorText->SetText(VerifiedPhotoText(PHOTO_ERROR, "The photo did not pass verification, there is something wrong with it, you need to choose another photo"));
}

// Saving becomes possible here; the button was hidden at the start and stays hidden in the
// rejected states.
void ChangePhotoVerifiedDialogView::PhotoSuccessState() {
  SetErrorState(false);
  ShowPhoto();
  SetShown(_selectOtherPhotoPinkButton, false);
  SetShown(_selectOtherPhotoButton, true);
  SetShown(_saveButton, true);
  SetShown(_selectPhotoButton, false);
}

void ChangePhotoVerifiedDialogView::OnPhotoSuccess(bool isSavedAndRejectedFace) {
  if (isSavedAndRejectedFace) SavedAndRejectedFaceState();
  else PhotoSuccessState();
}

void ChangePhotoVerifiedDialogView::OnUpdatePhotoButtonPressed() {
  if (auto* m = _model()) m->GetPhoto("text_button");
}
void ChangePhotoVerifiedDialogView::OnUpdatePhotoPlusButtonPressed() {
  if (auto* m = _model()) m->GetPhoto("plus_button");
}
void ChangePhotoVerifiedDialogView::OnUpdatePhotoOtherButtonPressed() {
  if (auto* m = _model()) m->GetPhoto("other_button");
}
void ChangePhotoVerifiedDialogView::OnSavePressed() {
  RunOnce(_saveButton, [this] {
    if (auto* m = _model()) m->Save();
  });
}
void ChangePhotoVerifiedDialogView::OnSkipPressed() {
  auto* m = _model();
  if (m && _skipButton) StartRequest(_skipButton, [m](UI::ProgressStatePtr state) { return m->SetDefaultPhoto(state); });
}
void ChangePhotoVerifiedDialogView::OnSkipWithoutVerificationPressed() {
  if (!_skipWithoutVerificationButton) return;
  RunOnce(_skipWithoutVerificationButton, [this] {
    if (auto* m = _model()) m->SkipWithoutVerification();
  });
}
void ChangePhotoVerifiedDialogView::OnBackButtonPressed() {
  if (!_backButton) return;
  RunOnce(_backButton, [this] {
    if (auto* m = _model()) m->GoBack();
  });
}

std::string ChangePhotoVerifiedDialogView::titleText() const { return _titleText->text(); }
// Gives the text only while it is visible in the scene tree, so a message left in a hidden label
// reads as empty.
std::string ChangePhotoVerifiedDialogView::errorDescription() const {
  return _descriptionErrorText->sceneObject()->isActiveInTree() ? _descriptionErrorText->text() : std::string();
}

}  // namespace Vorl::FeatureDialogs
