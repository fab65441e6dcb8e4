#pragma once
// The own account's password dialogs: asking for a recovery code, the new password after
// recovery, and the first password after a confirmed e-mail or phone.

#include <any>
#include <functional>
#include <string>

#include "ui/dialogs/account/AccountLinks.h"
#include "ui/framework/Framework.h"

namespace engine {
class OpacityGroup;
}

namespace Vorl::UI::Dialogs {

// ---- RecoveryPasswordDialog

struct RecoveryPasswordDialogParameters {
  std::string fromParam;
};

class RecoveryPasswordDialogView;
class RecoveryPasswordDialog : public ADialogWith<RecoveryPasswordDialogParameters, RecoveryPasswordDialogView> {
 public:
  VORL_UI_MODEL(RecoveryPasswordDialog)
  using ShowParameters = RecoveryPasswordDialogParameters;
  bool queued() const override { return false; }
  // Asks for the code; a success hides the dialog, and `done` or `failed` runs once it answered.
  void CheckPassword(const std::string& login, std::function<void()> done, ErrorHandler failed);
  void OpenSupportDialog(const std::string& login);

 protected:
  void OnParameter(const RecoveryPasswordDialogParameters& parameters) override;
};

class RecoveryPasswordDialogView : public KeyboardMoveDialogView<RecoveryPasswordDialog> {
 public:
  void Fill(const RecoveryPasswordDialogParameters&);
  void ShowError(const std::string& text);
  void OnContinuePressed();
  void OnSupportPressed();
  void OnError(const std::string& error);
  void OnInputValueChanged(const std::string& text);
  // The continue button's request is running.
  bool loading() const { return IsRequestRunning(_continueButton); }

 private:
  void ShowLoading(bool loading);
  VORL_PART(engine::InputField, _inputLogin);
  VORL_PART(engine::Text, _errorText);
  VORL_PART(engine::OpacityGroup, _errorCanvasGroup);
  VORL_OPTIONAL_PART(engine::SceneObject, _continueSpinner);
  VORL_BUTTON(_continueButton, OnContinuePressed());
  VORL_OPTIONAL_BUTTON(_supportButton, OnSupportPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  int _inputToken = 0;
};

// ---- The two-field password forms

struct PasswordConfirmationDialogParameters {
  AuthUserType authUserType = AuthUserType::None;
};

class PasswordFormView;
class APasswordFormDialog : public ADialogWithStatistics<PasswordFormView> {
 public:
  bool queued() const override { return false; }
  virtual void SavePassword(const std::string& password, std::function<void()> onComplete, ErrorHandler onError) = 0;
};

class PasswordFormView : public KeyboardMoveDialogView<APasswordFormDialog> {
 public:
  // The fields are emptied at every show.
  void OnShow() override;
  void Fill(const PasswordConfirmationDialogParameters&) {}
  void OnSavePressed();
  bool ValidatePassword();
  void OnError(const std::string& error);

 private:
  VORL_PART(engine::InputField, _password);
  VORL_PART(engine::InputField, _confirmedPassword);
  VORL_PART(engine::Text, _passwordError);
  VORL_PART(engine::Text, _confirmedPasswordError);
  VORL_BUTTON(_saveButton, OnSavePressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

class CreateNewPasswordDialogView : public PasswordFormView {};
class PasswordConfirmationDialogView : public PasswordFormView {};

class CreateNewPasswordDialog : public APasswordFormDialog {
 public:
  VORL_UI_MODEL(CreateNewPasswordDialog)
  void SavePassword(const std::string& password, std::function<void()> onComplete, ErrorHandler onError) override;
};

class PasswordConfirmationDialog
    : public ADialogWith<PasswordConfirmationDialogParameters, PasswordFormView, APasswordFormDialog> {
 public:
  VORL_UI_MODEL(PasswordConfirmationDialog)
  using ShowParameters = PasswordConfirmationDialogParameters;
  void SavePassword(const std::string& password, std::function<void()> onComplete, ErrorHandler onError) override;
  AuthUserType authUserType() const { return _parameter.authUserType; }
  // Closed without a password: a start-up wait on the account flow goes on.
  void OnHideClick() override;

 protected:
  void OnParameter(const PasswordConfirmationDialogParameters& parameters) override;
};

}  // namespace Vorl::UI::Dialogs
