#include "auth/accounts/RegistrationService.h"

#include "analytics/ChannelUtils.h"
#include "core/utils/log/Logg.h"
#include "auth/accounts/AccountDialogs.h"
#include "auth/accounts/AccountRequest.h"
#include "auth/providers/CredentialPrefs.h"
#include "core/utils/text/LocalizationData.h"
#include "engine/loop/Scene.h"
#include "net/backend/InternetChecker.h"
#include "net/records/AgreementsAccountsRecords.h"

namespace Vorl::Auth {

using namespace Vorl::Network;
using Merovint::Socnet::CredentialPrefs;

void OfflineAwareError(const std::string& error, std::function<void(const std::string&)> onText) {
  auto* checker = engine::Scene::FindFirstOfType<::Utils::InternetChecker>();
  if (!checker) {
    onText(error);
    return;
  }
  checker->Check([error, onText](const bool& online) {
    onText(online ? error : Vorl::LocalizationData::instance().GetString("no_internet", "No internet connection"));
  });
}

RegistrationService::RegistrationService(BackendConnection* backendConnection, std::function<void()> loginAction)
    : _backendConnection(backendConnection), _loginAction(std::move(loginAction)) {}

void RegistrationService::ShowRegistrationDialog(const std::string& fromPlc) {
  AccountDialogs::Get().ShowRegistrationDialog(fromPlc);
}

void RegistrationService::Registration(const std::string& login, const std::string& password,
                                       std::function<void(int)> onComplete, std::function<void(const std::string&)> onFailed) {
  RegistrationRequest request;
  request.login = login;
  request.password = password;
  request.deviceId = ChannelUtils::deviceUid();
  auto task = MakeAccountRequest<RegistrationRequest, RegistrationResponse>(_backendConnection, std::move(request));
  RunAccountRequest<RegistrationResponse>(task, true, [this, login, password, onComplete, onFailed](const auto& done) {
    if (done.state() == Merovint::Utils::AsyncTask::State::Processed) {
      _login = login;
      _password = password;
      if (onComplete) onComplete(done.result() ? done.result()->timeout : 0);
    } else if (onFailed) {
      onFailed(done.error());
    }
  });
}

void RegistrationService::SendRegistrationValidateCode(std::function<void(int)> onComplete,
                                                       std::function<void(int, const std::string&)> onFailed) {
  SendRegistrationCodeRequest request;
  request.login = _login.value_or("");
  auto task = MakeAccountRequest<SendRegistrationCodeRequest, SendRegistrationCodeResponse>(_backendConnection, request);
  RunAccountRequest<SendRegistrationCodeResponse>(task, true, [onComplete, onFailed](const auto& done) {
    const int timeout = done.result() ? done.result()->timeout : 0;
    if (done.state() == Merovint::Utils::AsyncTask::State::Processed) {
      if (onComplete) onComplete(timeout);
      return;
    }
    OfflineAwareError(done.error(), [onFailed, timeout](const std::string& text) {
      if (onFailed) onFailed(timeout, text);
    });
  });
}

void RegistrationService::ConfirmRegistration(const std::string& code, std::function<void()> onComplete,
                                              std::function<void(int, const std::string&, bool)> onFailed) {
  ConfirmRegistrationRequest request;
  request.code = code;
  auto task = MakeAccountRequest<ConfirmRegistrationRequest, ConfirmRegistrationResponse>(_backendConnection, request);
  RunAccountRequest<ConfirmRegistrationResponse>(task, true, [this, onComplete, onFailed](const auto& done) {
    if (done.state() == Merovint::Utils::AsyncTask::State::Processed) {
      if (onComplete) onComplete();
      SendAuthToServer(_login.value_or(""), _password.value_or(""));
      return;
    }
    const int timeout = done.result() ? done.result()->timeout : 0;
    const bool isFatal = done.result() ? done.result()->isFatal : false;
    OfflineAwareError(done.error(), [onFailed, timeout, isFatal](const std::string& text) {
      if (onFailed) onFailed(timeout, text, isFatal);
    });
  });
}

void RegistrationService::SendAuthToServer(const std::string& login, const std::string& password) {
  auto task = MakeAccountRequest<AuthRequest, AuthResponse>(_backendConnection, AuthRequest(login, password));
  RunAccountRequest<AuthResponse>(task, false, [this, login](const auto& done) {
    // The password has served its purpose either way: it is not kept for a later try.
    _password.reset();
    if (done.state() != Merovint::Utils::AsyncTask::State::Processed) return;
    if (!done.result() || done.result()->accessToken.empty()) {
      // No token, no login: signing in with whatever own-account pair is stored could open
      // another account.
      Logg::LogError("[RegistrationService] The account answer carried no access token; no login");
      return;
    }
    if (!SetAuthDataPrefs(login, done.result()->accessToken)) {
      Logg::LogError("[RegistrationService] The access token could not be stored; no login");
      return;
    }
    if (_loginAction) _loginAction();
    ClearCredentials();
  });
}

bool RegistrationService::SetAuthDataPrefs(const std::string& login, const std::string& token) {
  return CredentialPrefs::SetOwnAccount(login, token);
}

void RegistrationService::ClearCredentials() {
  _login.reset();
  _password.reset();
}

}  // namespace Vorl::Auth
