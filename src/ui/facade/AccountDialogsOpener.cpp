/*
 * Turns the requests of the account services into dialogs, pages and loading displays. The dialog
 * methods hand their parameters to Open, which uses the Openers facade or, without one, the
 * UIManager. The policy pages and the error toast need the facade and do nothing without it, while
 * the two loading methods then still start their task, so the work behind them runs.
 */
#include "ui/facade/AccountDialogsOpener.h"

#include "ui/dialogs/account/PasswordDialogs.h"
#include "ui/dialogs/account/RegistrationDialogs.h"
#include "ui/dialogs/account/SignInDialogs.h"
#include "ui/dialogs/common/MessageDialogs.h"
#include "ui/dialogs/common/SupportDialogs.h"
#include "ui/framework/LoadingScreen.h"
#include "ui/framework/Openers.h"
#include "ui/facade/dialogs/AccountRestoreDialog.h"
#include "ui/facade/dialogs/AccountSelectDialog.h"
#include "ui/facade/dialogs/ChangePasswordDialog.h"

namespace Vorl::UI::Dialogs {

namespace {
// The parameter travels as std::any, which gives a value back only under its exact stored type, so
// callers must pass the type that dialog T expects. With neither facade nor manager the request is
// dropped and the caller is not told.
template <class T>
void Open(std::any parameter = {}) {
  if (Openers::hasInstance()) Openers::instance()->ShowDialogImmediately<T>(std::move(parameter), false, false);
  else if (auto* manager = UIManager::instance()) manager->ShowDialogOnce<T>(std::move(parameter));
}

// Without given parameters the result keeps the defaults of ShowParameters. The values are matched
// by position, so their order here must follow that type.
ABindDialog::ShowParameters BindParameters(const std::optional<Vorl::Auth::BindDialogParameters>& given) {
  ABindDialog::ShowParameters parameters;
  if (given) parameters = {given->titleKey, given->descriptionKey, given->bindButtonKey, given->fromParam};
  return parameters;
}
}  // namespace

void AccountDialogsOpener::ShowAuthDialog(std::function<void()> loginAction) {
  Open<AuthDialog>(AuthDialog::ShowParameters{std::move(loginAction)});
}

void AccountDialogsOpener::ShowRegistrationDialog(const std::string& fromParam) {
  Open<RegistrationDialog>(RegistrationDialog::ShowParameters{fromParam});
}

void AccountDialogsOpener::ShowEmailDialog(const std::optional<Vorl::Auth::BindDialogParameters>& parameters) {
  Open<EmailDialog>(BindParameters(parameters));
}

void AccountDialogsOpener::ShowPhoneNumberDialog(const std::optional<Vorl::Auth::BindDialogParameters>& parameters) {
  Open<PhoneNumberDialog>(BindParameters(parameters));
}

// The service's own struct goes into the std::any unchanged, with no ShowParameters built from it
// here.
void AccountDialogsOpener::ShowValidateCodeDialog(const Vorl::Auth::ValidateCodeParameters& given) {
  Open<ValidateCodeDialog>(given);
}

void AccountDialogsOpener::ShowRecoveryPasswordDialog(const std::string& fromParam) {
  Open<RecoveryPasswordDialog>(RecoveryPasswordDialog::ShowParameters{fromParam});
}

void AccountDialogsOpener::ShowCreateNewPasswordDialog() { Open<CreateNewPasswordDialog>(); }

void AccountDialogsOpener::ShowPasswordConfirmationDialog(AuthUserType authUserType) {
  Open<PasswordConfirmationDialog>(PasswordConfirmationDialog::ShowParameters{authUserType});
}

void AccountDialogsOpener::ShowChangePasswordDialog() { Open<ChangePasswordDialog>(); }

void AccountDialogsOpener::ShowFbLoginWarningDialog(const Vorl::Auth::FbLoginWarningParameters& given) {
  Open<FbLoginWarningDialog>(FbLoginWarningDialog::ShowParameters{given.login, given.password, given.daysLeft, given.isPayment});
}

void AccountDialogsOpener::ShowFbLoginRestrictedDialog(const Vorl::Auth::FbLoginRestrictedParameters& given) {
  Open<FbLoginRestrictedDialog>(FbLoginRestrictedDialog::ShowParameters{given.login, given.password, given.isPayingUser});
}

// The nullptr holds the fifth place, for which the request carries no value; without it
// rewardCoins would land one place too early.
void AccountDialogsOpener::ShowMessageInfoDialog(const Vorl::Auth::MessageInfoParameters& given) {
  Open<MessageInfoDialog>(MessageInfoDialog::ShowParameters{given.title, given.description, given.buttonText, given.statPlc,
                                                            nullptr, given.rewardCoins});
}

void AccountDialogsOpener::ShowAccountSelectDialog(const Vorl::Auth::AccountSelectParameters& given) {
  Open<AccountSelectDialog>(AccountSelectDialog::ShowParameters{given.loginAction, given.users});
}

void AccountDialogsOpener::OpenAccountRestoreDialog() { Open<AccountRestoreDialog>(); }

void AccountDialogsOpener::OpenTermsAndConditions() {
  if (Openers::hasInstance()) Openers::instance()->OpenTermsAndConditions();
}

void AccountDialogsOpener::OpenConfidentialityPolicy() {
  if (Openers::hasInstance()) Openers::instance()->OpenConfidentialityPolicy();
}

void AccountDialogsOpener::OpenChildPolicy() {
  if (Openers::hasInstance()) Openers::instance()->OpenChildPolicy();
}

void AccountDialogsOpener::ShowCodeError(const std::string& error) {
  // The settings footer is not part of this build; the toast shows the same text for as long.
  if (Openers::hasInstance()) Openers::instance()->ShowToastDialog(error);
}

// Without the facade the task starts with no spinner, as a caller waiting for its end would
// otherwise wait forever. Only this path checks for a null task; the facade gets the pointer as it
// is.
void AccountDialogsOpener::ShowLoadingSpinner(Merovint::Utils::AsyncTaskPtr task) {
  if (Openers::hasInstance()) Openers::instance()->ShowLoadingSpinner(std::move(task));
  else if (task) task->Start();
}

// Asks for the LoadingScreen instance itself, so the screen can show even when there is no facade.
// The fallback starts the bare task and ignores showProgress and showHelp.
void AccountDialogsOpener::ShowLoadingScreen(Merovint::Utils::AsyncTaskPtr task, bool showProgress, bool showHelp) {
  if (LoadingScreen::hasInstance()) LoadingScreen::instance()->Show(std::move(task), showProgress, showHelp);
  else if (task) task->Start();
}

}  // namespace Vorl::UI::Dialogs
