#pragma once
// The dating story's name, age and photo scenes: a character asks, the player answers, and the
// story goes on. Opened from the routes' quest links with a shared record; a saved change reloads
// the own record and reports its scene complete. Opened without a record (a message's link), they
// save and close and report nothing.
#include <any>
#include <functional>
#include <string>

#include "dialogs/social/ProfileChangeForms.h"
#include "net/records/InternalLinkType.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/framework/DialogContracts.h"
#include "ui/widgets/lists/ValidateInfoPanel.h"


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

// The scene bookkeeping the three share.
class DatingSimSceneReport {
 public:
  void Take(const DatingSimChangeDialogsParameters& parameters, InternalLinkType type);
  // Reports the scene when opened by the routes; once a showing.
  void DatingRoutesSceneComplete();
  void SceneComplete() {
    if (_parameters.isDatingRoutes) DatingRoutesSceneComplete();
  }
  bool isSceneCompleted() const { return _isSceneCompleted; }
  const DatingSimChangeDialogsParameters& parameters() const { return _parameters; }
  // Tells the opener a showing that ended without its scene.
  void ReportHidden();

 private:
  DatingSimChangeDialogsParameters _parameters;
  InternalLinkType _type = InternalLinkType::Nothing;
  bool _isSceneCompleted = false;
};

// ---- The name

class DatingSimChangeNameDialogView;
class DatingSimChangeNameDialog : public UI::ADialogWithStatistics<DatingSimChangeNameDialogView> {
 public:
  VORL_UI_MODEL(DatingSimChangeNameDialog)
  using ShowParameters = DatingSimChangeDialogsParameters;
  engine::Routine OnShow(UI::ProgressStatePtr state, std::any parameter) override;
  bool canClose() const override { return false; }
  // An unchanged name completes at once; another is saved, the record reloaded and the scene
  // reported. A refusal keeps the dialog.
  engine::Routine SendName(UI::ProgressStatePtr state, std::string name);
  void DatingRoutesSceneComplete() { _report.DatingRoutesSceneComplete(); }
  void SceneComplete() { _report.SceneComplete(); }

 private:
  DatingSimSceneReport _report;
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
class DatingSimChangeAgeDialog : public UI::ADialogWithStatistics<DatingSimChangeAgeDialogView> {
 public:
  VORL_UI_MODEL(DatingSimChangeAgeDialog)
  using ShowParameters = DatingSimChangeDialogsParameters;
  engine::Routine OnShow(UI::ProgressStatePtr state, std::any parameter) override;
  bool canClose() const override { return false; }
  // `state` fails with the server's text; after a save the scene completes even when the reload
  // of the own record fails.
  engine::Routine SendAge(UI::ProgressStatePtr state, int64_t birthdayTimestamp, bool isHide, int32_t age);
  void DatingRoutesSceneComplete() { _report.DatingRoutesSceneComplete(); }
  void SceneComplete() { _report.SceneComplete(); }

 private:
  DatingSimSceneReport _report;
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

// ---- The photo (the routes' scene: keep the photo the profile has, or the standard picture)

class DatingSimChangePhotoDialogView;
class DatingSimChangePhotoDialog : public UI::ADialogWithStatistics<DatingSimChangePhotoDialogView> {
 public:
  VORL_UI_MODEL(DatingSimChangePhotoDialog)
  using ShowParameters = DatingSimChangeDialogsParameters;
  engine::Routine OnShow(UI::ProgressStatePtr state, std::any parameter) override;
  void OnHide() override;
  bool canClose() const override { return _report.parameters().canClose; }
  std::string GetContentKey() const;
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

 private:
  DatingSimSceneReport _report;
  bool _avatarPending = false;
};

class DatingSimChangePhotoDialogView : public UI::AnimatedAppearDialogView<DatingSimChangePhotoDialog> {
 public:
  static constexpr const char* CREATE_AVATAR_KEY = "ostrel_gen_avatar_create_avatar";
  static constexpr const char* BUTTON_SKIP_KEY = "ostrel_change_photo_skip_btn";
  void Initialize(const DatingSimChangeDialogsParameters& parameters);
  void OnSavePressed();
  void SelectStandardAvatarPressed();

 private:
  VORL_PART(engine::Text, _titleText);
  VORL_PART(engine::Text, _descriptionText);
  VORL_PART(engine::SceneObject, _addPhotoIcon);
  // The profile's own photo in the circle, when it has one.
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _ownPhoto);
  VORL_BUTTON(_saveButton, OnSavePressed());
  VORL_BUTTON(_selectAvatarButton, SelectStandardAvatarPressed());
  VORL_PART(engine::Text, _selectAvatarButtonText);
  VORL_PART(Widgets::ValidateInfoPanel, _validateInfo);
};

}  // namespace Vorl::FeatureDialogs
