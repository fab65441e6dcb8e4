/*
 * Implements the account services' dialog interface, so that they can ask for a dialog without
 * naming its class. The opener keeps no state of its own: a call looks up the facade, manager or
 * loading screen when it is made, so the methods need no set order among themselves.
 */
#pragma once
// Opens the account dialogs for the account services: each through the facade's immediate show
// (not forced, no duplicate). The composition root installs one with Auth::AccountDialogs::Set.

#include "auth/accounts/AccountDialogs.h"

namespace Vorl::UI::Dialogs {

class AccountDialogsOpener : public Vorl::Auth::IAccountDialogs {
 public:
  // The action is moved into the dialog's parameters and is not run by this call.
  void ShowAuthDialog(std::function<void()> loginAction) override;
  void ShowRegistrationDialog(const std::string& fromParam) override;
  // An empty optional opens the dialog with default parameters.
  void ShowEmailDialog(const std::optional<Vorl::Auth::BindDialogParameters>& parameters) override;
  void ShowPhoneNumberDialog(const std::optional<Vorl::Auth::BindDialogParameters>& parameters) override;
  void ShowValidateCodeDialog(const Vorl::Auth::ValidateCodeParameters& parameters) override;
  void ShowRecoveryPasswordDialog(const std::string& fromParam) override;
  void ShowCreateNewPasswordDialog() override;
  void ShowPasswordConfirmationDialog(AuthUserType authUserType) override;
  void ShowChangePasswordDialog() override;
  void ShowFbLoginWarningDialog(const Vorl::Auth::FbLoginWarningParameters& parameters) override;
  void ShowFbLoginRestrictedDialog(const Vorl::Auth::FbLoginRestrictedParameters& parameters) override;
  void ShowMessageInfoDialog(const Vorl::Auth::MessageInfoParameters& parameters) override;
  void ShowAccountSelectDialog(const Vorl::Auth::AccountSelectParameters& parameters) override;
  void OpenAccountRestoreDialog() override;
  void OpenTermsAndConditions() override;
  void OpenConfidentialityPolicy() override;
  void OpenChildPolicy() override;
  void ShowCodeError(const std::string& error) override;
  // Expects a task not yet started, because the fallback without a spinner starts it itself.
  void ShowLoadingSpinner(Merovint::Utils::AsyncTaskPtr task) override;
  void ShowLoadingScreen(Merovint::Utils::AsyncTaskPtr task, bool showProgress, bool showHelp) override;
};

}  // namespace Vorl::UI::Dialogs
