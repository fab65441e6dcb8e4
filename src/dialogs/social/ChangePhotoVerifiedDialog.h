/*
 * Declares the model and the view of one dialog, each naming the other as a template argument. The
 * model keeps the opener's callbacks, the two verdict counts and the state of the current upload.
 * The view declares the parts of the template and ties its buttons to press handlers. Model
 * methods taking an error text or a limit count have counterparts in the view's state setters.
 */
#pragma once
// The dating app's photo step with a checked face: the picked photo is uploaded for face
// validation and the moderator's verdict arrives later as a push. The dialog shows the verified,
// refused or limit state, counts the verdicts and ends with one of four results.
#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/mapping/FileVorl.h"
#include "data/config/DatingButtonModel.h"
#include "engine/loop/Routine.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/framework/DialogContracts.h"
#include "ui/widgets/player/PlayerAvatar.h"

namespace Vorl::Network::Events {
// Declared ahead only: OnModerationPhoto takes the event by reference, so the full type is needed
// just where its fields are read.
struct ModerationPhoto;
}

namespace Vorl::FeatureDialogs {

// The dialog's base takes the view as a template argument before the view is defined, so its name
// has to be known here.
class ChangePhotoVerifiedDialogView;
struct ChangePhotoVerifiedDialogParameters {
  // The page's buttons: id 0 after a verified photo, 1 when verification is skipped, 2 for back.
  std::vector<::Vorl::DatingApp::ButtonModel> buttons;
  // Takes the whole button record instead of its id, so the receiver needs no lookup of its own in
  // `buttons`.
  std::function<void(const ::Vorl::DatingApp::ButtonModel&)> onButtonPressed;
  // "verified", "unverified", "skipped" or "returned", with the successful and unsuccessful counts.
  std::function<void(const std::string& actionResult, int successful, int unsuccessful)> onDone;
};

class ChangePhotoVerifiedDialog : public UI::ADialogWith<ChangePhotoVerifiedDialogParameters, ChangePhotoVerifiedDialogView> {
 public:
  VORL_UI_MODEL(ChangePhotoVerifiedDialog)
  using ShowParameters = ChangePhotoVerifiedDialogParameters;


  // The three ids match those listed at the parameters' `buttons`. Renumbering one here alone
  // would break the pairing with the records that the opener builds.
  static constexpr int BUTTON_SUCCESS = 0;
  static constexpr int BUTTON_SKIP = 1;
  static constexpr int BUTTON_BACK = 2;
  // These three texts are kept apart from the ACTION_RESULT values below, which are the ones
  // listed for onDone.
  static constexpr const char* SAVED_AND_REJECTED_FACE = "savedAndRejectedFace";
  static constexpr const char* LIMIT = "limit";
  static constexpr const char* REJECTED = "rejected";
  // The four spellings are part of the contract with the opener: onDone's receiver gets the text
  // itself and no enum, so a changed spelling changes what it sees.
  static constexpr const char* ACTION_RESULT_VERIFIED = "verified";
  static constexpr const char* ACTION_RESULT_UNVERIFIED = "unverified";
  static constexpr const char* ACTION_RESULT_SKIPPED = "skipped";
  static constexpr const char* ACTION_RESULT_RETURNED = "returned";
  // The moderator's verdict is waited for this long; then the dialog offers a new try.
  static constexpr float kModerationWaitSeconds = 60;

  ~ChangePhotoVerifiedDialog() override;
  // `given` is a pointer, so a show can come without a record.
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const ShowParameters* given) override;
  void OnHide() override;
  void OnHideClick() override;
  // Constant, whatever the state: neither a running wait nor a finished step changes the answer.
  bool canClose() const override { return false; }

  void GetPhoto(const std::string& plc);
  void SendPhoto(const Network::FileVorl& photo);
  void OnPhotoSent(const std::string& error, const std::string& url);
  void OnPhotoError(const std::string& error);
  void OnPhotoUpdated(const std::string& error, int32_t limitCount);
  void SetPhotoSendError(const std::string& error, int32_t limitCount);
  void Save();
  void SkipWithoutVerification();
  engine::Routine SetDefaultPhoto(UI::ProgressStatePtr state);
  void GoBack();
  // Optional because the opener's list need not hold each id. The model is returned by value, so
  // the caller's copy doesn't depend on the vector staying unchanged.
  std::optional<::Vorl::DatingApp::ButtonModel> GetButtonModel(int id) const;
  void InvokeActionResult(const std::string& result);

  int successfulVerifications() const { return _successfulVerifications; }
  int unsuccessfulVerifications() const { return _unsuccessfulVerifications; }
  bool isWaitingForVerdict() const { return _waiting; }

