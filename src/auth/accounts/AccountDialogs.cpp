#include "auth/accounts/AccountDialogs.h"

#include <any>

#include "analytics/Logg.h"
#include "engine/loop/Scene.h"
#include "net/records/AgreementsAccountsRecords.h"
#include "ui/dialogs/account/PasswordDialogs.h"
#include "ui/dialogs/account/RegistrationDialogs.h"
#include "ui/dialogs/account/SignInDialogs.h"
#include "ui/dialogs/common/MessageDialogs.h"
#include "ui/framework/LoadingScreen.h"
#include "ui/framework/VorlUI.h"
#include "ui/framework/dialogs/AccountSelectDialog.h"
#include "ui/framework/dialogs/ChangePasswordDialog.h"

namespace Vorl::Auth {

using UI::VorlUI;
namespace Dialogs = UI::Dialogs;

namespace {

std::shared_ptr<IAccountDialogs>& Installed() {
  static std::shared_ptr<IAccountDialogs> dialogs;
  return dialogs;
}

VorlUI* Facade() { return engine::Scene::FindFirstOfType<VorlUI>(); }

template <class T>
void AccountDialogsOpen(std::any parameter = {}) {
  if (VorlUI* ui = Facade()) ui->ShowDialogImmediately<T>(std::move(parameter));
  else Logg::LogError("[AccountDialogs] No UI facade to open a dialog");
}

}  // namespace

void AccountDialogs::Set(std::shared_ptr<IAccountDialogs> dialogs) { Installed() = std::move(dialogs); }

IAccountDialogs& AccountDialogs::Get() {
  static VorlUIAccountDialogs product;
  return Installed() ? *Installed() : product;
}

void AccountDialogs::ShowLoadingSpinner(const Merovint::Utils::AsyncTaskPtr& task) { Get().ShowLoadingSpinner(task); }

void AccountDialogs::ShowLoadingScreen(const Merovint::Utils::AsyncTaskPtr& task, bool showProgress, bool showHelp) {
  Get().ShowLoadingScreen(task, showProgress, showHelp);
}

// ---- VorlUIAccountDialogs

void VorlUIAccountDialogs::ShowAuthDialog(std::function<void()> loginAction) {
  AccountDialogsOpen<Dialogs::AuthDialog>(Dialogs::AuthDialog::ShowParameters{std::move(loginAction)});
}
void VorlUIAccountDialogs::ShowRegistrationDialog(const std::string& fromParam) {
  AccountDialogsOpen<Dialogs::RegistrationDialog>(Dialogs::RegistrationDialog::ShowParameters{fromParam});
}

namespace {
std::any AccountDialogsBindParameters(const std::optional<BindDialogParameters>& parameters) {
  if (!parameters) return {};
  return Dialogs::ABindDialog::ShowParameters{parameters->titleKey, parameters->descriptionKey, parameters->bindButtonKey,
                                              parameters->fromParam};
}
}  // namespace

void VorlUIAccountDialogs::ShowEmailDialog(const std::optional<BindDialogParameters>& parameters) {
  AccountDialogsOpen<Dialogs::EmailDialog>(AccountDialogsBindParameters(parameters));
}
void VorlUIAccountDialogs::ShowPhoneNumberDialog(const std::optional<BindDialogParameters>& parameters) {
  AccountDialogsOpen<Dialogs::PhoneNumberDialog>(AccountDialogsBindParameters(parameters));
}
void VorlUIAccountDialogs::ShowValidateCodeDialog(const ValidateCodeParameters& p) {
  Dialogs::ValidateCodeDialog::ShowParameters shown;
  shown.title = p.title;
  shown.description = p.description;
  shown.buttonText = p.buttonText;
  shown.onButtonPressed = p.onButtonPressed;
  shown.onConfirmPressed = p.onConfirmPressed;
  shown.onSendCodePressed = p.onSendCodePressed;
  shown.timeout = p.timeout;
  shown.authUserType = p.authUserType;
  shown.isShowConfirmButton = p.isShowConfirmButton;
  shown.fromPlc = p.fromPlc;
  AccountDialogsOpen<Dialogs::ValidateCodeDialog>(shown);
}
void VorlUIAccountDialogs::ShowRecoveryPasswordDialog(const std::string& fromParam) {
  AccountDialogsOpen<Dialogs::RecoveryPasswordDialog>(Dialogs::RecoveryPasswordDialog::ShowParameters{fromParam});
}
void VorlUIAccountDialogs::ShowCreateNewPasswordDialog() { AccountDialogsOpen<Dialogs::CreateNewPasswordDialog>(); }
void VorlUIAccountDialogs::ShowPasswordConfirmationDialog(AuthUserType authUserType) {
  AccountDialogsOpen<Dialogs::PasswordConfirmationDialog>(Dialogs::PasswordConfirmationDialog::ShowParameters{authUserType});
}
void VorlUIAccountDialogs::ShowChangePasswordDialog() { AccountDialogsOpen<UI::ChangePasswordDialog>(); }
void VorlUIAccountDialogs::ShowFbLoginWarningDialog(const FbLoginWarningParameters& p) {
  AccountDialogsOpen<Dialogs::FbLoginWarningDialog>(Dialogs::FbLoginWarningDialog::ShowParameters{p.login, p.password, p.daysLeft, p.isPayment});
}
void VorlUIAccountDialogs::ShowFbLoginRestrictedDialog(const FbLoginRestrictedParameters& p) {
  AccountDialogsOpen<Dialogs::FbLoginRestrictedDialog>(Dialogs::FbLoginRestrictedDialog::ShowParameters{p.login, p.password, p.isPayingUser});
}

void VorlUIAccountDialogs::ShowMessageInfoDialog(const MessageInfoParameters& parameters) {
  UI::Dialogs::MessageInfoDialog::ShowParameters shown;
  shown.title = parameters.title;
  shown.description = parameters.description;
  shown.buttonText = parameters.buttonText;
  shown.statPlc = parameters.statPlc;
  shown.rewardCoins = parameters.rewardCoins;
  AccountDialogsOpen<UI::Dialogs::MessageInfoDialog>(shown);
}

void VorlUIAccountDialogs::ShowAccountSelectDialog(const AccountSelectParameters& parameters) {
  AccountDialogsOpen<UI::AccountSelectDialog>(UI::AccountSelectDialog::ShowParameters{parameters.loginAction, parameters.users});
}

void VorlUIAccountDialogs::OpenAccountRestoreDialog() {
  if (VorlUI* ui = Facade()) ui->OpenAccountRestoreDialog();
}
void VorlUIAccountDialogs::OpenTermsAndConditions() {
  if (VorlUI* ui = Facade()) ui->OpenTermsAndConditions();
}
void VorlUIAccountDialogs::OpenConfidentialityPolicy() {
  if (VorlUI* ui = Facade()) ui->OpenConfidentialityPolicy();
}
void VorlUIAccountDialogs::OpenChildPolicy() {
  if (VorlUI* ui = Facade()) ui->OpenChildPolicy();
}

void VorlUIAccountDialogs::ShowCodeError(const std::string& error) {
  // The footer notice is not part of this build; the toast shows the same text for as long.
  if (VorlUI* ui = Facade()) ui->ShowToastDialog(error);
}

void VorlUIAccountDialogs::ShowLoadingSpinner(Merovint::Utils::AsyncTaskPtr task) {
  if (VorlUI* ui = Facade()) ui->ShowLoadingSpinner(std::move(task));
  else task->Start();
}

void VorlUIAccountDialogs::ShowLoadingScreen(Merovint::Utils::AsyncTaskPtr task, bool showProgress, bool showHelp) {
  if (auto* screen = engine::Scene::FindFirstOfType<UI::LoadingScreen>()) screen->Show(std::move(task), showProgress, showHelp);
  else task->Start();
}

}  // namespace Vorl::Auth
