/*
 * Drives the account flows: a dialog's input goes to one of the services or straight to the
 * backend, and the answer decides which dialog opens next, often a code dialog whose buttons call
 * back into the same services. SetupDependencies creates the services, so it must come before any
 * flow. The flows share the account config record, which tells whether a password is set, and the
 * start-up wait callback, which is held until a flow reaches its end. Callbacks capture this, so
 * the controller must outlive the dialogs and requests it starts.
 */
#include "auth/accounts/AuthUserController.h"

#include "auth/accounts/AccountDialogs.h"
#include "auth/accounts/AccountRequest.h"
#include "auth/accounts/AuthConfigAccess.h"
#include "auth/accounts/AuthorizationController.h"
#include "auth/accounts/EmailService.h"
#include "auth/accounts/FbLoginWarningService.h"
#include "auth/accounts/PhoneNumberService.h"
#include "auth/accounts/RegistrationService.h"
#include "auth/accounts/RestorePasswordService.h"
#include "core/mapping/RecordMapping.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/ModuleConfigStandIns.h"
#include "net/records/AgreementsAccountsRecords.h"

namespace Vorl::Auth {

using namespace Vorl::Network;
using Merovint::Utils::AsyncTask;

namespace {
Vorl::LocalizationData& Texts() { return Vorl::LocalizationData::instance(); }

// A localisation key with the text to show when no translation exists.
struct CodeText {
  const char* key;
  const char* text;
};
struct CodeKeys {
  CodeText title;
  CodeText description;
  CodeText button;
};
// The code dialog's texts where the localisation has none: the player never reads a key.
constexpr CodeKeys kPhoneKeys{{"ostrel_validate_phone_number_title", "Confirm your phone number"},
                              {"ostrel_validate_phone_number_enter_code", "Enter the code we sent to your phone"},
                              {"ostrel_validate_phone_number_change", "Change phone number"}};
constexpr CodeKeys kEmailKeys{{"ostrel_validate_email_title", "Confirm your e-mail"},
                              {"ostrel_validate_email_enter_code", "Enter the code we sent to your e-mail"},
                              {"ostrel_email_change", "Change e-mail"}};

// Fills in the texts and flags the code dialogs have in common and leaves the three callbacks
// empty, so each builder below must set them before showing the dialog. With kEmailKeys, for
// example, title is "ostrel_validate_email_title" and titleDefault is "Confirm your e-mail".
ValidateCodeParameters CodeParameters(const CodeKeys& keys, int timeout, AuthUserType kind, bool isShowConfirmButton,
                                      const std::string& fromPlc) {
  ValidateCodeParameters parameters;
  parameters.title = keys.title.key;
  parameters.titleDefault = keys.title.text;
  parameters.description = keys.description.key;
  parameters.descriptionDefault = keys.description.text;
  parameters.buttonText = keys.button.key;
  parameters.buttonTextDefault = keys.button.text;
  parameters.timeout = timeout;
  parameters.authUserType = kind;
  parameters.isShowConfirmButton = isShowConfirmButton;
  parameters.fromPlc = fromPlc;
  return parameters;
}
}  // namespace

AuthUserController::AuthUserController() = default;
// Clears the link only while it still points here, so destroying an old controller doesn't unhook
// a newer one that has registered itself since.
AuthUserController::~AuthUserController() {
  if (UI::Dialogs::AccountLinks::authUser == this) UI::Dialogs::AccountLinks::authUser = nullptr;
}

// Creates all five services together, which the code dialog builders rely on when they call a
// service without a null check. The raw pointers are kept by the services and lambdas, so both
// objects must outlive this controller. A second call replaces the services, and handlers added to
// the old ones go with them.
void AuthUserController::SetupDependencies(BackendConnection* backendConnection,
                                           AuthorizationController* authorizationController) {
  _backendConnection = backendConnection;
  // Phone and e-mail share this handler, so a confirmed code of either kind continues in
  // OnConfirmed with its type.
  auto onConfirmed = [this](AuthUserType type) { OnConfirmed(type); };
  _phoneNumberService = std::make_unique<PhoneNumberService>(backendConnection, onConfirmed);
  _emailService = std::make_unique<EmailService>(backendConnection, onConfirmed);
  // Registration and password recovery both get this action to log in with the account. A null
  // authorization controller turns it into a no-op.
  auto loginAction = [authorizationController] {
    if (authorizationController) authorizationController->LoginSocialNetwork(SocnetType::Auth, false);
  };
  _registrationService = std::make_unique<RegistrationService>(backendConnection, loginAction);
  _restorePasswordService = std::make_unique<RestorePasswordService>(backendConnection, loginAction);
  _fbLoginWarningService = std::make_unique<FbLoginWarningService>(backendConnection);

  // The account dialogs reach the account through their link; the facade and its dialogs call
  // the controller of the record.
  UI::Dialogs::AccountLinks::authUser = this;
}

// Changes are raised in three places, here and in the phone and e-mail services, so the handler
// joins each. Call it after SetupDependencies: before that only the controller's own event exists
// to join.
void AuthUserController::AddOnChanged(const ChangedHandler& handler) {
  _onChanged.Add(handler);
  if (_phoneNumberService) _phoneNumberService->onChanged.Add(handler);
  if (_emailService) _emailService->onChanged.Add(handler);
}

// Must undo the same three registrations as AddOnChanged, or a removed handler would still be
// called by a service.
void AuthUserController::RemoveOnChanged(const ChangedHandler& handler) {
  _onChanged.Remove(handler);
  if (_phoneNumberService) _phoneNumberService->onChanged.Remove(handler);
  if (_emailService) _emailService->onChanged.Remove(handler);
}

// The confirmation reward, or 0 while the config has not arrived. ShowCongratulationDialog treats
// both cases alike and offers a plain ok button.
uint64_t AuthUserController::coins() const {
  auto config = CurrentAuthConfig();
  return config ? config->confirmationReward : 0;
}

// The login held by the registration service; an empty string stands both for no service and for
// no login held.
std::string AuthUserController::login() const {
  return _registrationService ? _registrationService->login().value_or("") : "";
}

std::string AuthUserController::password() const {
  return _registrationService ? _registrationService->password().value_or("") : "";
}

std::shared_ptr<Config::AuthConfig> AuthUserController::authConfig() const { return CurrentAuthConfig(); }

// Empty when the config or its e-mail entry is missing. An address that is present is returned
// whether or not it has been confirmed; isAccountSecured is the one that looks at the
// confirmation.
std::optional<std::string> AuthUserController::currentEmail() const {
  auto config = CurrentAuthConfig();
  if (!config || !config->email) return std::nullopt;
  return config->email->value;
}

std::optional<std::string> AuthUserController::currentPhone() const {
  auto config = CurrentAuthConfig();
  if (!config || !config->phone) return std::nullopt;
  return config->phone->value;
}

// ---- Dialog openers

void AuthUserController::ShowRegistrationDialog(const std::string& fromPlc) {
  if (_registrationService) _registrationService->ShowRegistrationDialog(fromPlc);
}
void AuthUserController::ShowRecoveryPasswordDialog(const std::string& fromPlc) {
  if (_restorePasswordService) _restorePasswordService->ShowRecoveryPasswordDialog(fromPlc);
}
void AuthUserController::ShowChangePasswordDialog() { AccountDialogs::Get().ShowChangePasswordDialog(); }
// Passes None because no phone or e-mail confirmation led here; OnConfirmed opens the same dialog
// with the type that was just confirmed.
void AuthUserController::ShowPasswordConfirmationDialog() {
  AccountDialogs::Get().ShowPasswordConfirmationDialog(AuthUserType::None);
}
void AuthUserController::CheckShowPhoneNumberDialog(const std::string& fromPlc) {
  if (_phoneNumberService) _phoneNumberService->CheckShowPhoneNumberDialog(fromPlc);
}
void AuthUserController::ShowChangePhoneNumberDialog() {
  if (_phoneNumberService) _phoneNumberService->ShowChangePhoneNumberDialog();
}
// One of three is enough: a password, a confirmed e-mail or a confirmed phone. An e-mail entry
// with isConfirmed false, no phone and no password gives false, as does a config that has not
// arrived.
bool AuthUserController::isAccountSecured() const {
  auto config = CurrentAuthConfig();
  if (!config) return false;
  auto confirmed = [](const std::shared_ptr<Config::AuthInfoConfig>& entry) { return entry && entry->isConfirmed; };
  return config->isPasswordSet || confirmed(config->email) || confirmed(config->phone);
}

void AuthUserController::CheckShowEmailDialog(const std::string& fromPlc) {
  if (_emailService) _emailService->CheckShowEmailNumberDialog(fromPlc);
}
void AuthUserController::ShowChangeEmailDialog() {
  if (_emailService) _emailService->ShowChangeEmailDialog();
}

// Stores the callback before showing anything, because the overload without arguments reuses it
// when the player comes back from the e-mail code dialog.
void AuthUserController::CheckShowFbLoginWarningDialog(std::shared_ptr<Merovint::Utils::WaitCallback> waitCallback) {
  _dialogsWaitCallback = std::move(waitCallback);
  CheckShowFbLoginWarningDialog();
}

void AuthUserController::CheckShowFbLoginWarningDialog() {
  // With no service no dialog can open and later end the wait, so the wait is released at once.
  if (_fbLoginWarningService) _fbLoginWarningService->CheckShowFbLoginWarningDialog(_dialogsWaitCallback);
  else ReleaseDialogsWait();
}

void AuthUserController::OnFbLoginWarningClosed() { ReleaseDialogsWait(); }

// The common end of the flows that may hold up start-up. It also runs for flows started elsewhere,
// where no callback was stored, hence the null check. The password kept for the warning flow is
// dropped here, so call it only when no further step needs that password.
void AuthUserController::ReleaseDialogsWait() {
  if (_dialogsWaitCallback) _dialogsWaitCallback->Continue();
  if (_fbLoginWarningService) _fbLoginWarningService->ForgetPassword();
}

// ---- Flows

void AuthUserController::Registration(const std::string& login, const std::string& password, std::function<void()> onComplete,
                                      std::function<void(const std::string&)> onError) {
  if (!_registrationService) return;
  _registrationService->Registration(
      login, password,
      [this, onComplete](int timeout) {
        if (onComplete) onComplete();
        ShowRegistrationValidateCodeDlg(timeout, false);
      },
      [onError](const std::string& error) {
        OfflineAwareError(error, [onError](const std::string& text) {
          if (onError) onError(text);
        });
      });
}

void AuthUserController::PasswordRecoveryCode(const std::string& loginValue, std::function<void()> onComplete,
                                              std::function<void(const std::string&)> onError) {
  if (!_restorePasswordService) return;
  _restorePasswordService->SendPasswordRecoveryCode(
      loginValue,
      [this, onComplete](int timeout, AuthUserType type) {
        if (onComplete) onComplete();
        ShowRestorePasswordValidateCodeDlg(type, timeout, false);
      },
      [onError](const std::string& error) {
        OfflineAwareError(error, [onError](const std::string& text) {
          if (onError) onError(text);
        });
      });
}

void AuthUserController::PasswordRecovery(const std::string& passwordValue, std::function<void()> onComplete,
                                          std::function<void(const std::string&)> onError) {
  if (_restorePasswordService) _restorePasswordService->PasswordRecovery(passwordValue, std::move(onComplete), std::move(onError));
}

void AuthUserController::SendEmail(const std::string& email, std::function<void()> onComplete,
                                   std::function<void(const std::string&)> onError, bool isShowConfirmButton) {
  if (!_emailService) return;
  _emailService->SendEmail(
      email,
      [this, email, onComplete, isShowConfirmButton](int timeout) {
        // The new address goes into the config record before onComplete and the dialog, so code
        // they run finds it there. A record without an e-mail entry is left alone, as no entry is
        // created here. The change event comes last, when the record is up to date.
        if (auto config = CurrentAuthConfig(); config && config->email) config->email->SetValue(email);
        if (onComplete) onComplete();
        ShowEmailValidateCodeDlg(timeout, isShowConfirmButton);
        _onChanged.Invoke();
      },
      std::move(onError));
}

// Follows the same order as SendEmail, but the code dialog is always asked to insist on
// confirmation, where SendEmail lets its caller choose.
void AuthUserController::SendPhone(const std::string& phone, std::function<void()> onComplete,
                                   std::function<void(const std::string&)> onError) {
  if (!_phoneNumberService) return;
  _phoneNumberService->SendPhone(
      phone,
      [this, phone, onComplete](int timeout) {
        if (auto config = CurrentAuthConfig(); config && config->phone) config->phone->SetValue(phone);
        if (onComplete) onComplete();
        ShowPhoneValidateCodeDlg(timeout, true);
        _onChanged.Invoke();
      },
      std::move(onError));
}

// Sends a code to the address already on the account, so there is no input dialog to report to:
// success opens the code dialog with the given timeout, and a failure goes to the code error
// notice.
void AuthUserController::SendEmailValidateCodeAndShowDialog() {
  if (!_emailService) return;
  _emailService->SendEmailValidateCode([this](int timeout) { ShowEmailValidateCodeDlg(timeout, false); },
                                       [this](int timeout, const std::string& error) { ShowCodeError(timeout, error); });
}

void AuthUserController::SendPhoneValidateCodeAndShowDialog() {
  if (!_phoneNumberService) return;
  _phoneNumberService->SendPhoneValidateCode([this](int timeout) { ShowPhoneValidateCodeDlg(timeout, false); },
                                             [this](int timeout, const std::string& error) { ShowCodeError(timeout, error); });
}

void AuthUserController::DeclineEmail() {
  if (_emailService) _emailService->DeclineTrigger();
}

void AuthUserController::DeclinePhone() {
  if (_phoneNumberService) _phoneNumberService->DeclineTrigger();
}

// Three outcomes follow a successful save. With isNeedConfirm and type Phone or Email, the
// matching code dialog opens and the start-up wait stays held. With isNeedConfirm and another type
// there is no dialog to open, so the wait is released. With no confirmation needed, or no answer
// object, it is released too.
void AuthUserController::SaveLoginData(const std::string& loginValue, const std::string& passwordValue,
                                       std::function<void()> onComplete, std::function<void(const std::string&)> onFailed) {
  if (!_fbLoginWarningService) return;
  _fbLoginWarningService->SaveLoginData(
      loginValue, passwordValue,
      [this, onComplete](const std::shared_ptr<SaveLoginDataResponse>& answer) {
        if (onComplete) onComplete();
        if (answer && answer->isNeedConfirm) {
          if (answer->type == AuthUserType::Phone) ShowPhoneValidateCodeDlgWithPassword(answer->timeout, true);
          else if (answer->type == AuthUserType::Email) ShowEmailValidateCodeDlgWithPassword(answer->timeout, true);
          else ReleaseDialogsWait();
        } else {
          // Saved without a confirmation: the flow ends here, so start-up goes on.
          ReleaseDialogsWait();
        }
      },
      std::move(onFailed));
}

// Talks to the backend directly instead of through a service, so it works with whatever backend
// pointer SetupDependencies stored; a null one makes the request fail with "no internet".
void AuthUserController::SavePassword(const std::string& password, AuthUserType authUserType, std::function<void()> onComplete,
                                      std::function<void(const std::string&)> onError) {
  SavePasswordRequest request;
  request.password = password;
  auto task = MakeAccountRequest<SavePasswordRequest, SavePasswordResponse>(_backendConnection, request);
  RunAccountRequest<SavePasswordResponse>(task, false, [this, authUserType, onComplete, onError](const auto& done) {
    // Any end state other than Processed counts as failure. The record and the start-up wait are
    // then left untouched, so the player can try again from the same dialog.
    if (done.state() != AsyncTask::State::Processed) {
      if (onError) onError(done.error());
      return;
    }
    if (onComplete) onComplete();
    ShowCongratulationDialog(authUserType);
    // Updates the local record without waiting for a new config. OnConfirmed reads isPasswordSet,
    // so a later confirmation in this session goes to the congratulation instead of asking for a
    // password again.
    if (auto config = CurrentAuthConfig()) {
      config->SetPasswordSet();
      config->DisableAccountLossWarning();
    }
    _onChanged.Invoke();
    // This is where the wait held by OnConfirmed ends, when it sent the player to choose a
    // password first.
    ReleaseDialogsWait();
  });
}

void AuthUserController::ChangePassword(const std::string& oldPassword, const std::string& password,
                                        std::function<void()> onComplete, std::function<void(const std::string&)> onError) {
  ChangePasswordRequest request;
  request.oldPassword = oldPassword;
  request.password = password;
  auto task = MakeAccountRequest<ChangePasswordRequest, ChangePasswordResponse>(_backendConnection, request);
  // Captures only the two callbacks and not this: changing an existing password alters neither the
  // record nor the start-up wait.
  RunAccountRequest<ChangePasswordResponse>(task, false, [onComplete, onError](const auto& done) {
    if (done.state() == AsyncTask::State::Processed) {
      if (onComplete) onComplete();
    } else if (onError) {
      onError(done.error());
    }
  });
}

void AuthUserController::ShowCodeError(int timeout, const std::string& error) { AccountDialogs::Get().ShowCodeError(error); }

// A confirmed account without a password is not finished: the password dialog opens, and the
// return keeps both the congratulation and the wait release for SavePassword. With a password
// already set, or with no config to tell, the flow ends here.
void AuthUserController::OnConfirmed(AuthUserType type) {
  if (auto config = CurrentAuthConfig(); config && !config->isPasswordSet) {
    AccountDialogs::Get().ShowPasswordConfirmationDialog(type);
    return;
  }
  ShowCongratulationDialog(type);
  ReleaseDialogsWait();
}

void AuthUserController::ShowCongratulationDialog(AuthUserType type) {
  // Every type but Phone takes the e-mail keys, including the None that
  // ShowPasswordConfirmationDialog passes on.
  const bool phone = type == AuthUserType::Phone;
  MessageInfoParameters parameters;
  parameters.title = Texts().GetString(phone ? "ostrel_phone_number_confirmed_title" : "ostrel_email_confirmed_title",
                                       "The number has been successfully verified!");
  parameters.description =
      Texts().GetString(phone ? "ostrel_phone_number_confirmed_description" : "ostrel_email_confirmed_description",
                        "Now you can log into your account using your phone.");
  // The reward decides the label and is also passed on for display: 0 gives "ok", while 50 gives
  // the "take_reward" text with rewardCoins set to 50.
  const uint64_t reward = coins();
  parameters.buttonText = reward != 0 ? Texts().GetString("take_reward", "ok") : Texts().GetString("ok", "ok");
  parameters.rewardCoins = reward;
  parameters.statPlc = Records::EnumText(type);
  AccountDialogs::Get().ShowMessageInfoDialog(parameters);
}

// ---- Code dialog builders

void AuthUserController::ShowPhoneValidateCodeDlg(int timeout, bool isShowConfirmButton) {
  auto parameters = CodeParameters(kPhoneKeys, timeout, AuthUserType::Phone, isShowConfirmButton, "");
  parameters.onButtonPressed = [this] { CheckShowPhoneNumberDialog("ValidateCodeDialog"); };
  parameters.onSendCodePressed = [this](auto onComplete, auto onFailed) {
    _phoneNumberService->SendPhoneValidateCode(std::move(onComplete), std::move(onFailed));
  };
  parameters.onConfirmPressed = [this](const std::string& code, auto onComplete, auto onFailed) {
    _phoneNumberService->ConfirmPhone(code, std::move(onComplete), std::move(onFailed));
  };
  AccountDialogs::Get().ShowValidateCodeDialog(parameters);
}

// The e-mail twin of the phone dialog. Its change button goes through CheckShowEmailDialog, so the
// service decides which dialog the player returns to.
void AuthUserController::ShowEmailValidateCodeDlg(int timeout, bool isShowConfirmButton) {
  auto parameters = CodeParameters(kEmailKeys, timeout, AuthUserType::Email, isShowConfirmButton, "");
  parameters.onButtonPressed = [this] { CheckShowEmailDialog("ValidateCodeDialog"); };
  parameters.onSendCodePressed = [this](auto onComplete, auto onFailed) {
    _emailService->SendEmailValidateCode(std::move(onComplete), std::move(onFailed));
  };
  parameters.onConfirmPressed = [this](const std::string& code, auto onComplete, auto onFailed) {
    _emailService->ConfirmEmail(code, std::move(onComplete), std::move(onFailed));
  };
  AccountDialogs::Get().ShowValidateCodeDialog(parameters);
}

// Used after SaveLoginData, so the code is confirmed together with the password through
// ConfirmEmailWithPassword. The change button returns to the login warning with the stored wait
// callback, so start-up stays held while the player corrects the address.
void AuthUserController::ShowEmailValidateCodeDlgWithPassword(int timeout, bool isShowConfirmButton) {
  auto parameters = CodeParameters(kEmailKeys, timeout, AuthUserType::Email, isShowConfirmButton, "from_fb_login_warning");
  parameters.onButtonPressed = [this] { CheckShowFbLoginWarningDialog(); };
  parameters.onSendCodePressed = [this](auto onComplete, auto onFailed) {
    _emailService->SendEmailValidateCode(std::move(onComplete), std::move(onFailed));
  };
  parameters.onConfirmPressed = [this](const std::string& code, auto onComplete, auto onFailed) {
    _emailService->ConfirmEmailWithPassword(code, std::move(onComplete), std::move(onFailed));
  };
  AccountDialogs::Get().ShowValidateCodeDialog(parameters);
}

void AuthUserController::ShowPhoneValidateCodeDlgWithPassword(int timeout, bool isShowConfirmButton) {
  auto parameters = CodeParameters(kPhoneKeys, timeout, AuthUserType::Phone, isShowConfirmButton, "from_fb_login_warning");
  parameters.onButtonPressed = [this] { CheckShowPhoneNumberDialog("ValidateCodeDialog"); };
  parameters.onSendCodePressed = [this](auto onComplete, auto onFailed) {
    _phoneNumberService->SendPhoneValidateCode(std::move(onComplete), std::move(onFailed));
  };
  // Differs from the plain phone dialog in the confirming call, which also carries the password
  // from the login warning flow; requesting a new code works the same in both.
  parameters.onConfirmPressed = [this](const std::string& code, auto onComplete, auto onFailed) {
    _phoneNumberService->ConfirmPhoneWithPassword(code, std::move(onComplete), std::move(onFailed));
  };
  AccountDialogs::Get().ShowValidateCodeDialog(parameters);
}

// Shows the e-mail texts, but resending and confirming go to the registration service, not the
// e-mail service: the code belongs to an account being registered, not to an address being bound.
void AuthUserController::ShowRegistrationValidateCodeDlg(int timeout, bool isShowConfirmButton) {
  auto parameters = CodeParameters(kEmailKeys, timeout, AuthUserType::Email, isShowConfirmButton, "");
  parameters.onButtonPressed = [this] { ShowRegistrationDialog("ValidateCodeDialog"); };
  parameters.onSendCodePressed = [this](auto onComplete, auto onFailed) {
    _registrationService->SendRegistrationValidateCode(std::move(onComplete), std::move(onFailed));
  };
  parameters.onConfirmPressed = [this](const std::string& code, auto onComplete, auto onFailed) {
    _registrationService->ConfirmRegistration(code, std::move(onComplete), std::move(onFailed));
  };
  AccountDialogs::Get().ShowValidateCodeDialog(parameters);
}

void AuthUserController::ShowRestorePasswordValidateCodeDlg(AuthUserType authUserType, int timeout, bool isShowConfirmButton) {
  // The type only selects texts and is passed on to the dialog. For phone and e-mail alike,
  // resending and confirming go through the restore service; a type other than Phone gets the
  // e-mail texts.
  const CodeKeys& keys = authUserType == AuthUserType::Phone ? kPhoneKeys : kEmailKeys;
  auto parameters = CodeParameters(keys, timeout, authUserType, isShowConfirmButton, "from_restore_password");
  parameters.onButtonPressed = [this] { ShowRecoveryPasswordDialog("ValidateCodeDialog"); };
  parameters.onSendCodePressed = [this](auto onComplete, auto onFailed) {
    _restorePasswordService->ReSendPasswordRecoveryCode(std::move(onComplete), std::move(onFailed));
  };
  parameters.onConfirmPressed = [this](const std::string& code, auto onComplete, auto onFailed) {
    _restorePasswordService->ConfirmPassword(code, std::move(onComplete), std::move(onFailed));
  };
  AccountDialogs::Get().ShowValidateCodeDialog(parameters);
}

}  // namespace Vorl::Auth