 private:
  void Listen(bool on);
  void OnModerationPhoto(const Network::Events::ModerationPhoto& event);
  // The upload's number is passed by value, so after its wait the routine can still compare it
  // with _upload and tell its own upload from a newer one.
  engine::Routine WaitForVerdict(uint64_t upload);
  engine::Routine LoadAvatar(bool isSavedAndRejectedFace);
  // Takes a button id and a result text together, because ending the step concerns two callbacks:
  // one receives a button, the other the text with both counts.
  void End(int buttonId, const std::string& result);

  // This and the next two members have the types of the record's three fields; OnShowWith gets
  // only a pointer, so what is needed after the show has to be kept here.
  std::function<void(const ::Vorl::DatingApp::ButtonModel&)> _onButtonPressed;
  std::vector<::Vorl::DatingApp::ButtonModel> _buttonsModels;
  std::function<void(const std::string&, int, int)> _onDone;
  int32_t _successfulVerifications = 0;
  int32_t _unsuccessfulVerifications = 0;
  bool _listening = false;
  bool _waiting = false;
  bool _ended = false;
  uint64_t _upload = 0;
  std::string _uploadedUrl;
};

class ChangePhotoVerifiedDialogView : public UI::AnimatedAppearDialogView<ChangePhotoVerifiedDialog> {
 public:
  static constexpr const char* PHOTO_ERROR = "ostrel_upload_your_photo_error_description";
  static constexpr const char* PHOTO_ERROR_LIMIT = "ostrel_photo_limit";
  static constexpr const char* PHOTO_ERROR_LIMIT_COUNT = "ostrel_photo_limit_amount_title";
  bool _canSkipUploadPhoto = false;

  void SetupTexts();
  void SetupButtons(bool isInit, bool isError);
  void ShowLoader(bool show);
  void SetupSkipAndBackButtons(bool isActive);
  void SetErrorState(bool isError);
  void ShowPhoto();
  void ShowPlaceHolderPhoto(bool isLimit, int32_t limitCount);
  void SetLimitPhotoState();
  void SetRejectedPhotoState(int32_t limitCount);
  void SavedAndRejectedFaceState();
  void PhotoSuccessState();
  void OnPhotoSuccess(bool isSavedAndRejectedFace);
  // Only turns the error state on; turning it off takes a call of SetErrorState with false.
  void ShowErrors() { SetErrorState(true); }
  // The standard picture was not set: the step stays and says so; the next upload clears it.
  void ShowSkipError();

  void OnUpdatePhotoButtonPressed();
  void OnUpdatePhotoPlusButtonPressed();
  void OnUpdatePhotoOtherButtonPressed();
  void OnSavePressed();
  void OnSkipPressed();
  void OnSkipWithoutVerificationPressed();
  void OnBackButtonPressed();

  std::string titleText() const;
  std::string errorDescription() const;

 private:
  // The two overloads let plain objects and buttons share one call name. A typed null pointer
  // picks its overload, while a bare nullptr would be ambiguous.
  void SetShown(engine::SceneObject* object, bool shown);
  void SetShown(engine::Button* button, bool shown);
  void SetInteractable(engine::Button* button, bool on);
  bool _skipErrorShown = false;
  // Parts marked OPTIONAL may be absent from a template, so they need a null check before use.
  VORL_PART(engine::Text, _titleText);
  VORL_OPTIONAL_PART(engine::Text, _descriptionText);
  VORL_PART(engine::Text, _descriptionErrorText);
  VORL_OPTIONAL_PART(engine::SceneObject, _errorBorder);
  VORL_OPTIONAL_PART(engine::SceneObject, _addPhotoIcon);
  // The second argument is the call made on a press, so a renamed handler has to be renamed here
  // too.
  VORL_BUTTON(_selectPhotoButton, OnUpdatePhotoButtonPressed());
  VORL_OPTIONAL_BUTTON(_plusButton, OnUpdatePhotoPlusButtonPressed());
  VORL_OPTIONAL_BUTTON(_skipButton, OnSkipPressed());
  VORL_OPTIONAL_BUTTON(_skipWithoutVerificationButton, OnSkipWithoutVerificationPressed());
  VORL_OPTIONAL_BUTTON(_backButton, OnBackButtonPressed());
  VORL_BUTTON(_saveButton, OnSavePressed());
  VORL_BUTTON(_selectOtherPhotoButton, OnUpdatePhotoOtherButtonPressed());
  // Shares its handler with _selectOtherPhotoButton, so a change to that handler affects both
  // buttons.
  VORL_OPTIONAL_BUTTON(_selectOtherPhotoPinkButton, OnUpdatePhotoOtherButtonPressed());
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
  VORL_OPTIONAL_PART(engine::SceneObject, _loadingSpinner);
  VORL_PART(engine::SceneObject, _photoPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _photoSuccessIcon);
  VORL_OPTIONAL_PART(engine::SceneObject, _photoErrorIcon);
  VORL_OPTIONAL_PART(engine::SceneObject, _verifiedPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _placeholderPhoto);
};

}  // namespace Vorl::FeatureDialogs
