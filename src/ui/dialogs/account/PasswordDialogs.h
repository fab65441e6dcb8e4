#pragma once
// The own account's password dialogs: asking for a recovery code, the new password after
// recovery, and the first password after a confirmed e-mail or phone.

#include <any>
#include <functional>
#include <string>

#include "ui/dialogs/account/AccountLinks.h"
#include "ui/framework/Framework.h"

namespace engine {
class CanvasGroup;
}

namespace Vorl::UI::Dialogs {

// ---- RecoveryPasswordDialog

class RecoveryPasswordDialogView;
class RecoveryPasswordDialog : public ADialogWithStatistics<RecoveryPasswordDialogView> {
 public:
  VORL_UI_MODEL(RecoveryPasswordDialog)
  struct ShowParameters {
    std::string fromParam;
  };
  bool queued() const override { return false; }
  engine::Routine OnShow(ProgressStatePtr state, std::any parameter) override;
  void CheckPassword(const std::string& login, ErrorHandler onError);
  void OpenSupportDialog(const std::string& login);
};

class RecoveryPasswordDialogView : public KeyboardMoveDialogView<RecoveryPasswordDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void Init();
  void ShowError(const std::string& text);
  void OnContinuePressed();
  void OnSupportPressed();
  void OnError(const std::string& error);
  void OnInputValueChanged(const std::string& text);
  // The continue button's loading state.
  bool loading() const { return _loading; }

 private:
  void SetLoading(bool loading);
  engine::InputField* _inputLogin = nullptr;
  engine::Button* _continueButton = nullptr;
  engine::SceneObject* _continueSpinner = nullptr;
  engine::Text* _errorText = nullptr;
  engine::CanvasGroup* _errorCanvasGroup = nullptr;
  int _inputToken = 0;
  bool _loading = false;
};

// ---- The two-field password forms

class PasswordFormView;
class APasswordFormDialog : public ADialogWithStatistics<PasswordFormView> {
 public:
  bool queued() const override { return false; }
  virtual void SavePassword(const std::string& password, std::function<void()> onComplete, ErrorHandler onError) = 0;
};

class PasswordFormView : public KeyboardMoveDialogView<APasswordFormDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void OnShow() override;
  void OnSavePressed();
  bool ValidatePassword();
  void OnError(const std::string& error);

 private:
  engine::InputField* _password = nullptr;
  engine::InputField* _confirmedPassword = nullptr;
  engine::Text* _passwordError = nullptr;
  engine::Text* _confirmedPasswordError = nullptr;
  engine::Button* _saveButton = nullptr;
};

class CreateNewPasswordDialogView : public PasswordFormView {};
class PasswordConfirmationDialogView : public PasswordFormView {};

class CreateNewPasswordDialog : public APasswordFormDialog {
 public:
  VORL_UI_MODEL(CreateNewPasswordDialog)
  void SavePassword(const std::string& password, std::function<void()> onComplete, ErrorHandler onError) override;
};

class PasswordConfirmationDialog : public APasswordFormDialog {
 public:
  VORL_UI_MODEL(PasswordConfirmationDialog)
  struct ShowParameters {
    AuthUserType authUserType = AuthUserType::None;
  };
  engine::Routine OnShow(ProgressStatePtr state, std::any parameter) override;
  void SavePassword(const std::string& password, std::function<void()> onComplete, ErrorHandler onError) override;
  AuthUserType authUserType() const { return _authUserType; }
  // Closed without a password: a start-up wait on the account flow goes on.
  void OnHideClick() override;

 private:
  AuthUserType _authUserType = AuthUserType::None;
};

}  // namespace Vorl::UI::Dialogs
