#pragma once
// The dating story's name, age and photo scenes: a character asks, the player answers, and the
// story goes on. Opened from the routes' quest links with a shared record; a saved change reloads
// the own record and reports its scene complete. Opened without a record (a message's link), they
// save and close and report nothing.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/mapping/FileVorl.h"
#include "dialogs/social/ProfileChangeForms.h"
#include "net/records/AccountsRecords.h"
#include "net/records/InternalLinkType.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/framework/DialogContracts.h"
#include "ui/framework/SettingsErrorType.h"
#include "ui/widgets/lists/ValidateInfoPanel.h"
#include "dialogs/social/PhotoChoiceContent.h"


namespace Vorl::Widgets {
class PlayerAvatar;
}  // namespace Vorl::Widgets

namespace Vorl::FeatureDialogs {

// What the routes hand each of the three dialogs.
struct DatingSimChangeDialogsParameters {
  // Opened by the routes: completing reports the scene.
  bool isDatingRoutes = false;
  // Photo: no skip button.
  bool isHideSkipButton = false;
  // Photo: the back key may close it.
  bool canClose = true;
  // Replaces the character's line.
  std::string titleText;
  std::string dialogContentKey;
  // Called with the dialog's link type.
  std::function<void(InternalLinkType)> onHideUncompleted;
  std::function<void(InternalLinkType)> onSceneCompleted;
};

struct DatingSimChangeContentDialogType {
  static constexpr const char* DEFAULT_CONTENT_KEY = "default";
  static constexpr const char* ONBOARDING_CONTENT_KEY = "onboarding";
};

// The routes' line a dialog shows without a title of the opener's: Theo's where the routes are
// for women, Mira's otherwise.
std::string DatingSimCharacterLine(const char* key, const char* forWomanKey, const char* text, const char* forWomanText);

// The photo dialog's scene bookkeeping: what it reports, once a showing, and to whom.
class DatingSimSceneReport {
 public:
  void Take(const DatingSimChangeDialogsParameters& parameters, InternalLinkType type);
  // Reports the scene when opened by the routes; once a showing.
  void DatingRoutesSceneComplete();
  void SceneComplete() {
    if (_isDatingRoutes) DatingRoutesSceneComplete();
  }
  bool isSceneCompleted() const { return _isSceneCompleted; }
  const DatingSimChangeDialogsParameters& parameters() const { return _parameters; }
  // Tells the opener a showing that ended without its scene.
  void ReportHidden();

 private:
  DatingSimChangeDialogsParameters _parameters;
  InternalLinkType _type = InternalLinkType::Nothing;
  bool _isDatingRoutes = false;
  std::function<void(InternalLinkType)> _onSceneCompleted;
  std::function<void(InternalLinkType)> _onHideUncompleted;
  bool _isSceneCompleted = false;
};

// ---- The name

class DatingSimChangeNameDialogView;
class DatingSimChangeNameDialog : public UI::ADialogWith<DatingSimChangeDialogsParameters, DatingSimChangeNameDialogView> {
 public:
  VORL_UI_MODEL(DatingSimChangeNameDialog)
  using ShowParameters = DatingSimChangeDialogsParameters;
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const DatingSimChangeDialogsParameters* given) override;
  bool canClose() const override { return false; }
  // An unchanged name completes at once; another is saved, the record reloaded and the scene
  // reported. A refusal keeps the dialog.
  engine::Routine SendName(UI::ProgressStatePtr state, std::string name);
  // Reports the scene to the routes; once a showing.
  void DatingRoutesSceneComplete();
  void SceneComplete() {
    if (_isDatingRoutes) DatingRoutesSceneComplete();
  }

 private:
  bool _isDatingRoutes = false;
  std::function<void(InternalLinkType)> _onSceneComplete;
  bool _isSceneCompleted = false;
};

class DatingSimChangeNameDialogView : public UI::AnimatedAppearDialogView<DatingSimChangeNameDialog> {
 public:
  float animationDelay = 0.5f;
  void Initialize(const std::string& titleText);
  void OnShow() override;
  void OnNameInputEndEditing(const std::string& text) { _form.OnEndEditing(text); }
  void OnSavePressed();
  const NameChangeForm& form() const { return _form; }

 protected:
  void OnInitialized() override;

 private:
  engine::Routine FillLater();
  VORL_BUTTON(_saveButton, OnSavePressed());
  VORL_PART(engine::Text, _titleText);
  VORL_PART(engine::Text, _descriptionText);
  VORL_PART(engine::InputField, _nameInputField);
  VORL_PART(Widgets::ValidateInfoPanel, _validateInfo);
  NameChangeForm _form;
};

// ---- The age

class DatingSimChangeAgeDialogView;
class DatingSimChangeAgeDialog : public UI::ADialogWith<DatingSimChangeDialogsParameters, DatingSimChangeAgeDialogView> {
 public:
  VORL_UI_MODEL(DatingSimChangeAgeDialog)
  using ShowParameters = DatingSimChangeDialogsParameters;
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const DatingSimChangeDialogsParameters* given) override;
  bool canClose() const override { return false; }
  // `state` fails with the server's text; after a save the scene completes even when the reload
  // of the own record fails.
  engine::Routine SendAge(UI::ProgressStatePtr state, int64_t birthdayTimestamp, bool isHide, int32_t age);
  // Reports the scene to the routes; once a showing.
  void DatingRoutesSceneComplete();
  void SceneComplete() {
    if (_isDatingRoutes) DatingRoutesSceneComplete();
  }

 private:
  bool _isDatingRoutes = false;
  std::function<void(InternalLinkType)> _onSceneComplete;
  bool _isSceneCompleted = false;
};

