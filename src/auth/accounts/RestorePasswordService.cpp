#include "auth/accounts/RestorePasswordService.h"

#include "core/utils/log/Logg.h"
#include "auth/accounts/AccountDialogs.h"
#include "auth/accounts/AccountRequest.h"
#include "auth/providers/CredentialPrefs.h"
#include "core/utils/text/LocalizationData.h"
#include "net/records/AgreementsAccountsRecords.h"

namespace Vorl::Auth {

using namespace Vorl::Network;
using Merovint::Socnet::CredentialPrefs;
using Merovint::Utils::AsyncTask;

RestorePasswordService::RestorePasswordService(BackendConnection* backendConnection, std::function<void()> loginAction)
    : _backendConnection(backendConnection), _loginAction(std::move(loginAction)) {}

void RestorePasswordService::ShowRecoveryPasswordDialog(const std::string& fromPlc) {
  AccountDialogs::Get().ShowRecoveryPasswordDialog(fromPlc);
}

void RestorePasswordService::SendPasswordRecoveryCode(const std::string& loginValue,
                                                      std::function<void(int, AuthUserType)> onComplete,
                                                      std::function<void(const std::string&)> onFailed) {
  _login = loginValue;
  PasswordRecoveryCodeRequest request;
  request.login = loginValue;
  auto task = MakeAccountRequest<PasswordRecoveryCodeRequest, PasswordRecoveryCodeResponse>(_backendConnection, request);
  RunAccountRequest<PasswordRecoveryCodeResponse>(task, false, [onComplete, onFailed](const auto& done) {
    if (done.state() == AsyncTask::State::Processed) {
      const auto& answer = done.result();
      if (onComplete) onComplete(answer ? answer->timeout : 0, answer ? answer->type : AuthUserType::None);
    } else if (onFailed) {
      onFailed(done.error());
    }
  });
}

void RestorePasswordService::ReSendPasswordRecoveryCode(std::function<void(int)> onComplete,
                                                        std::function<void(int, const std::string&)> onFailed) {
  PasswordRecoveryCodeRequest request;
  request.login = _login.value_or("");
  auto task = MakeAccountRequest<PasswordRecoveryCodeRequest, PasswordRecoveryCodeResponse>(_backendConnection, request);
  RunAccountRequest<PasswordRecoveryCodeResponse>(task, true, [onComplete, onFailed](const auto& done) {
    const int timeout = done.result() ? done.result()->timeout : 0;
    if (done.state() == AsyncTask::State::Processed) {
      if (onComplete) onComplete(timeout);
    } else if (onFailed) {
      onFailed(timeout, done.error());
    }
  });
}

void RestorePasswordService::ConfirmPassword(const std::string& code, std::function<void()> onComplete,
                                             std::function<void(int, const std::string&, bool)> onFailed) {
  PasswordRecoveryConfirmRequest request;
  request.code = code;
  auto task = MakeAccountRequest<PasswordRecoveryConfirmRequest, PasswordRecoveryConfirmResponse>(_backendConnection, request);
  RunAccountRequest<PasswordRecoveryConfirmResponse>(task, true, [this, onComplete, onFailed](const auto& done) {
    if (done.state() == AsyncTask::State::Processed) {
      if (onComplete) onComplete();
      ShowCreateNewPasswordDialog();
    } else if (onFailed) {
      onFailed(done.result() ? done.result()->timeout : 0, done.error(), false);
    }
  });
}

void RestorePasswordService::PasswordRecovery(const std::string& password, std::function<void()> onComplete,
                                              std::function<void(const std::string&)> onFailed) {
  PasswordRecoveryRequest request;
  request.password = password;
  auto task = MakeAccountRequest<PasswordRecoveryRequest, PasswordRecoveryResponse>(_backendConnection, request);
  RunAccountRequest<PasswordRecoveryResponse>(task, false, [this, onComplete, onFailed](const auto& done) {
    if (done.state() != AsyncTask::State::Processed) {
      if (onFailed) onFailed(done.error());
      return;
    }
    if (!done.result() || done.result()->accessToken.empty() || !_login) {
      // No token, no login: the stored own-account pair may belong to another account.
      Logg::LogError("[RestorePasswordService] The recovery answer carried no access token; no login");
      if (onFailed) onFailed("no access token");
      return;
    }
    if (!SetAuthDataPrefs(*_login, done.result()->accessToken)) {
      Logg::LogError("[RestorePasswordService] The access token could not be stored; no login");
      if (onFailed) onFailed("the access token could not be stored");
      return;
    }
    if (onComplete) onComplete();
    if (_loginAction) _loginAction();
    _login.reset();
    ShowCompleteChangePasswordDialog("restorePassword");
  });
}

void RestorePasswordService::ShowCreateNewPasswordDialog() { AccountDialogs::Get().ShowCreateNewPasswordDialog(); }

void RestorePasswordService::ShowCompleteChangePasswordDialog(const std::string& fromPlc) {
  auto& texts = Vorl::LocalizationData::instance();
  MessageInfoParameters parameters;
  parameters.title = texts.GetString("ostrel_complete_change_password_title", "Password successfully saved!");
  parameters.description = texts.GetString("ostrel_complete_change_password_description",
                                           "You can now log into your account using your new password.");
  parameters.buttonText = texts.GetString("ok", "ok");
  parameters.statPlc = fromPlc;
  AccountDialogs::Get().ShowMessageInfoDialog(parameters);
}

bool RestorePasswordService::SetAuthDataPrefs(const std::string& login, const std::string& token) {
  return CredentialPrefs::SetOwnAccount(login, token);
}

}  // namespace Vorl::Auth
