#include "auth/accounts/FbLoginWarningService.h"

#include "auth/accounts/AccountDialogs.h"
#include "auth/accounts/AccountRequest.h"
#include "auth/accounts/AuthConfigAccess.h"
#include "data/config/ModuleConfigStandIns.h"
#include "net/records/AgreementsAccountsRecords.h"

namespace Vorl::Auth {

using namespace Vorl::Network;
using Merovint::Utils::AsyncTask;

FbLoginWarningService::FbLoginWarningService(BackendConnection* backendConnection)
    : _backendConnection(backendConnection) {}

bool FbLoginWarningService::enabled() const {
  auto config = CurrentAuthConfig();
  return config && config->facebookLoginWarning && config->facebookLoginWarning->isEnabled;
}

void FbLoginWarningService::CheckShowFbLoginWarningDialog(const std::shared_ptr<Merovint::Utils::WaitCallback>& waitCallback) {
  if (!enabled()) {
    if (waitCallback) waitCallback->Continue();
    return;
  }
  auto config = CurrentAuthConfig();
  const bool withPhone = config->phone != nullptr;
  if (config->facebookLoginWarning->isHardPopup) {
    AccountDialogs::Get().ShowFbLoginRestrictedDialog(FbLoginRestrictedParameters{_login, _password, withPhone});
  } else {
    AccountDialogs::Get().ShowFbLoginWarningDialog(
        FbLoginWarningParameters{_login, _password, config->facebookLoginWarning->daysLeft, withPhone});
  }
}

void FbLoginWarningService::SaveLoginData(const std::string& loginValue, const std::string& passwordValue,
                                          std::function<void(const std::shared_ptr<SaveLoginDataResponse>&)> onComplete,
                                          std::function<void(const std::string&)> onFailed) {
  SaveLoginDataRequest request;
  request.login = loginValue;
  request.password = passwordValue;
  auto task = MakeAccountRequest<SaveLoginDataRequest, SaveLoginDataResponse>(_backendConnection, request);
  RunAccountRequest<SaveLoginDataResponse>(task, true, [this, loginValue, passwordValue, onComplete, onFailed](const auto& done) {
    if (done.state() != AsyncTask::State::Processed) {
      if (onFailed) onFailed(done.error());
      return;
    }
    _login = loginValue;
    _password = passwordValue;
    SetupLoginData(loginValue, done.result() ? done.result()->type : AuthUserType::None);
    if (onComplete) onComplete(done.result());
  });
}

void FbLoginWarningService::SetupLoginData(const std::string& loginValue, AuthUserType type) {
  auto config = CurrentAuthConfig();
  if (!config) return;
  if (type == AuthUserType::Phone && config->phone) config->phone->SetValue(loginValue);
  if (type == AuthUserType::Email && config->email) config->email->SetValue(loginValue);
}

}  // namespace Vorl::Auth