class DatingSimChangeAgeDialogView : public UI::AnimatedAppearDialogView<DatingSimChangeAgeDialog> {
 public:
  float animationDelay = 0.5f;
  void Initialize(const std::string& titleText);
  void OnShow() override;
  void InitInputField() { _form.Focus(); }
  void OnInputFieldChangeEnd(const std::string& text) { _form.OnEndEditing(text); }
  void OnSavePressed();
  void ShowSaveError(const std::string& text) { _form.ShowError(text); }
  const AgeChangeForm& form() const { return _form; }

 protected:
  void OnInitialized() override;

 private:
  engine::Routine FocusLater();
  VORL_BUTTON(_saveButton, OnSavePressed());
  VORL_PART(engine::Text, _titleText);
  VORL_PART(engine::Text, _descriptionText);
  VORL_OPTIONAL_PART(engine::Toggle, _hideAgeToggle);
  VORL_PART(Widgets::ValidateInfoPanel, _validateInfo);
  VORL_PART(engine::InputField, _inputField);
  AgeChangeForm _form;
};

// ---- The photo (the routes' scene: a picture from the gallery, the photo the profile has, the
// standard picture or a generated avatar)

// What the photo content shows, from the opening record and the build.
class DatingSimChangePhotoDialogContentParams : public UI::ADialogContentParams {
 public:
  std::string titleText;
  bool isHideSkipButton = false;
  bool isShowOk = true;
};

class DatingSimChangePhotoDialogView;
class DatingSimChangePhotoDialog : public UI::ADialogWith<DatingSimChangeDialogsParameters, DatingSimChangePhotoDialogView, UI::AMultiDialogWithStatistics<DatingSimChangePhotoDialogView>> {
 public:
  VORL_UI_MODEL(DatingSimChangePhotoDialog)
  using ShowParameters = DatingSimChangeDialogsParameters;
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const DatingSimChangeDialogsParameters* given) override;
  void OnHide() override;
  bool canClose() const override { return _report.parameters().canClose; }
  std::string GetContentKey() const;
  std::shared_ptr<DatingSimChangePhotoDialogContentParams> GetContentParams() const;
  // A pick from the device gallery (`plc` names the button); the picked file uploads at once.
  void GetPhoto(const std::string& plc);
  // Uploads the photo and shows it once the own record is reloaded. It runs on when the dialog
  // closes and reaches the dialog only while it is still there.
  static engine::Routine SendPhoto(std::weak_ptr<UI::IDialogViewModel> dialog, Network::FileVorl photo, bool isGif);
  // Completes the scene and hides.
  void Save();
  // Puts the standard picture back, then saves; a refusal stays with the error.
  engine::Routine SetDefaultPhoto(UI::ProgressStatePtr state);
  void DatingRoutesSceneComplete() { _report.DatingRoutesSceneComplete(); }
  void SceneComplete() { _report.SceneComplete(); }
  const DatingSimChangeDialogsParameters& parameters() const { return _report.parameters(); }
  // Hands over to the generated avatars and hides; the scene completes once an avatar was
  // accepted, and is reported unfinished when the avatars cannot be offered.
  void SelectGenAvatar();
  void OnAvatarSelected(bool isDefault);
  // Reloads the own record: then shows the new photo, or (isCheckSceneCompleted) completes the
  // scene; a failed reload says so and completes nothing.
  static engine::Routine AsyncLoadAvatar(std::weak_ptr<UI::IDialogViewModel> dialog, UI::ProgressStatePtr state,
                                         bool isCheckSceneCompleted);
  void LinkSocialNetwork(SocnetType type);
  void LinkSocNet(SocnetType type) { LinkSocialNetwork(type); }

 private:
  DatingSimSceneReport _report;
  bool _avatarPending = false;
};

class DatingSimChangePhotoDialogContent;
class DatingSimChangePhotoDialogView
    : public UI::AnimatedAppearMultiDialogViewWithContent<DatingSimChangePhotoDialog, DatingSimChangePhotoDialogContent> {
 public:
  int32_t connectRetryCount = 5;
  std::vector<int32_t> connectRetryDelay{1, 2, 5, 10, 15, 20};

  void BindTemplateParts(const engine::TemplateParts& parts) override;
  std::string GetContentKey() const override;
  std::shared_ptr<UI::ADialogContentParams> GetContentParams() const override;
  void ShowLoader(bool show);
  void ShowErrors(UI::SettingsErrorType type);
  void HideErrors();
  void ShowPhoto();
};

class DatingSimChangePhotoDialogContent : public PhotoChoiceContent {
 public:
  static constexpr const char* CREATE_AVATAR_KEY = "ostrel_gen_avatar_create_avatar";
  static constexpr const char* BUTTON_SKIP_KEY = "ostrel_change_photo_skip_btn";

  void Initialize(const UI::ADialogContentParams* parameters) override;
  // The own photo in the circle, with the save and another pick; the skip button stays as it was.
  void ShowPhoto();

  void SelectStandardAvatarPressed();
  void OnSavePressed();


 protected:
  void PickPhoto(const char* place) override;
  void LinkAccount(SocnetType type) override;

 private:
  DatingSimChangePhotoDialog* dialog() const { return dynamic_cast<DatingSimChangePhotoDialog*>(_model()); }
  DatingSimChangePhotoDialogContentParams _params;
  VORL_BUTTON(_saveButton, OnSavePressed());
  VORL_PART(engine::Text, _titleText);
  VORL_PART(engine::Text, _descriptionText);
  VORL_PART(engine::SceneObject, _addPhotoIcon);
  VORL_BUTTON(_selectAvatarButton, SelectStandardAvatarPressed());
  VORL_PART(engine::Text, _selectAvatarButtonText);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
  VORL_OPTIONAL_PART(engine::SceneObject, _sngButtons);
};

}  // namespace Vorl::FeatureDialogs
