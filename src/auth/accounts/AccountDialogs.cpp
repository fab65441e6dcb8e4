#include "auth/accounts/AccountDialogs.h"

#include "core/utils/log/Logg.h"

namespace Vorl::Auth {

namespace {

// The function-local static is built on first use, so code running during static initialisation
// can already call it. It returns a reference so that Set can replace the pointer.
std::shared_ptr<IAccountDialogs>& Installed() {
  static std::shared_ptr<IAccountDialogs> dialogs;
  return dialogs;
}

// Before the root installed its opener: a dialog asked for is reported, a task step still runs.
class NoAccountDialogs : public IAccountDialogs {
 public:
  void ShowAuthDialog(std::function<void()>) override { Missing("AuthDialog"); }
  void ShowRegistrationDialog(const std::string&) override { Missing("RegistrationDialog"); }
  void ShowEmailDialog(const std::optional<BindDialogParameters>&) override { Missing("EmailDialog"); }
  void ShowPhoneNumberDialog(const std::optional<BindDialogParameters>&) override { Missing("PhoneNumberDialog"); }
  void ShowValidateCodeDialog(const ValidateCodeParameters&) override { Missing("ValidateCodeDialog"); }
  void ShowRecoveryPasswordDialog(const std::string&) override { Missing("RecoveryPasswordDialog"); }
  void ShowCreateNewPasswordDialog() override { Missing("CreateNewPasswordDialog"); }
  void ShowPasswordConfirmationDialog(AuthUserType) override { Missing("PasswordConfirmationDialog"); }
  void ShowChangePasswordDialog() override { Missing("ChangePasswordDialog"); }
  void ShowFbLoginWarningDialog(const FbLoginWarningParameters&) override { Missing("FbLoginWarningDialog"); }
  void ShowFbLoginRestrictedDialog(const FbLoginRestrictedParameters&) override { Missing("FbLoginRestrictedDialog"); }
  void ShowMessageInfoDialog(const MessageInfoParameters&) override { Missing("MessageInfoDialog"); }
  void ShowAccountSelectDialog(const AccountSelectParameters&) override { Missing("AccountSelectDialog"); }
  void OpenAccountRestoreDialog() override { Missing("AccountRestoreDialog"); }
  void OpenTermsAndConditions() override { Missing("the terms"); }
  void OpenConfidentialityPolicy() override { Missing("the privacy policy"); }
  void OpenChildPolicy() override { Missing("the child policy"); }
  void ShowCodeError(const std::string&) override { Missing("the code error"); }
  // The start can't be left out: RunAccountRequest with a spinner leaves starting to the opener,
  // so otherwise the request would never run and its onDone would never be called.
  void ShowLoadingSpinner(Merovint::Utils::AsyncTaskPtr task) override {
    if (task) task->Start();
  }
  void ShowLoadingScreen(Merovint::Utils::AsyncTaskPtr task, bool, bool) override {
    if (task) task->Start();
  }

 private:
  static void Missing(const char* what) { Logg::LogError(std::string("[AccountDialogs] No opener for ") + what); }
};

}  // namespace

void AccountDialogs::Set(std::shared_ptr<IAccountDialogs> dialogs) { Installed() = std::move(dialogs); }

// Fetch the opener anew for each call instead of keeping the reference, because Set drops the
// store's share of the previous opener.
IAccountDialogs& AccountDialogs::Get() {
  static NoAccountDialogs none;
  return Installed() ? *Installed() : none;
}

bool AccountDialogs::isInstalled() { return Installed() != nullptr; }

void AccountDialogs::ShowLoadingSpinner(const Merovint::Utils::AsyncTaskPtr& task) { Get().ShowLoadingSpinner(task); }

void AccountDialogs::ShowLoadingScreen(const Merovint::Utils::AsyncTaskPtr& task, bool showProgress, bool showHelp) {
  Get().ShowLoadingScreen(task, showProgress, showHelp);
}

}  // namespace Vorl::Auth
