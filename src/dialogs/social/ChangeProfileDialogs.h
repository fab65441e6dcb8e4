#pragma once
// The name and age dialogs that the tutorials and the dating app's first run open when the
// profile lacks one: the field, its check and the save. Each shows the content of the kind of app
// the player is in ("datingApp", "saveTheGirl", "voiceGame", else "default") and stays until its
// save was accepted; the tutorial room asks for each at most once a run.
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "dialogs/social/ProfileChangeForms.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/framework/DialogContracts.h"
#include "ui/widgets/lists/ValidateInfoPanel.h"
#include "ui/framework/TutorialRoomViews.h"


namespace Vorl::FeatureDialogs {

// The content key of the kind of app the player is in.
std::string ProfileChangeContentKey();

// ---- The name

class ChangeNameDialogView;
class ChangeNameDialog : public UI::ADialogWith<ChangeNameDialogParameters, ChangeNameDialogView, UI::AMultiDialogWithStatistics<ChangeNameDialogView>> {
 public:
  VORL_UI_MODEL(ChangeNameDialog)
  using ShowParameters = ::Vorl::ChangeNameDialogParameters;

  // True until the dialog was first shown this run.
  static bool CanShow() { return !_isOpened; }
  static void ResetForTests() { _isOpened = false; }
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const ChangeNameDialogParameters* given) override;
  void OnHideClick() override;
  bool canClose() const override { return false; }
  std::string GetContentKey() const { return ProfileChangeContentKey(); }
  // Saves the name; the dialog closes once the server accepted it. `state` ends with the save.
  engine::Routine SendName(UI::ProgressStatePtr state, std::string name);

 private:
  static inline bool _isOpened = false;
  // The opener's callbacks, taken from its record at each showing.
  std::shared_ptr<Merovint::Utils::WaitCallback> _tutorialCb;
  std::function<void()> _updateUserInfo;
  std::function<void()> _onClosed;
  bool _saved = false;
};

class ChangeNameDialogView : public UI::AnimatedAppearMultiDialogView<ChangeNameDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  std::string GetContentKey() const override;
};

// The field, its check and the save button of one content.
class ChangeNameDialogContent : public UI::ADialogContent, public virtual UI::DeclaredParts {
 public:
  static constexpr float animationDelay = 0.5f;
  void Initialize(const UI::ADialogContentParams* parameters) override;
  void OnNameInputEndEditing(const std::string& text);
  void OnSavePressed();
  const NameChangeForm& form() const { return _form; }

 private:
  engine::Routine FocusLater();
  VORL_PART(engine::InputField, _nameInputField);
  VORL_BUTTON(_saveButton, OnSavePressed());
  VORL_PART(Widgets::ValidateInfoPanel, _validateInfo);
  NameChangeForm _form;
};

// ---- The age

class ChangeAgeDialogView;
class ChangeAgeDialog : public UI::ADialogWith<ChangeAgeDialogParameters, ChangeAgeDialogView, UI::AMultiDialogWithStatistics<ChangeAgeDialogView>> {
 public:
  VORL_UI_MODEL(ChangeAgeDialog)
  using ShowParameters = ::Vorl::ChangeAgeDialogParameters;

  static bool CanShow() { return !isOpened; }
  static void ResetForTests() { isOpened = false; }
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const ChangeAgeDialogParameters* given) override;
  void OnHideClick() override;
  bool canClose() const override { return false; }
  std::string GetContentKey() const { return ProfileChangeContentKey(); }
  void SendStepStatistic(TutorialStep step) const;
  // Saves the age; `state` fails with the server's text, the dialog closes on success.
  engine::Routine SendAge(UI::ProgressStatePtr state, int64_t birthdayTimestamp, bool isHide, int32_t age);

 private:
  static inline bool isOpened = false;
  std::shared_ptr<Merovint::Utils::WaitCallback> _tutorialCb;
  std::function<void(TutorialStep)> _sendStepStatistic;
  std::function<void()> _updateUserInfo;
  std::function<void()> _onClosed;
  bool _saved = false;
};

class ChangeAgeDialogView : public UI::AnimatedAppearMultiDialogView<ChangeAgeDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  std::string GetContentKey() const override;
};

class ChangeAgeDialogContent : public UI::ADialogContent, public virtual UI::DeclaredParts {
 public:
  static constexpr float ANIMATION_DELAY = 0.5f;
  void Initialize(const UI::ADialogContentParams* parameters) override;
  void OnInputFieldChangeEnd(const std::string& text);
  void OnSavePressed();
  void ShowSaveError(const std::string& text) { _form.ShowError(text); }
  const AgeChangeForm& form() const { return _form; }

 private:
  engine::Routine FocusLater();
  VORL_PART(engine::InputField, _inputField);
  VORL_BUTTON(_saveButton, OnSavePressed());
  VORL_OPTIONAL_PART(engine::Text, _helloText);
  VORL_OPTIONAL_PART(engine::Toggle, _hideAgeToggle);
  VORL_PART(Widgets::ValidateInfoPanel, _validateInfo);
  AgeChangeForm _form;
  std::string _localeKey = "ostrel_change_age_hello";
  std::string _defaultLocale = "How old are you?";
};

}  // namespace Vorl::FeatureDialogs
